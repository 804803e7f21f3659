// A clock for tests: it stands still unless moved, or moves by `step` at every reading.
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace tessivane::fakes {

class FakeClock final : public platform::Clock {
public:
    std::chrono::nanoseconds Now() override { return now += step; }

    std::chrono::nanoseconds now{};
    std::chrono::nanoseconds step{};
};

}  // namespace tessivane::fakes
