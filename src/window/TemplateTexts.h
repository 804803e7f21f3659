// The five templates as the window's boxes hold them: a template that is only looked at keeps the
// bytes it was loaded from, even where they are no GBK.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/OptionTable.h"
#include "window/WindowView.h"

namespace tessivane::window {

class TemplateTexts {
public:
    /// The box's template, its lines joined by CR LF: the bytes it was last set to while it
    /// shows what they showed, else what it shows.
    std::string Text(WindowView& view, int index) const;
    /// Sets the box to the template and keeps its bytes.
    void Show(WindowView& view, int index, std::string_view gbk);

private:
    std::array<std::string, settings::kTemplateCount> loaded_;
};

}  // namespace tessivane::window
