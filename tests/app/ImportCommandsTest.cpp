// The import commands wired to the Qt window: the buttons' captions and states, the folder filter's
// box, the event hand-over during a run, closing meanwhile, and the report's clipboard.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/GbkQString.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

namespace fs = std::filesystem;

// Object names of the two import buttons, which the tests press and read by.
constexpr QStringView kFilesButton = u"按钮文件导入";
constexpr QStringView kFolderButton = u"按钮目录导入";

class ImportCommandsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
    }

    // The open-file dialog picks these sources, in this order.
    void PickFiles(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const fs::path path = WorkFolder() / name;
            WriteFile(path, std::string("text of ") + name);
            dialogs_.files.push_back(path);
        }
    }

    // The output folder's name is converted to GBK and then to a path, and the folder sits inside
    // the source folder.
    static fs::path OutputFolder(const fs::path& sourceFolder) {
        return sourceFolder / platform::GbkToPath(platform::Utf8ToGbk("模板生成目录"));
    }

    // Counts every entry in the folder. A folder that was never made gives 0 rather than an error
    // from directory_iterator.
    int PagesIn(const fs::path& folder) const {
        int pages = 0;
        if (fs::exists(folder)) {
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
                ++pages;
            }
        }
        return pages;
    }

    QString Caption(QStringView button) { return Find<QPushButton>(button)->text(); }
    void Press(QStringView button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    // Runs once the run hands events over, as a click or a close made during the run would.
    void DuringTheRun(std::function<void()> action) {
        // The action is queued, not run inside the dialog callback. It runs when the event loop
        // next processes events, which during the run happens only when the run hands events over.
        dialogs_.whileOpenFilesShows = [this, action] {
            QMetaObject::invokeMethod(window_.get(), action, Qt::QueuedConnection);
        };
    }

    // The captions must match exactly, including the folder button's leading space.
    void ExpectIdle() {
        EXPECT_EQ(Caption(kFilesButton), u"选择文件导入");
        EXPECT_EQ(Caption(kFolderButton), u" 选择目录导入");
        EXPECT_TRUE(Find(kFilesButton)->isEnabled());
        EXPECT_TRUE(Find(kFolderButton)->isEnabled());
    }
};

TEST_F(ImportCommandsTest, FileImportShowsTheBusyButtonWritesThePagesAndRestoresTheButtons) {
    PickFiles({"a.txt", "b.txt"});
    QString captionWhileDialog;
    bool folderButtonEnabledWhileDialog = true;
    // Records the state while the dialog shows, before any file is imported.
    dialogs_.whileOpenFilesShows = [&] {
        captionWhileDialog = Caption(kFilesButton);
        folderButtonEnabledWhileDialog = Find(kFolderButton)->isEnabled();
    };
    Press(kFilesButton);

    EXPECT_EQ(captionWhileDialog, u"正在初始化..");
    EXPECT_FALSE(folderButtonEnabledWhileDialog);
    EXPECT_EQ(PagesIn(OutputFolder(WorkFolder())), 2);
    // One question per run: the report at its end.
    EXPECT_EQ(dialogs_.questions.size(), 1);
    EXPECT_EQ(window_->windowTitle(), u"Tessivane v1.3 - 快速搭建单页网站好帮手");
    ExpectIdle();
}

TEST_F(ImportCommandsTest, FolderImportTakesTheFilterTypedOnItsButton) {
    const fs::path folder = WorkFolder() / "articles";
    WriteFile(folder / "a.txt", "alpha");
    WriteFile(folder / "c.htm", "gamma");
    dialogs_.folder = folder;
    auto* filter = Find<QLineEdit>(u"编辑框目录过滤");
    filter->selectAll();
    // The filter is typed key by key, so the value used must come from the box's edited text.
    QTest::keyClicks(filter, u"*.htm"_s);
    Press(kFolderButton);
    EXPECT_TRUE(fs::exists(OutputFolder(folder) / "c.htm"));
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);
    ExpectIdle();
}

TEST_F(ImportCommandsTest, SecondPressStopsTheRunAndTheNextRunStartsClear) {
    PickFiles({"a.txt", "b.txt", "c.txt"});
    QString captionAfterSecondPress;
    DuringTheRun([&] {
        // A second press of the same button while the run is going requests a stop instead of
        // starting a new run.
        Press(kFilesButton);
        captionAfterSecondPress = Caption(kFilesButton);
    });
    Press(kFilesButton);
    EXPECT_EQ(captionAfterSecondPress, u"正在停止...");
    EXPECT_TRUE(objects_.stopRequested);
    // At least one of the three sources must be left unwritten, which shows the stop took effect
    // mid-run.
    EXPECT_LT(PagesIn(OutputFolder(WorkFolder())), 3);
    ExpectIdle();

    // The next run shows no dialog hook and picks no files. stopRequested must still be reset when
    // it starts.
    dialogs_.whileOpenFilesShows = nullptr;
    dialogs_.files.clear();
    Press(kFilesButton);
    EXPECT_FALSE(objects_.stopRequested);
}

TEST_F(ImportCommandsTest, OptionChangedDuringARunReachesTheLaterArticles) {
    PickFiles({"a.txt", "b.txt", "c.txt"});
    // The extension check box is clicked mid-run; only the last source is required to come out as
    // ".htm".
    DuringTheRun([&] { Find<QCheckBox>(u"选择框扩展名")->click(); });
    Press(kFilesButton);
    EXPECT_TRUE(fs::exists(OutputFolder(WorkFolder()) / "c.htm"));
}

TEST_F(ImportCommandsTest, ClosingDuringARunStopsItThenSavesAndCloses) {
    PickFiles({"a.txt", "b.txt", "c.txt"});
    DuringTheRun([&] { window_->close(); });
    Press(kFilesButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(objects_.stopRequested);
    EXPECT_LT(PagesIn(OutputFolder(WorkFolder())), 3);
    // A run stopped by closing asks no report question, and the settings are still written.
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_TRUE(fs::exists(settings::SettingsFilePath(SettingsFolder())));
}

TEST_F(ImportCommandsTest, ReportAnswersOpenTheFolderOrCopyItsPathToTheClipboard) {
    PickFiles({"a.txt"});
    const fs::path folder = OutputFolder(WorkFolder());

    // Yes opens the output folder once.
    dialogs_.answer = engine::ReportAnswer::Yes;
    Press(kFilesButton);
    EXPECT_EQ(dialogs_.openedFolders, std::vector<fs::path>{folder});

    QGuiApplication::clipboard()->clear();
    dialogs_.answer = engine::ReportAnswer::No;
    Press(kFilesButton);
    // No copies the folder's path, with a trailing "/", to the clipboard instead of opening it.
    // The count of opened folders stays at one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), FromPath(folder) + u'/');
    EXPECT_EQ(dialogs_.openedFolders.size(), 1);
}

}  // namespace
}  // namespace tessivane::app::testing
