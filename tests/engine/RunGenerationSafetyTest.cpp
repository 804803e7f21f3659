// Tests that a run never loses an earlier page or a source, and never writes outside its folder.
#include <gtest/gtest.h>
#ifdef _WIN32
#include "fakes/Win32Child.h"
#else
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif
#include <random>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RunSafetyFixture.h"
#include "fakes/FaultyDisk.h"
#include "fakes/Processes.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {
namespace {

namespace fs = std::filesystem;
using testing::G;
using testing::P;
using testing::ReadBytes;

// Every file under a folder, by its path relative to it.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files[tessivane::testing::SlashedUtf8(fs::relative(entry.path(), folder))] =
                ReadBytes(entry.path());
        }
    }
    return files;
}

class RunSafetyTest : public testing::RunSafetyFixture {};

// A hard-linked snapshot of the site (cp -al) keeps the pages it was taken of.
TEST_F(RunSafetyTest, PagesWrittenAgainLeaveTheOldPagesOtherNamesAlone) {
    Run(WriteArticles("old "));
    const std::map<std::string, std::string> before = Files(Out());
    ASSERT_EQ(before.size(), 5u);  // three pages, index.htm, index_2.htm
    const fs::path snapshot = temp_ / "snapshot";
    fs::create_directory(snapshot);
    for (const auto& [name, bytes] : before) {
        fs::create_hard_link(Out() / P(name), snapshot / P(name));
    }
    const RunResult result = Run(WriteArticles("new "));
    EXPECT_EQ(result.FailedPages(), 0U);
    EXPECT_EQ(Files(snapshot), before);
    EXPECT_EQ(Page("a.txt"), "<title>a</title>new a");
}

// On a full disk every page and index page keeps what it held, and no temporary file stays. The
// index pages, whose entries did not change, need no space: they are left as they are.
TEST_F(RunSafetyTest, AFullDiskLeavesEveryOldPageWhole) {
    Run(WriteArticles("old "));
    const std::map<std::string, std::string> before = Files(Out());
    fakes::FaultyDisk disk;
    files_ = &disk;
    for (const std::uint64_t space : {0, 30}) {
        SCOPED_TRACE(space);
        disk.SetSpaceLeft(space);
        const RunResult result = Run(WriteArticles("a much longer new body "));
        EXPECT_EQ(result.articlePageFailures.size(), 3U);
        EXPECT_EQ(result.indexPageFailures.size(), 0U);
        EXPECT_EQ(result.indexPagesUnchanged, 2);
        EXPECT_EQ(result.pagesWritten, 0);
        EXPECT_EQ(Files(Out()), before);
    }
}

