// An option's value as its Qt control holds it, read and shown by the option table's row.
#include "app/OptionValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <type_traits>

#include "app/GbkInput.h"
#include "app/GbkQString.h"
#include "app/TemplateTabs.h"

namespace tessivane::app {
namespace {

// The field type a row's member points to.
template <typename Member>
struct FieldOf;
// Matches only pointers to members of GenerationOptions; a member of any other class leaves
// FieldOf undefined and stops compilation.
template <typename T>
struct FieldOf<T settings::GenerationOptions::*> {
    using Type = T;
};

}  // namespace

// The row's member pointer picks the control by its field type: int reads the template tab, bool a
// check box, std::string an edit box as GBK, and any other type the list's current index cast to
// that type. For example, item 2 selected in a list gives the field's value 2.
engine::OptionValue ReadOption(const OptionControls& c, settings::OptionId id) {
    return std::visit(
        [&](auto member) -> engine::OptionValue {
            using T = typename FieldOf<decltype(member)>::Type;
            if constexpr (std::is_same_v<T, int>) {
                // Any int field reads the template editor's tab, whatever id names it.
                return c.Templates()->currentIndex();
            } else if constexpr (std::is_same_v<T, bool>) {
                return c.CheckBox(id)->isChecked();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ToGbk(c.EditBox(id)->text());
            } else {
                // An unselected list gives -1, cast to the field's type as it stands.
                return static_cast<T>(c.List(id)->currentIndex());
            }
        },
        settings::Row(id).member);
}

// Branches on the alternative the value holds, not on the row's member, so that alternative picks
// the control the id is looked up as.
void ShowOption(const OptionControls& c, settings::OptionId id, const engine::OptionValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                c.Templates()->setCurrentIndex(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                c.CheckBox(id)->setChecked(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                ShowStored(c.EditBox(id), FromGbk(v));
            } else {
                QComboBox* list = c.List(id);
                // With 3 items, 7 selects item 2 and -5 becomes -1, which clears the selection.
                list->setCurrentIndex(std::clamp(static_cast<int>(v), -1, list->count() - 1));
            }
        },
        value);
}

}  // namespace tessivane::app
