// Showing a path in the file manager, the same on every system over the system's launcher calls.
#include "platform/Launcher.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

// Whether the path names a program: it ends in ".exe", letter case ignored.
bool IsProgram(std::string_view path) {
    constexpr std::string_view kProgram = ".exe";
    return path.size() >= kProgram.size() &&
           std::equal(kProgram.begin(), kProgram.end(), path.end() - kProgram.size(),
                      [](char wanted, char c) {
                          // Only the path's letter is lowered; kProgram is already lower case, so
                          // "SETUP.EXE" matches too.
                          return wanted == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
                      });
}

}  // namespace

std::string ExplorerCommandLine(std::string_view path, bool newWindow, bool openPath, bool asRoot) {
    std::string target(path);
    // asRoot cuts at the last preferred separator, so "C:\site\page.html" gives "C:\site". A path
    // without one stays whole.
    if (asRoot) {
        const std::size_t separator =
            target.rfind(static_cast<char>(std::filesystem::path::preferred_separator));
        if (separator != std::string::npos) {
            target.resize(separator);
        }
    }
    // A program is handed back to be run instead of shown.
    if (openPath && IsProgram(target)) {
        return target;
    }
    std::string commandLine = "explorer ";
    commandLine += newWindow ? "/n" : "/e";
    commandLine += ",";
    // With every flag off, "C:\site\a.html" gives: explorer /e,/select,"C:\site\a.html".
    commandLine += openPath || asRoot ? "" : "/select,";
    commandLine += asRoot ? "/root," : "";
    return commandLine + "\"" + target + "\"";
}

bool OpenInExplorer(const std::filesystem::path& path, bool newWindow, bool openPath, bool asRoot,
                    [[maybe_unused]] bool wait, [[maybe_unused]] int show) {
    const std::string commandLine = ExplorerCommandLine(PathToUtf8(path), newWindow, openPath, asRoot);
    const std::string prefix = "explorer ";
    // Anything else is a program's path from ExplorerCommandLine, started as argv[0] alone.
    if (commandLine.compare(0, prefix.size(), prefix) != 0) {
        return StartProgram({commandLine});
    }
    if (ProgramExists("explorer")) {
        // The switches and the quoted path go to explorer as one argument.
        return StartProgram({"explorer", commandLine.substr(prefix.size())});
    }
    // asRoot starts one level up, and leaving openPath off takes one more. "/site/a/p.html" with
    // both off opens "/site/a". An empty result opens ".".
    std::filesystem::path folder = asRoot ? path.parent_path() : path;
    if (!openPath) {
        folder = folder.parent_path();
    }
    return OpenWithDesktop(folder.empty() ? std::string(".") : PathToUtf8(folder));
}

}  // namespace tessivane::platform
