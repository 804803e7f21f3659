// The program's arguments from the wide command line, as UTF-8.
#include "platform/CommandLine.h"

// shellapi.h needs the types of windows.h declared before it.
#include <windows.h>

#include <shellapi.h>

#include "platform/CodePage.h"

namespace tessivane::platform {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        arguments.push_back(PathToUtf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

}  // namespace tessivane::platform
