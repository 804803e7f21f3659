// The window's keys, one row each: the help, saving and switching the template from anywhere in
// the window, and leaving a template box, where Tab itself types a tab. A view binds each row to
// its toolkit's key.
#pragma once

#include <span>

namespace tessivane::window {

enum class Key { F1, S, Tab, PageDown, PageUp };

/// What the key does. The model does the first four; moving the focus is the toolkit's own.
enum class KeyCommand { ShowHelp, SaveAndConfirm, NextTab, PreviousTab, NextControl, PreviousControl };

/// Where the key works: anywhere in the window, or in a template box only (elsewhere Tab and
/// Shift+Tab move the focus themselves).
enum class KeyScope { Window, TemplateBox };

struct KeyRow {
    Key key;
    bool control;
    bool shift;
    KeyScope scope;
    KeyCommand command;
};

std::span<const KeyRow> Keys();

}  // namespace tessivane::window
