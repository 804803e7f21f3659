// The option controls the run reads, the two import buttons and the folder filter on the second.
#include "app/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/ControlWidgets.h"
#include "app/DigitsOnly.h"
#include "app/FileDrops.h"
#include "app/GbkInput.h"
#include "app/TemplateTabs.h"

namespace tessivane::app {

using settings::OptionId;

// The two import buttons are found by their commands' control names before the body runs. Each
// option row that has a control stores its widget in the slot its id indexes; rows without one
// leave nullptr there.
OptionControls::OptionControls(const QWidget& window)
    : importFiles(Child<QPushButton>(window, window::CommandButton(window::Command::ImportFiles))),
      importFolder(Child<QPushButton>(window, window::CommandButton(window::Command::ImportFolder))) {
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.HasControl()) {
            // controls_ has one slot per row of kOptionRows, so the id's numeric value is the
            // index; Control reads it with at(), which throws for an id past the end.
            controls_[static_cast<std::size_t>(row.id)] = Child(window, window::OptionControl(row.id));
        }
    }
    // The template editor is looked up like any option control, under templateIndex, and kept with
    // its own type; the cast takes that control to be a TemplateTabs.
    templates_ = static_cast<TemplateTabs*>(Control(OptionId::templateIndex));
}

QCheckBox* OptionControls::CheckBox(settings::OptionId id) const {
    return static_cast<QCheckBox*>(Control(id));
}

QComboBox* OptionControls::List(settings::OptionId id) const {
    return static_cast<QComboBox*>(Control(id));
}

QLineEdit* OptionControls::EditBox(settings::OptionId id) const {
    return static_cast<QLineEdit*>(Control(id));
}

QPushButton* OptionControls::Import(window::ImportButton button) const {
    // Any value other than Files gives the folder button.
    return button == window::ImportButton::Files ? importFiles : importFolder;
}

// Only edit-box rows are touched. Each gets the GBK form and the refusal of dropped files, and
// only rows marked digitsOnly in the window's control table also get the digit filter.
void PrepareOptionControls(const OptionControls& controls) {
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.kind == settings::ControlKind::EditBox) {
            KeepGbkForm(controls.EditBox(row.id));
            RefuseFileDrops(controls.EditBox(row.id));
            if (window::OptionControl(row.id).digitsOnly) {
                KeepDigitsOnly(controls.EditBox(row.id));
            }
        }
    }
}

}  // namespace tessivane::app
