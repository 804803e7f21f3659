// The template editor's tabs: the box of the current tab alone shows and takes the keys, and the
// tabs are switched one by one round the ends.
#include "window/TemplateTabs.h"

#include <algorithm>

namespace tessivane::window {

// The shown box first: were the focused box hidden first, the toolkit would hand the focus on.
void TabShown(WindowView& view) {
    const int shown = view.CurrentTab();
    view.ShowTemplate(shown, true);
    if (!view.TabsHaveFocus()) {
        view.FocusTemplate(shown);
    }
    for (int i = 0; i < settings::kTemplateCount; ++i) {
        if (i != shown) {
            view.ShowTemplate(i, false);
        }
    }
}

void ShowTab(WindowView& view, int index) {
    view.SelectTab(std::clamp(index, 0, settings::kTemplateCount - 1));
    TabShown(view);
}

void StepTab(WindowView& view, int step) {
    ShowTab(view, (view.CurrentTab() + step + settings::kTemplateCount) % settings::kTemplateCount);
}

}  // namespace tessivane::window
