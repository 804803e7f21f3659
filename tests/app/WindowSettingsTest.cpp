// Loading the saved settings at start-up and saving them on closing and on the save command.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

#include "WindowFixture.h"
#include "app/FolderMemory.h"
#include "app/GbkQString.h"
#include "app/QtDialogs.h"
#include "app/TemplateTabs.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"
#include "window/ControlTable.h"

namespace tessivane::app::testing {
namespace {

class WindowSettingsTest : public WindowFixture {
protected:
    std::filesystem::path SettingsFile() const { return settings::SettingsFilePath(SettingsFolder()); }
    std::filesystem::path TemplateFile(int number) const {
        return settings::TemplateFilePath(SettingsFolder(), number);
    }

    QWidget* Control(const settings::OptionRow& row) const {
        return Find(FromUtf8(window::NameOf(window::OptionControl(row.id))));
    }

    // What each option's control shows, by the option table's order.
    std::vector<QString> Shown() const {
        std::vector<QString> shown;
        for (const settings::OptionRow& row : settings::kOptionRows) {
            QWidget* control = row.HasControl() ? Control(row) : nullptr;
            switch (row.kind) {
                case settings::ControlKind::Tabs:
                    shown.push_back(QString::number(static_cast<TemplateTabs*>(control)->currentIndex()));
                    break;
                case settings::ControlKind::List:
                    shown.push_back(QString::number(static_cast<QComboBox*>(control)->currentIndex()));
                    break;
                case settings::ControlKind::CheckBox:
                    shown.push_back(static_cast<QCheckBox*>(control)->isChecked() ? u"ticked"_s : u""_s);
                    break;
                case settings::ControlKind::EditBox:
                    shown.push_back(static_cast<QLineEdit*>(control)->text());
                    break;
                case settings::ControlKind::None:
                    shown.emplace_back();
                    break;
            }
        }
        return shown;
    }

    // Changes the control to another value than it shows, whether a rule disables it or not.
    void Change(const settings::OptionRow& row) const {
        QWidget* control = row.HasControl() ? Control(row) : nullptr;
        switch (row.kind) {
            case settings::ControlKind::Tabs:
                window_->templates().setCurrentIndex(3);
                break;
            case settings::ControlKind::List:
                static_cast<QComboBox*>(control)->setCurrentIndex(static_cast<QComboBox*>(control)->count() -
                                                                  1);
                break;
            case settings::ControlKind::CheckBox:
                static_cast<QCheckBox*>(control)->toggle();
                break;
            case settings::ControlKind::EditBox:
                static_cast<QLineEdit*>(control)->setText(u"12"_s);
                break;
            case settings::ControlKind::None:
                break;
        }
    }
};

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
    // Byte for byte what the Windows window writes on its first start.
    for (const std::string& name : written) {
        EXPECT_EQ(ReadFile(SettingsFolder() / std::filesystem::u8path(name)),
                  ReadFile(std::filesystem::path(TESSIVANE_FIRST_START_DATA) / std::filesystem::u8path(name)))
            << name;
    }
}

// Every option's control, changed by the user, shows the change again after closing, or its
// designed value when the option is not saved (the cut markers).
TEST_F(WindowSettingsTest, ChangedControlsComeBackAfterClosingAndUnsavedOnesDoNot) {
    OpenWindow();
    const std::vector<QString> before = Shown();
    for (const settings::OptionRow& row : settings::kOptionRows) {
        Change(row);
    }
    window_->templates().box(3)->setPlainText(u"第一行\n第二行"_s);
    const std::vector<QString> changed = Shown();

    ReopenWindow();
    const std::vector<QString> after = Shown();
    for (const settings::OptionRow& row : settings::kOptionRows) {
        if (!row.HasControl()) {
            continue;
        }
        const auto i = static_cast<std::size_t>(row.id);
        EXPECT_NE(changed[i], before[i]) << row.field;
        EXPECT_EQ(after[i], row.IsSaved() ? changed[i] : before[i]) << row.field;
    }
    EXPECT_EQ(window_->templates().TemplateText(3), platform::Utf8ToGbk("第一行\r\n第二行"));
    EXPECT_TRUE(Find(u"选择框去掉首行")->isEnabled());  // the rules ran on the values loaded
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
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"保存完毕！"});
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));

    std::filesystem::remove(SettingsFile());
    QTest::mouseClick(Find(u"图片框保存"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{"保存完毕！", "保存完毕！"}));
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// A save that could not write is named as such, and the window stays open with the edit until the
// user chooses to close without it.
TEST_F(WindowSettingsTest, AnEditThatCouldNotBeSavedKeepsTheWindowOpenUntilTheUserLetsItGo) {
    OpenWindow();
    window_->close();
    OpenWindow();
    std::filesystem::permissions(TemplateFile(1), std::filesystem::perms::owner_read);
    window_->templates().box(0)->setPlainText(u"新的模板"_s);
    QTest::mousePress(Find(u"超级链接框保存"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_NE(dialogs_.messages[0].find(platform::PathToUtf8(TemplateFile(1))), std::string::npos);

    dialogs_.answer = engine::ReportAnswer::Yes;
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->templates().box(0)->toPlainText(), u"新的模板");
    dialogs_.answer = engine::ReportAnswer::No;
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(dialogs_.questions.size(), 2);
    EXPECT_EQ(ReadFile(TemplateFile(1)), settings::DefaultTemplate1());
}

TEST_F(WindowSettingsTest, AnUntouchedTemplateIsSavedByteForByteEvenWhereItIsNoGbk) {
    // A lead byte without its trail byte among text the boxes show as it is.
    const std::string bytes = "<p>\x81 " + platform::Utf8ToGbk("中文") + "</p>\r\n";
    WriteFile(TemplateFile(4), bytes);
    OpenWindow();
    EXPECT_FALSE(window_->templates().Edited(3));
    window_->close();
    EXPECT_EQ(ReadFile(TemplateFile(4)), bytes);

    // Once edited, it is saved as the box shows it: the U+FFFD as its reference, which a page
    // shows as that very character (as "?" with 非GBK字符转为实体=假).
    OpenWindow();
    window_->templates().box(3)->appendPlainText(u"edited"_s);
    window_->close();
    EXPECT_EQ(ReadFile(TemplateFile(4)), "<p>&#65533; " + platform::Utf8ToGbk("中文") + "</p>\r\n\r\nedited");
}

}  // namespace
}  // namespace tessivane::app::testing
