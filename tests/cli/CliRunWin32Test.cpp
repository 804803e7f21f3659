// The command line on Windows: paths in every form Windows reads, output folder names it does not
// allow, pages held open by another program, and listed names it cannot open.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRunFixture.h"
#include "fakes/Win32RawName.h"
#include "platform/CodePage.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using tessivane::testing::G;
using tessivane::testing::P;
using testing::Outcome;
using testing::U8;

class CliRunWin32Test : public testing::CliRunFixture {
protected:
    void TearDown() override {
        std::error_code ignored;
        fs::current_path(before_, ignored);
    }

    fs::path before_ = fs::current_path();
};

// "\\?\" and "\\.\" paths and paths rooted on the current drive are read as Windows reads them,
// for sources, --folder, --config-dir and --output: the sites are those of plain paths.
TEST_F(CliRunWin32Test, EveryFormOfAPathReachesTheSameFiles) {
    ASSERT_EQ(Run({"--output", U8(root_ / "files"), "--seed", "1", Src("A.txt"), Src("b.txt")}).exitCode, 0);
    ASSERT_EQ(Run({"--output", U8(root_ / "folder"), "--seed", "1", "--folder", U8(root_ / "src")}).exitCode,
              0);
    const std::string rooted = U8(root_).substr(2);  // "\Users\...", on the current drive
    const std::string slashed = "/" + rooted.substr(1);
    fs::current_path(root_);
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* site;
        const char* like;
    } cases[] = {
        {"\\\\?\\ files",
         {"--config-dir", "\\\\?\\" + U8(root_ / "config"), "--output", "\\\\?\\" + U8(root_ / "long"),
          "\\\\?\\" + Src("A.txt"), "\\\\?\\" + Src("b.txt")},
         "long",
         "files"},
        {"\\\\.\\ folder",
         {"--config-dir", "\\\\.\\" + U8(root_ / "config"), "--output", "\\\\.\\" + U8(root_ / "device"),
          "--folder", "\\\\.\\" + U8(root_ / "src")},
         "device",
         "folder"},
        {"rooted files",
         {"--config-dir", rooted + "\\config", "--output", slashed + "/rooted", slashed + "/src/A.txt",
          rooted + "\\src\\b.txt"},
         "rooted",
         "files"},
        {"rooted folder",
         {"--output", rooted + "\\rooted-folder", "--folder", slashed + "/src"},
         "rooted-folder",
         "folder"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--seed", "1"});
        const Outcome run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
        EXPECT_EQ(Site(root_ / c.site), Site(root_ / c.like)) << c.what;
    }
    const Outcome device = Run({"--output", "\\\\?\\" + U8(root_ / "named"), Src("A.txt")});
    EXPECT_NE(device.out.find("处理完毕，已保存在这个目录：\\\\?\\" + U8(root_ / "named" / "")),
              std::string::npos)
        << device.out;
}

// A name Windows would take for a device, for a file's alternate stream or for another name is a
// usage error, named with the reason, before anything is made.
TEST_F(CliRunWin32Test, OutputFolderNamesWindowsDoesNotAllowAreRefused) {
    fs::current_path(root_);
    const struct {
        std::string output;
        std::string message;  // after "--output <output>: "
    } cases[] = {
        {"site:s", "site:s: a character Windows does not allow in names"},
        {"a<b", "a<b: a character Windows does not allow in names"},
        {U8(root_ / "x" / "CON"), "CON: a name Windows reserves for a device"},
        {"aux\\site", "aux: a name Windows reserves for a device"},
        {"out\\com1.htm\\site", "com1.htm: a name Windows reserves for a device"},
        {"site.", "site.: a name ending in a dot or a blank, which Windows drops"},
        {"site \\x", "site : a name ending in a dot or a blank, which Windows drops"},
    };
    for (const auto& c : cases) {
        const Outcome run = Run({"--output", c.output, Src("A.txt")});
        EXPECT_EQ(run.exitCode, 2) << c.output;
        EXPECT_EQ(run.err, "tessivane-cli: --output " + c.output + ": " + c.message + "\n");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);  // src and config
}

// Windows calls a page that another program holds open "access denied": the cause says why.
TEST_F(CliRunWin32Test, APageAnotherProgramHoldsOpenIsNamedSo) {
    const fs::path site = root_ / "site";
    ASSERT_EQ(Run({"--output", U8(site), Src("A.txt"), Src("b.txt")}).exitCode, 0);
    const HANDLE held =
        CreateFileW((site / "A.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Outcome run = Run({"--output", U8(site), Src("A.txt"), Src("b.txt")});
    CloseHandle(held);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.err.find("tessivane-cli: cannot write the page A.txt: Permission denied: another program has "
                     "it open\n"),
        std::string::npos)
        << run.err;
}

// A name that a folder lists but that Windows cuts when it opens it is named with that reason.
TEST_F(CliRunWin32Test, ListedSourcesWindowsCannotOpenAreNamedWithTheReason) {
    const fs::path odd = root_ / "src" / "odd.txt.";
    const tessivane::testing::RawNamedFile file(odd);
    ASSERT_TRUE(file.Made());
    const Outcome run =
        Run({"--output", U8(root_ / "site"), "--set", "目录过滤=*", "--folder", U8(root_ / "src")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(
                  "tessivane-cli: cannot read " + U8(odd) +
                  ": a name ending in a dot or a blank, which Windows drops; its page has an empty body\n"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace tessivane::cli
