// The five templates as the window's boxes hold them: a template that is only looked at keeps the
// bytes it was loaded from, even where they are no GBK.
#include "window/TemplateTexts.h"

namespace tessivane::window {

// A byte that forms no GBK character shows as U+FFFD, which saving would write as "?".
std::string TemplateTexts::Text(WindowView& view, int index) const {
    return view.TemplateEdited(index) ? view.TemplateText(index)
                                      : loaded_.at(static_cast<std::size_t>(index));
}

void TemplateTexts::Show(WindowView& view, int index, std::string_view gbk) {
    view.SetTemplateText(index, gbk);
    loaded_.at(static_cast<std::size_t>(index)) = gbk;
}

}  // namespace tessivane::window
