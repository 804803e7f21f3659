// The two import commands: captions as state, the other button, dialogs, listing, the run,
// stopping, and closing meanwhile.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fakes/GbkLiterals.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"

namespace tessivane::window::testing {
namespace {

namespace fs = std::filesystem;
using settings::OptionId;

// Names of the two import buttons in the control table, as passed to Press.
constexpr const char* kFilesButton = "按钮文件导入";
constexpr const char* kFolderButton = "按钮目录导入";

// Every test starts with the model already opened, so each press acts on an open window.
class ImportCommandsTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Open();
    }

    // Creates the folder first, then writes a small file whose name goes through P and whose text
    // names the file, and returns its path.
    fs::path Source(const fs::path& folder, const std::string& name) {
        fs::path path = folder / tessivane::testing::P(name);
        fs::create_directories(folder);
        tessivane::testing::WriteBytes(path, "text of " + name);
        return path;
    }

    // The picked files are created in the work folder and queued as the open-file dialog's answer;
    // with none queued the dialog behaves as cancelled.
    void PickFiles(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            dialogs_.files.push_back(Source(WorkFolder(), name));
        }
    }

    // Generated pages land in a subfolder of the source folder, named from a GBK literal converted
    // to a path.
    static fs::path OutputFolder(const fs::path& sourceFolder) {
        return sourceFolder / platform::GbkToPath(tessivane::testing::G("模板生成目录"));
    }

    // Every entry counts, file or folder; a folder that does not exist counts zero instead of
    // letting directory_iterator throw.
    static int PagesIn(const fs::path& folder) {
        int pages = 0;
        if (fs::exists(folder)) {
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
                ++pages;
            }
        }
        return pages;
    }

    // The action runs when the run (or the listing) first hands events over, as a click made
    // while the dialog was open would.
    void DuringTheRun(const std::function<void()>& action) {
        // Both hooks only queue the action, so it runs at the next HandPendingEvents rather than
        // while a dialog shows.
        dialogs_.whileOpenFilesShows = [this, action] { view_.pending.push_back(action); };
        dialogs_.whileFolderBrowserShows = [this, action] { view_.pending.push_back(action); };
    }

    // Idle means both captions restored, both buttons enabled and no run active.
    void ExpectIdle() {
        EXPECT_EQ(view_.Caption(ImportButton::Files), "选择文件导入");
        EXPECT_EQ(view_.Caption(ImportButton::Folder), " 选择目录导入");
        EXPECT_TRUE(view_.ImportEnabled(ImportButton::Files));
        EXPECT_TRUE(view_.ImportEnabled(ImportButton::Folder));
        EXPECT_FALSE(model_->imports().RunActive());
    }
};

// The hook reads the state while the dialog is open, which shows the busy caption is set and the
// other button disabled before the files are picked.
TEST_F(ImportCommandsTest, FileImportWritesAPagePerPickedFileAndRestoresTheButtons) {
    PickFiles({"a.txt", "b.txt"});
    std::string captionWhileDialog;
    bool folderEnabledWhileDialog = true;
    dialogs_.whileOpenFilesShows = [&] {
        captionWhileDialog = view_.Caption(ImportButton::Files);
        folderEnabledWhileDialog = view_.ImportEnabled(ImportButton::Folder);
    };
    Press(kFilesButton);

    EXPECT_EQ(captionWhileDialog, "正在初始化..");
    EXPECT_FALSE(folderEnabledWhileDialog);
    EXPECT_EQ(dialogs_.filesTitle, "请选择文件：");
    // ASSERT keeps the indexing of fileTypes below in range.
    ASSERT_EQ(dialogs_.fileTypes.size(), 3);
    const std::pair<std::u8string_view, std::u8string_view> types[] = {
        {u8"htm;html文件", u8"*.htm;*.html"}, {u8"txt文件", u8"*.txt"}, {u8"全部文件", u8"*.*"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialogs_.fileTypes[i].label, types[i].first);
        EXPECT_EQ(dialogs_.fileTypes[i].patterns, types[i].second);
    }
    EXPECT_EQ(PagesIn(OutputFolder(WorkFolder())), 2);
    EXPECT_EQ(dialogs_.questions.size(), 1);
    EXPECT_EQ(view_.titles.back(), "Tessivane v1.3 - 快速搭建单页网站好帮手");
    // captionLog records each SetImportCaption call, so exactly two entries means busy once, then
    // restored once.
    EXPECT_EQ(view_.captionLog, (std::vector<std::string>{"正在初始化..", "选择文件导入"}));
    ExpectIdle();
}

