// Hostile output folders and memory limits on POSIX systems, end to end through the command line:
// links in the output folder, a folder without write access, too little address space.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HostileInputFixture.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using tessivane::testing::G;
using testing::FailureLine;
using testing::Outcome;
using testing::U8;
using testing::WriteBigArticle;

class HostileInputPosixTest : public testing::HostileInputFixture {};

#ifndef __SANITIZE_ADDRESS__
// The memory this process has mapped, in bytes.
std::uint64_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stoull(line.substr(7)) * 1024;
        }
    }
    return 0;
}
#endif

// Under too little memory for a huge article, that article's page fails with its cause; no
// allocation failure escapes the run, and the other pages and the index page are written.
TEST_F(HostileInputPosixTest, AnArticleTooLargeForTheMemoryLeftFailsAloneWithItsCause) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
    constexpr std::size_t kSize = std::size_t{200} << 20;
    WriteBigArticle(root_ / "src" / "big.txt", kSize, G("大文件\r\n"), G("结尾"));
    Write("src/a.txt", G("甲篇"));
    Write("src/c.txt", G("丙篇"));
    const fs::path errors = root_ / "errors";
    const pid_t child = ::fork();
    if (child == 0) {
        // Room to read the article once, not for the copies its page needs.
        const rlimit limit{MappedBytes() + kSize + (std::uint64_t{60} << 20), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        std::ostringstream out;
        std::ostringstream err;
        platform::LocalDisk disk;
        platform::SteadyClock clock;
        const int code = RunCli(
            {"tessivane-cli", "-q", "--config-dir", U8(root_ / "config"), "--output", U8(site_), "--template",
             "2", "--set", "生成文章系统首页：=真", Src("a.txt"), Src("big.txt"), Src("c.txt")},
            {out, err, disk, clock, nullptr, false});
        tessivane::testing::WriteBytes(errors, err.str());
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    const std::string err = tessivane::testing::ReadBytes(errors);
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    EXPECT_NE(err.find(": Cannot allocate memory"), std::string::npos) << err;
    EXPECT_NE(err.find("big.txt"), std::string::npos) << err;
    for (const char* page : {"a.txt", "c.txt", "index.htm"}) {
        EXPECT_TRUE(fs::is_regular_file(site_ / page)) << page;
    }
    fs::remove(root_ / "src" / "big.txt");
#endif
}

TEST_F(HostileInputPosixTest, AnOutputFolderWithoutWriteAccessFailsEveryPage) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    Write("src/a.txt", G("甲"));
    fs::create_directories(site_);
    fs::permissions(site_, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome run = RunToSite({}, {Src("a.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(FailureLine(1, 0)), std::string::npos) << run.out;
}

// Links left in the output folder are replaced by pages, never followed out of it.
TEST_F(HostileInputPosixTest, LinksInTheOutputFolderAreReplacedNotFollowed) {
    Write("src/a.txt", G("甲"));
    Write("src/b.txt", G("乙"));
    Write("outside.txt", "keep");
    fs::create_directories(site_);
    fs::create_symlink(root_ / "outside.txt", site_ / "a.txt");
    fs::create_symlink(root_ / "created-outside.txt", site_ / "b.txt");
    const Outcome run = RunToSite({}, {Src("a.txt"), Src("b.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(root_ / "outside.txt"), "keep");
    EXPECT_FALSE(fs::exists(root_ / "created-outside.txt"));
}

}  // namespace
}  // namespace tessivane::cli
