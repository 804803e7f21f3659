// The program's arguments as UTF-8 texts, whatever form the system hands them over in.
#pragma once

#include <string>
#include <vector>

namespace tessivane::platform {

/// argv as UTF-8, argv[0] first. Where the system passes main its arguments in the ANSI code page
/// (Windows), which cannot hold every name, they are taken from the wide command line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace tessivane::platform
