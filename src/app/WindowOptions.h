// The run's options read straight from the window's controls, at every call.
#pragma once

#include "app/OptionControls.h"
#include "engine/OptionsSource.h"

namespace tessivane::app {

/// Holds no copy: an option changed while the run hands events over reaches its next read.
class WindowOptions final : public engine::OptionsSource {
public:
    explicit WindowOptions(const OptionControls& controls) : c_(controls) {}

    std::string templateText() override;

protected:
    engine::OptionValue Read(engine::OptionId id) override;

private:
    const OptionControls& c_;
};

}  // namespace tessivane::app
