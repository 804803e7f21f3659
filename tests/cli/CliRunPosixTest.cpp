// The command line on POSIX systems, end to end: signals, a current folder that is gone, a deep path.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "CliRunFixture.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using testing::Outcome;
using testing::U8;

class CliRunPosixTest : public testing::CliRunFixture {};

// With the current folder gone, a relative path leads nowhere: one line, status 2.
TEST_F(CliRunPosixTest, RelativePathsWithTheCurrentFolderGoneAreRefused) {
    const fs::path gone = root_ / "gone";
    fs::create_directory(gone);
    const fs::path before = fs::current_path();
    fs::current_path(gone);
    fs::remove(gone);
    const Outcome output = Run({"--output", "site", Src("A.txt")});
    const Outcome source = Run({"A.txt"});
    fs::current_path(before);
    for (const Outcome& run : {output, source}) {
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find("the current folder is gone"), std::string::npos) << run.err;
    }
}

// Ctrl-C or a termination request stops the run as the window's stop does; the status tells which.
TEST_F(CliRunPosixTest, ASignalStopsTheRunAndSetsTheStatus) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        const platform::StopSignals signals;
        std::raise(signal);
        ExpectStoppedBefore(signals, 128 + signal);
    }
}

// An output path of 40,000 levels is refused at once, with its cause; nothing grows with its depth.
// Not in the Windows build: Wine looks up every level of a path on each call, and the 2,000 levels
// it creates take minutes.
TEST_F(CliRunPosixTest, AVeryDeepOutputFolderFailsAtOnceWithItsCause) {
    std::string deep = U8(root_ / "deep");
    for (int level = 0; level < 40000; ++level) {
        deep += "/a";
    }
    const Outcome run = Run({"--output", deep, Src("A.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(": File name too long; no page could be written"), std::string::npos)
        << run.err.substr(run.err.size() - std::min<std::size_t>(run.err.size(), 200));
}

}  // namespace
}  // namespace tessivane::cli
