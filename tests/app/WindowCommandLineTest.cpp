// The window's own arguments: --version and --help answered without a window, the rest left to Qt.
#include <gtest/gtest.h>

#include <sstream>

#include "app/WindowCommandLine.h"
#include "tessivane/Version.h"

namespace tessivane::app {
namespace {

// One row per argument list: status is what AnswerWithoutWindow must return, or nullopt when the
// window is to open.
struct ArgumentCase {
    const char* what;
    std::vector<std::string> argv;
    std::optional<int> status;
    std::string out;  // its start, for the usage
};

TEST(WindowCommandLineTest, VersionAndHelpAnswerAndAnythingElseOpensTheWindow) {
    const std::string version = "tessivane " + std::string(kVersion) + "\n";
    // argv[0] is the program itself, so a lone "--version" names the program and is no option; an
    // empty argv must also open the window.
    const ArgumentCase cases[] = {
        {"version", {"tessivane", "--version"}, 0, version},
        {"version among Qt's options", {"tessivane", "-platform", "offscreen", "--version"}, 0, version},
        {"help", {"tessivane", "--help"}, 0, "Usage: tessivane "},
        {"short help", {"tessivane", "-h"}, 0, "Usage: tessivane "},
        {"no arguments", {"tessivane"}, std::nullopt, ""},
        {"Qt's options", {"tessivane", "-platform", "offscreen"}, std::nullopt, ""},
        {"a program file named like the option", {"--version"}, std::nullopt, ""},
        {"nothing at all", {}, std::nullopt, ""},
    };
    for (const ArgumentCase& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(AnswerWithoutWindow(c.argv, out), c.status) << c.what;
        EXPECT_TRUE(out.str().starts_with(c.out)) << c.what << ": " << out.str();
        // starts_with on an empty prefix always holds, so this check is what makes an empty
        // expectation mean that nothing was written.
        EXPECT_EQ(out.str().empty(), c.out.empty()) << c.what;
    }
}

}  // namespace
}  // namespace tessivane::app
