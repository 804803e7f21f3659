// The rows of the window model's key table as Qt's keys.
#include "app/KeyBindings.h"

#include <QKeyEvent>

namespace tessivane::app {
namespace {

Qt::Key KeyOf(window::Key key) {
    switch (key) {
        case window::Key::F1:
            return Qt::Key_F1;
        case window::Key::S:
            return Qt::Key_S;
        case window::Key::Tab:
            return Qt::Key_Tab;
        case window::Key::PageDown:
            return Qt::Key_PageDown;
        case window::Key::PageUp:
            return Qt::Key_PageUp;
    }
    // A key value that no case names maps to Qt::Key_unknown.
    return Qt::Key_unknown;
}

}  // namespace

QKeyCombination QtKey(const window::KeyRow& row) {
    // Only Control and Shift are taken from the row; no other modifier is ever set.
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, row.control);
    modifiers.setFlag(Qt::ShiftModifier, row.shift);
    return QKeyCombination(modifiers, KeyOf(row.key));
}

const window::KeyRow* TemplateBoxKey(const QKeyEvent& event) {
    const bool backtab = event.key() == Qt::Key_Backtab;
    // Any other modifier, such as Alt or Keypad, is masked off before comparing. For example,
    // Shift+Tab arrives as Backtab and becomes Shift with Tab, so it equals a row with shift set
    // and key Tab, whether or not the event carried the Shift flag.
    Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    modifiers.setFlag(Qt::ShiftModifier, backtab || modifiers.testFlag(Qt::ShiftModifier));
    const QKeyCombination pressed(modifiers, backtab ? Qt::Key_Tab : static_cast<Qt::Key>(event.key()));
    // The first template-box row that matches is returned; window rows are skipped because the
    // window's shortcuts handle them.
    for (const window::KeyRow& row : window::Keys()) {
        if (row.scope == window::KeyScope::TemplateBox && QtKey(row) == pressed) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace tessivane::app
