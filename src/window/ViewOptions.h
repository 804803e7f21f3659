// The run's options read straight from the window's controls, at every call.
#pragma once

#include "engine/OptionsSource.h"
#include "window/OptionTransfer.h"
#include "window/TemplateTexts.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Holds no copy: an option changed while the run hands events over reaches its next read. An
/// option without a control is read from the options the window loaded.
class ViewOptions final : public engine::OptionsSource {
public:
    ViewOptions(WindowView& view, const TemplateTexts& templates, const settings::GenerationOptions& unshown)
        : view_(view), templates_(templates), unshown_(unshown) {}

    /// The template of the current tab.
    std::string templateText() override { return templates_.Text(view_, view_.CurrentTab()); }

protected:
    engine::OptionValue Read(engine::OptionId id) override { return ReadOption(view_, unshown_, id); }

private:
    WindowView& view_;
    const TemplateTexts& templates_;
    const settings::GenerationOptions& unshown_;
};

}  // namespace tessivane::window
