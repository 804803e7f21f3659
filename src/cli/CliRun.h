// The command line's whole job: settings in, site out, report on stdout.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/StopSignals.h"

namespace tessivane::cli {

/// What the command line gets from the process around it; main makes the real ones, tests their own.
struct CliWorld {
    std::ostream& out;
    std::ostream& err;
    platform::FileSystem& files;
    platform::Clock& clock;
    const platform::StopSignals* signals;  // nothing: no signal stops the run
    bool errIsTerminal;                    // the progress bar is drawn only on a terminal
    /// Why a write to `out` failed, once `out` failed; nothing: the cause is not known.
    std::function<std::error_code()> outputError = {};
    /// A reader of `out` that went away ends the program quietly, as the closed pipe's signal
    /// would; otherwise (that signal ignored) it is a failed write like any other.
    bool closedPipeEndsQuietly = true;
};

/// Runs the command line with these arguments (argv[0] first) and gives the exit status. A signal
/// caught by the world's signals stops the run as the window's stop does. Nothing is thrown: every
/// error ends in one line on err and exit status 2, or 1 for memory that ran out (pages may have
/// been written by then). Output that could not all be written is named on err and fails the
/// status, but for a reader that went away (a closed pipe) where that ends quietly: with 141, as
/// the pipe's signal would.
int RunCli(const std::vector<std::string>& argv, const CliWorld& world);

}  // namespace tessivane::cli
