// The rules that make option controls usable only while the option they refine is on.
#include "app/EnablingRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tessivane::app {

using settings::OptionId;

// The list's index is compared with the TitleSource value, so the list's items must be in the
// enumeration's order.
void SyncDropFirstLine(const OptionControls& c) {
    const int item = c.List(OptionId::titleSource)->currentIndex();
    c.CheckBox(OptionId::dropFirstLine)
        ->setEnabled(item == static_cast<int>(settings::TitleSource::FirstLine));
}

// One check box governs three controls: keeping empty cuts and both cut edges.
void SyncCutControls(const OptionControls& c) {
    const bool on = c.CheckBox(OptionId::cutBetween)->isChecked();
    c.CheckBox(OptionId::keepWhenCutEmpty)->setEnabled(on);
    c.EditBox(OptionId::cutLeft)->setEnabled(on);
    c.EditBox(OptionId::cutRight)->setEnabled(on);
}

void SyncExtensionBox(const OptionControls& c) {
    c.EditBox(OptionId::extension)->setEnabled(c.CheckBox(OptionId::useExtension)->isChecked());
}

void SyncRewriteControls(const OptionControls& c) {
    const bool on = c.CheckBox(OptionId::rewriteTitle)->isChecked();
    c.EditBox(OptionId::matchText)->setEnabled(on);
    c.EditBox(OptionId::replaceText)->setEnabled(on);
    c.CheckBox(OptionId::useRegex)->setEnabled(on);
}

void SyncPageSizeBox(const OptionControls& c) {
    c.EditBox(OptionId::pageSize)->setEnabled(c.CheckBox(OptionId::writeIndex)->isChecked());
}

// Brings every rule in line at once, as the connected signals never fire for values set from code.
void SyncAll(const OptionControls& c) {
    SyncDropFirstLine(c);
    SyncCutControls(c);
    SyncExtensionBox(c);
    SyncRewriteControls(c);
    SyncPageSizeBox(c);
}

// activated and clicked come only from the user, not from setCurrentIndex or setChecked, so
// SyncAll is needed after values are set from code; each lambda keeps its own copy of c and is
// dropped along with context.
void ConnectEnablingRules(const OptionControls& c, QObject* context) {
    QObject::connect(c.List(OptionId::titleSource), &QComboBox::activated, context,
                     [c] { SyncDropFirstLine(c); });
    QObject::connect(c.CheckBox(OptionId::cutBetween), &QCheckBox::clicked, context,
                     [c] { SyncCutControls(c); });
    QObject::connect(c.CheckBox(OptionId::useExtension), &QCheckBox::clicked, context,
                     [c] { SyncExtensionBox(c); });
    QObject::connect(c.CheckBox(OptionId::rewriteTitle), &QCheckBox::clicked, context,
                     [c] { SyncRewriteControls(c); });
    QObject::connect(c.CheckBox(OptionId::writeIndex), &QCheckBox::clicked, context,
                     [c] { SyncPageSizeBox(c); });
}

}  // namespace tessivane::app
