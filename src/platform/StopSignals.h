// Ctrl-C and termination requests turned into a flag that a long job looks at between its steps.
#pragma once

namespace tessivane::platform {

/// While it lives, the first Ctrl-C, termination request, hang-up of the terminal or Ctrl-\ is
/// caught and noted instead of ending the process; a second one ends it as usual. One at a time.
class StopSignals {
public:
    StopSignals();
    /// Puts the earlier handling back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The number of the signal caught (SIGINT 2, SIGTERM 15, SIGHUP 1, SIGQUIT 3, as a shell reports
    /// it); 0 when none came.
    int Caught() const;
};

}  // namespace tessivane::platform
