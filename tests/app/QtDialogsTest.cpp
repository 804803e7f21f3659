// The program's own dialogs: message boxes in Chinese that keep each line whole, Qt's dialogs in
// Chinese, and an open-file dialog that takes its whole selection or every typed name.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "UrlCatcher.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "app/FolderMemory.h"
#include "app/GbkQString.h"
#include "app/MessageDialog.h"
#include "app/OpenFilesDialog.h"
#include "app/QtDialogs.h"
#include "platform/CodePage.h"
#include "window/ImportTexts.h"

namespace tessivane::app::testing {
namespace {

namespace fs = std::filesystem;

// The captions of the dialog's button box, sorted so that the comparison does not depend on the
// order in which the platform lays out the buttons.
QStringList ButtonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

// Only an exact match counts, so a mnemonic such as "&Open" must be written with its ampersand;
// nullptr when no button has the text.
QPushButton* ButtonWithText(QWidget* dialog, QStringView text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// \r\n pairs and a long folder path: the text the report tests use to check that each line stays
// whole and that the \r characters are not shown.
const QString kReport =
    u"耗时 12 毫秒 处理完毕，已保存在这个目录：/home/用户/文章/二〇二四年/第三季度/"
    u"模板生成目录/\r\n\r\n点击【是】将打开这个目录，点击【否】将复制目录地址，"
    u"点击【取消】什么事也不发生"_s;

// One way of answering the report and the answer the box must return for it.
struct AnswerCase {
    QStringView button;  // empty: the box is closed with Escape
    engine::ReportAnswer answer;
};

// Both the Cancel button and Escape must give Cancel.
const AnswerCase kAnswers[] = {
    {u"是", engine::ReportAnswer::Yes},
    {u"否", engine::ReportAnswer::No},
    {u"取消", engine::ReportAnswer::Cancel},
    {{}, engine::ReportAnswer::Cancel},
};

TEST(MessageBoxTest, TheReportAsksWithTheButtonsItsTextNames) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.button.toString().toStdString());
        QStringList texts;
        QString caption;
        bool yesIsDefault = false;
        // The callback runs once the box is shown, while AskYesNoCancel is still waiting on it, so
        // the checks and the answer happen inside that call; the watch must outlive the call.
        const auto watch = WhenShown<MessageDialog>([&](MessageDialog* box) {
            texts = ButtonTexts(box);
            caption = box->windowTitle();
            QPushButton* yes = ButtonWithText(box, u"是");
            yesIsDefault = yes != nullptr && yes->isDefault();
            QPushButton* button = c.button.isEmpty() ? nullptr : ButtonWithText(box, c.button);
            if (button != nullptr) {
                button->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        QtDialogs dialogs;
        // The report goes in as std::string; QString::toStdString gives UTF-8.
        EXPECT_EQ(dialogs.AskYesNoCancel(kReport.toStdString()), c.answer);
        // The expected list is in sorted order, as ButtonTexts returns it: by UTF-16 code unit, 取
        // comes before 否 and 否 before 是.
        EXPECT_EQ(texts, (QStringList{u"取消"_s, u"否"_s, u"是"_s}));
        EXPECT_EQ(caption, u"信息：");
        // Yes is the default button, so Enter answers Yes.
        EXPECT_TRUE(yesIsDefault);
    }
}

TEST(MessageBoxTest, AMessageHasOneOkButtonAndRoomForItsCaption) {
    QStringList texts;
    int width = 0;
    const auto watch = WhenShown<MessageDialog>([&](MessageDialog* box) {
        texts = ButtonTexts(box);
        width = box->width();
        // Return presses the single OK button and closes the box.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtDialogs dialogs;
    dialogs.ShowMessage("保存完毕！");
    EXPECT_EQ(texts, QStringList{u"确定"_s});
    // The caption and the frame's buttons beside it take more than the text and its button.
    EXPECT_GE(width, 200);
}

TEST(MessageBoxTest, EveryLineOfTheReportStaysWhole) {
    // The box is only shown, not run, so its label can be measured without answering it.
    MessageDialog box(kReport, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    box.show();
    const QLabel& label = box.label();
    // With wrapping off, each line must fit the label's contents width by itself, or it would be
    // cut.
    EXPECT_FALSE(label.wordWrap());
    const QFontMetrics metrics(label.font());
    for (const QString& line : box.shownText().split(u'\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), label.contentsRect().width()) << line.toStdString();
    }
    // The \r characters are dropped and the line breaks stay: "A\r\n\r\nB" shows as "A\n\nB",
    // which has two '\n', just as the report does.
    EXPECT_EQ(box.shownText().count(u'\n'), 2);
    EXPECT_FALSE(box.shownText().contains(u'\r'));
}

// The rows of the image with ink on them, as runs from top to bottom.
std::vector<std::pair<int, int>> InkedRows(const QImage& image) {
    // The top-left pixel is taken as the background; any other colour in a row counts as ink.
    const QRgb paper = image.pixel(0, 0);
    std::vector<std::pair<int, int>> runs;
    // Each row is scanned until its first inked pixel. An inked row right after the last run
    // extends it, any other inked row starts a new run: inked rows 3, 4, 5 and 9 give {(3, 5), (9,
    // 9)}.
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) {
            inked = image.pixel(x, y) != paper;
        }
        if (inked && !runs.empty() && runs.back().second == y - 1) {
            runs.back().second = y;
        } else if (inked) {
            runs.emplace_back(y, y);
        }
    }
    return runs;
}

TEST(MessageBoxTest, TheLinesOfTheHelpAndOfTheReportStandApart) {
    // The help text comes as UTF-8 and is converted; both texts go through the same checks.
    for (const QString& text : {FromUtf8(window::HelpText()), kReport}) {
        MessageDialog box(text, QDialogButtonBox::Ok);
        box.show();
        const std::vector<std::pair<int, int>> runs =
            InkedRows(const_cast<QLabel&>(box.label()).grab().toImage());
        const QStringList lines = box.shownText().split(u'\n');
        // Empty lines leave no ink, so only the lines that hold text are counted against the runs.
        const auto written =
            std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) { return !line.isEmpty(); });
        // Lines that touched would run into one.
        ASSERT_EQ(static_cast<qsizetype>(runs.size()), written) << box.shownText().left(20).toStdString();
        for (std::size_t i = 1; i < runs.size(); ++i) {
            // A gap of 3 means at least two ink-free rows: a run ending at row 20 must be followed
            // by one starting at row 23 or later.
            EXPECT_GE(runs[i].first - runs[i - 1].second, 3) << i;
        }
    }
}

TEST(QtTranslationsTest, QtsOwnDialogsSpeakChinese) {
    // Qt's own dialog, not the native one, is used so that its labels and buttons can be found by
    // object name.
    ASSERT_TRUE(InstallChineseQtTexts());
    QFileDialog dialog(nullptr, u"请选择文件："_s, QString(), u"txt文件 (*.txt)"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const auto* lookIn = dialog.findChild<QLabel*>(u"lookInLabel"_s);
    const auto* fileName = dialog.findChild<QLabel*>(u"fileNameLabel"_s);
    ASSERT_NE(lookIn, nullptr);
    ASSERT_NE(fileName, nullptr);
    // The "look in" label only has to differ from the English text; the file-name label must
    // contain the Chinese word.
    EXPECT_NE(lookIn->text(), u"Look in:");
    EXPECT_TRUE(fileName->text().contains(u"文件名"_s)) << fileName->text().toStdString();
    EXPECT_EQ(ButtonWithText(&dialog, u"&Open"), nullptr);
    EXPECT_EQ(ButtonWithText(&dialog, u"Cancel"), nullptr);
    EXPECT_NE(ButtonWithText(&dialog, u"取消"), nullptr);
}

class OpenFilesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three files and a folder; under the htm filter only third.html and sub are listed, the
        // two rows Open waits for by default.
        for (const char* name : {"第一篇_测试.txt", "third.html", "a.txt"}) {
            tessivane::testing::WriteBytes(Path(name), "text");
        }
        fs::create_directories(Path("sub"));
    }

    // u8path reads the names as UTF-8, so the Chinese file names reach the disk as written.
    fs::path Path(const char* name) const { return folder_.path() / fs::u8path(name); }
    QString Full(const char* name) const { return FromPath(Path(name)); }

    // Shown and listed, as the user sees it: the htm filter leaves third.html and sub.
    void Open(const QString& filter = {}, int listed = 2) {
        dialog_ = std::make_unique<OpenFilesDialog>(
            u"请选择文件："_s, u"htm;html文件 (*.htm *.html);;txt文件 (*.txt);;全部文件 (*)"_s);
        // The listing loads asynchronously; the wait of up to 20 seconds lets the model reach the
        // expected row count before anything is clicked or selected, since a partial list would
        // give wrong selections.
        dialog_->setDirectory(FromPath(folder_.path()));
        if (!filter.isEmpty()) {
            dialog_->selectNameFilter(filter);
        }
        dialog_->show();
        const auto* model = dialog_->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return model->rowCount(model->index(dialog_->directory().path())) == listed; }, 20000));
    }

    void TypeNames(const QString& names) {
        // The name box's text is set directly, as typing would leave it.
        dialog_->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(names);
    }
    QPushButton* OpenButton() {
        return dialog_->findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Open);
    }
    QLineEdit* NameBox() { return dialog_->findChild<QLineEdit*>(u"fileNameEdit"_s); }

    // The list the dialog shows, in whichever of its two views.
    QAbstractItemView* ShownList() {
        // The dialog keeps a list view and a detail view; only the one for the current view mode
        // is visible.
        for (auto* view : dialog_->findChildren<QAbstractItemView*>()) {
            if (view->isVisible() &&
                (view->objectName() == u"listView" || view->objectName() == u"treeView")) {
                return view;
            }
        }
        return nullptr;
    }
    void SelectAll() {
        QAbstractItemView* list = ShownList();
        // Ctrl+A selects everything only if the list has focus, so focus is given first.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    }
    void ClickListed(const char* name) {
        QAbstractItemView* list = ShownList();
        const auto* model = dialog_->findChild<QFileSystemModel*>();
        // With thousands of files the item may lie outside the viewport; scrolling to it first
        // gives a visual rect that can be clicked.
        list->scrollTo(model->index(Full(name)));
        const QRect place = list->visualRect(model->index(Full(name)));
        list->setFocus(Qt::MouseFocusReason);  // as a click of the user's gives it
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    tessivane::testing::TempFolder folder_;
    std::unique_ptr<OpenFilesDialog> dialog_;
};

// Text typed into the name box and the files that must come back, in that order.
struct TypedCase {
    QStringView typed;
    std::vector<const char*> chosen;
};

// Quoted names separated by spaces, a single bare name and a single quoted name. The txt names are
// chosen even though the htm filter hides them from the list.
const TypedCase kTypedCases[] = {
    {u"\"第一篇_测试.txt\" \"third.html\"", {"第一篇_测试.txt", "third.html"}},
    {u"\"third.html\" \"第一篇_测试.txt\" \"a.txt\"", {"third.html", "第一篇_测试.txt", "a.txt"}},
    {u"a.txt", {"a.txt"}},
    {u"\"a.txt\"", {"a.txt"}},
};

TEST_F(OpenFilesDialogTest, EveryTypedNameOfAnExistingFileIsChosenInTheTypedOrder) {
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        // A fresh dialog for each case, since the last one was accepted.
        Open();
        TypeNames(c.typed.toString());
        EXPECT_TRUE(OpenButton()->isEnabled());
        OpenButton()->click();
        QStringList expected;
        for (const char* name : c.chosen) {
            expected << Full(name);
        }
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
        EXPECT_EQ(dialog_->chosenFiles(), expected);
    }
}

