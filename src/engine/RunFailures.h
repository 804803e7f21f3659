// What went wrong in a run, with its cause: sources not read, pages not written.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace tessivane::engine {

/// Why the run itself would not write a page, beside the system's causes.
enum class PageRefusal {
    LeadsOutOfFolder = 1,  // the name is no plain entry of the output folder ("..", one with "/")
    HoldsSource,           // the name holds one of the run's sources, which the page would replace
    HoldsSettings,         // the name holds the program's settings file or one of its templates
    HoldsSiteState,        // the name of the file in which the folder keeps the site's state
};

const std::error_category& PageRefusalCategory();

inline std::error_code make_error_code(PageRefusal refusal) {
    return {static_cast<int>(refusal), PageRefusalCategory()};
}

/// A page, or an index page, that could not be written.
struct PageFailure {
    std::string name;  // GBK, as the page is linked
    std::error_code cause;

    bool operator==(const PageFailure&) const = default;
};

/// A source that could not be read: its page has an empty body.
struct SourceFailure {
    std::size_t article = 0;  // its place in the list, from 0
    std::error_code cause;

    bool operator==(const SourceFailure&) const = default;
};

}  // namespace tessivane::engine

template <>
struct std::is_error_code_enum<tessivane::engine::PageRefusal> : std::true_type {};
