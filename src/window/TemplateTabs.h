// The template editor's tabs: the box of the current tab alone shows and takes the keys, and the
// tabs are switched one by one round the ends.
#pragma once

#include "window/WindowView.h"

namespace tessivane::window {

/// After any change of tab, the user's too: the current tab's box shows and the others hide. A
/// hidden box would keep the keyboard focus it had, and the keys would edit a template the user
/// cannot see: the shown box takes the focus first, unless the tabs hold it for the arrow keys.
void TabShown(WindowView& view);

/// Shows the tab, the nearest of the five to index.
void ShowTab(WindowView& view, int index);

/// Shows the next (step 1) or the previous (-1) tab, round the ends.
void StepTab(WindowView& view, int step);

}  // namespace tessivane::window
