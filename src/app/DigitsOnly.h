// A digits-only box (the page size) takes the digits and "-" only, by whatever path its text comes.
#pragma once

class QLineEdit;

namespace tessivane::app {

/// Typed and input-method characters other than "0" to "9" and "-" are refused (control keys
/// pass); from a paste, a drop or an assistive tool only those characters go in. Replaces the
/// box's GBK form rule, which digits always meet. A stored value shown with ShowStored keeps
/// whatever it holds.
void KeepDigitsOnly(QLineEdit* box);

}  // namespace tessivane::app
