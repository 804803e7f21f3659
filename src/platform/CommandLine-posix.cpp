// The program's arguments as main receives them: bytes, UTF-8 by the terminal's convention.
#include "platform/CommandLine.h"

namespace tessivane::platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace tessivane::platform
