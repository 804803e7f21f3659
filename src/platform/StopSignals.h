// Ctrl-C and termination requests turned into a flag that a long job looks at between its steps.
#pragma once

#include <csignal>

namespace tessivane::platform {

/// While it lives, the first SIGINT or SIGTERM is caught and noted instead of ending the process;
/// a second one ends it as usual. One at a time.
class StopSignals {
public:
    StopSignals();
    /// Puts the earlier handlers back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal caught, SIGINT or SIGTERM; 0 when none came.
    int Caught() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace tessivane::platform
