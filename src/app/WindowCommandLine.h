// What the window takes from its command line: --version and --help, answered without a window.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessivane::app {

/// Prints the version for --version and the usage for --help or -h and gives the exit status;
/// gives nothing when the window is to open. Every other argument is left to Qt.
std::optional<int> AnswerWithoutWindow(const std::vector<std::string>& argv, std::ostream& out);

}  // namespace tessivane::app
