// What a screen reader says for each edit box and list: the words of the label or option it
// belongs to, since a box's own text is its value.
#pragma once

class QWidget;

namespace tessivane::app {

/// Names the edit boxes and lists among the window's controls.
void NameForScreenReaders(QWidget& clientArea);

}  // namespace tessivane::app