// With no files picked, the captions still go busy and back, but nothing is written and no report
// question is asked.
TEST_F(ImportCommandsTest, ACancelledFileDialogStillRunsWithTheEmptyListAndWritesNothing) {
    Press(kFilesButton);
    EXPECT_EQ(view_.captionLog, (std::vector<std::string>{"正在初始化..", "选择文件导入"}));
    EXPECT_TRUE(fs::is_empty(WorkFolder()));
    EXPECT_TRUE(dialogs_.questions.empty());
    ExpectIdle();
}

// While the folder is listed both buttons are idle and enabled; only then does the button turn busy.
TEST_F(ImportCommandsTest, FolderImportListsTheMatchingFilesWithTheButtonsIdleThenRuns) {
    const fs::path folder = WorkFolder() / "articles";
    Source(folder, "a.txt");
    Source(folder, "c.htm");
    // A directory named like a text file must not count as a source: only a.txt yields a page.
    fs::create_directories(folder / "b.txt");
    dialogs_.folder = folder;
    // The starting values are the opposite of what is expected, so the checks below also prove the
    // action ran.
    std::size_t captionsSetWhileListing = 1;
    bool filesEnabledWhileListing = false;
    DuringTheRun([&] {
        captionsSetWhileListing = view_.captionLog.size();
        filesEnabledWhileListing = view_.ImportEnabled(ImportButton::Files);
    });
    Press(kFolderButton);

    EXPECT_EQ(dialogs_.folderTitle, "请选择文件夹：");
    // No caption was set while the folder was listed; the busy caption comes only after the
    // listing.
    EXPECT_EQ(captionsSetWhileListing, 0);
    EXPECT_TRUE(filesEnabledWhileListing);
    EXPECT_TRUE(fs::exists(OutputFolder(folder) / "a.txt"));
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);
    EXPECT_EQ(view_.captionLog, (std::vector<std::string>{"正在初始化..", " 选择目录导入"}));
    ExpectIdle();
}

// The filter is read from the view's value when the button is pressed, without any OptionChanged
// call.
TEST_F(ImportCommandsTest, TheFolderFilterIsTakenFromItsBoxAsItStands) {
    const fs::path folder = WorkFolder() / "articles";
    Source(folder, "a.txt");
    Source(folder, "c.htm");
    dialogs_.folder = folder;
    view_.Set(OptionId::folderFilter, std::string("*.htm"));
    Press(kFolderButton);
    EXPECT_TRUE(fs::exists(OutputFolder(folder) / "c.htm"));
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);
}

// A cancelled browser sets no caption and makes no enable call at all, so importEnabled stays
// empty.
TEST_F(ImportCommandsTest, ACancelledFolderBrowserChangesNothing) {
    Press(kFolderButton);
    EXPECT_EQ(dialogs_.foldersAsked, 1);
    EXPECT_TRUE(view_.captionLog.empty());
    EXPECT_TRUE(view_.importEnabled.empty());
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_TRUE(fs::is_empty(WorkFolder()));
}

// The dialogs open where the user left off: the browser at the folder chosen last, the open-file
// dialog on the type files were last picked under.
TEST_F(ImportCommandsTest, TheDialogsOpenOnTheFolderAndTheTypeChosenLast) {
    // Presses choose first, then second, then cancel with an empty path, then one more. The
    // browser starts empty, at first, at second, and again at second, because a cancel leaves the
    // last choice in place.
    const fs::path first = WorkFolder() / "first";
    const fs::path second = WorkFolder() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    for (const fs::path& chosen : {first, second, fs::path()}) {
        dialogs_.folder = chosen;
        Press(kFolderButton);
    }
    Press(kFolderButton);
    EXPECT_EQ(dialogs_.folderStarts, (std::vector<fs::path>{fs::path(), first, second, second}));

    // Picking a file under type 1 makes the next dialog open on type 1; cancelling under type 2 is
    // not remembered, so the third still opens on 1, giving 0, 1, 1.
    dialogs_.pickedType = 1;
    PickFiles({"a.txt"});
    Press(kFilesButton);
    dialogs_.pickedType = 2;
    dialogs_.files.clear();  // cancelled after looking at another type
    Press(kFilesButton);
    Press(kFilesButton);
    EXPECT_EQ(dialogs_.typesShown, (std::vector<std::size_t>{0, 1, 1}));
}

