// Loading the controls when the window opens and saving them when it closes or is told to save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ModelFixture.h"
#include "fakes/FirstSaveLines.h"
#include "fakes/GbkLiterals.h"
#include "platform/FileSystem.h"
#include "settings/SavedSettings.h"
#include "window/OptionTransfer.h"
#include "window/Utf8.h"
#include "window/WindowSettings.h"

namespace tessivane::window::testing {
namespace {

using settings::OptionId;
using tessivane::testing::G;

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(std::exchange(line, {}));
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

class WindowSettingsTest : public ModelFixture {
protected:
    std::filesystem::path SettingsFile() const { return settings::SettingsFilePath(SettingsFolder()); }
    std::filesystem::path TemplateFile(int number) const {
        return settings::TemplateFilePath(SettingsFolder(), number);
    }
    static std::string Read(const std::filesystem::path& path) { return tessivane::testing::ReadBytes(path); }
};

TEST_F(WindowSettingsTest, AFirstStartShowsTheDesignedValuesAndClosingWritesThemAll) {
    Open();
    EXPECT_TRUE(std::filesystem::is_empty(SettingsFolder()));
    const settings::GenerationOptions designed = settings::DesignedOptions();
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (row.HasControl()) {
            EXPECT_EQ(ReadOption(view_, row.id), engine::ValueOf(designed, row.id)) << row.field;
        }
    }
    EXPECT_EQ(view_.values.templates, designed.templates);
    EXPECT_EQ(view_.templateInput, platform::NonGbk::Reference);

    view_.Close();
    std::vector<std::string> expected;
    for (const char* line : tessivane::testing::kFirstSaveLines) {
        expected.push_back(G(line));
    }
    EXPECT_EQ(Lines(Read(SettingsFile())), expected);
    EXPECT_EQ(Read(TemplateFile(1)), settings::DefaultTemplate1());
    EXPECT_EQ(Read(TemplateFile(2)), settings::DefaultTemplate2());
    for (int number = 3; number <= 5; ++number) {
        EXPECT_TRUE(std::filesystem::exists(TemplateFile(number))) << number;
        EXPECT_EQ(Read(TemplateFile(number)), "") << number;
    }
}

// 非GBK字符转为实体 has no control: the window keeps it as the settings file gave it (absent is on),
// tells the template boxes how to take what GBK lacks, runs with it and saves it back as it was.
TEST_F(WindowSettingsTest, AnOptionWithoutAControlGoesFromTheFileToTheBoxesTheRunAndBack) {
    const struct {
        const char* file;
        platform::NonGbk input;
        const char* page;
        const char* saved;
    } cases[] = {
        {"[基本配置]\r\n", platform::NonGbk::Reference, "&#169;", "非GBK字符转为实体=真"},
        {"[基本配置]\r\n非GBK字符转为实体=假\r\n", platform::NonGbk::BestFit, "?", "非GBK字符转为实体=假"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        tessivane::testing::WriteBytes(SettingsFile(), G(c.file));
        Open();
        EXPECT_EQ(view_.templateInput, c.input);
        view_.values.encoding = settings::Encoding::Utf8;
        view_.values.cutBetween = false;
        view_.values.templates[0] = G("#导入的文件内容#");
        const std::filesystem::path source = WorkFolder() / "a.txt";
        tessivane::testing::WriteBytes(source, "\xC2\xA9");
        dialogs_.files = {source};
        Press("按钮文件导入");
        EXPECT_EQ(Read(WorkFolder() / platform::Utf8ToPath("模板生成目录") / "a.txt"), c.page);

        view_.Close();
        ASSERT_TRUE(closed_);
        const std::vector<std::string> lines = Lines(Read(SettingsFile()));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), G(c.saved)), 1);
        view_ = FakeView{};
        view_.onClose = [this] { closed_ = model_->CloseRequested(); };
    }
}

TEST_F(WindowSettingsTest, ChangedControlsComeBackAfterClosingAndTheCutMarkersDoNot) {
    Open();
    view_.Set(OptionId::templateIndex, 3);
    view_.values.templates[3] = G("第一行\r\n第二行");
    view_.Set(OptionId::titleSource, settings::TitleSource::FirstLine);
    view_.Set(OptionId::cutBetween, false);
    view_.Set(OptionId::pageSize, std::string("5x0"));
    view_.Set(OptionId::cutLeft, std::string("<div>"));

    Reopen();
    EXPECT_EQ(ReadOption(view_, OptionId::templateIndex), engine::OptionValue(3));
    EXPECT_EQ(view_.TemplateText(3), G("第一行\r\n第二行"));
    EXPECT_EQ(ReadOption(view_, OptionId::titleSource),
              engine::OptionValue(settings::TitleSource::FirstLine));
    EXPECT_TRUE(view_.Enabled(OptionId::dropFirstLine));
    EXPECT_FALSE(view_.Enabled(OptionId::cutLeft));
    EXPECT_EQ(ReadOption(view_, OptionId::pageSize), engine::OptionValue(std::string("5x0")));
    EXPECT_EQ(ReadOption(view_, OptionId::cutLeft), engine::OptionValue(std::string("<body>")));
}

