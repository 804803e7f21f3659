// The options and templates between the view's controls and a plain GenerationOptions, row by
// row of the option table: each option's value read from and shown in its kind of control.
#include "window/OptionTransfer.h"

#include <algorithm>
#include <type_traits>

#include "window/ControlTable.h"
#include "window/TemplateTabs.h"

namespace tessivane::window {
namespace {

// The field type a row's member points to.
template <typename Member>
struct FieldOf;
// Matches only pointers to members of GenerationOptions; any other member type leaves FieldOf
// undefined, so a row whose member belongs to another class fails to compile.
template <typename T>
struct FieldOf<T settings::GenerationOptions::*> {
    using Type = T;
};

// Index of the last item in the option's list control: a list of three items gives 2, and an empty
// list gives -1.
int LastItem(settings::OptionId id) {
    return static_cast<int>(ItemsOf(OptionControl(id)).size()) - 1;
}

}  // namespace

engine::OptionValue ReadOption(WindowView& view, settings::OptionId id) {
    return std::visit(
        [&](auto member) -> engine::OptionValue {
            using T = typename FieldOf<decltype(member)>::Type;
            // Any int field is read as the current tab, whatever the id; the other branches read
            // the id's own control.
            if constexpr (std::is_same_v<T, int>) {
                return view.CurrentTab();
            } else if constexpr (std::is_same_v<T, bool>) {
                return view.Checked(id);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return view.EditText(id);
            } else {
                // Any remaining field type is built by static_cast from the list's selected index.
                return static_cast<T>(view.ListItem(id));
            }
        },
        settings::Row(id).member);
}

void ShowOption(WindowView& view, settings::OptionId id, const engine::OptionValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // An int goes through ShowTab, which clamps it to the five tabs and then shows that
            // tab's box alone.
            if constexpr (std::is_same_v<T, int>) {
                ShowTab(view, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                view.SetChecked(id, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                view.SetEditText(id, v);
            } else {
                // Clamped to -1 .. last item: with three items, 7 shows item 2 and -5 shows none
                // (-1).
                view.SetListItem(id, std::clamp(static_cast<int>(v), -1, LastItem(id)));
            }
        },
        value);
}

engine::OptionValue ReadOption(WindowView& view, const settings::GenerationOptions& unshown,
                               settings::OptionId id) {
    return settings::Row(id).HasControl() ? ReadOption(view, id) : engine::ValueOf(unshown, id);
}

settings::GenerationOptions ReadOptions(WindowView& view, const TemplateTexts& templates,
                                        const settings::GenerationOptions& unshown) {
    settings::GenerationOptions options;
    // Templates come from TemplateTexts, so a box the user never edited yields its loaded bytes
    // rather than what the box shows.
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        options.templates[static_cast<std::size_t>(i)] = templates.Text(view, i);
    }
    for (const settings::OptionRow& row : settings::kOptionRows) {
        std::visit(
            [&](auto member) {
                // std::get takes the alternative of the member's own type; ReadOption builds its
                // value from that same type, so the two match.
                options.*member =
                    std::get<typename FieldOf<decltype(member)>::Type>(ReadOption(view, unshown, row.id));
            },
            row.member);
    }
    return options;
}

void ShowOptions(const settings::GenerationOptions& options, WindowView& view, TemplateTexts& templates) {
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        templates.Show(view, i, options.templates[static_cast<std::size_t>(i)]);
    }
    for (const settings::OptionRow& row : settings::kOptionRows) {
        // Options without a control are left out here; ReadOptions later takes them from unshown.
        if (row.HasControl()) {
            ShowOption(view, row.id, engine::ValueOf(options, row.id));
        }
    }
    view.SetTemplateInput(TemplateInput(options));
}

platform::NonGbk TemplateInput(const settings::GenerationOptions& options) {
    return options.nonGbkAsReferences ? platform::NonGbk::Reference : platform::NonGbk::BestFit;
}

}  // namespace tessivane::window
