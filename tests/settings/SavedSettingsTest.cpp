// The saved options and templates: first save, clamping on load, and what others add kept.
#include "settings/SavedSettings.h"

#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "fakes/FirstSaveLines.h"
#include "platform/FileError.h"

namespace tessivane::settings {
namespace {

using testing::G;

using tessivane::testing::kFirstSaveLines;

// Tests SaveSettings and LoadSettings against a scratch folder: the exact bytes of a first save,
// how stored text becomes bounded option values, files written by other tools, unreadable or
// emptied files, partial saves limited by a SaveScope, and failures reported per file.
// FirstSaveBytes joins kFirstSaveLines, each passed through G and ended with CRLF, into the
// settings file a first save is expected to produce. The fixture binds its SettingsStore to the
// settings path before each test, and every save or load goes through that store with folder_ as
// the target.
std::string FirstSaveBytes() {
    std::string bytes;
    for (const char* line : kFirstSaveLines) {
        bytes += G(line) + "\r\n";
    }
    return bytes;
}

class SavedSettingsTest : public testing::ScratchFolder {
protected:
    // The store is bound through the PathToGbk form of the settings path, so every test's lookups
    // and saves reach folder_'s settings file.
    void SetUp() override { store_.Bind(platform::PathToGbk(SettingsFilePath(folder_))); }
    std::string SettingsBytes() const { return tessivane::testing::ReadBytes(SettingsFilePath(folder_)); }
    std::string TemplateBytes(int number) const {
        return tessivane::testing::ReadBytes(TemplateFilePath(folder_, number));
    }