// A template file the window could not take whole is never replaced unless its box was edited:
// closing would otherwise put the built-in template, or the text before a zero byte, in its place.
TEST_F(WindowSettingsTest, ATemplateFileNotLoadedWholeIsReplacedOnlyWhenEdited) {
    namespace fs = std::filesystem;
    const std::string utf16("<\0p\0>\0\x2D\x4E", 8);  // UTF-16 "<p>中": cut at its first zero byte
    const struct {
        const char* what;
        int number;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> intact;
    } cases[] = {
        {"a UTF-16 file", 2, [&](const fs::path& p) { tessivane::testing::WriteBytes(p, utf16); },
         [&](const fs::path& p) { return Read(p) == utf16; }},
#ifndef _WIN32
        {"a named pipe", 3, [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
#endif
        {"a file over the size cap", 4,
         [](const fs::path& p) {
             tessivane::testing::WriteBytes(p, "x");
             fs::resize_file(p, platform::kReadCap + 1);  // sparse
         },
         [](const fs::path& p) { return fs::file_size(p) == platform::kReadCap + 1; }},
        {"a folder", 5, [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = TemplateFile(c.number);
        fs::remove(file);  // saved by the window in an earlier case
        c.make(file);
        Open();
        view_.Close();
        EXPECT_TRUE(c.intact(file));
        Open();
        model_->SaveAndConfirm();
        view_.Close();
        EXPECT_TRUE(c.intact(file));
    }
    // Edited, the UTF-16 file takes what its box shows: the user chose to.
    Open();
    EXPECT_EQ(view_.TemplateText(1), "<");
    view_.values.templates[1] += "\r\nedited";
    view_.Close();
    EXPECT_EQ(Read(TemplateFile(2)), "<\r\nedited");
}

// A byte that forms no GBK character shows as U+FFFD, which saving would write as "?".
TEST_F(WindowSettingsTest, AnUntouchedTemplateIsSavedByteForByteEvenWhereItIsNoGbk) {
    const std::string bytes = "<p>\x81 " + G("中文") + "</p>\r\n";
    tessivane::testing::WriteBytes(TemplateFile(4), bytes);
    view_.shows = [](std::string_view gbk) {
        std::string shown(gbk);
        std::replace(shown.begin(), shown.end(), '\x81', '?');
        return shown;
    };
    Open();
    view_.Close();
    EXPECT_EQ(Read(TemplateFile(4)), bytes);

    // Once edited, it is saved as the box shows it.
    Open();
    view_.values.templates[3] += "edited";
    view_.Close();
    EXPECT_EQ(Read(TemplateFile(4)), "<p>? " + G("中文") + "</p>\r\nedited");
}

// Another copy of the program, open on the same settings folder.
struct OtherCopy {
    OtherCopy(platform::FileSystem& disk, const std::filesystem::path& folder) {
        CreateAppObjects(objects, disk, folder);
        model = std::make_unique<WindowModel>(objects, view, dialogs, clock);
        model->Open();
    }
    ~OtherCopy() {
        model.reset();
        ShutDown(objects);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    AppObjects objects;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    std::unique_ptr<WindowModel> model;
};

std::map<std::filesystem::path, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path()] = tessivane::testing::ReadBytes(entry.path());
    }
    return files;
}

// Copy B was opened before copy A saved: closing it writes B's own change and keeps A's.
TEST_F(WindowSettingsTest, TwoCopiesOpenAtOnceNeverUndoEachOthersSavedWork) {
    Open();
    OtherCopy other(disk_, SettingsFolder());
    view_.values.templates[1] = G("A 的模板2");
    view_.Set(OptionId::pageSize, std::string("20"));
    model_->SaveAndConfirm();
    view_.Close();
    ASSERT_TRUE(closed_);

    other.view.Set(OptionId::folderFilter, std::string("*.htm"));
    ASSERT_TRUE(other.model->CloseRequested());
    EXPECT_EQ(Read(TemplateFile(2)), G("A 的模板2"));
    const std::vector<std::string> lines = Lines(Read(SettingsFile()));
    EXPECT_NE(std::find(lines.begin(), lines.end(), G("分页=20")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), G("目录过滤=*.htm")), lines.end());
    EXPECT_EQ(lines.size(), std::size(tessivane::testing::kFirstSaveLines));

    // A copy that changed nothing leaves every file as it is; one that lacks a key adds it alone.
    const auto before = FolderBytes(SettingsFolder());
    {
        OtherCopy idle(disk_, SettingsFolder());
        idle.model->SaveAndConfirm();
        EXPECT_EQ(idle.dialogs.messages, std::vector<std::string>{"保存完毕！"});
        EXPECT_TRUE(idle.model->CloseRequested());
    }
    EXPECT_EQ(FolderBytes(SettingsFolder()), before);
    std::string ini = Read(SettingsFile());
    const std::size_t pageSize = ini.find(G("分页=20\r\n"));
    ASSERT_NE(pageSize, std::string::npos);
    ini.erase(pageSize, G("分页=20\r\n").size());
    tessivane::testing::WriteBytes(SettingsFile(), ini);
    OtherCopy lacking(disk_, SettingsFolder());
    EXPECT_TRUE(lacking.model->CloseRequested());
    EXPECT_EQ(Read(SettingsFile()), ini + G("分页=50\r\n"));
}

// Nothing is confirmed that was not written: the message names the file and the cause, the box
// keeps the edit, and a close asks before it drops it.
TEST_F(WindowSettingsTest, AFailedSaveNamesTheFileAndCauseAndKeepsTheEditUntilTheUserDropsIt) {
    Open();
    model_->SaveSettings();
    std::filesystem::permissions(TemplateFile(1), std::filesystem::perms::owner_read);
    view_.values.templates[0] = G("新的模板");
    model_->SaveAndConfirm();
    ASSERT_EQ(dialogs_.messages.size(), 1);
    const std::string& message = dialogs_.messages[0];
    EXPECT_NE(message.find(platform::PathToUtf8(TemplateFile(1)) + "：文件是只读的"), std::string::npos)
        << message;
    EXPECT_EQ(message.find("保存完毕"), std::string::npos);
    EXPECT_EQ(view_.TemplateText(0), G("新的模板"));
    EXPECT_EQ(Read(TemplateFile(1)), settings::DefaultTemplate1());

    for (const engine::ReportAnswer answer : {engine::ReportAnswer::Yes, engine::ReportAnswer::Cancel}) {
        dialogs_.answer = answer;
        view_.Close();
        EXPECT_FALSE(closed_);
    }
    ASSERT_EQ(dialogs_.questions.size(), 2);
    EXPECT_NE(dialogs_.questions[0].find(platform::PathToUtf8(TemplateFile(1))), std::string::npos);
    EXPECT_NE(dialogs_.questions[0].find("点击【否】不保存就关闭窗口"), std::string::npos);

    // Writable again, the edit is saved and confirmed, and the close goes ahead unasked.
    std::filesystem::permissions(TemplateFile(1), std::filesystem::perms::owner_all);
    model_->SaveAndConfirm();
    EXPECT_EQ(dialogs_.messages.back(), "保存完毕！");
    EXPECT_EQ(Read(TemplateFile(1)), G("新的模板"));
    view_.Close();
    EXPECT_TRUE(closed_);
    EXPECT_EQ(dialogs_.questions.size(), 2);

    // No drops the change.
    Open();
    std::filesystem::permissions(SettingsFile(), std::filesystem::perms::owner_read);
    view_.Set(OptionId::pageSize, std::string("20"));
    dialogs_.answer = engine::ReportAnswer::No;
    view_.Close();
    EXPECT_TRUE(closed_);
    EXPECT_NE(dialogs_.questions.back().find(platform::PathToUtf8(SettingsFile()) + "：文件是只读的"),
              std::string::npos);
    EXPECT_EQ(Lines(Read(SettingsFile()))[9], G("分页=50"));
}

// A saved value beyond a control's range shows as the control would show it.
TEST_F(WindowSettingsTest, StoredValuesOutOfRangeAreClampedAsTheControlsWould) {
    tessivane::testing::WriteBytes(SettingsFile(),
                                   G("[基本配置]\n模板序号=7\n标题来源=-4\n文件编码=5\n分页=\n"));
    Open();
    EXPECT_EQ(ReadOption(view_, OptionId::templateIndex), engine::OptionValue(4));
    EXPECT_EQ(ReadOption(view_, OptionId::titleSource), engine::OptionValue(settings::TitleSource::None));
    EXPECT_EQ(ReadOption(view_, OptionId::encoding), engine::OptionValue(settings::Encoding::Utf16));
    EXPECT_EQ(ReadOption(view_, OptionId::pageSize), engine::OptionValue(std::string()));
}

}  // namespace
}  // namespace tessivane::window::testing
