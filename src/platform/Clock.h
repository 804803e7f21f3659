// The monotonic clock that times runs, paces the window and seeds the random draws. Each program's
// main makes the system's and hands it down, so that a test can hold it still or move it by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace tessivane::platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Time of a monotonic clock; only differences mean anything.
    virtual std::chrono::nanoseconds Now() = 0;
};

/// The system's monotonic clock, so that runs are timed across changes of the time of day.
class SteadyClock final : public Clock {
public:
    std::chrono::nanoseconds Now() override;
};

/// The clock's time in whole milliseconds.
std::uint64_t TickMilliseconds(Clock& clock);

}  // namespace tessivane::platform
