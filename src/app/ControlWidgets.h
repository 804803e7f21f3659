// The window's controls as Qt widgets, made from the rows of the window model's control table.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/Utf8QString.h"
#include "window/ControlTable.h"

namespace tessivane::app {

using Press = std::function<void(const window::ControlRow&)>;

inline QRect ToQRect(const window::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Creates every control of the table on the client area, in the table's order, visible and
/// enabled, each named, placed and captioned as its row says; a click on a button, a picture or a
/// hyperlink calls press with its row. The template boxes are the template editor's own.
void CreateControls(QWidget* clientArea, const Press& press);

/// The control's widget among root's children; every control exists once the window is built.
template <typename Widget = QWidget>
Widget* Child(const QWidget& root, const window::ControlRow& control) {
    return root.findChild<Widget*>(FromUtf8(window::NameOf(control)));
}

}  // namespace tessivane::app
