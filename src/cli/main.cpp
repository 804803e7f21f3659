// Entry point of tessivane-cli, the headless front end.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "platform/LocalDisk.h"
#include "platform/StandardOutput.h"
#include "platform/StopSignals.h"
#include "platform/Terminal.h"

int main(int argc, char** argv) {
    // Ctrl-C and SIGTERM stop the run between two pages instead of ending it halfway through one.
    const tessivane::platform::StopSignals signals;
    tessivane::platform::LocalDisk disk;
    tessivane::platform::StandardOutput out;
    const tessivane::cli::CliWorld world{
        out, std::cerr, disk, &signals, tessivane::platform::StandardErrorIsTerminal(), [&out] {
            return out.Error();
        }};
    return tessivane::cli::RunCli(std::vector<std::string>(argv, argv + argc), world);
}
