// Why the run itself would not write a page.
#include "engine/RunFailures.h"

namespace tessivane::engine {
namespace {

class PageRefusalCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "tessivane-page"; }

    std::string message(int value) const override {
        switch (static_cast<PageRefusal>(value)) {
            case PageRefusal::LeadsOutOfFolder:
                return "the name would lead out of the output folder";
            case PageRefusal::HoldsSource:
                return "the name holds a source of this run, which the page would replace";
            case PageRefusal::HoldsSettings:
                return "the name holds the program's settings or a template, which the page would replace";
            case PageRefusal::HoldsSiteState:
                return "the name is that of the site's state file, which the page would replace";
        }
        // A value outside the enum, which the switch does not name, falls through to this generic
        // message.
        return "refused";
    }
};

}  // namespace

const std::error_category& PageRefusalCategory() {
    // Error codes compare by category identity, so every PageRefusal code must use this one
    // function-local object; its initialization is thread-safe by the language.
    static const PageRefusalCategoryImpl category;
    return category;
}

}  // namespace tessivane::engine
