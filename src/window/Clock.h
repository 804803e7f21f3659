// The clock the window's paces are measured with, and its runs timed with: the system's steady
// clock in the program, a clock a test moves by hand.
#pragma once

#include "platform/Clock.h"

namespace tessivane::window {

using Clock = platform::Clock;
using SteadyClock = platform::SteadyClock;

}  // namespace tessivane::window
