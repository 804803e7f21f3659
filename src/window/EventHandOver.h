// Where the window yields to its own events during a long job: a run, or a folder's listing.
#pragma once

#include "window/Pace.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Each hand-over dispatches every event already waiting, but at most one a millisecond: a
/// dispatch polls the system even when nothing waits, and a job hands over far more often than a
/// user can tell apart. The first hand-over of a job always dispatches.
class EventHandOver {
public:
    EventHandOver(WindowView& view, Clock& clock) : view_(view), pace_(clock, kInterval) {}

    void operator()() {
        if (pace_.Due()) {
            view_.HandPendingEvents();
            pace_.Done();
        }
    }

private:
    static constexpr std::chrono::milliseconds kInterval{1};

    WindowView& view_;
    Pace pace_;
};

}  // namespace tessivane::window
