// Entry point of tessivane-cli, the headless front end.
#include "cli/CliRun.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/LocalDisk.h"
#include "platform/StandardOutput.h"
#include "platform/StopSignals.h"
#include "platform/Terminal.h"
#include "platform/WriteSignals.h"

int main(int argc, char** argv) {
    namespace platform = tessivane::platform;
    // Ctrl-C and SIGTERM stop the run between two pages instead of ending it halfway through one.
    const platform::StopSignals signals;
    // A page beyond the file-size limit fails alone, named, instead of ending the run unsaid.
    platform::LetFileSizeLimitFailWrites();
    platform::LocalDisk disk;
    platform::SteadyClock clock;
    platform::StandardOutput out(platform::StandardStream::Output);
    // Not std::cerr: on Windows that would hand the console UTF-8 bytes in its own code page.
    platform::StandardOutput err(platform::StandardStream::Error);
    const tessivane::cli::CliWorld world{out,
                                         err,
                                         disk,
                                         clock,
                                         &signals,
                                         platform::StandardErrorIsTerminal(),
                                         [&out] { return out.Error(); },
                                         platform::ClosedPipeEndsQuietly()};
    return tessivane::cli::RunCli(platform::CommandLineArguments(argc, argv), world);
}
