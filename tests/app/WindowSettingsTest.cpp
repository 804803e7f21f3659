// Loading the saved settings at start-up and saving them on closing and on the save command.
#include <sys/stat.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <functional>

#include "WindowFixture.h"
#include "app/FolderMemory.h"
#include "app/GbkQString.h"
#include "app/QtDialogs.h"
#include "app/TemplateTabs.h"
#include "fakes/FirstSaveLines.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

class WindowSettingsTest : public WindowFixture {
protected:
    std::filesystem::path SettingsFile() const { return settings::SettingsFilePath(SettingsFolder()); }
    std::filesystem::path TemplateFile(int number) const {
        return settings::TemplateFilePath(SettingsFolder(), number);
    }
};

TEST_F(WindowSettingsTest, FirstStartWritesNothingAndClosingWritesEveryDefault) {
    OpenWindow();
    EXPECT_TRUE(std::filesystem::is_empty(SettingsFolder()));
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    std::vector<std::string> expectedLines;
    for (const char* line : tessivane::testing::kFirstSaveLines) {
        expectedLines.push_back(platform::Utf8ToGbk(line));
    }
    EXPECT_EQ(Lines(ReadFile(SettingsFile())), expectedLines);
    EXPECT_EQ(ReadFile(TemplateFile(1)), settings::DefaultTemplate1());
    EXPECT_EQ(ReadFile(TemplateFile(2)), settings::DefaultTemplate2());
    for (int number = 3; number <= 5; ++number) {
        EXPECT_TRUE(std::filesystem::exists(TemplateFile(number))) << number;
        EXPECT_EQ(ReadFile(TemplateFile(number)), "") << number;
    }
}

// The program's own memory of where files were picked lives elsewhere and is written by a pick.
TEST_F(WindowSettingsTest, AFirstStartClosedAtOnceWritesTheSixFilesAndNoOther) {
    QtDialogs dialogs;
    auto window = std::make_unique<MainWindow>(objects_, dialogs, clock_);
    window->show();
    window->close();
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder())) {
        written.push_back(entry.path().filename().string());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{"模板1", "模板2", "模板3", "模板4", "模板5", "程序配置.ini"}));
    EXPECT_FALSE(std::filesystem::exists(FolderMemory::DefaultFile().parent_path()));
}

TEST_F(WindowSettingsTest, ChangedControlsComeBackAfterClosingAndTheCutMarkersDoNot) {
    OpenWindow();
    window_->templates().setCurrentIndex(3);
    window_->templates().box(3)->setPlainText(u"第一行\n第二行"_s);
    QTest::keyClick(Find<QComboBox>(u"组合框标题来源"), Qt::Key_Down);
    Find<QCheckBox>(u"选择框截取中间内容")->click();
    Find<QCheckBox>(u"选择框生成首页")->click();
    Find<QLineEdit>(u"编辑框分页")->setText(u"30"_s);
    Find<QLineEdit>(u"编辑框目录过滤")->setText(u"*.htm"_s);
    Find<QComboBox>(u"组合框文件编码")->setCurrentIndex(2);
    Find<QLineEdit>(u"编辑框左边内容")->setText(u"<div>"_s);

    ReopenWindow();
    EXPECT_EQ(window_->templates().currentIndex(), 3);
    EXPECT_EQ(window_->templates().TemplateText(3), platform::Utf8ToGbk("第一行\r\n第二行"));
    EXPECT_EQ(Find<QComboBox>(u"组合框标题来源")->currentIndex(), 2);
    EXPECT_TRUE(Find(u"选择框去掉首行")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(u"选择框截取中间内容")->isChecked());
    EXPECT_FALSE(Find(u"编辑框左边内容")->isEnabled());
    EXPECT_TRUE(Find(u"编辑框分页")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(u"编辑框分页")->text(), u"30");
    EXPECT_EQ(Find<QLineEdit>(u"编辑框目录过滤")->text(), u"*.htm");
    EXPECT_EQ(Find<QComboBox>(u"组合框文件编码")->currentIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>(u"编辑框左边内容")->text(), u"<body>");
}

