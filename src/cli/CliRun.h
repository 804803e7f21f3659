// The command line's whole job: settings in, site out, report on stdout.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/StopSignals.h"

namespace tessivane::cli {

/// What the command line gets from the process around it; main makes the real ones, tests their own.
struct CliWorld {
    std::ostream& out;
    std::ostream& err;
    platform::FileSystem& files;
    const platform::StopSignals* signals;  // nothing: no signal stops the run
    bool errIsTerminal;                    // the progress bar is drawn only on a terminal
};

/// Runs the command line with these arguments (argv[0] first) and gives the exit status. A signal
/// caught by the world's signals stops the run as the window's stop does. Nothing is thrown: every
/// error ends in one line on err and exit status 2.
int RunCli(const std::vector<std::string>& argv, const CliWorld& world);

}  // namespace tessivane::cli
