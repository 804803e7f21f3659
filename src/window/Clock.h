// The clock the window's paces are measured with: the system's steady clock in the program, a
// clock a test moves by hand.
#pragma once

#include <chrono>

namespace tessivane::window {

class Clock {
public:
    virtual ~Clock() = default;
    /// Time of a monotonic clock; only differences mean anything.
    virtual std::chrono::nanoseconds Now() = 0;
};

class SteadyClock final : public Clock {
public:
    std::chrono::nanoseconds Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

}  // namespace tessivane::window