TEST_F(WindowSettingsTest, StoredValuesOutOfRangeAreClampedAsTheControlsWould) {
    WriteFile(SettingsFile(),
              platform::Utf8ToGbk("[基本配置]\n模板序号=7\n标题来源=-4\n文件编码=5\n分页=\n"));
    OpenWindow();
    EXPECT_EQ(window_->templates().currentIndex(), 4);
    EXPECT_EQ(Find<QComboBox>(u"组合框标题来源")->currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(u"组合框文件编码")->currentIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>(u"编辑框分页")->text(), u"");
}

// What the page-size box refuses to take in is still shown and saved when a file holds it.
TEST_F(WindowSettingsTest, APageSizeStoredWithLettersIsShownAndSavedAsItWas) {
    WriteFile(SettingsFile(), platform::Utf8ToGbk("[基本配置]\n分页=5x0\n"));
    OpenWindow();
    EXPECT_EQ(Find<QLineEdit>(u"编辑框分页")->text(), u"5x0");
    window_->close();
    EXPECT_NE(ReadFile(SettingsFile()).find(platform::Utf8ToGbk("分页=5x0")), std::string::npos);
}

TEST_F(WindowSettingsTest, SaveLinkAndPictureSaveAndConfirm) {
    OpenWindow();
    QTest::mousePress(Find(u"超级链接框保存"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_EQ(dialogs_.messages[0], u"保存完毕！");
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));

    std::filesystem::remove(SettingsFile());
    QTest::mouseClick(Find(u"图片框保存"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 2);
    EXPECT_EQ(dialogs_.messages[1], u"保存完毕！");
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(WindowSettingsTest, AnUntouchedTemplateIsSavedByteForByteEvenWhereItIsNoGbk) {
    // A lead byte without its trail byte among text the boxes show as it is.
    const std::string bytes = "<p>\x81 " + platform::Utf8ToGbk("中文") + "</p>\r\n";
    WriteFile(TemplateFile(4), bytes);
    OpenWindow();
    EXPECT_EQ(window_->templates().TemplateText(3), bytes);
    window_->close();
    EXPECT_EQ(ReadFile(TemplateFile(4)), bytes);

    // Once edited, it is saved as the box shows it.
    OpenWindow();
    window_->templates().box(3)->appendPlainText(u"edited"_s);
    window_->close();
    EXPECT_EQ(ReadFile(TemplateFile(4)), ToGbk(FromGbk(bytes)) + "\r\nedited");
}

// A template file the window could not take whole is never replaced unless its box was edited:
// closing would otherwise put the built-in template, or the text before a zero byte, in its place.
TEST_F(WindowSettingsTest, ATemplateFileNotLoadedWholeIsReplacedOnlyWhenEdited) {
    const std::string utf16("<\0p\0>\0\x2D\x4E", 8);  // UTF-16 "<p>中": cut at its first zero byte
    const struct {
        const char* what;
        int number;
        std::function<void(const std::filesystem::path&)> make;
        std::function<bool(const std::filesystem::path&)> intact;
    } cases[] = {
        {"a UTF-16 file", 2, [&](const std::filesystem::path& p) { WriteFile(p, utf16); },
         [&](const std::filesystem::path& p) { return ReadFile(p) == utf16; }},
        {"a named pipe", 3, [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
         [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
        {"a file over the size cap", 4,
         [&](const std::filesystem::path& p) {
             WriteFile(p, "x");
             std::filesystem::resize_file(p, platform::kReadCap + 1);  // sparse
         },
         [](const std::filesystem::path& p) {
             return std::filesystem::file_size(p) == platform::kReadCap + 1;
         }},
        {"a folder", 5, [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = TemplateFile(c.number);
        std::filesystem::remove(file);  // saved by the window in an earlier case
        c.make(file);
        OpenWindow();
        window_->close();
        EXPECT_TRUE(c.intact(file));
        OpenWindow();
        window_->SaveAndConfirm();
        window_->close();
        EXPECT_TRUE(c.intact(file));
    }
    // Edited, the UTF-16 file takes what its box shows: the user chose to.
    OpenWindow();
    window_->templates().box(1)->appendPlainText(u"edited"_s);
    window_->close();
    EXPECT_EQ(ReadFile(TemplateFile(2)), "<\r\nedited");
}

}  // namespace
}  // namespace tessivane::app::testing