// A missing name brings up a warning naming it, and the dialog neither closes nor accepts, so its
// result stays Rejected.
TEST_F(OpenFilesDialogTest, ANameOfNothingIsReportedAndTheDialogStaysOpen) {
    Open();
    QString warning;
    const auto watch = WhenShown<QMessageBox>([&](QMessageBox* box) {
        warning = box->text();
        box->close();
    });
    TypeNames(u"\"third.html\" \"missing.txt\""_s);
    OpenButton()->click();
    EXPECT_TRUE(warning.contains(u"missing.txt"_s)) << warning.toStdString();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

// The dialog opens large enough for the detail list's four columns, and inside the screen.
TEST_F(OpenFilesDialogTest, ItOpensWithRoomForEveryColumnOfTheList) {
    Open();
    auto* details = dialog_->findChild<QTreeView*>(u"treeView"_s);
    ASSERT_NE(details, nullptr);
    dialog_->setViewMode(QFileDialog::Detail);
    // Lower bounds on the dialog's size; it must also lie inside the screen's free area together
    // with its frame.
    EXPECT_GT(dialog_->width(), 600);
    EXPECT_GT(dialog_->height(), 412);
    EXPECT_TRUE(dialog_->screen()->availableGeometry().contains(dialog_->frameGeometry()));
    const QHeaderView* header = details->header();
    ASSERT_EQ(header->count(), 4);
    // Nothing the size, type and date columns show is cut short, and the four fit side by side.
    const auto fits = [&] {
        int columns = header->sectionSize(0);
        for (int i = 1; i < header->count(); ++i) {
            // Only the name column may be narrower than its content; the cast calls
            // sizeHintForColumn through QAbstractItemView, where it is public, while QTreeView
            // declares it protected.
            if (header->sectionSize(i) < static_cast<QAbstractItemView*>(details)->sizeHintForColumn(i)) {
                return false;
            }
            columns += header->sectionSize(i);
        }
        return columns <= details->viewport()->width();
    };
    // Columns are laid out as the listing loads, so the check is retried for up to 2 seconds.
    EXPECT_TRUE(QTest::qWaitFor(fits, 2000));
    // Other files under another filter.
    dialog_->selectNameFilter(u"全部文件 (*)"_s);
    EXPECT_TRUE(QTest::qWaitFor(fits, 2000));
}

TEST_F(OpenFilesDialogTest, ATypedFolderIsOpenedRatherThanChosen) {
    Open();
    // A typed folder name opens that folder; the dialog stays shown and chooses nothing.
    TypeNames(u"sub"_s);
    OpenButton()->click();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(fs::path(ToPath(dialog_->directory().absolutePath())), Path("sub"));
}

// Thousands of articles picked at once: far more names than the name box holds.
class OpenFilesSelectionTest : public OpenFilesDialogTest {
protected:
    // More names than the name box can hold, so the chosen files must come from the selection
    // rather than from the box's text.
    static constexpr int kArticles = 2000;

    void SetUp() override {
        OpenFilesDialogTest::SetUp();
        for (int i = 1; i <= kArticles; ++i) {
            // Four zero-padded digits, so that sorting follows the number: article 7 becomes
            // "第0007篇_某某站点的文章标题.txt".
            const QString name = u"第%1篇_某某站点的文章标题.txt"_s.arg(i, 4, 10, QChar(u'0'));
            articles_ << FromPath(folder_.path() / ToPath(name));
            tessivane::testing::WriteBytes(articles_.back().toStdString(), "text");
        }
        articles_.sort();
        // The txt filter shows the articles, 第一篇_测试.txt, a.txt and the folder sub.
        Open(u"txt文件 (*.txt)"_s, kArticles + 3);
    }

    QStringList articles_;
};

TEST_F(OpenFilesSelectionTest, EverySelectedFileIsChosenWhereTheNameBoxStopsShort) {
    QString warning;
    const auto watch = WhenShown<QMessageBox>([&](QMessageBox* box) {
        warning = box->text();
        box->close();
    });
    SelectAll();
    // The box is filled up to its maxLength, which shows that its text is cut short.
    ASSERT_EQ(NameBox()->text().size(), NameBox()->maxLength());  // the box holds a part only
    ASSERT_TRUE(OpenButton()->isEnabled());
    OpenButton()->click();
    // No warning box may appear for names that the cut-short text mangled.
    EXPECT_EQ(warning, u"");
    ASSERT_EQ(dialog_->result(), QDialog::Accepted);
    const QStringList chosen = dialog_->chosenFiles();
    ASSERT_EQ(chosen.size(), kArticles + 2);  // the folder sub, selected with them, is passed over
    EXPECT_FALSE(chosen.contains(Full("sub")));
    for (const QString& article : articles_) {
        EXPECT_TRUE(chosen.contains(article)) << article.toStdString();
    }
}

TEST_F(OpenFilesSelectionTest, NamesTypedAfterSelectingCountInTheTypedOrder) {
    SelectAll();
    // Names typed after selecting replace the selection.
    TypeNames(u"\"a.txt\" \"第一篇_测试.txt\""_s);
    OpenButton()->click();
    ASSERT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->chosenFiles(), (QStringList{Full("a.txt"), Full("第一篇_测试.txt")}));
}

