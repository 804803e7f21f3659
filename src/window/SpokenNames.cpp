// What a screen reader says for an edit box, a list or a template box: the words of the label it
// belongs to, since a box's own text is its value.
#include "window/SpokenNames.h"

#include <algorithm>

#include "window/ControlTable.h"
#include "window/Utf8.h"

namespace tessivane::window {
namespace {

std::string WithoutColon(std::string_view label) {
    const std::string_view colon = Chars(u8"：");
    if (label.ends_with(colon)) {
        label.remove_suffix(colon.size());
    }
    return std::string(label);
}

std::string TabCaption(const ControlRow& box) {
    const std::span<const ControlRow> rows = Controls();
    const auto boxes = std::count_if(
        rows.data(), &box, [](const ControlRow& row) { return row.kind == ControlKind::TemplateBox; });
    return std::string(
        ItemsOf(OptionControl(settings::OptionId::templateIndex)).at(static_cast<std::size_t>(boxes)));
}

}  // namespace

const ControlRow* LabelOf(const ControlRow& control) {
    const std::span<const ControlRow> rows = Controls();
    const auto label = std::find_if(rows.begin(), rows.end(), [&](const ControlRow& row) {
        return control.option && row.labels == control.option;
    });
    return label == rows.end() ? nullptr : &*label;
}

std::string SpokenName(const ControlRow& control) {
    if (control.kind == ControlKind::TemplateBox) {
        return TabCaption(control);
    }
    if ((control.kind != ControlKind::EditBox && control.kind != ControlKind::ComboBox) || !control.option) {
        return {};
    }
    if (const ControlRow* label = LabelOf(control)) {
        return WithoutColon(TextOf(*label));
    }
    return std::string(settings::Row(*control.option).key->utf8());
}

}  // namespace tessivane::window