// A press that the toolkit delivers while the browser is open opens no second dialog; a close
// meanwhile drops the import and closes once the browser is gone.
TEST_F(ImportCommandsTest, WhileTheFolderBrowserIsOpenNoSecondDialogOpensAndACloseWaits) {
    const fs::path folder = WorkFolder() / "articles";
    Source(folder, "a.txt");
    dialogs_.folder = folder;
    // Presses arriving while the browser shows: the folder browser stays asked once, the file
    // dialog never opens, and the run stays active.
    dialogs_.whileFolderBrowserShows = [&] {
        Press(kFolderButton);
        Press(kFilesButton);
        EXPECT_TRUE(model_->imports().RunActive());
    };
    Press(kFolderButton);
    EXPECT_EQ(dialogs_.foldersAsked, 1);
    EXPECT_TRUE(dialogs_.filesTitle.empty());
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);

    // A close while the browser shows waits until it is gone, then closes without writing any
    // page.
    dialogs_.whileFolderBrowserShows = [&] {
        view_.Close();
        EXPECT_FALSE(closed_);
    };
    Press(kFolderButton);
    EXPECT_TRUE(closed_);
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);
    EXPECT_EQ(view_.captionLog.size(), 2);  // the first import's alone
}

// Each press of the busy button raises the flag again; the next run starts with it cleared.
TEST_F(ImportCommandsTest, PressesOfTheBusyButtonStopTheRunAndTheNextRunStartsClear) {
    // Each press during the run adds one stopping caption, giving four entries, and fewer than all
    // three pages are written. The next run, with nothing picked, must start with stopRequested
    // cleared.
    PickFiles({"a.txt", "b.txt", "c.txt"});
    DuringTheRun([&] {
        Press(kFilesButton);
        Press(kFilesButton);
    });
    Press(kFilesButton);
    EXPECT_EQ(view_.captionLog,
              (std::vector<std::string>{"正在初始化..", "正在停止...", "正在停止...", "选择文件导入"}));
    EXPECT_TRUE(objects_.stopRequested);
    EXPECT_LT(PagesIn(OutputFolder(WorkFolder())), 3);
    ExpectIdle();

    dialogs_.whileOpenFilesShows = nullptr;
    dialogs_.files.clear();
    Press(kFilesButton);
    EXPECT_FALSE(objects_.stopRequested);
}

TEST_F(ImportCommandsTest, AFolderRunStopsTheSameWayAndDisablesTheFileButton) {
    const fs::path folder = WorkFolder() / "articles";
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        Source(folder, name);
    }
    dialogs_.folder = folder;
    bool filesEnabledDuringRun = true;
    // The listing hands events over first: the press waits for the run's hand-overs.
    std::function<void()> pressOnceRunning = [&] {
        // The action queues itself again until the folder button reports Running, since the
        // listing's hand-overs come before the run's.
        if (model_->imports().State(ImportButton::Folder) != ImportState::Running) {
            view_.pending.push_back(pressOnceRunning);
            return;
        }
        filesEnabledDuringRun = view_.ImportEnabled(ImportButton::Files);
        Press(kFolderButton);
    };
    DuringTheRun(pressOnceRunning);
    // A one-second step lets each hand-over dispatch the events queued so far.
    clock_.step = std::chrono::seconds(1);  // every hand-over dispatches
    Press(kFolderButton);
    EXPECT_FALSE(filesEnabledDuringRun);
    EXPECT_EQ(view_.captionLog, (std::vector<std::string>{"正在初始化..", "正在停止...", " 选择目录导入"}));
    EXPECT_TRUE(objects_.stopRequested);
    EXPECT_LT(PagesIn(OutputFolder(folder)), 3);
    ExpectIdle();
}

