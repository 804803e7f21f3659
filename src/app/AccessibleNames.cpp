// What a screen reader says for each edit box and list: the words of the label or option it
// belongs to, since a box's own text is its value.
#include "app/AccessibleNames.h"

#include <QLabel>
#include <QWidget>

#include "app/ControlWidgets.h"
#include "window/SpokenNames.h"

namespace tessivane::app {

// A label also names the box beside it through the label relation: on Linux a screen reader
// says a list's label that way, since it speaks the list's selected item as its name.
void NameForScreenReaders(QWidget& clientArea) {
    for (const window::ControlRow& row : window::Controls()) {
        if (const std::string spoken = window::SpokenName(row); !spoken.empty()) {
            Child(clientArea, row)->setAccessibleName(FromUtf8(spoken));
        }
        if (row.labels) {
            Child<QLabel>(clientArea, row)->setBuddy(Child(clientArea, window::OptionControl(*row.labels)));
        }
    }
}

}  // namespace tessivane::app
