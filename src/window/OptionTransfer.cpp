// The options and templates between the view's controls and a plain GenerationOptions, row by
// row of the option table.
#include "window/OptionTransfer.h"

#include <type_traits>

namespace tessivane::window {
namespace {

// The field type a row's member points to.
template <typename Member>
struct FieldOf;
template <typename T>
struct FieldOf<T settings::GenerationOptions::*> {
    using Type = T;
};

}  // namespace

settings::GenerationOptions ReadOptions(WindowView& view) {
    settings::GenerationOptions options;
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        options.templates[static_cast<std::size_t>(i)] = view.TemplateText(i);
    }
    for (const settings::OptionRow& row : settings::kOptionRows) {
        std::visit(
            [&](auto member) {
                options.*member = std::get<typename FieldOf<decltype(member)>::Type>(view.ReadOption(row.id));
            },
            row.member);
    }
    return options;
}

void ShowOptions(const settings::GenerationOptions& options, WindowView& view) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        view.SetTemplateText(i, options.templates[static_cast<std::size_t>(i)]);
    }
    for (const settings::OptionRow& row : settings::kOptionRows) {
        view.ShowOption(row.id, engine::ValueOf(options, row.id));
    }
}

}  // namespace tessivane::window
