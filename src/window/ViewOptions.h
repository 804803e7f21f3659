// The run's options read straight from the window's controls, at every call.
#pragma once

#include "engine/OptionsSource.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Holds no copy: an option changed while the run hands events over reaches its next read.
class ViewOptions final : public engine::OptionsSource {
public:
    explicit ViewOptions(WindowView& view) : view_(view) {}

    /// The template of the current tab.
    std::string templateText() override {
        return view_.TemplateText(std::get<int>(Read(engine::OptionId::templateIndex)));
    }

protected:
    engine::OptionValue Read(engine::OptionId id) override { return view_.ReadOption(id); }

private:
    WindowView& view_;
};

}  // namespace tessivane::window
