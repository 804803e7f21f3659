// Hostile output folders and limits on POSIX systems, end to end through the command line: links
// in the output folder, a folder without write access, too little address space, a file-size
// limit, too few file descriptors, a closed pipe for standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "HostileInputFixture.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using tessivane::testing::G;
using testing::FailureLine;
using testing::Outcome;
using testing::U8;
using testing::WriteBigArticle;

class HostileInputPosixTest : public testing::HostileInputFixture {
protected:
    // What the program itself did in a child process: its wait status, stdout and stderr.
    struct ProgramRun {
        int status = 0;
        std::string out;
        std::string err;
    };

    // Runs tessivane-cli itself, as a shell would after `ulimit` or `trap`, with only the standard
    // streams open (stdout and stderr into files) and what `prepare` sets in the child: a limit, a
    // signal's disposition. Only system calls happen between fork and exec.
    ProgramRun RunProgram(const std::vector<std::string>& options, const std::vector<std::string>& files,
                          const std::function<void()>& prepare) {
        std::vector<std::string> args = {TESSIVANE_CLI_EXE, "-q", "--config-dir", U8(root_ / "config")};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--");
        args.insert(args.end(), files.begin(), files.end());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const fs::path outFile = root_ / "program.out";
        const fs::path errFile = root_ / "program.err";
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
            ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            for (int fd = 3; fd < 1024; ++fd) {
                ::close(fd);
            }
            prepare();
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ProgramRun run;
        EXPECT_EQ(::waitpid(child, &run.status, 0), child);
        run.out = tessivane::testing::ReadBytes(outFile);
        run.err = tessivane::testing::ReadBytes(errFile);
        return run;
    }
};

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
    // Neighbours in a template; the title from the first line, which leaves the body.
    const std::vector<std::string> optionSets[] = {
        {"--template", "2"},
        {"--set", "标题来源=2", "--set", "去掉首行=真"},
    };
    for (const std::vector<std::string>& options : optionSets) {
        SCOPED_TRACE(options[1]);
        fs::remove_all(site_);
        const pid_t child = ::fork();
        if (child == 0) {
            // Room to read the article once, not for the copies its page needs.
            const rlimit limit{MappedBytes() + kSize + (std::uint64_t{60} << 20), RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &limit);
            std::ostringstream out;
            std::ostringstream err;
            platform::LocalDisk disk;
            platform::SteadyClock clock;
            std::vector<std::string> args = {
                "tessivane-cli", "-q",      "--config-dir", U8(root_ / "config"),
                "--output",      U8(site_), "--set",        "生成文章系统首页：=真"};
            args.insert(args.end(), options.begin(), options.end());
            args.insert(args.end(), {Src("a.txt"), Src("big.txt"), Src("c.txt")});
            const int code = RunCli(args, {out, err, disk, clock, nullptr, false});
            tessivane::testing::WriteBytes(errors, err.str());
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        const std::string err = tessivane::testing::ReadBytes(errors);
        EXPECT_EQ(WEXITSTATUS(status), 1) << err;
        EXPECT_EQ(err,
                  "tessivane-cli: cannot write the page big.txt: Cannot allocate memory\n"
                  "tessivane-cli: 4 files written, 0 unchanged\n");
        for (const char* page : {"a.txt", "c.txt", "index.htm"}) {
            EXPECT_TRUE(fs::is_regular_file(site_ / page)) << page;
        }
    }
    fs::remove(root_ / "src" / "big.txt");
#endif
}

// `ulimit -f` or systemd's LimitFSIZE: the page beyond the limit fails alone, named, and the run
// goes on to the pages after it and the index page, as on a full disk.
TEST_F(HostileInputPosixTest, APageBeyondTheFileSizeLimitFailsAloneWithItsCause) {
    Write("src/a.txt", G("甲篇"));
    Write("src/b.txt", std::string(std::size_t{3} << 20, 'x'));
    Write("src/c.txt", G("丙篇"));
    const ProgramRun run =
        RunProgram({"--output", U8(site_), "--set", "生成文章系统首页：=真"},
                   {Src("a.txt"), Src("b.txt"), Src("c.txt")}, [] {
                       ::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it: the program sees to it itself
                       const rlimit limit{rlim_t{1} << 20, rlim_t{1} << 20};
                       ::setrlimit(RLIMIT_FSIZE, &limit);
                   });
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.err;
    EXPECT_EQ(run.err, "tessivane-cli: cannot write the page b.txt: " +
                           std::make_error_code(std::errc::file_too_large).message() +
                           "\ntessivane-cli: 4 files written, 0 unchanged\n");
    std::vector<std::string> pages;
    for (const auto& entry : fs::directory_iterator(site_)) {
        pages.push_back(U8(entry.path().filename()));
    }
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages,
              (std::vector<std::string>{"a.txt", "c.txt", "index.htm", "index_2.htm"}));  // no half page left
}

// `ulimit -n 4`: the output folder takes the last descriptor. Every source and page that cannot
// be opened is named with its cause, and a folder that cannot be listed stops the run before it
// starts: none of it ends as success.
TEST_F(HostileInputPosixTest, TooFewFileDescriptorsAreNamedAndFailTheStatus) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime opens a pipe to tell readable memory apart; without one it takes an
    // object's type for a fault.
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#else
    const auto fourDescriptors = [] {
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    };
    Write("src/a.txt", G("甲篇"));
    Write("src/b.txt", G("乙篇"));
    const std::string cause = std::make_error_code(std::errc::too_many_files_open).message();
    const ProgramRun files =
        RunProgram({"--output", U8(site_)}, {Src("a.txt"), Src("b.txt")}, fourDescriptors);
    ASSERT_TRUE(WIFEXITED(files.status)) << files.status;
    EXPECT_EQ(WEXITSTATUS(files.status), 1) << files.err;
    for (const char* page : {"a.txt", "b.txt"}) {
        EXPECT_NE(files.err.find("cannot write the page " + std::string(page) + ": " + cause + "\n"),
                  std::string::npos)
            << files.err;
    }
    fs::remove_all(site_);
    const ProgramRun folder =
        RunProgram({"--output", U8(site_), "--folder", U8(root_ / "src")}, {}, fourDescriptors);
    ASSERT_TRUE(WIFEXITED(folder.status)) << folder.status;
    EXPECT_EQ(WEXITSTATUS(folder.status), 2) << folder.err;
    EXPECT_EQ(folder.err, "tessivane-cli: cannot list --folder " + U8(root_ / "src") + ": " + cause + "\n");
    EXPECT_FALSE(fs::exists(site_));
#endif
}

// A reader of stdout that went away ends the program by the closed pipe's signal, quietly, as
// `git log | head` does; with that signal ignored, the failed write is named like any other.
TEST_F(HostileInputPosixTest, AClosedPipeIsNamedWhenItsSignalIsIgnored) {
    Write("src/a.txt", G("甲篇"));
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        const ProgramRun run = RunProgram({"--titles"}, {Src("a.txt")}, [ignored] {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);  // the reader is gone
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
            ::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
        });
        if (ignored) {
            ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
            EXPECT_EQ(WEXITSTATUS(run.status), 1);
            EXPECT_EQ(run.err, "tessivane-cli: cannot write to standard output: " +
                                   std::make_error_code(std::errc::broken_pipe).message() + "\n");
        } else {
            ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
            EXPECT_EQ(WTERMSIG(run.status), SIGPIPE);
            EXPECT_EQ(run.err, "");
        }
    }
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