    // Built from the base fixture's disk_, which exists before this member is constructed.
    SettingsStore store_{disk_};
};

// The expected text is the listed lines joined by CRLF, with no line end after the last one.
TEST(DesignedTemplatesTest, AreTheDesignedTextsByteForByte) {
    const char* lines[] = {
        "<html>",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />",
        "<title>#本篇标题#_Lumvane软件</title>",
        "</head>",
        "<body>",
        "<iframe src=\"https://www.example.com/\" width=\"100%\" height=\"250\"frameborder=\"no\" "
        "border=\"0\" "
        "marginwidth=\"0\" marginheight=\"0\"scrolling=\"no\"></iframe>",
        "<div><h1><a href=\"/\">返回首页</a> - <a href=\".\">返回上级</a> - <a "
        "href=\"#本篇链接#\">#本篇标题#</a>"
        "</h1><div>",
        "<div><!--文章开始-->#导入的文件内容#<!--文章结束--><div>",
        "<hr>",
        "<b>上一篇：</b><a href=\"#上一篇链接#\">#上一篇标题#</a><br>",
        "<b>下一篇：</b><a href=\"#下一篇链接#\">#下一篇标题#</a><br>",
        "<hr>",
        "<h3>更多文章：</h3>",
        "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>",
        "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>",
        "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>",
        "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>",
        "<a href=\"#随机篇链接#\">#随机篇标题#</a><br>",
        "</body>",
        "</html>",
    };
    std::string expected;
    for (const char* line : lines) {
        expected += (expected.empty() ? "" : "\r\n") + G(line);
    }
    EXPECT_EQ(DefaultTemplate1(), expected);
    EXPECT_EQ(DefaultTemplate2(), G("<title>#本篇标题#</title>\r\n<body>\r\n#导入的文件内容#\r\n</body>"));
}

// Two passes show that a save over its own output changes nothing. Templates 3 to 5 must exist
// even though they are empty.
TEST_F(SavedSettingsTest, FirstSaveWritesEveryKeyAndFiveTemplatesAndASecondSaveTheSameBytes) {
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_TRUE(SaveSettings(store_, folder_, DesignedOptions())) << pass;
        EXPECT_EQ(SettingsBytes(), FirstSaveBytes()) << pass;
        EXPECT_EQ(TemplateBytes(1), DefaultTemplate1());
        EXPECT_EQ(TemplateBytes(2), DefaultTemplate2());
        for (int number = 3; number <= 5; ++number) {
            EXPECT_TRUE(std::filesystem::exists(TemplateFilePath(folder_, number)));
            EXPECT_EQ(TemplateBytes(number), "");
        }
    }
}

// With neither settings nor template files present, loading leaves every designed value in place,
// templates included.
TEST_F(SavedSettingsTest, WithNoFilesEveryOptionKeepsItsDesignedValue) {
    GenerationOptions options = DesignedOptions();
    LoadSettings(store_, folder_, options);
    EXPECT_EQ(options.templates, DesignedOptions().templates);
    EXPECT_EQ(options.titleSource, TitleSource::TitleElement);
    EXPECT_TRUE(options.dropFirstLine);
    EXPECT_EQ(options.pageSize, "50");
    EXPECT_EQ(options.matchText, "(.+)[_-].*");
    EXPECT_TRUE(options.nonGbkAsReferences);  // absent means on
}

// One stored key and text, with a check of the option it must set. Both the key and the text are
// passed through G before use.
struct StoredCase {
    const char* key;
    const char* stored;
    void (*check)(const GenerationOptions&);
};

// Each value is checked twice: loaded from the file and applied as the command line applies it.
const StoredCase kStoredCases[] = {
    {"模板序号", "7", [](const GenerationOptions& o) { EXPECT_EQ(o.templateIndex, 4); }},
    {"模板序号", "-3", [](const GenerationOptions& o) { EXPECT_EQ(o.templateIndex, 0); }},
    {"模板序号", "2.9", [](const GenerationOptions& o) { EXPECT_EQ(o.templateIndex, 2); }},
    {"模板序号", "３", [](const GenerationOptions& o) { EXPECT_EQ(o.templateIndex, 3); }},
    {"模板序号", "inf", [](const GenerationOptions& o) { EXPECT_EQ(o.templateIndex, 0); }},
    {"标题来源", "5", [](const GenerationOptions& o) { EXPECT_EQ(o.titleSource, TitleSource::FirstLine); }},
    {"标题来源", "-1", [](const GenerationOptions& o) { EXPECT_EQ(o.titleSource, TitleSource::None); }},
    {"标题来源", "-4", [](const GenerationOptions& o) { EXPECT_EQ(o.titleSource, TitleSource::None); }},
    {"标题来源", "", [](const GenerationOptions& o) { EXPECT_EQ(o.titleSource, TitleSource::FileName); }},
    {"文件编码", "1e9", [](const GenerationOptions& o) { EXPECT_EQ(o.encoding, Encoding::Utf16); }},
    {"去掉首行", "1", [](const GenerationOptions& o) { EXPECT_FALSE(o.dropFirstLine); }},
    {"生成文件的扩展名：", "真", [](const GenerationOptions& o) { EXPECT_TRUE(o.useExtension); }},
    {"分页", "", [](const GenerationOptions& o) { EXPECT_EQ(o.pageSize, ""); }},
    {"匹配式", "a┊*┊b", [](const GenerationOptions& o) { EXPECT_EQ(o.matchText, "a\r\nb"); }},
    {"去掉首行", " 真\t", [](const GenerationOptions& o) { EXPECT_TRUE(o.dropFirstLine); }},
    {"扩展名", " \"html\" ", [](const GenerationOptions& o) { EXPECT_EQ(o.extension, "html"); }},
    {"替换式", "\" $1 \"", [](const GenerationOptions& o) { EXPECT_EQ(o.replaceText, " $1 "); }},
    {"非GBK字符转为实体", "假", [](const GenerationOptions& o) { EXPECT_FALSE(o.nonGbkAsReferences); }},
    {"非GBK字符转为实体", "真", [](const GenerationOptions& o) { EXPECT_TRUE(o.nonGbkAsReferences); }},
};

// Each case is written as the only entry under the section and loaded, then applied directly, and
// both must clamp alike. For example, template index 7 comes out 4, -3 comes out 0 and 2.9 comes
// out 2, title source -4 gives None, and encoding 1e9 gives Utf16.
TEST_F(SavedSettingsTest, StoredValuesAreClampedAsTheControlsWouldHoldThem) {
    for (const StoredCase& c : kStoredCases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // The file is rewritten for each case, so no earlier case's value is left behind.
        Write(SettingsFilePath(folder_).filename(),
              G("[基本配置]\r\n") + G(c.key) + "=" + G(c.stored) + "\r\n");
        GenerationOptions loaded = DesignedOptions();
        LoadSettings(store_, folder_, loaded);
        c.check(loaded);

        GenerationOptions applied = DesignedOptions();
        ASSERT_TRUE(ApplyStoredValue(applied, G(c.key), G(c.stored)));
        c.check(applied);
    }
    GenerationOptions options;
    // A key that the options do not hold makes ApplyStoredValue report false.
    EXPECT_FALSE(ApplyStoredValue(options, G("左边内容"), "x"));
}

// Every option away from its designed value, as Python's configparser, a hand edit or an old Mac
// editor would write it: blanks around "=", quotes, LF or CR line ends.
TEST_F(SavedSettingsTest, FilesOfOtherToolsLoadEveryOptionAndASaveKeepsThem) {
    const char* lines[] = {
        "[基本配置]",
        "模板序号=3",
        "标题来源=2",
        "去掉首行=假",
        "截取中间内容=假",
        "截取为空时返回原内容=假",
        "生成文件的扩展名：=真",
        "扩展名=\"html\"",
        "生成文章系统首页：=真",
        "分页=20",
        "目录过滤=*.htm",
        "文件编码=1",
        "替换标题=真",
        "使用正则=假",
        "匹配式=\" (.+)_ \"",
        "替换式=$1",
        "非GBK字符转为实体=假",
    };
    const auto check = [](const GenerationOptions& o, const std::string& what) {
        EXPECT_EQ(o.templateIndex, 3) << what;
        EXPECT_EQ(o.titleSource, TitleSource::FirstLine) << what;
        EXPECT_FALSE(o.dropFirstLine || o.cutBetween || o.keepWhenCutEmpty || o.useRegex) << what;
        EXPECT_TRUE(o.useExtension && o.writeIndex && o.rewriteTitle) << what;
        EXPECT_EQ(o.extension, "html") << what;
        EXPECT_EQ(o.pageSize, "20") << what;
        EXPECT_EQ(o.folderFilter, "*.htm") << what;
        EXPECT_EQ(o.encoding, Encoding::Utf8) << what;
        EXPECT_EQ(o.matchText, " (.+)_ ") << what;
        EXPECT_EQ(o.replaceText, "$1") << what;
        EXPECT_FALSE(o.nonGbkAsReferences) << what;
    };
    // Three separators times three line ends give nine files. Each must load without an error, set
    // every option, and still hold them after a save and a second load.
    for (const std::string_view separator : {" = ", "=", "\t=  "}) {
        for (const std::string_view lineEnd : {"\n", "\r", "\r\n"}) {
            const std::string what = "separator \"" + std::string(separator) + "\", line end of " +
                                     std::to_string(lineEnd.size()) + " bytes";
            std::string file;
            for (std::string line : lines) {
                // Only the first '=' of a line is replaced, so any '=' inside a value would stay.
                const std::size_t equals = line.find('=');
                if (equals != std::string::npos) {
                    line.replace(equals, 1, separator);
                }
                file += G(line.c_str()) + std::string(lineEnd);
            }
            Write(SettingsFilePath(folder_).filename(), file);
            GenerationOptions loaded = DesignedOptions();
            // settingsFile is tested as an error code: false means the file was read without one.
            ASSERT_FALSE(LoadSettings(store_, folder_, loaded).settingsFile) << what;
            check(loaded, what);

            ASSERT_TRUE(SaveSettings(store_, folder_, loaded)) << what;
            GenerationOptions reloaded = DesignedOptions();
            ASSERT_FALSE(LoadSettings(store_, folder_, reloaded).settingsFile) << what;
            check(reloaded, what + ", saved and loaded again");
        }
    }
}

// With a directory at the settings path, loading reports is_a_directory and keeps the value
// already set, saving fails, and the directory is left in place.
TEST_F(SavedSettingsTest, AnUnreadableSettingsFileKeepsTheValuesAndSaysSo) {
    std::filesystem::create_directory(SettingsFilePath(folder_));
    GenerationOptions options = DesignedOptions();
    options.pageSize = "7";
    EXPECT_EQ(LoadSettings(store_, folder_, options).settingsFile, std::errc::is_a_directory);
    EXPECT_EQ(options.pageSize, "7");
    EXPECT_FALSE(SaveSettings(store_, folder_, options));
    EXPECT_TRUE(std::filesystem::is_directory(SettingsFilePath(folder_)));
}

// Template 1 is empty, so the designed text returns. Template 2 is cut at its zero byte to "<p>",
// and template 3, a lone zero byte, gives the empty text rather than the designed one or the value
// held before. Templates 4 and 5 are absent.
TEST_F(SavedSettingsTest, EmptiedTemplateFilesBringBackTheDesignedTextAndZeroBytesEndATemplate) {
    Write(TemplateFilePath(folder_, 1).filename(), "");
    Write(TemplateFilePath(folder_, 2).filename(), std::string("<p>\0junk", 8));
    Write(TemplateFilePath(folder_, 3).filename(), std::string("\0", 1));
    GenerationOptions options = DesignedOptions();
    options.templates[2] = "current";
    const SettingsLoad load = LoadSettings(store_, folder_, options);
    EXPECT_EQ(options.templates[0], DefaultTemplate1());
    EXPECT_EQ(options.templates[1], "<p>");
    EXPECT_EQ(options.templates[2], "");
    // A file cut at a zero byte was not taken whole; a missing or empty one was.
    const bool whole[] = {true, false, false, true, true};
    for (std::size_t i = 0; i < kTemplateCount; ++i) {
        EXPECT_EQ(load.templates[i].whole, whole[i]) << i;
        EXPECT_FALSE(load.templates[i].error) << i;
    }
}

// A save writes what it is told to and what is missing; everything else keeps what its file holds,
// which another copy of the program may have saved.
TEST_F(SavedSettingsTest, ASaveWritesWhatItsScopeNamesAndWhatIsMissingAndNothingElse) {
    const std::string utf16("<\0p\0>\0", 6);
    Write(TemplateFilePath(folder_, 2).filename(), utf16);
    std::filesystem::create_directory(folder_ / TemplateFilePath(folder_, 3).filename());
    Write(TemplateFilePath(folder_, 4).filename(), "theirs");
    Write(SettingsFilePath(folder_).filename(), G("[基本配置]\r\n分页=9\r\n目录过滤=*.htm\r\n"));
    GenerationOptions options = DesignedOptions();
    options.pageSize = "50";
    options.folderFilter = "*.text";
    options.templates[4] = "mine";
    SaveScope scope;
    scope.templates[4] = true;
    scope.options[static_cast<std::size_t>(OptionId::folderFilter)] = true;
    EXPECT_EQ(SaveSettings(store_, folder_, options, scope), std::vector<SaveFailure>{});

    EXPECT_EQ(TemplateBytes(1), DefaultTemplate1());  // missing: written
    EXPECT_EQ(TemplateBytes(2), utf16);
    EXPECT_TRUE(std::filesystem::is_directory(TemplateFilePath(folder_, 3)));
    EXPECT_EQ(TemplateBytes(4), "theirs");
    EXPECT_EQ(TemplateBytes(5), "mine");
    // 分页 keeps the stored 9 because it is out of scope, while 目录过滤 takes the new value. Every key
    // the file lacked is appended in first-save order after them.
    std::string expected = G("[基本配置]\r\n分页=9\r\n目录过滤=*.text\r\n");
    for (const char* line : kFirstSaveLines) {
        const std::string gbk = G(line);
        if (gbk.front() != '[' && !gbk.starts_with(G("分页")) && !gbk.starts_with(G("目录过滤"))) {
            expected += gbk + "\r\n";
        }
    }
    EXPECT_EQ(SettingsBytes(), expected);
}

// Without a scope every option is written. The other section and the unknown key stay where they
// stand, the stored title source 0 is replaced in place by 1, and the keys the file lacked, page
// size 20 among them, follow at the end of the section.
TEST_F(SavedSettingsTest, SavingKeepsWhatOthersAddedWhereItStands) {
    Write(SettingsFilePath(folder_).filename(),
          G("[其他]\r\nx=1\r\n[基本配置]\r\n标题来源=0\r\n作者=someone\r\n"));
    GenerationOptions options = DesignedOptions();
    options.pageSize = "20";
    ASSERT_TRUE(SaveSettings(store_, folder_, options));

    std::string expected = G("[其他]\r\nx=1\r\n[基本配置]\r\n标题来源=1\r\n作者=someone\r\n");
    for (const char* line : kFirstSaveLines) {
        const std::string gbk = G(line);
        if (gbk.front() != '[' && !gbk.starts_with(G("标题来源"))) {
            expected += (gbk == G("分页=50") ? G("分页=20") : gbk) + "\r\n";
        }
    }
    EXPECT_EQ(SettingsBytes(), expected);
}

// Each file that could not be written comes back with its cause, and keeps what it held.
TEST_F(SavedSettingsTest, AFailedSaveNamesEachFileWithItsCauseAndLeavesIt) {
    ASSERT_TRUE(SaveSettings(store_, folder_, DesignedOptions()));
    std::filesystem::permissions(SettingsFilePath(folder_), std::filesystem::perms::owner_read);
    std::filesystem::permissions(TemplateFilePath(folder_, 2), std::filesystem::perms::owner_read);
    GenerationOptions changed = DesignedOptions();
    changed.templateIndex = 3;
    changed.templates[0] = "new";
    changed.templates[1] = "new too";
    std::vector<SaveFailure> failures = SaveSettings(store_, folder_, changed, SaveScope::All());
    // Template 2 fails first and the settings file after it, both as ReadOnly. Template 1 is still
    // written, so one failure does not stop the other files.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].file, TemplateFilePath(folder_, 2));
    EXPECT_EQ(failures[0].cause, platform::FileError::ReadOnly);
    EXPECT_EQ(failures[1].file, SettingsFilePath(folder_));
    EXPECT_EQ(failures[1].cause, platform::FileError::ReadOnly);
    EXPECT_EQ(SettingsBytes(), FirstSaveBytes());
    EXPECT_EQ(TemplateBytes(1), "new");
    EXPECT_EQ(TemplateBytes(2), DefaultTemplate2());

    // A settings file that cannot be read is not replaced, with no key to write as without. (Windows
    // removes no read-only file: it is made writable first.)
    std::filesystem::permissions(SettingsFilePath(folder_), std::filesystem::perms::owner_all);
    std::filesystem::remove(SettingsFilePath(folder_));
    std::filesystem::create_directory(SettingsFilePath(folder_));
    // Even an empty scope reports the settings file when it is a directory, since it cannot be
    // read.
    failures = SaveSettings(store_, folder_, changed, SaveScope{});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].file, SettingsFilePath(folder_));
    EXPECT_EQ(failures[0].cause, std::errc::is_a_directory);
    // An empty folder path gives one failure whose file is the empty path.
    failures = SaveSettings(store_, {}, changed, SaveScope::All());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].file, std::filesystem::path());

    // WriteFileText fails for an empty path and for a file whose folder does not exist.
    EXPECT_FALSE(WriteFileText("", "x", false, disk_));
    EXPECT_FALSE(WriteFileText(folder_ / "no" / "file", "x", false, disk_));
}

// false replaces the file's bytes and true appends to them, so "first" is lost and "+more" follows
// "second".
TEST_F(SavedSettingsTest, WriteFileTextReplacesOrAppends) {
    const auto file = folder_ / "page.htm";
    ASSERT_TRUE(WriteFileText(file, "first", false, disk_));
    ASSERT_TRUE(WriteFileText(file, "second", false, disk_));
    ASSERT_TRUE(WriteFileText(file, "+more", true, disk_));
    EXPECT_EQ(tessivane::testing::ReadBytes(file), "second+more");
}

}  // namespace
}  // namespace tessivane::settings
