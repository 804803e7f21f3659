// The command line's whole job: settings in, site out, report on stdout.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/StopSignals.h"

namespace tessivane::cli {

/// Runs the command line with these arguments (argv[0] first) and gives the exit status. A signal
/// caught by `signals` stops the run as the window's stop does. Nothing is thrown: every error
/// ends in one line on err and exit status 2.
int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err,
           const platform::StopSignals* signals = nullptr);

}  // namespace tessivane::cli