TEST_F(OpenFilesSelectionTest, AFileClickedAfterTypingIsWhatIsChosen) {
    // A click after typing replaces the typed names with the clicked file.
    TypeNames(u"\"a.txt\" \"第一篇_测试.txt\""_s);
    ClickListed("第一篇_测试.txt");
    OpenButton()->click();
    ASSERT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->chosenFiles(), QStringList{Full("第一篇_测试.txt")});
}

// The open-file dialog opens where files were last picked, and a restart, which keeps nothing but
// the memory file, does not change that.
class RememberedFolderTest : public ::testing::Test {
protected:
    // Two folders, each holding a.txt, to pick from and to look in.
    void SetUp() override {
        for (const char* folder : {"picked", "other"}) {
            fs::create_directories(root_.path() / folder);
            tessivane::testing::WriteBytes(root_.path() / folder / "a.txt", "text");
        }
    }

    void RememberAlready(const QString& folder) {
        fs::create_directories(memory_.parent_path());
        // QFile::encodeName writes the path in the local 8-bit encoding, as a program writing the
        // memory file itself would.
        tessivane::testing::WriteBytes(memory_, QFile::encodeName(folder).toStdString());
    }

    QString Folder(const char* name) const { return FromPath(root_.path() / name); }

    // Opens the dialog of a program started afresh; the action answers it once it shows.
    std::vector<fs::path> OpenFiles(std::function<void(OpenFilesDialog*)> action) {
        // shownIn_ is taken before the action runs, so it records where the dialog opened, not
        // where the action moved it.
        const auto watch = WhenShown<OpenFilesDialog>([&](OpenFilesDialog* dialog) {
            shownIn_ = dialog->directory().absolutePath();
            action(dialog);
        });
        // A new QtDialogs on the test's memory file for each call, so only that file carries
        // anything from one opening to the next.
        QtDialogs dialogs(memory_);
        // type_ gives the filter the dialog opens on and, as the type test shows, receives the
        // filter that files were picked under.
        return dialogs.OpenFiles("请选择文件：", window::kFileTypes, type_);
    }

