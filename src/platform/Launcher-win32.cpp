// Starting other programs through the shell, without waiting for them.
#include "platform/Launcher.h"

// shellapi.h needs the types of windows.h declared before it.
#include <windows.h>

#include <shellapi.h>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

std::wstring Wide(const std::string& utf8) {
    return Utf8ToPath(utf8).native();
}

bool ShellOpen(const std::wstring& file, const std::wstring& parameters) {
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                      nullptr, SW_SHOWNORMAL);
    // ShellExecuteW gives a number above 32 for success, in a handle for old programs' sake.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

bool StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return false;
    }
    std::string parameters;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        parameters += (i > 1 ? " " : "") + argv[i];
    }
    return ShellOpen(Wide(argv[0]), Wide(parameters));
}

bool ProgramExists(const std::string& name) {
    wchar_t found[MAX_PATH];
    return SearchPathW(nullptr, Wide(name).c_str(), L".exe", MAX_PATH, found, nullptr) > 0;
}

bool OpenWithDesktop(const std::string& target) {
    return ShellOpen(Wide(target), {});
}

}  // namespace tessivane::platform
