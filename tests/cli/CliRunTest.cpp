// The command line end to end, in-process, over a temporary folder of GBK articles.
#include <gtest/gtest.h>
#ifdef _WIN32
#include "fakes/Win32Child.h"
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>

#include "CliRunFixture.h"
#include "cli/HttpUrl.h"
#include "cli/Sitemap.h"
#include "platform/CodePage.h"
#include "tessivane/Version.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using tessivane::testing::G;
using tessivane::testing::P;
using testing::Outcome;
using testing::U8;
using testing::WithoutWrittenLine;

class CliRunTest : public testing::CliRunFixture {};

TEST_F(CliRunTest, TitlesListsNameAndTitleInListOrderAndWritesNothing) {
    const Outcome run = Run({"--titles", Src("b.txt"), Src("A.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "b.txt\t乙篇\nA.txt\t甲篇\n");
    EXPECT_FALSE(fs::exists(root_ / "src" / P(platform::GbkToUtf8(G("模板生成目录")))));
}

TEST_F(CliRunTest, TitlesShowTheNamesTheRunWritesAndTheRewrittenTitles) {
    Write("src/index.txt", G("首页篇\r\n正文"));
    const Outcome run =
        Run({"--titles", "--set", "生成文章系统首页：=真", "--set", "生成文件的扩展名：=真", "--set",
             "替换标题=真", "--set", "匹配式=(.)篇", Src("index.txt"), Src("b.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "index_1.htm\t首页\nb.htm\t乙\n");

    const fs::path site = root_ / "site";
    ASSERT_EQ(Run({"--output", U8(site), "--set", "生成文章系统首页：=真", "--set", "生成文件的扩展名：=真",
                   Src("index.txt"), Src("b.txt")})
                  .exitCode,
              0);
    EXPECT_TRUE(fs::exists(site / "index_1.htm"));
}

TEST_F(CliRunTest, FolderTakesMatchingFilesSortedWithoutRegardToCase) {
    const Outcome run = Run({"--titles", "--folder", U8(root_ / "src")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "A.txt\t甲篇\nb.txt\t乙篇\nc.TXT\t丙篇\n");
}

// The folder is looked up by the name typed, whatever its script; what is not a folder is named.
TEST_F(CliRunTest, FolderIsFoundByItsOwnNameOrNamedWithWhyNot) {
    fs::create_directories(root_ / P("文章 甲"));
    Write("文章 甲/春.txt", G("春篇\r\n正文"));
    const Outcome listed = Run({"--titles", "--folder", U8(root_ / P("文章 甲"))});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "春.txt\t春篇\n");
    const struct {
        std::string folder;
        std::string cause;
    } refused[] = {
        {U8(root_ / P("不存在")), "No such file or directory"},
        {Src("A.txt"), "Not a directory"},
    };
    for (const auto& c : refused) {
        const Outcome run = Run({"--folder", c.folder});
        EXPECT_EQ(run.exitCode, 2) << c.folder;
        EXPECT_EQ(run.err, "tessivane-cli: --folder " + c.folder + ": " + c.cause + "\n");
    }
}

TEST_F(CliRunTest, OutputFolderGetsOnePagePerArticleAndTheReport) {
    const fs::path site = root_ / "site";
    const Outcome run = Run({"--output", U8(site), "--seed", "3", Src("A.txt"), Src("b.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto pages = Site(site);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.at("A.txt").rfind(G("<title>甲篇</title>#|b.txt|"), 0), 0u) << pages.at("A.txt");
    EXPECT_NE(run.out.find("处理完毕，已保存在这个目录：" + U8(site / "")), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("点击"), std::string::npos);
}

TEST_F(CliRunTest, TheSameSeedRebuildsTheSameSite) {
    const std::vector<std::string> files = {Src("A.txt"), Src("b.txt"), Src("c.TXT")};
    auto runWithSeed = [&](const std::string& out, const std::string& seed) {
        std::vector<std::string> args = {"--output", U8(root_ / P(out)), "--seed", seed};
        args.insert(args.end(), files.begin(), files.end());
        EXPECT_EQ(Run(args).exitCode, 0);
        return Site(root_ / P(out));
    };
    EXPECT_EQ(runWithSeed("one", "42"), runWithSeed("two", "42"));
}

TEST_F(CliRunTest, SetAndTemplateOverrideTheSavedSettings) {
    const fs::path site = root_ / "site";
    ASSERT_EQ(Run({"--output", U8(site), "--template", "3", "--set", "标题来源=0", Src("A.txt")}).exitCode,
              0);
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "A.txt"), G("三号模板 A"));

    ASSERT_EQ(Run({"--output", U8(site), "--template", "3", "--set", "生成文件的扩展名：=真", Src("A.txt")})
                  .exitCode,
              0);
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "A.htm"), G("三号模板 甲篇"));
}

struct UsageCase {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
};

TEST_F(CliRunTest, ExitCodes) {
    const UsageCase cases[] = {
        {"unknown option", {"--frobnicate", "x.txt"}, 2},
        {"unknown --set key", {"--set", "不存在=1", "x.txt"}, 2},
        {"--set without a value", {"--set", "分页", "x.txt"}, 2},
        {"template above 5", {"--template", "6", "x.txt"}, 2},
        {"template below 1", {"--template", "0", "x.txt"}, 2},
        {"neither files nor folder", {}, 2},
        {"both files and folder", {"--folder", "/tmp", "x.txt"}, 2},
        {"missing settings folder", {"--config-dir", "/nonexistent/tessivane", "x.txt"}, 2},
        {"missing folder", {"--folder", "/nonexistent/tessivane"}, 2},
        {"option without its value", {"x.txt", "--template"}, 2},
        {"unknown option of three dashes", {"---x", "x.txt"}, 2},
        {"value with a line break", {"--template", "1\n2", "x.txt"}, 2},
        {"key with a line break", {"--set", "a\nb=1", "x.txt"}, 2},
        {"settings folder with a line break", {"--config-dir", "/nonexistent/a\nb", "x.txt"}, 2},
        {"negative seed", {"--seed", "-1", "x.txt"}, 2},
        {"seed above 2^64 - 1", {"--seed", "18446744073709551616", "x.txt"}, 2},
        {"seed that is no number", {"--seed", "12abc", "x.txt"}, 2},
        {"title pattern that does not compile", {"--set", "替换标题=真", "--set", "匹配式=(", "x.txt"}, 2},
        {"empty title pattern", {"--set", "替换标题=真", "--set", "匹配式=", "x.txt"}, 2},
    };
    for (const auto& c : cases) {
        const Outcome run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        // One line of message, whatever the user typed.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_TRUE(run.err.ends_with('\n')) << c.what;
    }
}

TEST_F(CliRunTest, VersionIsPrintedBeforeAnyOtherOptionIsLookedAt) {
    const std::string version = "tessivane-cli " + std::string(kVersion) + "\n";
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--version"},
             {"--folder", "/nonexistent/tessivane", "--version"},
             {"--template", "9", "--version", "x.txt"},
         }) {
        const Outcome run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << args.front();
        EXPECT_EQ(run.out, version) << args.front();
        EXPECT_EQ(run.err, "") << args.front();
    }
}

TEST_F(CliRunTest, FileNamesBeginningWithADashFollowTheSeparator) {
    const Outcome run = Run({"--titles", "--set", "标题来源=0", "--", "-x.txt", "---y.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "-x.txt\t-x\n---y.txt\t---y\n");
}

// Options are "-x" and "--xx" only, on every system: a rooted path is a source even where Windows
// programs take "/x" for an option.
TEST_F(CliRunTest, ARootedPathIsASourceNeverAnOption) {
    const Outcome run = Run({"--titles", "--set", "标题来源=0", "/titles", "/q", "/data/a.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "titles\ttitles\nq\tq\na.txt\ta\n");
}

TEST_F(CliRunTest, SettingsWrittenByOtherToolsAreReadAndAnUnreadableFileStopsTheRun) {
    const fs::path ini = root_ / "config" / P(platform::GbkToUtf8(G("程序配置.ini")));
    Write("config/" + U8(ini.filename()),
          G("[基本配置]\r标题来源 = 0\r生成文件的扩展名： = 真\r扩展名 = \"html\"\r"));
    const Outcome titles = Run({"--titles", Src("A.txt")});
    EXPECT_EQ(titles.exitCode, 0) << titles.err;
    EXPECT_EQ(titles.out, "A.html\tA\n");

    fs::remove(ini);
    fs::create_directory(ini);
    const Outcome run = Run({"--titles", Src("A.txt")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tessivane-cli: cannot read " + U8(ini) + ": Is a directory\n");
}

// A typo in a file name must not pass unnoticed: the page is still written, the source named.
TEST_F(CliRunTest, AnUnreadableSourceStillGetsItsPageAndIsNamed) {
    const fs::path site = root_ / "site";
    const Outcome run = Run({"--output", U8(site), Src("missing.txt"), Src("A.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(fs::exists(site / "missing.txt"));
    EXPECT_NE(run.err.find("cannot read " + Src("missing.txt")), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("未能读取的文章：1 篇"), std::string::npos) << run.out;
}

// Each failure is named on its own line with the system's words for its cause.
TEST_F(CliRunTest, EveryFailureIsNamedWithItsCause) {
    Write("blocked", "a file where the output folder should be");
    const fs::path huge = root_ / "src" / "huge.txt";
    tessivane::testing::WriteBytes(huge, "x");
    fs::resize_file(huge, platform::kReadCap + 1);  // sparse: no disk space taken
    const fs::path site = root_ / "site";
    const std::string longExtension(260, 'x');
    const struct {
        const char* what;
        std::function<void()> fault;
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {"a missing source",
         [] {},
         {"--output", U8(site), Src("gone.txt")},
         "tessivane-cli: cannot read " + Src("gone.txt") +
             ": No such file or directory; its page has an empty body\n"},
        {"a source without read permission",
         [&] { disk_.FailReads(P(Src("A.txt")), std::make_error_code(std::errc::permission_denied)); },
         {"--output", U8(site), Src("A.txt")},
         "tessivane-cli: cannot read " + Src("A.txt") + ": Permission denied; its page has an empty body\n"},
        {"a source over the read limit",
         [] {},
         {"--output", U8(site), U8(huge)},
         "tessivane-cli: cannot read " + U8(huge) +
             ": larger than the 1 GiB limit; its page has an empty body\n"},
        {"an output folder below a file",
         [] {},
         {"--output", U8(root_ / "blocked" / "out"), Src("A.txt")},
         "tessivane-cli: cannot create the output folder " + U8(root_ / "blocked" / "out") +
             ": Not a directory; no page could be written\n"},
        {"a full disk",
         [&] { disk_.SetSpaceLeft(0); },
         {"--output", U8(site), Src("A.txt")},
         "tessivane-cli: cannot write the page A.txt: No space left on device\n"},
        {"a page without write permission",
         [&] { disk_.FailWrites(site / "A.txt", std::make_error_code(std::errc::permission_denied)); },
         {"--output", U8(site), Src("A.txt")},
         "tessivane-cli: cannot write the page A.txt: Permission denied\n"},
        {"a page name too long",
         [] {},
         {"--output", U8(site), "--set", "生成文件的扩展名：=真", "--set", "扩展名=" + longExtension,
          Src("A.txt")},
         "tessivane-cli: cannot write the page A." + longExtension + ": File name too long\n"},
    };
    for (const auto& c : cases) {
        disk_.ClearFaults();
        fs::remove_all(site);
        c.fault();
        const Outcome run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_EQ(WithoutWrittenLine(run.err), c.line) << c.what;
    }
}

TEST_F(CliRunTest, TheLargestSeedIsTaken) {
    EXPECT_EQ(Run({"--titles", "--seed", "18446744073709551615", Src("A.txt")}).exitCode, 0);
}

// Refused before anything is written, naming the pattern and where it goes wrong.
TEST_F(CliRunTest, ATitlePatternThatDoesNotCompileIsRefused) {
    const fs::path site = root_ / "site";
    const Outcome run =
        Run({"--output", U8(site), "--set", "替换标题=真", "--set", "匹配式=a(b", Src("A.txt")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("'a(b' does not compile"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("at offset 3"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(site));
    // Off, or in list mode, the same text is no pattern at all.
    EXPECT_EQ(Run({"--output", U8(site), "--set", "匹配式=a(b", Src("A.txt")}).exitCode, 0);
    EXPECT_EQ(Run({"--output", U8(site), "--set", "替换标题=真", "--set", "使用正则=假", "--set",
                   "匹配式=a(b", Src("A.txt")})
                  .exitCode,
              0);
}

// A pattern that gives up at its search limit leaves the title as it is, and says so once per
// article however often the article is read.
TEST_F(CliRunTest, ATitlePatternOverItsSearchLimitLeavesTheTitleAndWarnsOnce) {
    const std::string title = "The quick brown fox jumps over the lazy dog again and again!";
    Write("src/fox.txt", title + "\r\nbody");
    const fs::path site = root_ / "site";
    const Outcome run =
        Run({"--output", U8(site), "--template", "3", "--set", "标题来源=2", "--set", "替换标题=真", "--set",
             "匹配式=^(\\w+\\s?)+$", "--set", "替换式=[$1]", Src("A.txt"), Src("fox.txt"), Src("b.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "fox.txt"), G("三号模板 ") + title);
    const std::string warning = "search limit on " + Src("fox.txt");
    EXPECT_NE(run.err.find(warning), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(warning), run.err.rfind(warning)) << run.err;
    const std::string named = WithoutWrittenLine(run.err);
    EXPECT_EQ(std::count(named.begin(), named.end(), '\n'), 1) << run.err;
}

// Each article is one line of exactly two fields, whatever its name and title hold.
TEST_F(CliRunTest, TitlesEscapeControlCharactersAndBackslashes) {
#ifdef _WIN32
    // A Windows name holds neither control characters nor backslashes: only the title has them.
    const std::string name = "esc.txt";
    const std::string escapedName = "esc.txt";
#else
    const std::string name = "a\tb\nc\\d.txt";
    const std::string escapedName = "a\\tb\\nc\\\\d.txt";
#endif
    Write("src/" + name, "tab\there\x01\r\nbody");
    const Outcome run = Run({"--titles", "--set", "标题来源=2", Src(name), Src("A.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, escapedName + "\ttab\\there\\x01\nA.txt\t甲篇\n");
}

// Two sources that make one page name lose a page: each such pair is named.
TEST_F(CliRunTest, SourcesThatMakeOnePageNameAreNamed) {
    // The page is named as it is on the disk. Windows takes letters of either case for one name.
#ifdef _WIN32
    const std::string first = "X😀.txt";
#else
    const std::string first = "x😀.txt";
#endif
    const std::string second = "x😀.htm";
    const std::string page = "x😀.htm";
    Write("src/" + first, "one");
    Write("src/" + second, "two");
    Write("src/A.htm", "three");
    const fs::path site = root_ / "site";
    const Outcome run = Run({"--output", U8(site), "--set", "生成文件的扩展名：=真", Src(first), Src("A.txt"),
                             Src(second), Src("A.htm")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(Src(second) + " and " + Src(first) + " both make the page " + page),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(Src("A.htm") + " and " + Src("A.txt") + " both make the page A.htm"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "A.htm").find("three") != std::string::npos, true);
}

#ifdef _WIN32
// Ctrl+C and Ctrl+Break stop the run as the window's stop does, ending with the statuses a POSIX
// shell gives SIGINT and SIGQUIT. The keys reach only a console's processes: the test runs again
// in a child that has one.
TEST_F(CliRunTest, CtrlCAndCtrlBreakStopTheRunAndSetTheStatus) {
    if (!tessivane::testing::InChild("console")) {
        const HANDLE child = tessivane::testing::StartThisTestAgain("console");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(tessivane::testing::WaitForChild(child), 0u) << "the child's test failed";
        return;
    }
    for (const auto& [event, status] : {std::pair<DWORD, int>{CTRL_C_EVENT, 130}, {CTRL_BREAK_EVENT, 131}}) {
        SCOPED_TRACE(status);
        const platform::StopSignals signals;
        if (!GenerateConsoleCtrlEvent(event, 0)) {
            // Wine 8 sends no Ctrl+Break; Windows does.
            ASSERT_EQ(event, static_cast<DWORD>(CTRL_BREAK_EVENT)) << "Ctrl+C could not be sent";
            std::cout << "Ctrl+Break cannot be sent on this system: that case is left out\n";
            continue;
        }
        ASSERT_TRUE(tessivane::testing::WaitUntil([&signals] { return signals.Caught() != 0; }));
        ExpectStoppedBefore(signals, status);
    }
}
#endif

// Index pages first, then the article pages in page order, each name once where its page came
// from; each page dated by the day its bytes last changed, which is its file's: a page the next
// run finds unchanged keeps its file's time, so an unchanged site gives an unchanged sitemap. The
// page two sources make (A.htm) is written twice by every run, the later source's page last.
TEST_F(CliRunTest, SitemapListsThePagesWithTheDaysTheirBytesChanged) {
    using namespace std::chrono;
    Write("src/A.htm", G("<title>又一甲篇</title>"));
    Write("src/中文.txt", G("中文篇"));
    const fs::path site = root_ / "site";
    const std::vector<std::string> args = {
        "--output",   U8(site),     "--sitemap",  "https://example.com/a&b",
        "--seed",     "1",          "--set",      "生成文章系统首页：=真",
        "--set",      "分页=2",     "--set",      "生成文件的扩展名：=真",
        Src("A.txt"), Src("b.txt"), Src("A.htm"), Src("中文.txt")};
    ASSERT_EQ(Run(args).exitCode, 0);
    const struct {
        const char* name;
        sys_days day;
    } days[] = {{"index.htm", 2026y / 1 / 2},
                {"index_2.htm", 2025y / 12 / 31},
                {"b.htm", 2026y / 3 / 4},
                {"中文.htm", 2023y / 7 / 1}};
    for (const auto& d : days) {
        fs::last_write_time(site / P(d.name), file_clock::from_sys(sys_seconds(d.day + 12h)));
    }
    const Outcome run = Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("tessivane-cli: 3 files written, 4 unchanged\n"), std::string::npos) << run.err;
    const auto written = file_clock::to_sys(fs::last_write_time(site / "A.htm"));
    const std::string base = "https://example.com/a&amp;b/";
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n"
        "<url><loc>" +
        base +
        "index.htm</loc><lastmod>2026-01-02</lastmod></url>\n"
        "<url><loc>" +
        base +
        "index_2.htm</loc><lastmod>2025-12-31</lastmod></url>\n"
        "<url><loc>" +
        base +
        "b.htm</loc><lastmod>2026-03-04</lastmod></url>\n"
        "<url><loc>" +
        base + "A.htm</loc><lastmod>" + *W3cDate(duration_cast<seconds>(written.time_since_epoch()).count()) +
        "</lastmod></url>\n"
        "<url><loc>" +
        base +
        "%E4%B8%AD%E6%96%87.htm</loc><lastmod>2023-07-01</lastmod></url>\n"
        "</urlset>\n";
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "sitemap.xml"), expected);
    // Opened once by each run, before it: the pages and the sitemap go into the folder as opened then.
    const std::vector<fs::path> opened = disk_.FoldersOpened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), site), 2);
    const Outcome again = Run(args);
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_NE(again.err.find("tessivane-cli: 2 files written, 5 unchanged\n"), std::string::npos)
        << again.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "sitemap.xml"), expected);
}

// A source whose name holds characters GBK lacks: its page keeps the name, which --titles, the
// sitemap and the messages give as it is on the disk; its title has their references, or "?" with
// 非GBK字符转为实体=假. A UTF-8 article's text likewise.
TEST_F(CliRunTest, CharactersGbkLacksKeepTheirPlaceInNamesTitlesAndText) {
    Write("src/a©b.txt", "\xE2\x84\xA2\r\nx");
    EXPECT_EQ(Run({"--titles", "--set", "标题来源=0", Src("a©b.txt")}).out, "a©b.txt\ta&#169;b\n");
    EXPECT_EQ(Run({"--titles", "--set", "标题来源=0", "--set", "非GBK字符转为实体=假", Src("a©b.txt")}).out,
              "a©b.txt\ta?b\n");
    EXPECT_EQ(Run({"--titles", "--set", "标题来源=2", "--set", "文件编码=1", Src("a©b.txt")}).out,
              "a©b.txt\t&#8482;\n");

    // The sitemap and --changed find the page by its name on the disk: a <lastmod> from its file.
    const fs::path site = root_ / "site";
    const fs::path changed = root_ / "changed.txt";
    const Outcome run = Run({"--output", U8(site), "--sitemap", "https://example.com/", "--changed",
                             U8(changed), "--set", "文件编码=1", Src("a©b.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(site / P("a©b.txt")), "<title>&#8482;</title>#|#|a%C2%A9b.txt|x");
    const std::string sitemap = tessivane::testing::ReadBytes(site / "sitemap.xml");
    EXPECT_NE(sitemap.find("<loc>https://example.com/a%C2%A9b.txt</loc><lastmod>"), std::string::npos)
        << sitemap;
    EXPECT_EQ(tessivane::testing::ReadBytes(changed),
              "https://example.com/a%C2%A9b.txt\nhttps://example.com/sitemap.xml\n");

    fs::create_directories(site / P("a©b.htm"));  // a folder in the page's place
    const Outcome blocked = Run({"--output", U8(site), "--set", "生成文件的扩展名：=真", Src("a©b.txt")});
    EXPECT_NE(blocked.err.find("cannot write the page a©b.htm: "), std::string::npos) << blocked.err;
}

// The last line says what the run did to the folder, --quiet or not; --changed lists exactly the
// files written, as names in the folder or as URLs under the sitemap's base, and is written also
// when nothing changed.
TEST_F(CliRunTest, TheRunSaysWhatItWroteAndListsIt) {
    const fs::path site = root_ / "site";
    const fs::path list = root_ / "changed.txt";
    const std::vector<std::string> files = {Src("A.txt"), Src("b.txt"), Src("c.TXT")};
    const auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--output", U8(site), "--changed", U8(list),
                                         "--seed",   "1",      "--set",     "生成文章系统首页：=真"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), files.begin(), files.end());
        return Run(args);
    };
    Outcome first = run({});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "tessivane-cli: 4 files written, 0 unchanged\n");
    EXPECT_EQ(tessivane::testing::ReadBytes(list), "index.htm\nA.txt\nb.txt\nc.TXT\n");

    Outcome same = run({});
    EXPECT_EQ(same.err, "tessivane-cli: 0 files written, 4 unchanged\n");
    EXPECT_EQ(tessivane::testing::ReadBytes(list), "");

    Write("src/b.txt", G("乙篇\r\n改过的正文"));
    Outcome edited = run({"--sitemap", "https://example.com/site"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_EQ(edited.err, "tessivane-cli: 2 files written, 3 unchanged\n");
    EXPECT_EQ(tessivane::testing::ReadBytes(list),
              "https://example.com/site/b.txt\nhttps://example.com/site/sitemap.xml\n");
}

TEST_F(CliRunTest, TheChangedListNeverTakesThePlaceOfAPageASourceOrTheSettings) {
    const fs::path site = root_ / "site";
    const std::string settings = U8(root_ / "config" / P("程序配置.ini"));
    const std::string before = tessivane::testing::ReadBytes(P(settings));
    for (const std::string& target : {U8(site / "A.txt"), Src("b.txt"), settings}) {
        const Outcome run = Run({"--output", U8(site), "--changed", target, Src("A.txt"), Src("b.txt")});
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_NE(run.err.find("--changed would replace"), std::string::npos) << run.err;
    }
    EXPECT_EQ(tessivane::testing::ReadBytes(P(Src("b.txt"))), G("乙篇\r\n第二篇的正文"));
    EXPECT_EQ(tessivane::testing::ReadBytes(P(settings)), before);
    EXPECT_NE(Run({"--titles", "--changed", U8(root_ / "list"), Src("A.txt")}).exitCode, 0);
}

TEST_F(CliRunTest, SitemapFailuresAndRefusals) {
    const fs::path site = root_ / "site";
    for (const std::string url : {"ftp://example.com/", "https://example.com/%zz"}) {
        const Outcome badUrl = Run({"--output", U8(site), "--sitemap", url, Src("A.txt")});
        EXPECT_EQ(badUrl.exitCode, 2);
        EXPECT_EQ(badUrl.err,
                  "tessivane-cli: --sitemap takes an absolute http or https URL without query or "
                  "fragment, got '" +
                      url + "': " + *HttpUrlProblem(url) + "\n");
        EXPECT_FALSE(fs::exists(site));
    }

    EXPECT_EQ(Run({"--titles", "--sitemap", "https://example.com/", Src("A.txt")}).exitCode, 0);
    EXPECT_FALSE(fs::exists(root_ / "src" / P(platform::GbkToUtf8(G("模板生成目录")))));

    fs::create_directories(site / "sitemap.xml");
    const Outcome blocked = Run({"--output", U8(site), "--sitemap", "https://example.com/", Src("A.txt")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("cannot write " + U8(site / "sitemap.xml")), std::string::npos) << blocked.err;
    fs::remove_all(site);

    // A page of the run named like the sitemap keeps its place.
    Write("src/sitemap.xml", "a page");
    const Outcome page = Run({"--output", U8(site), "--sitemap", "https://example.com/", Src("sitemap.xml")});
    EXPECT_EQ(page.exitCode, 1);
    EXPECT_NE(page.err.find("would replace the page sitemap.xml"), std::string::npos) << page.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(site / "sitemap.xml").find("<urlset"), std::string::npos);
}

// Pages made from the built-in template would replace a good site: a template in use that is there
// but cannot be read stops the run before anything is written.
TEST_F(CliRunTest, ATemplateInUseThatCannotBeReadStopsTheRun) {
    const fs::path site = root_ / "site";
    const fs::path template2 = root_ / "config" / P(platform::GbkToUtf8(G("模板2")));
    disk_.FailReads(template2, std::make_error_code(std::errc::permission_denied));
    const Outcome run = Run({"--output", U8(site), Src("A.txt")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "tessivane-cli: cannot read the template 2 (" + U8(template2) + "): Permission denied\n");
    EXPECT_FALSE(fs::exists(site));
    // Another template is not the run's business.
    EXPECT_EQ(Run({"--template", "3", "--output", U8(site), Src("A.txt")}).exitCode, 0);
}

// A stream whose every write fails, as standard output does on a full disk or a closed pipe.
class FailingBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CliRunTest, OutputThatCannotBeWrittenIsNamedAndFailsTheStatus) {
    const struct {
        std::error_code cause;
        bool closedPipeEndsQuietly;
        int exitCode;
        std::string err;
    } cases[] = {
        {std::make_error_code(std::errc::no_space_on_device), true, 1,
         "tessivane-cli: cannot write to standard output: No space left on device\n"},
        {std::make_error_code(std::errc::bad_file_descriptor), true, 1,
         "tessivane-cli: cannot write to standard output: Bad file descriptor\n"},
        {std::make_error_code(std::errc::broken_pipe), true, 141, ""},  // the reader is gone: quietly
        {std::make_error_code(std::errc::broken_pipe), false, 1,        // its signal ignored: a failed write
         "tessivane-cli: cannot write to standard output: " +
             std::make_error_code(std::errc::broken_pipe).message() + "\n"},
    };
    for (const auto& c : cases) {
        FailingBuffer buffer;
        std::ostream out(&buffer);
        std::ostringstream err;
        const CliWorld world{
            out, err, disk_, clock_, nullptr, false, [&c] { return c.cause; }, c.closedPipeEndsQuietly};
        for (const bool titles : {true, false}) {
            std::vector<std::string> args = {"tessivane-cli",      "-q",       "--config-dir",
                                             U8(root_ / "config"), "--output", U8(root_ / "site"),
                                             Src("A.txt")};
            if (titles) {
                args.push_back("--titles");
            }
            err.str("");
            EXPECT_EQ(RunCli(args, world), c.exitCode) << c.cause.message();
            EXPECT_EQ(WithoutWrittenLine(err.str()), c.err) << c.cause.message();
        }
    }
}

// --titles names what a run would name, and its status says so as a run's would.
TEST_F(CliRunTest, TitlesNameWhatARunWouldName) {
    Write("src/A.htm", G("又一甲篇"));
    const Outcome run =
        Run({"--titles", "--set", "生成文件的扩展名：=真", Src("A.txt"), Src("gone.txt"), Src("A.htm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tessivane-cli: cannot read " + Src("gone.txt") +
                           ": No such file or directory; its page has an empty body\n"
                           "tessivane-cli: warning: " +
                           Src("A.htm") + " and " + Src("A.txt") +
                           " both make the page A.htm; the later one is kept\n");
    EXPECT_EQ(run.out, "A.htm\t甲篇\ngone.htm\t\nA.htm\t又一甲篇\n");
}

// The settings folder in use as the output folder, with sources named like its files: refused.
TEST_F(CliRunTest, AnOutputFolderHoldingTheSettingsInUseIsRefused) {
    const std::string ini = platform::GbkToUtf8(G("程序配置.ini"));
    const std::string template1 = platform::GbkToUtf8(G("模板1"));
    Write("src/" + ini, "not settings");
    Write("src/" + template1, "not a template");
    const std::string before = tessivane::testing::ReadBytes(root_ / "config" / P(ini));
    const Outcome run = Run({"--output", U8(root_ / "config"), Src(ini), Src(template1)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("the output folder holds the settings in use"), std::string::npos) << run.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(root_ / "config" / P(ini)), before);
    EXPECT_FALSE(fs::exists(root_ / "config" / P(template1)));
}

}  // namespace
}  // namespace tessivane::cli