// A toolkit never delivers a press of a disabled button; were one to come, it starts nothing.
TEST_F(ImportCommandsTest, APressOfTheOtherButtonDuringARunOrOfEitherDuringAListingStartsNothing) {
    // During a file run, a folder press opens no browser and does not stop the run.
    PickFiles({"a.txt"});
    DuringTheRun([&] { Press(kFolderButton); });
    Press(kFilesButton);
    EXPECT_EQ(dialogs_.foldersAsked, 0);
    EXPECT_FALSE(objects_.stopRequested);

    const fs::path folder = WorkFolder() / "articles";
    Source(folder, "a.txt");
    dialogs_.folder = folder;
    // Cleared so that a file dialog opened in the second half would show up here.
    dialogs_.filesTitle.clear();
    DuringTheRun([&] {
        Press(kFilesButton);
        Press(kFolderButton);
    });
    Press(kFolderButton);
    EXPECT_TRUE(dialogs_.filesTitle.empty());
    EXPECT_EQ(dialogs_.foldersAsked, 1);
    EXPECT_FALSE(objects_.stopRequested);
    EXPECT_EQ(PagesIn(OutputFolder(folder)), 1);
}

// useExtension is turned on through the view mid-run; the last article comes out as c.htm, so each
// article reads the options as they stand.
TEST_F(ImportCommandsTest, AnOptionChangedDuringARunReachesTheLaterArticles) {
    PickFiles({"a.txt", "b.txt", "c.txt"});
    DuringTheRun([&] { view_.Set(OptionId::useExtension, true); });
    Press(kFilesButton);
    EXPECT_TRUE(fs::exists(OutputFolder(WorkFolder()) / "c.htm"));
}

// A close during a run stops it; the model closes again after the run returns, saves the settings
// and skips the report question.
TEST_F(ImportCommandsTest, ClosingDuringARunStopsItThenSavesAndClosesWithoutTheQuestion) {
    PickFiles({"a.txt", "b.txt", "c.txt"});
    DuringTheRun([&] { view_.Close(); });
    Press(kFilesButton);
    EXPECT_EQ(view_.closeRequests, 2);  // the user's, then the model's once the run returned
    EXPECT_TRUE(closed_);
    EXPECT_TRUE(objects_.stopRequested);
    EXPECT_LT(PagesIn(OutputFolder(WorkFolder())), 3);
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_TRUE(fs::exists(settings::SettingsFilePath(SettingsFolder())));
}

// A close during the listing drops the run before it starts: no output folder, no captions, yet
// the settings are saved.
TEST_F(ImportCommandsTest, ClosingWhileAFolderIsListedDropsTheRunThenSavesAndCloses) {
    const fs::path folder = WorkFolder() / "articles";
    Source(folder, "a.txt");
    dialogs_.folder = folder;
    DuringTheRun([&] {
        view_.Close();
        EXPECT_FALSE(closed_);
    });
    Press(kFolderButton);
    EXPECT_TRUE(closed_);
    EXPECT_FALSE(fs::exists(OutputFolder(folder)));
    EXPECT_TRUE(view_.captionLog.empty());
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_TRUE(fs::exists(settings::SettingsFilePath(SettingsFolder())));
}

// The report's question names the output folder; Yes opens it, and No copies its path with a
// trailing separator and opens nothing more.
TEST_F(ImportCommandsTest, TheReportsAnswersOpenTheFolderOrCopyItsPath) {
    PickFiles({"a.txt"});
    const fs::path output = OutputFolder(WorkFolder());

    dialogs_.answer = engine::ReportAnswer::Yes;
    Press(kFilesButton);
    EXPECT_EQ(dialogs_.openedFolders, std::vector<fs::path>{output});
    ASSERT_EQ(dialogs_.questions.size(), 1);
    EXPECT_NE(dialogs_.questions[0].find(platform::PathToUtf8(output)), std::string::npos);

    dialogs_.answer = engine::ReportAnswer::No;
    Press(kFilesButton);
    EXPECT_EQ(view_.clipboard, platform::PathToUtf8(output / ""));  // with a separator at its end
    EXPECT_EQ(dialogs_.openedFolders.size(), 1);
}

}  // namespace
}  // namespace tessivane::window::testing
