// The window's keys, one row each: the help, saving and switching the template from anywhere in
// the window, and leaving a template box, where Tab itself types a tab. A view binds each row to
// its toolkit's key.
#include "window/KeyTable.h"

namespace tessivane::window {
namespace {

using enum Key;
using enum KeyCommand;
using enum KeyScope;

// The save and help keys do what the header's links do; the tab keys are those of a tabbed dialog.
constexpr KeyRow kKeys[] = {
    {F1, false, false, Window, ShowHelp},         {S, true, false, Window, SaveAndConfirm},
    {PageDown, true, false, Window, NextTab},     {PageUp, true, false, Window, PreviousTab},
    {Tab, true, false, TemplateBox, NextControl}, {Tab, true, true, TemplateBox, PreviousControl},
};

}  // namespace

std::span<const KeyRow> Keys() {
    return kKeys;
}

}  // namespace tessivane::window
