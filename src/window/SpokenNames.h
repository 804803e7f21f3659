// What a screen reader says for an edit box, a list or a template box: the words of the label it
// belongs to, since a box's own text is its value.
#pragma once

#include <string>

#include "window/ControlRow.h"

namespace tessivane::window {

/// The label beside the box without its colon, the option's settings key where it has no label,
/// or a template box's tab caption; empty for a control that its own caption names.
std::string SpokenName(const ControlRow& control);

/// The label that names the control, or none.
const ControlRow* LabelOf(const ControlRow& control);

}  // namespace tessivane::window
