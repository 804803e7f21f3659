// The system's monotonic clock, and its time in the milliseconds that runs are timed in.
#include "platform/Clock.h"

namespace tessivane::platform {

std::chrono::nanoseconds SteadyClock::Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::uint64_t TickMilliseconds(Clock& clock) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now()).count());
}

}  // namespace tessivane::platform
