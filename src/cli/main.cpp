// Entry point of tessivane-cli, the headless front end.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "platform/StopSignals.h"

int main(int argc, char** argv) {
    // Ctrl-C and SIGTERM stop the run between two pages instead of ending it halfway through one.
    const tessivane::platform::StopSignals signals;
    return tessivane::cli::RunCli(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr,
                                  &signals);
}