// An extension that leads out of the folder, or a NUL in a name, fails the page.
TEST_F(RunSafetyTest, PageNamesThatWouldLeaveTheFolderAreNeverWritten) {
    options_.writeIndex = false;
    options_.useExtension = true;
    const struct {
        std::string extension;
        std::string source;
        std::string page;
    } cases[] = {
        {"/../../ESCAPED", ".txt", "./../../ESCAPED"},
        {"htm/../../ESCAPED", "a.txt", "a.htm/../../ESCAPED"},
        {".", ".txt", ".."},
        {std::string("htm\0x", 5), "a.txt", std::string("a.htm\0x", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        options_.extension = c.extension;
        const fs::path nested = temp_ / "deep" / "er";
        fs::create_directories(nested);
        {
            // The result holds the output folder open, which Windows then keeps from being removed.
            const RunResult result = Run({temp_.Write("deep/er/" + c.source, "x")});
            EXPECT_EQ(result.FailedPages(), 1U);
            EXPECT_EQ(result.articlePageFailures,
                      (std::vector<PageFailure>{{c.page, PageRefusal::LeadsOutOfFolder}}));
        }
        EXPECT_FALSE(fs::exists(temp_ / "deep" / "ESCAPED"));
        fs::remove_all(temp_ / "deep");
    }
}

// The window asks nothing before a run: a page that would take a source's place is counted as
// not written, and the source stays as it was.
TEST_F(RunSafetyTest, PagesThatWouldReplaceASourceAreNotWritten) {
    options_.writeIndex = false;
    const auto hardLink = [](const fs::path& root) {
        fs::create_hard_link(root / "src/a.txt", root / P("模板生成目录/a.txt"));
    };
    const struct {
        const char* what;
        const char* source;                   // relative to the test's folder
        void (*place)(const fs::path& root);  // puts something in the output folder
        bool hideLinks;                       // as Wine shows a Unix symbolic link: a plain file
    } cases[] = {
        {"a source of the output folder", "模板生成目录/a.txt", [](const fs::path&) {}, false},
        {"a source hard-linked into it", "src/a.txt", hardLink, false},
        {"a source that is that file by a link the system does not tell", "src/a.txt", hardLink, true},
#ifndef _WIN32
        {"a source that links into it", "src/a.txt",
         [](const fs::path& root) {
             fs::rename(root / "src/a.txt", root / P("模板生成目录/a.txt"));
             fs::create_symlink(root / P("模板生成目录/a.txt"), root / "src/a.txt");
         },
         false},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FaultyDisk disk;
        if (c.hideLinks) {
            disk.HideLinks();
        }
        files_ = &disk;
        fs::remove_all(Out());
        fs::remove_all(temp_ / "src");
        fs::create_directories(Out());
        const fs::path source = temp_.Write(c.source, "source");
        c.place(temp_.path());
        const fs::path other = temp_.Write("src/b.txt", "b");
        const RunResult result = Run({source, other}, 1, Out());
        EXPECT_EQ(result.articlePageFailures,
                  (std::vector<PageFailure>{{"a.txt", PageRefusal::HoldsSource}}));
        EXPECT_EQ(result.pagesWritten, 1);
        EXPECT_EQ(ReadBytes(source), "source");
        EXPECT_EQ(ReadBytes(Out() / "a.txt"), "source");
        files_ = &disk_;
    }
}

// Sources named like the settings file and a template, written into the settings folder: their
// pages would replace the settings in use, so they are refused as a source's would be.
TEST_F(RunSafetyTest, NoPageTakesThePlaceOfTheSettingsInUse) {
    options_.writeIndex = false;
    const fs::path settings = temp_ / "settings";
    fs::create_directories(settings);
    tessivane::testing::WriteBytes(settings / P("程序配置.ini"), "[settings]");
    tessivane::testing::WriteBytes(settings / P("模板1"), "template");
    const ArticleList list = {temp_.Write("src/程序配置.ini", "a"), temp_.Write("src/模板1", "b"),
                              temp_.Write("src/c.txt", "c")};
    FixedOptions fixed(options_);
    RunContext context{.options = fixed,
                       .host = host_,
                       .regex = regex_,
                       .files = disk_,
                       .clock = clock_,
                       .seed = 1,
                       .outputFolder = settings,
                       .settingsFiles = {settings / P("程序配置.ini"), settings / P("模板1")}};
    const RunResult result = RunGeneration(list, context);
    EXPECT_EQ(result.articlePageFailures,
              (std::vector<PageFailure>{{G("程序配置.ini"), PageRefusal::HoldsSettings},
                                        {G("模板1"), PageRefusal::HoldsSettings}}));
    EXPECT_EQ(ReadBytes(settings / P("程序配置.ini")), "[settings]");
    EXPECT_EQ(ReadBytes(settings / P("模板1")), "template");
    EXPECT_TRUE(fs::exists(settings / "c.txt"));
}

// Temporaries that a killed run left go with the next run; a person's files of like names stay.
TEST_F(RunSafetyTest, TheNextRunRemovesWhatAKilledRunLeft) {
    const std::uint64_t gone = tessivane::testing::GoneProcessId();
    ASSERT_NE(gone, 0u);
    fs::create_directories(Out());
    const fs::path left = P(".tessivane-" + std::to_string(gone) + "-a1b2c3d4e5f6.tmp");
    tessivane::testing::WriteBytes(Out() / left, "half a page");
    tessivane::testing::WriteBytes(Out() / ".a.txt.backup", "mine");
    Run(WriteArticles("x"));
    EXPECT_FALSE(fs::exists(Out() / left));
    EXPECT_TRUE(fs::exists(Out() / ".a.txt.backup"));
}

constexpr int kKilledRunArticles = 400;

// The sources of the killed runs, in the folder.
ArticleList KilledRunSources(const fs::path& folder) {
    ArticleList list;
    for (int i = 0; i < kKilledRunArticles; ++i) {
        list.push_back(folder / P("a" + std::to_string(i) + ".txt"));
    }
    return list;
}

#ifdef _WIN32
const char* const kRunner = "runner";

// The test again, as a child that runs into the site it is given; once it has begun, as the marker
// it leaves says, it is killed at a random moment.
void RunInAChildAndKillIt(const fs::path& site, std::mt19937& random) {
    SetEnvironmentVariableW(L"TESSIVANE_RUN_SITE", site.c_str());
    const HANDLE child = tessivane::testing::StartThisTestAgain(kRunner);
    ASSERT_NE(child, nullptr);
    const fs::path started = site.parent_path() / "started";
    while (!fs::exists(started) && WaitForSingleObject(child, 0) == WAIT_TIMEOUT) {
        Sleep(1);
    }
    Sleep(static_cast<DWORD>(2 + random() % 60));
    TerminateProcess(child, 1);
    tessivane::testing::WaitForChild(child);
    fs::remove(started);
}
#else
void RunInAChildAndKillIt(const std::function<void()>& run, std::mt19937& random) {
    const pid_t child = ::fork();
    if (child == 0) {
        run();
        ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(2000 + random() % 60000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}
#endif

// A run killed at any moment leaves every page under its final name whole: the old page or the
// new one, never a part of either, for names that were there and new names alike, index pages
// included; and the next run makes the site whole.
TEST_F(RunSafetyTest, AKilledRunLeavesEveryPageWhole) {
    options_.writeIndex = true;
    options_.pageSize = "50";
#ifdef _WIN32
    if (tessivane::testing::InChild(kRunner)) {
        const fs::path site = _wgetenv(L"TESSIVANE_RUN_SITE");
        tessivane::testing::WriteBytes(site.parent_path() / "started", "");
        Run(KilledRunSources(site.parent_path() / "src"), 1, site);
        return;
    }
#endif
    const ArticleList list = KilledRunSources(temp_ / "src");
    for (int i = 0; i < kKilledRunArticles; ++i) {
        temp_.Write("src/a" + std::to_string(i) + ".txt", std::string(4000 + i * 37, 'n'));
    }
    const fs::path reference = temp_ / "reference";
    Run(list, 1, reference);
    const std::map<std::string, std::string> whole = Files(reference);
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        const fs::path site = temp_ / P("site" + std::to_string(round));
        fs::create_directories(site);
        // Every other round starts from an empty folder, whose pages are all new names.
        bool old = false;
        for (const auto& [name, bytes] : whole) {
            if (round % 2 == 0 && (old = !old)) {
                tessivane::testing::WriteBytes(site / P(name), "old " + name);
            }
        }
#ifdef _WIN32
        RunInAChildAndKillIt(site, random);
#else
        RunInAChildAndKillIt([&] { Run(list, 1, site); }, random);
#endif
        for (const auto& [name, bytes] : Files(site)) {
            if (platform::IsTemporaryName(name)) {
                continue;
            }
            ASSERT_EQ(whole.count(name), 1u) << name;
            EXPECT_TRUE(bytes == whole.at(name) || bytes == "old " + name)
                << "round " << round << ": " << name;
        }
        // The next run completes the site, whatever the killed one left, its temporaries included.
        Run(list, 1, site);
        EXPECT_EQ(Files(site), whole) << "round " << round;
    }
}

// A temporary's name does not grow with its page's, so the longest page name is written again.
TEST_F(RunSafetyTest, TheLongestPageNameIsReplacedRunAfterRun) {
    options_.writeIndex = false;
    const std::string name = std::string(251, 'L') + ".txt";
    for (int run = 0; run < 2; ++run) {
        const RunResult result = Run({Source(name, "body " + std::to_string(run))});
        EXPECT_EQ(result.FailedPages(), 0U) << run;
        EXPECT_EQ(result.pagesWritten, 1) << run;
    }
}

// A source over the read cap reads as one that cannot be read; nothing of it is loaded.
TEST_F(RunSafetyTest, ASourceOverTheReadCapCountsAsUnreadable) {
    options_.writeIndex = false;
    options_.titleSource = TitleSource::TitleElement;
    const fs::path huge = Source("huge.txt", "<title>t</title>");
    fs::resize_file(huge, platform::kReadCap + 1);  // sparse: no disk space taken
    Run({huge});
    EXPECT_EQ(Page("huge.txt"), "<title>huge</title>");
}

}  // namespace
}  // namespace tessivane::engine