    // Moves to the folder, types a.txt and accepts, as a user picking that file would.
    static void Pick(OpenFilesDialog* dialog, const QString& folder) {
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"a.txt"_s);
        dialog->accept();
    }

    tessivane::testing::TempFolder root_;
    // The memory file lies under the temporary root, so the user's own memory file is never
    // touched.
    fs::path memory_ = root_.path() / "state" / "tessivane" / "open-file-folder";
    QString shownIn_;
    // Index into window::kFileTypes; 1 is the txt entry.
    std::size_t type_ = 1;  // txt文件
};

TEST_F(RememberedFolderTest, TheDialogOpensWhereFilesWereLastPicked) {
    const std::vector<fs::path> picked =
        OpenFiles([&](OpenFilesDialog* dialog) { Pick(dialog, Folder("picked")); });
    ASSERT_EQ(picked, std::vector<fs::path>{root_.path() / "picked" / "a.txt"});
    // After a pick the memory file holds the folder of the picked files.
    EXPECT_EQ(ToPath(QString::fromUtf8(tessivane::testing::ReadBytes(memory_))), root_.path() / "picked");

    // Cancelled after looking elsewhere: the memory stays.
    OpenFiles([&](OpenFilesDialog* dialog) {
        dialog->setDirectory(Folder("other"));
        dialog->reject();
    });
    // Looking elsewhere and cancelling leaves the memory as it was, so the next dialog opens in
    // the picked folder again.
    EXPECT_EQ(ToPath(shownIn_), root_.path() / "picked");
    OpenFiles([](OpenFilesDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(ToPath(shownIn_), root_.path() / "picked");
}

// The memory file is all that outlives the program; Qt's own memory of this process is not it.
TEST_F(RememberedFolderTest, TheFolderInTheMemoryFileIsWhereTheDialogOpens) {
    tessivane::testing::TempFolder elsewhere;
    // The memory file is written before QtDialogs is made, as a program started afresh would find
    // it.
    RememberAlready(FromPath(elsewhere.path()));
    OpenFiles([](OpenFilesDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(ToPath(shownIn_), elsewhere.path());

    // A folder that is gone: the system chooses, and picking remembers anew.
    const QString gone = FromPath(elsewhere.path() / "gone");
    RememberAlready(gone);
    OpenFiles([&](OpenFilesDialog* dialog) {
        // A remembered folder that no longer exists is not where the dialog opens.
        EXPECT_NE(dialog->directory().absolutePath(), gone);
        Pick(dialog, Folder("other"));
    });
    EXPECT_EQ(ToPath(QString::fromUtf8(tessivane::testing::ReadBytes(memory_))), root_.path() / "other");
}

// The window model says on which type the dialog opens; the type files are picked under comes back.
TEST_F(RememberedFolderTest, TheDialogOpensOnTheTypeGivenAndTellsTheTypeFilesWerePickedUnder) {
    // The filter is split on ";;", so its indexes match those of type_.
    const QStringList filters = QtFilter(window::kFileTypes).split(u";;"_s);
    QString shownType;
    OpenFiles([&](OpenFilesDialog* dialog) {
        shownType = dialog->selectedNameFilter();
        dialog->selectNameFilter(filters[2]);
        dialog->reject();
    });
    EXPECT_EQ(shownType, filters[1]);
    // Cancelling leaves type_ as it was, though another filter was selected.
    EXPECT_EQ(type_, 1);  // cancelled: as it was
    OpenFiles([&](OpenFilesDialog* dialog) {
        dialog->selectNameFilter(filters[2]);
        Pick(dialog, Folder("picked"));
    });
    EXPECT_EQ(type_, 2);
}

TEST(FolderBrowserTest, TheBrowserOpensAtTheFolderGiven) {
    tessivane::testing::TempFolder start;
    QString shownIn;
    const auto watch = WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        shownIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    QtDialogs dialogs;
    // A cancelled browser gives an empty path.
    EXPECT_EQ(dialogs.ChooseFolder("请选择文件夹：", start.path()), fs::path());
    EXPECT_EQ(ToPath(shownIn), start.path());
}

TEST(DesktopLauncherTest, AnAddressAndTheOutputFolderGoToTheDesktopsHandlers) {
    // Each catcher collects, in its urls, the addresses with its scheme that are handed to the
    // desktop, so nothing is opened for real.
    const UrlCatcher web(u"https"_s);
    const UrlCatcher files(u"file"_s);
    QtDialogs dialogs;
    dialogs.OpenAddress("https://www.example.com/software/");
    const fs::path folder = platform::Utf8ToPath("/tmp/文章/模板生成目录");
    dialogs.OpenFolder(folder);
    EXPECT_EQ(web.urls, std::vector<QUrl>{QUrl(u"https://www.example.com/software/"_s)});
    // The folder goes out as a file URL built from its path.
    EXPECT_EQ(files.urls, std::vector<QUrl>{QUrl::fromLocalFile(FromPath(folder))});
}

// "*.*" would miss names without a dot here: the "all files" entry takes every name.
TEST(QtFilterTest, TheFileTypesBecomeQtsFilterWithEveryNameForAllFiles) {
    EXPECT_EQ(QtFilter(window::kFileTypes), u"htm;html文件 (*.htm *.html);;txt文件 (*.txt);;全部文件 (*)"_s);
}

TEST(FolderMemoryTest, TheMemoryLivesInTheUsersStateFolder) {
    // The variable is saved here and restored at the end, so the other tests see it unchanged.
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/home/用户/.state");
    EXPECT_EQ(FolderMemory::DefaultFile(), ToPath(u"/home/用户/.state/tessivane/open-file-folder"_s));
    // The XDG base directory rules ignore a relative XDG_STATE_HOME, so the default ~/.local/state
    // is used instead.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(FolderMemory::DefaultFile(),
              ToPath(QDir::homePath()) / ".local/state/tessivane/open-file-folder");
    qputenv("XDG_STATE_HOME", saved);
}

}  // namespace
}  // namespace tessivane::app::testing
