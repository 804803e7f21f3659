// Hostile sources, names, output folders and settings, end to end through the command line.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostileInputFixture.h"
#include "platform/CodePage.h"

namespace tessivane::cli {
namespace {
namespace fs = std::filesystem;

using tessivane::testing::G;
using tessivane::testing::P;
using testing::FailureLine;
using testing::Outcome;
using testing::SettingsWith;
using testing::U8;
using testing::WriteBigArticle;

// Adds nothing to the fixture. Each test here gets the temporary folder with src and config, the
// base settings and both templates, and a Run that also fails the test when anything outside the
// output folder has changed.
class HostileInputTest : public testing::HostileInputFixture {};

// Tells MakeSource what to create. Only File and Folder can be made on Windows builds; any other
// kind there reaches the default branch and fails the test.
enum class Kind { File, Folder, DanglingLink, LinkToFolder, LinkToFile, Fifo };

// One source and the page the run must make of it. Every case marked unreadable expects the page
// "<>", which is the template filled with an empty title and an empty body.
struct SourceCase {
    const char* what;
    std::string name;  // the native name
    Kind kind;
    // For LinkToFile this holds the link's target, not file contents.
    std::string bytes;    // the file's bytes
    std::string page;     // the page's native name
    std::string content;  // the page, GBK
    bool unreadable = false;
};

void MakeSource(const fs::path& folder, const SourceCase& source) {
    const fs::path path = folder / P(source.name);
    switch (source.kind) {
        case Kind::File:
            tessivane::testing::WriteBytes(path, source.bytes);
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
#ifndef _WIN32
        case Kind::DanglingLink:
            // The target lies under "nowhere", which is never created, so the link dangles.
            fs::create_symlink(folder / "nowhere" / "gone.txt", path);
            break;
        case Kind::LinkToFolder:
            // Points at the config folder beside src, which exists, so the source is a folder
            // reached through a link.
            fs::create_directory_symlink(folder.parent_path() / "config", path);
            break;
        case Kind::LinkToFile:
            // A relative target such as "plain.txt" resolves against the link's own folder and so
            // reaches the plain article. "/dev/zero" is absolute.
            fs::create_symlink(P(source.bytes), path);
            break;
        case Kind::Fifo:
            // A failed ASSERT here returns from MakeSource only. The test goes on, marked as
            // failed.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
#else
        default:
            // Catches every kind except File and Folder.
            FAIL() << "symbolic links need a privilege on Windows, and its C++ library makes none";
#endif
    }
}

// Sources of every kind and name this system can hold.
std::vector<SourceCase> SourceCases() {
    // The expected page puts the title, taken from the article's first line, between the angle
    // brackets of kTemplate1. It then holds the whole article, first line included.
    const std::string article = G("标题\r\n正文");
    const std::string articlePage = G("<标题>标题\r\n正文");
    // The binary case shows the cut at the first zero byte. Its page holds only the eight bytes
    // before the zero, both as title and as body. The longest name is 251 + 4 = 255 characters,
    // and its page keeps that name.
    std::vector<SourceCase> cases = {
        {"plain article", "plain.txt", Kind::File, article, "plain.txt", articlePage},
        {"length 0", "empty.txt", Kind::File, "", "empty.txt", "<>"},
        {"binary, up to its first zero byte", "binary.png", Kind::File,
         std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), "binary.png", "<\x89PNG>\x89PNG\r\n\x1a\n"},
        {"bytes that are no GBK", "nogbk.txt", Kind::File, "\xff\xff\x80z", "nogbk.txt",
         "<\xff\xff\x80z>\xff\xff\x80z"},
        {"folder", "folder.txt", Kind::Folder, "", "folder.txt", "<>", true},
        {"blanks", " a  b .txt", Kind::File, article, " a  b .txt", articlePage},
        {"apostrophes", "it's 'quoted'.txt", Kind::File, article, "it's 'quoted'.txt", articlePage},
        {"leading dash", "-dash.txt", Kind::File, article, "-dash.txt", articlePage},
        {"an option's name", "--help", Kind::File, article, "--help", articlePage},
        {"Chinese", "中文名.txt", Kind::File, article, "中文名.txt", articlePage},
        {"a character outside GBK", "emoji😀.txt", Kind::File, article, "emoji😀.txt", articlePage},
        {"no extension", "noext", Kind::File, article, "noext", articlePage},
        {"only an extension", ".hidden", Kind::File, article, ".hidden", articlePage},
        {"the longest name", std::string(251, 'n') + ".txt", Kind::File, article,
         std::string(251, 'n') + ".txt", articlePage},
    };
#ifndef _WIN32
    // Names and kinds Windows has no room for: links, pipes, its reserved characters, bytes.
    const std::vector<SourceCase> posix = {
        {"dangling link", "dangling.txt", Kind::DanglingLink, "", "dangling.txt", "<>", true},
        {"link to a folder", "dirlink.txt", Kind::LinkToFolder, "", "dirlink.txt", "<>", true},
        {"link to a file", "filelink.txt", Kind::LinkToFile, "plain.txt", "filelink.txt", articlePage},
        {"named pipe", "pipe.txt", Kind::Fifo, "", "pipe.txt", "<>", true},
        {"link to a device", "zero.txt", Kind::LinkToFile, "/dev/zero", "zero.txt", "<>", true},
        {"shell characters", "a\"b$c;d&e|f*g?.txt", Kind::File, article, "a\"b$c;d&e|f*g?.txt", articlePage},
        {"backslash", "back\\slash.txt", Kind::File, article, "back\\slash.txt", articlePage},
        {"a name that is no UTF-8", "bad\xff.txt", Kind::File, article, "bad\xff.txt", articlePage},
    };
    // The POSIX cases go after the common ones, so plain.txt, which filelink.txt points at, is
    // made first.
    cases.insert(cases.end(), posix.begin(), posix.end());
#endif
    return cases;
}

// One run over every source at once, so a source that fails cannot stop the pages of the others.
TEST_F(HostileInputTest, EverySourceGetsItsPageWhateverItIsOrIsCalled) {
    const std::vector<SourceCase> cases = SourceCases();
    std::vector<std::string> files;
    for (const SourceCase& source : cases) {
        MakeSource(root_ / "src", source);
        files.push_back(Src(source.name));
    }
    // Run puts "--" before the files, so "--help" and "-dash.txt" arrive as sources.
    const Outcome run = RunToSite({}, files);
    // Every page is written; the sources that could not be read are named and make the status 1.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // FailureLine's text begins with these characters, so their absence means no page went
    // unwritten.
    EXPECT_EQ(run.out.find("未能写入"), std::string::npos) << run.out;
    const auto unreadable =
        std::count_if(cases.begin(), cases.end(), [](const SourceCase& c) { return c.unreadable; });
    // On POSIX the count is 5: the folder, the dangling link, the link to a folder, the pipe and
    // the device. On Windows it is 1, the folder.
    EXPECT_NE(run.out.find("未能读取的文章：" + std::to_string(unreadable) + " 篇"), std::string::npos)
        << run.out;
    const auto pages = Pages();
    // Exactly one page per source and nothing more, since the base settings make no index pages.
    EXPECT_EQ(pages.size(), cases.size());
    for (const SourceCase& source : cases) {
        const auto page = pages.find(source.page);
        ASSERT_NE(page, pages.end()) << source.what;
        EXPECT_EQ(page->second, source.content) << source.what;
        // Checked both ways: a source is named with "cannot read" exactly when its case is marked
        // unreadable.
        EXPECT_EQ(run.err.find("cannot read " + Src(source.name) + ":") != std::string::npos,
                  source.unreadable)
            << source.what << "\n"
            << run.err;
    }
}

#ifdef _WIN32
// An extension with "?" makes a page name Windows does not allow: the page is named, as its name
// would be on the disk, as one that could not be written, and the others are written.
TEST_F(HostileInputTest, APageNameWindowsDoesNotAllowIsNamedAsUnwritten) {
    Write("src/emoji😀.txt", G("标题"));
    Write("src/a.txt", G("甲"));
    // With the extension setting on, the page name swaps ".txt" for the extension. For example,
    // "emoji😀.txt" becomes "emoji😀.h?m" and "a.txt" becomes "a.h?m", and both names hold a "?".
    const Outcome run = RunToSite({"--set", "生成文件的扩展名：=真", "--set", "扩展名=h?m"},
                                  {Src("emoji😀.txt"), Src("a.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.err.find(
            "tessivane-cli: cannot write the page emoji😀.h?m: a character Windows does not allow in names\n"),
        std::string::npos)
        << run.err;
    // Both article pages fail, though stderr is checked for only one of them.
    EXPECT_NE(run.out.find(FailureLine(2, 0)), std::string::npos) << run.out;
    EXPECT_EQ(Pages().size(), 0u);
}
#endif

TEST_F(HostileInputTest, NamesThatLookLikeOptionsAreSourcesAfterTheDoubleDash) {
    // "--" is included too: a file named like the end-of-options marker itself.
    for (const char* name : {"-dash.txt", "--help", "-q", "--"}) {
        Write(std::string("src/") + name, G("标题"));
    }
    // The bare names below are relative to src. TearDown moves the working directory out again.
    fs::current_path(root_ / "src");
    // Run's own "--" ends the options, so the "--" after "-q" is the fourth file.
    const Outcome run = RunToSite({}, {"-dash.txt", "--help", "-q", "--"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto pages = Pages();
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages.count("--"), 1u);

    // Without the "--", "-dash.txt" is read as an option and the run refuses with status 2.
    const Outcome withoutDash = Run({"--output", U8(site_)}, {"-dash.txt"}, site_, false);
    EXPECT_EQ(withoutDash.exitCode, 2);
}

// How one malformed input must decode. Each "?" in body stands for one replacement, since GBK has
// no character for it. referenced is the same body with numeric character references switched on;
// when left empty, Referenced derives it.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::string body;             // GBK, with 非GBK字符转为实体=假
    std::string referenced = {};  // with references; none: every "?" of body a U+FFFD's reference
};

std::string Referenced(const DecodeCase& c) {
    if (!c.referenced.empty()) {
        return c.referenced;
    }
    std::string body;
    for (const char byte : c.body) {
        body += byte == '?' ? std::string("&#65533;") : std::string(1, byte);
    }
    return body;
}

// Malformed text must still give a page and status 0. It is never a read failure.
TEST_F(HostileInputTest, InvalidTextInEveryEncodingStillGivesItsPage) {
    struct EncodingCases {
        int encoding;
        std::vector<DecodeCase> cases;
    };
    // Worked examples for setting 1. An overlong two-byte sequence gives two "?" and an encoded
    // surrogate gives three, one per byte. The byte-order mark is kept as a character: "?" without
    // references, "&#65279;" with them. For setting 2, a trailing odd byte is dropped, so "a\0b"
    // gives "a". Reading "\0a\0b" in the setting's byte order gives two Chinese characters, not
    // "ab".
    const EncodingCases encodings[] = {
        {1,
         {{"invalid byte",
           "ab\xff"
           "cd",
           "ab?cd"},
          {"sequence cut at the end", "ab\xe4\xb8", "ab?"},
          {"overlong slash",
           "a\xc0\xaf"
           "b",
           "a??b"},
          {"encoded surrogate",
           "a\xed\xa0\x80"
           "b",
           "a???b"},
          {"byte-order mark",
           "\xef\xbb\xbf"
           "ab",
           "?ab", "&#65279;ab"},
          {"zero byte", std::string("ab\0cd", 5), "ab"},
          {"length 0", "", ""}}},
        {2,
         {{"odd byte count", std::string("a\0b", 3), "a"},
          {"one byte", "a", ""},
          {"lone high surrogate",
           std::string("a\0\x00\xd8"
                       "b\0",
                       6),
           "a?b"},
          {"lone low surrogate",
           std::string("a\0\x00\xdc"
                       "b\0",
                       6),
           "a?b"},
          {"surrogate at the end", std::string("a\0\x3d\xd8", 4), "a?"},
          {"big-endian text", std::string("\0a\0b", 4), G("愀戀")},
          {"length 0", "", ""}}},
    };
    // The file names carry the encoding number, so both groups share site_ without clashing. The
    // second pass rewrites the same pages with references on.
    for (const bool references : {false, true}) {
        for (const EncodingCases& group : encodings) {
            std::vector<std::string> files;
            for (std::size_t i = 0; i < group.cases.size(); ++i) {
                // Each case gets its own file, such as "2-3.txt" for the lone low surrogate.
                Write("src/" + std::to_string(group.encoding) + "-" + std::to_string(i) + ".txt",
                      group.cases[i].bytes);
                files.push_back(Src(std::to_string(group.encoding) + "-" + std::to_string(i) + ".txt"));
            }
            const Outcome run = RunToSite({"--set", "文件编码=" + std::to_string(group.encoding), "--set",
                                           references ? "非GBK字符转为实体=真" : "非GBK字符转为实体=假"},
                                          files);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            const auto pages = Pages();
            for (std::size_t i = 0; i < group.cases.size(); ++i) {
                const DecodeCase& c = group.cases[i];
                // files[i] is a full path. P and filename() reduce it to the page's name, for
                // example "1-0.txt".
                const auto page = pages.find(U8(P(files[i]).filename()));
                ASSERT_NE(page, pages.end()) << c.what;
                const std::string body = references ? Referenced(c) : c.body;
                // No case has a line break, so the whole body is also the title: "ab?cd" gives
                // "<ab?cd>ab?cd".
                EXPECT_EQ(page->second, "<" + body + ">" + body)
                    << group.encoding << ": " << c.what << (references ? ", references" : "");
            }
        }
    }
}

TEST_F(HostileInputTest, AHugeArticleGetsItsWholePageAndItsNeighboursItsTitle) {
    constexpr std::size_t kSize = std::size_t{200} << 20;
    WriteBigArticle(root_ / "src" / "big.txt", kSize, G("大文件\r\n"), G("结尾"));
    Write("src/a.txt", G("甲篇"));
    Write("src/c.txt", G("丙篇"));
    // Template 2 is previous title, next title and content, joined by "|".
    const Outcome run = RunToSite({"--template", "2"}, {Src("a.txt"), Src("big.txt"), Src("c.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // a.txt is first, so it has no previous article and gets the placeholder text. Its next title
    // is big.txt's first line.
    EXPECT_EQ(tessivane::testing::ReadBytes(site_ / "a.txt"), G("没有上一篇了|大文件|甲篇"));
    EXPECT_EQ(tessivane::testing::ReadBytes(site_ / "c.txt"), G("大文件|没有下一篇了|丙篇"));
    const std::string big = tessivane::testing::ReadBytes(site_ / "big.txt");
    // big.txt's page starts with its neighbours' titles and then its own article, first line
    // included.
    const std::string head = G("甲篇|丙篇|大文件\r\n");
    // The whole 200 MB is copied into the page, nothing cut: the page is only the two titles and
    // two "|" longer than the article.
    EXPECT_EQ(big.size(), G("甲篇|丙篇|").size() + kSize);
    EXPECT_EQ(big.substr(0, head.size()), head);
    // Two GBK characters take four bytes, so this checks that the article's very end reached the
    // page.
    EXPECT_EQ(big.substr(big.size() - 4), G("结尾"));
    // Removes the two 200 MB files at once rather than leaving them in the temporary folder.
    fs::remove(root_ / "src" / "big.txt");
    fs::remove(site_ / "big.txt");
}

// One way the output goes wrong. It gives the failure counts the report must show, the pages that
// must still exist and the text stderr must hold.
struct OutputCase {
    const char* what;
    std::function<void(const fs::path& root)> prepare;
    std::string output;  // below the test's folder
    std::vector<std::string> options;
    std::string middleSource;  // between a.txt and c.txt
    int failedArticlePages;
    int failedIndexPages;
    std::vector<std::string> written;  // pages that must be there
    std::string cause;                 // what stderr says of the failure
};

// Puts a plain file where the run needs a folder.
std::function<void(const fs::path&)> FileAt(const std::string& name) {
    return [name](const fs::path& root) { tessivane::testing::WriteBytes(root / P(name), "in the way"); };
}

// Puts a folder, with a subfolder in it, where the run needs to write a page.
std::function<void(const fs::path&)> FolderAt(const std::string& name) {
    return [name](const fs::path& root) { fs::create_directories(root / P(name) / "sub"); };
}

TEST_F(HostileInputTest, PagesThatCannotBeWrittenAreReportedAndTheOthersWritten) {
    // The source's 254 characters fit. Its page, with ".txt" swapped for ".html5", has 256 and is
    // refused. a.txt and c.txt still give short pages.
    const std::string longName = std::string(250, 'L') + ".txt";
    const std::string longPage = std::string(250, 'L') + ".html5";
    const OutputCase cases[] = {
        {"output folder is a file",
         FileAt("site"),
         "site",
         {},
         "b.txt",
         3,
         0,
         {},
         "cannot create the output folder " + U8(root_ / "site") + ": Not a directory"},
        {"output folder below a file",
         FileAt("blocker"),
         "blocker/site",
         {},
         "b.txt",
         3,
         0,
         {},
         "cannot create the output folder " + U8(root_ / "blocker" / "site") + ": Not a directory"},
        {"a folder where a page should be",
         FolderAt("site/b.txt"),
         "site",
         {},
         "b.txt",
         1,
         0,
         {"a.txt", "c.txt"},
         "cannot write the page b.txt: Is a directory\n"},
        {"a folder where the index page should be",
         FolderAt("site/index.htm"),
         "site",
         {"--set", "生成文章系统首页：=真"},
         "b.txt",
         0,
         1,
         {"a.txt", "b.txt", "c.txt", "index_2.htm"},
         "cannot write the page index.htm: Is a directory\n"},
        {"a page name too long",
         [](const fs::path&) {},
         "site",
         {"--set", "生成文件的扩展名：=真", "--set", "扩展名=html5"},
         longName,
         1,
         0,
         {"a.html5", "c.html5"},
         "cannot write the page " + longPage + ": File name too long\n"},
        {"an extension that leads out of the output folder",
         [](const fs::path& root) { fs::create_directories(root / "deep" / "er"); },
         "deep/er/site",
         {"--set", "生成文件的扩展名：=真", "--set", "扩展名=/../../ESCAPED"},
         ".txt",
         3,
         0,
         {},
         "cannot write the page ./../../ESCAPED: the name would lead out of the output folder\n"},
    };
    Write("src/a.txt", G("甲"));
    Write("src/b.txt", G("乙"));
    Write("src/c.txt", G("丙"));
    Write("src/" + longName, G("长"));
    // A source named only ".txt" has an empty stem. With extension "/../../ESCAPED" its page name
    // becomes "./../../ESCAPED", and a.txt's becomes "a./../../ESCAPED", so all three pages would
    // leave the folder.
    Write("src/.txt", G("点"));
    for (const OutputCase& c : cases) {
        // Clears the previous case's obstacle. "deep" is only ever created, so it can stay.
        fs::remove_all(root_ / "site");
        fs::remove_all(root_ / "blocker");
        c.prepare(root_);
        // On Windows this turns the "/" of c.output into the native separator.
        const fs::path output = (root_ / P(c.output)).make_preferred();
        std::vector<std::string> options = c.options;
        options.insert(options.begin(), {"--output", U8(output)});
        // The snapshot excludes only the output folder, so a page that escaped it would fail the
        // test here.
        const Outcome run = Run(options, {Src("a.txt"), Src(c.middleSource), Src("c.txt")}, output);
        // Each case must still finish the run with status 1, not stop it.
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.err.find("tessivane-cli: " + c.cause), std::string::npos) << c.what << "\n" << run.err;
        EXPECT_NE(run.out.find(FailureLine(c.failedArticlePages, c.failedIndexPages)), std::string::npos)
            << c.what << "\n"
            << run.out;
        for (const std::string& page : c.written) {
            EXPECT_TRUE(fs::is_regular_file(output / P(page))) << c.what << ": " << page;
        }
    }
}

// firstPage is a.txt's expected page, checked only when the run succeeds.
struct SettingsCase {
    const char* what;
    std::string settings;  // the whole file, GBK
    std::vector<std::string> options;
    int exitCode;
    std::size_t pages;
    std::string firstPage = "<\xBC\xD7>\xBC\xD7";  // <甲>甲
};

// Lines no settings parser should trip on: no "=", an empty key, an unclosed section, binary
// bytes, a zero byte inside a line, bare CRs, blank space, a 5000-character comment and a
// 70000-character key.
std::string Garbage() {
    std::string lines = "no equals sign here\r\n=value without a key\r\n[unclosed section\r\n";
    // The length 14 keeps the zero byte and everything after it in the line.
    lines += std::string("binary\x01\x02\xff\xfe\x80=\x81\r\n") + std::string("nul\0inside=1\r\n", 14);
    lines += "\r\r\r\n   \t \r\n;" + std::string(5000, '=') + "\r\n" + std::string(70000, 'k') + "=v\r\n";
    return lines;
}

TEST_F(HostileInputTest, GarbageAndHugeSettingsStillGiveARun) {
    const std::string megabyte(1 << 20, '9');
    // Three sources give 3 pages. A 1 MB page size puts all three on one index page, so 4. The
    // uncompilable pattern is refused with status 2 before any page is written, and the 1 MB
    // extension fails all three pages with status 1.
    const SettingsCase cases[] = {
        {"garbage lines", SettingsWith("") + Garbage(), {}, 0, 3},
        {"garbage before the section", Garbage() + SettingsWith(""), {}, 0, 3},
        {"a 1 MB line without a line break", SettingsWith("") + megabyte, {}, 0, 3},
        {"1 MB page size", SettingsWith("生成文章系统首页：=真\r\n分页=" + megabyte + "\r\n"), {}, 0, 4},
        {"1 MB pattern that does not compile: refused",
         SettingsWith("替换标题=真\r\n使用正则=真\r\n匹配式=" + std::string(1 << 20, '(') + "\r\n"),
         {},
         2,
         0},
        {"1 MB plain match text",
         SettingsWith("替换标题=真\r\n使用正则=假\r\n匹配式=" + megabyte + "\r\n"),
         {},
         0,
         3},
        {"1 MB unknown key", SettingsWith("x=" + megabyte + "\r\n"), {}, 0, 3},
        {"1 MB folder filter", SettingsWith("目录过滤=" + std::string(1 << 20, '*') + "\r\n"), {}, 0, 3},
        {"1 MB value on the command line", SettingsWith(""), {"--set", "替换式=" + megabyte}, 0, 3},
        {"1 MB extension: every page name too long",
         SettingsWith("生成文件的扩展名：=真\r\n扩展名=" + megabyte + "\r\n"),
         {},
         1,
         0},
    };
    Write("src/a.txt", G("甲"));
    Write("src/b.txt", G("乙"));
    Write("src/c.txt", G("丙"));
    for (const SettingsCase& c : cases) {
        fs::remove_all(site_);
        // Replaces the whole settings file, so no case carries over to the next.
        WriteSettings(c.settings);
        const Outcome run = RunToSite(c.options, {Src("a.txt"), Src("b.txt"), Src("c.txt")});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
        // A refused run may never create site_, which then counts as no pages.
        EXPECT_EQ(fs::is_directory(site_) ? Pages().size() : 0u, c.pages) << c.what;
        if (c.exitCode == 0) {
            EXPECT_EQ(tessivane::testing::ReadBytes(site_ / "a.txt"), c.firstPage) << c.what;
        } else if (c.exitCode == 1) {
            EXPECT_NE(run.out.find(FailureLine(3, 0)), std::string::npos) << c.what << "\n" << run.out;
        } else {
            // Only the case with status 2 reaches here.
            EXPECT_NE(run.err.find("does not compile"), std::string::npos) << c.what << "\n" << run.err;
        }
    }
}
TEST_F(HostileInputTest, AnOutputFolderThatHoldsASourceIsRefusedAndNothingWritten) {
    Write("src/a.txt", G("甲"));
    Write("src/b.txt", G("乙"));
    // The folder name matches the case "beside the first source": with no --output, the run writes
    // there, and it already holds old.txt.
    fs::create_directories(temp_ / "src/模板生成目录");
    Write("src/模板生成目录/old.txt", G("旧"));
    // A folder that does not exist, so the snapshot excludes nothing. Even the refused output
    // folder must stay unchanged.
    const fs::path nothingExcluded = root_ / "no-such-folder";
    const struct {
        const char* what;
        std::vector<std::string> options;
        std::vector<std::string> files;
    } cases[] = {
        {"the sources' own folder", {"--output", U8(root_ / "src")}, {Src("a.txt"), Src("b.txt")}},
        {"the same folder spelt otherwise",
         {"--output", U8(root_ / "src" / ".." / "src" / ".")},
         {Src("a.txt"), Src("b.txt")}},
        {"the folder of a later source",
         {"--output", U8(root_ / "src")},
         {Src("模板生成目录/old.txt"), Src("a.txt")}},
        {"beside the first source, where a later one lies", {}, {Src("a.txt"), Src("模板生成目录/old.txt")}},
        {"--folder over the output folder",
         {"--output", U8(root_ / "src"), "--folder", U8(root_ / "src")},
         {}},
        {"a source hard-linked into it", {"--output", U8(root_ / "hard")}, {Src("a.txt"), Src("b.txt")}},
#ifndef _WIN32
        {"a source that links into it",
         {"--output", U8(temp_ / "src/模板生成目录")},
         {Src("a.txt"), Src("linked.txt")}},
#endif
    };
    fs::create_directories(root_ / "hard");
    // copy.txt and b.txt are one file, so "hard" holds a source under another name.
    fs::create_hard_link(root_ / "src" / "b.txt", root_ / "hard" / "copy.txt");
#ifndef _WIN32
    // linked.txt lies in src but leads into the folder given as --output.
    fs::create_symlink(temp_ / "src/模板生成目录/old.txt", root_ / "src" / "linked.txt");
#endif
    for (const auto& c : cases) {
        // The --folder case has no files, so it gets no "--" either.
        const Outcome run = Run(c.options, c.files, nothingExcluded, !c.files.empty());
        // Status 2: refused before anything is written.
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_NE(run.err.find("output folder holds source files"), std::string::npos) << c.what << "\n"
                                                                                       << run.err;
    }
}

// Far past the read cap; on Windows less, where the file system under Wine may refuse 100 GB.
constexpr std::uintmax_t kHuge = std::uintmax_t{std::filesystem::path::preferred_separator == '\\' ? 4 : 100}
                                 << 30;

// A pipe, a device, a folder or a file over the read cap in place of a settings or template file
// never blocks. The settings file and the template in use that cannot be read stop the run before
// anything is written: pages made from the built-in template would replace a good site. Another
// template is not read by the run.
TEST_F(HostileInputTest, SettingsAndTemplatesThatAreNoFilesNeverBlock) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const fs::path&)> make;
        int exitCode;
    };
    std::vector<Case> cases = {
        {"a folder as the template in use", "模板1", [](const fs::path& p) { fs::create_directory(p); }, 2},
        {"2 GB as the template in use", "模板1",
         [](const fs::path& p) {
             // resize_file makes a sparse file of 2 << 30 bytes. The fixture's Describe hashes
             // only files up to 64 MB, so the snapshot reads none of it.
             tessivane::testing::WriteBytes(p, "x");
             fs::resize_file(p, std::uintmax_t{2} << 30);
         },
         2},
        {"100 GB as another template", "模板3",
         [](const fs::path& p) {
             tessivane::testing::WriteBytes(p, "x");
             // A file of kHuge bytes, made the same way, in a template the settings do not choose.
             fs::resize_file(p, kHuge);
         },
         0},
        {"100 GB as the settings file", "程序配置.ini",
         [](const fs::path& p) {
             tessivane::testing::WriteBytes(p, "x");
             fs::resize_file(p, kHuge);
         },
         2},
    };
#ifndef _WIN32
    // Windows has no named pipes in folders, nor links to its devices.
    const std::vector<Case> posix = {
        {"a pipe as the template in use", "模板1", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, 2},
        {"a device as the template in use", "模板1",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 2},
        {"a pipe as the settings file", "程序配置.ini", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         2},
        {"a device as the settings file", "程序配置.ini",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 2},
    };
    cases.insert(cases.end(), posix.begin(), posix.end());
#endif
    Write("src/a.txt", G("甲"));
    for (const auto& c : cases) {
        // Writes the settings and both templates afresh, so only this case's file is out of place.
        SetUp();
        fs::remove_all(site_);
        const fs::path file = root_ / "config" / P(c.name);
        // Clears the good file so that make can put a folder, pipe or link at its name.
        fs::remove(file);
        c.make(file);
        const Outcome run = RunToSite({}, {Src("a.txt")});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
        // The unread template changes nothing: a.txt still gets its page.
        if (c.exitCode == 0) {
            EXPECT_EQ(Pages().size(), 1u) << c.what;
        } else {
            EXPECT_NE(run.err.find("cannot read"), std::string::npos) << c.what << "\n" << run.err;
            // The run stopped before the output folder was even created.
            EXPECT_FALSE(fs::exists(site_)) << c.what;
        }
        // remove_all, because make may have created a folder. The next SetUp writes the file
        // again.
        fs::remove_all(file);
    }
}

}  // namespace
}  // namespace tessivane::cli
