// The run's options read straight from the window's controls, at every call.
#pragma once

#include "engine/OptionsSource.h"
#include "window/OptionTransfer.h"
#include "window/TemplateTexts.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Holds no copy: an option changed while the run hands events over reaches its next read.
class ViewOptions final : public engine::OptionsSource {
public:
    ViewOptions(WindowView& view, const TemplateTexts& templates) : view_(view), templates_(templates) {}

    /// The template of the current tab.
    std::string templateText() override { return templates_.Text(view_, view_.CurrentTab()); }

protected:
    engine::OptionValue Read(engine::OptionId id) override { return ReadOption(view_, id); }

private:
    WindowView& view_;
    const TemplateTexts& templates_;
};

}  // namespace tessivane::window
