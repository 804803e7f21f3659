// Loading the controls when the window opens and saving them when it closes or is told to save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ModelFixture.h"
#include "fakes/FirstSaveLines.h"
#include "fakes/GbkLiterals.h"
#include "platform/FileSystem.h"
#include "settings/SavedSettings.h"
#include "window/OptionTransfer.h"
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

struct WriteCase {
    const char* what;
    bool whole;
    bool edited;
    bool written;
};

const WriteCase kWrites[] = {
    {"read whole, untouched", true, false, true},
    {"read whole, edited", true, true, true},
    {"not read whole, untouched", false, false, false},
    {"not read whole, edited", false, true, true},
};

TEST(TemplatesToWriteTest, AFileNotReadWholeIsWrittenOnlyWhenItsBoxWasEdited) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.what);
        settings::SettingsLoad loaded;
        loaded.templates[2].whole = c.whole;
        FakeView view;
        view.SetTemplateText(2, "loaded");
        if (c.edited) {
            view.values.templates[2] = "edited";
        }
        const settings::TemplateWrites writes = TemplatesToWrite(loaded, view);
        EXPECT_EQ(writes[2], c.written);
        EXPECT_TRUE(writes[0] && writes[1] && writes[3] && writes[4]);
    }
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
