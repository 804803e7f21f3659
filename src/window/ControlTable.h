// The window's controls, one row each, in the order a view creates them: the order of drawing
// (a later control lies above an earlier one) and of the Tab key.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "window/ControlRow.h"

namespace tessivane::window {

std::span<const ControlRow> Controls();

/// The control of that name (UTF-8), or none.
const ControlRow* FindControl(std::string_view name);

/// The control's name, UTF-8.
std::string_view NameOf(const ControlRow& control);

/// The caption or initial text, UTF-8: a check box's option key, a placeholder button's token, or
/// the row's content. An option's edit box starts empty here: the option table holds its value.
std::string_view TextOf(const ControlRow& control);

/// The name of the placeholder a button inserts: its token without the "#" on either side.
std::string_view PlaceholderName(const ControlRow& control);

/// A combo box's items or a tab control's tab captions.
std::vector<std::string_view> ItemsOf(const ControlRow& control);

/// Whether the Tab key stops at the control: the links, buttons, boxes, lists and tabs do, pictures
/// and labels never. The keys reach every command this way; a picture does what its link does.
bool TakesFocus(const ControlRow& control);

/// The control that holds the option; only for an option with one (OptionRow::HasControl).
const ControlRow& OptionControl(settings::OptionId id);

/// The template box on tab `index`, from 0.
const ControlRow& TemplateBoxControl(int index);

/// The button that runs the command (an import command).
const ControlRow& CommandButton(Command command);

}  // namespace tessivane::window
