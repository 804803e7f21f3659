// What the window takes from its command line: --version and --help, answered without a window.
#include "app/WindowCommandLine.h"

#include <algorithm>

#include "tessivane/Version.h"

namespace tessivane::app {
namespace {

constexpr const char* kUsage =
    "Usage: tessivane [--version | --help] [Qt options, e.g. -platform offscreen]\n"
    "Opens the Tessivane window, which turns article files into a small, linked static web site.\n"
    "The command line over the same settings is tessivane-cli; see tessivane(1), tessivane-cli(1).\n";

// Skips argv[0], the program's own name, so it is never taken for an option; an empty argv gives
// false. Matching is exact, so "--version=1" does not count as "--version".
bool Given(const std::vector<std::string>& argv, std::initializer_list<const char*> names) {
    return std::any_of(argv.begin() + (argv.empty() ? 0 : 1), argv.end(), [&](const std::string& arg) {
        return std::find(names.begin(), names.end(), arg) != names.end();
    });
}

}  // namespace

std::optional<int> AnswerWithoutWindow(const std::vector<std::string>& argv, std::ostream& out) {
    // Checked before help, so "--help --version" prints only the version; either answer gives exit
    // status 0.
    if (Given(argv, {"--version"})) {
        out << "tessivane " << kVersion << '\n';
        return 0;
    }
    if (Given(argv, {"--help", "-h"})) {
        out << kUsage;
        return 0;
    }
    return std::nullopt;
}

}  // namespace tessivane::app
