// At most once in an interval: how often the window spends time on things a run does far more
// often than a user can tell apart.
#pragma once

#include <chrono>
#include <optional>

#include "window/Clock.h"

namespace tessivane::window {

/// Lets an action through at most once in an interval: the first time always, then once the
/// interval has passed since the action was last done.
class Pace {
public:
    Pace(Clock& clock, std::chrono::nanoseconds interval) : clock_(clock), interval_(interval) {}

    bool Due() { return !doneAt_.has_value() || clock_.Now() - *doneAt_ >= interval_; }
    void Done() { doneAt_ = clock_.Now(); }

private:
    Clock& clock_;
    std::chrono::nanoseconds interval_;
    std::optional<std::chrono::nanoseconds> doneAt_;
};

}  // namespace tessivane::window
