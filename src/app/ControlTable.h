// Plain controls made from table rows: kind, name, place, content and font, one row per control.
#pragma once

#include <QRect>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>

#include "app/UiFont.h"
#include "settings/OptionTable.h"

namespace tessivane::app {

enum class WidgetKind { Label, Heading, Separator, CheckBox, LineEdit, ComboBox, Button };

struct ControlRow {
    WidgetKind kind;
    QStringView name;     // empty for an option's control, which the option table names
    QRect place;          // relative to the parent's client area
    QStringView content;  // caption or text; a combo box's items separated by "|"
    int pixelSize = kNormalPixels;
    bool bold = false;
    Qt::Alignment alignment = {};  // text alignment of an edit box or a button, when not the default
    std::optional<settings::OptionId> option = {};
};

/// The row of an option's control: the option table gives its name, its kind and a check box's
/// caption (its settings key); a combo box brings its items.
constexpr ControlRow OptionRow(settings::OptionId id, QRect place, QStringView items = {},
                               int pixelSize = kNormalPixels, Qt::Alignment alignment = {}) {
    const settings::ControlKind kind = settings::Row(id).kind;
    const WidgetKind widget = kind == settings::ControlKind::CheckBox ? WidgetKind::CheckBox
                              : kind == settings::ControlKind::List   ? WidgetKind::ComboBox
                                                                      : WidgetKind::LineEdit;
    return {widget, {}, place, items, pixelSize, false, alignment, id};
}

/// A UTF-8 text of the tables (names, keys, placeholders) as Qt shows it.
inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QString FromUtf8(std::u8string_view utf8) {
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

/// The name of the control that holds an option.
inline QString ControlName(settings::OptionId id) {
    return FromUtf8(settings::Row(id).control);
}

/// Creates the row's control on parent, visible and enabled, with its name, place and content.
QWidget* CreateControl(const ControlRow& row, QWidget* parent);
void CreateControls(std::span<const ControlRow> rows, QWidget* parent);

/// The child of root with the name; the name always exists when the window is built.
template <typename Widget>
Widget* Child(const QWidget& root, QStringView name) {
    return root.findChild<Widget*>(name.toString());
}

}  // namespace tessivane::app
