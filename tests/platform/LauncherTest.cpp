// Tests of the file manager's command line.
#include "platform/Launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tessivane::platform {
namespace {

// A path text written with "/" for every system, with the system's separator in its place.
std::string Native(std::string text) {
    std::replace(text.begin(), text.end(), '/',
                 static_cast<char>(std::filesystem::path::preferred_separator));
    return text;
}

TEST(ExplorerCommandLineTest, BuildsTheFileManagerCommandLine) {
    const struct {
        const char* path;
        bool newWindow;
        bool openPath;
        bool asRoot;
        const char* expected;
    } cases[] = {
        {"/x/out/", true, true, false, "explorer /n,\"/x/out/\""},
        {"/x/a.txt", false, false, false, "explorer /e,/select,\"/x/a.txt\""},
        {"/x/out/", false, false, true, "explorer /e,/root,\"/x/out\""},
        {"/x/a.txt", true, false, true, "explorer /n,/root,\"/x\""},
        {"/x/Setup.EXE", false, true, false, "/x/Setup.EXE"},
        {"/x/setup.exe", false, false, false, "explorer /e,/select,\"/x/setup.exe\""},
    };
    for (const auto& c : cases) {
        // The paths in the system's separator; the switches stay as they are.
        const std::string expected = c.expected;
        const std::size_t quote = expected.starts_with("explorer ") ? expected.find('"') : 0;
        EXPECT_EQ(ExplorerCommandLine(Native(c.path), c.newWindow, c.openPath, c.asRoot),
                  expected.substr(0, quote) + Native(expected.substr(quote)))
            << c.path;
    }
}

}  // namespace
}  // namespace tessivane::platform
