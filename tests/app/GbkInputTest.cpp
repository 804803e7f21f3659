// Edit boxes hold text in its GBK form from the moment it is typed, committed, pasted, dropped or
// put in by an assistive tool, so that what a box shows is what its template file or setting
// holds after closing; in a template box a character GBK lacks becomes its numeric reference
// unless 非GBK字符转为实体 is 假. The page-size box keeps digits only by every path.
#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "WindowFixture.h"
#include "app/GbkQString.h"
#include "app/TemplateTabs.h"
#include "platform/CodePage.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

// Characters without a GBK form of their own among those that have one.
const QString kInputs[] = {
    u"A한B€C😀"_s,
    u"©®™•"_s,
    u"中文 text"_s,
};

// What saving and loading give back, from the platform's own conversion.
QString Saved(const QString& text, platform::NonGbk nonGbk = platform::NonGbk::BestFit) {
    // Converts the text to GBK with the given handling of characters GBK lacks and back again, so
    // the result is what a box should show for that input. The BestFit default is what the option
    // boxes get, since the reference setting belongs to the template boxes alone. For example, "©"
    // comes back as "&#169;" under Reference and as "?" under BestFit, as the paste test below
    // expects.
    return FromGbk(platform::Utf16ToGbk(Utf16(text), nonGbk));
}

// Both settings of the template option, so every template test runs under each. Reference comes
// first and matches the option's initial value.
constexpr platform::NonGbk kTemplateInputs[] = {platform::NonGbk::Reference, platform::NonGbk::BestFit};

// Label for SCOPED_TRACE, so a failure names the setting it ran under.
const char* Name(platform::NonGbk nonGbk) {
    return nonGbk == platform::NonGbk::Reference ? "references" : "best fit";
}

// The three ways text arrives by the keyboard or clipboard. kWays lists each of them, so the tests
// can loop over all three.
enum class Way { Typed, Committed, Pasted };
constexpr Way kWays[] = {Way::Typed, Way::Committed, Way::Pasted};

const char* Name(Way way) {
    return way == Way::Typed ? "typed" : way == Way::Committed ? "committed" : "pasted";
}

// Inserts the text at the box's current cursor and returns nothing; each test reads the result
// back from the box. The box may be a QLineEdit or a QPlainTextEdit.
void Enter(QWidget* box, const QString& text, Way way) {
    switch (way) {
        case Way::Typed: {
            // One key press per character, as a keyboard or a compose sequence delivers them.
            for (qsizetype i = 0; i < text.size(); ++i) {
                // A character outside the Basic Multilingual Plane, such as 😀, is a high and a low
                // surrogate in UTF-16. Both go in one key event so that no lone surrogate is ever
                // typed.
                const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
                // The event's text, not its key code, carries the character, so Key_unknown serves
                // for every character.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
                QCoreApplication::sendEvent(box, &key);
                // Skips the low surrogate already sent; the loop's own ++i adds the last step. For
                // "C😀", i goes 0, then 1, then ends at 3.
                i += length - 1;
            }
            break;
        }
        case Way::Committed: {
            // One commit event hands over the whole string at once, as an input method does when
            // it finishes a composition.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
            break;
        }
        case Way::Pasted:
            // Pasting goes through the system clipboard and overwrites whatever it held. Calling
            // "paste" by name reaches the slot that both box types have.
            QGuiApplication::clipboard()->setText(text);
            QMetaObject::invokeMethod(box, "paste");
            break;
    }
}

class GbkInputTest : public WindowFixture {
protected:
    // Every test in this fixture starts with the window open under the default settings file.
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
    }

    QPlainTextEdit* TemplateBox() { return window_->templates().box(0); }
    QLineEdit* FolderFilter() { return Find<QLineEdit>(u"编辑框目录过滤"); }

    // Opens the window again over a settings file that has the option on (the key absent) or off.
    void ReopenWith(platform::NonGbk templateInput) {
        // The old window is closed and destroyed before the file is written. A save made on
        // closing then cannot overwrite the new file, and the next OpenWindow reads the new one.
        window_->close();
        window_.reset();
        const std::filesystem::path file = settings::SettingsFilePath(SettingsFolder());
        // For Reference, only the section header is written, so the key is absent and the option
        // is on. For BestFit, the key is written with 假. Both are converted to GBK, the encoding
        // the settings file is read in.
        WriteFile(file, templateInput == platform::NonGbk::Reference
                            ? FromUtf8Gbk("[基本配置]\r\n")
                            : FromUtf8Gbk("[基本配置]\r\n非GBK字符转为实体=假\r\n"));
        // Kept in step with the file, so InTemplate predicts the same conversion the reopened
        // window applies.
        templateInput_ = templateInput;
        OpenWindow();
    }
    static std::string FromUtf8Gbk(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

    // What a template box holds of the text as it comes in.
    QString InTemplate(const QString& text) const { return Saved(text, templateInput_); }

    // Matches a settings file without the key, which is what the fixture opens with before any
    // ReopenWith.
    platform::NonGbk templateInput_ = platform::NonGbk::Reference;  // the option's initial value
};

// The input goes between "<" and ">", so the test also checks that nothing around the insertion
// changes.
TEST_F(GbkInputTest, TemplateBoxShowsAtOnceWhatItsFileWillHold) {
    for (const platform::NonGbk templateInput : kTemplateInputs) {
        ReopenWith(templateInput);
        for (const Way way : kWays) {
            for (const QString& input : kInputs) {
                SCOPED_TRACE(Name(templateInput));
                SCOPED_TRACE(Name(way));
                SCOPED_TRACE(input.toStdString());
                QPlainTextEdit* box = TemplateBox();
                box->setPlainText(u"<>"_s);
                box->moveCursor(QTextCursor::Start);
                // Start, then one step right, leaves the cursor between "<" and ">".
                box->moveCursor(QTextCursor::Right);
                Enter(box, input, way);
                const QString shown = u'<' + InTemplate(input) + u'>';
                EXPECT_EQ(box->toPlainText(), shown);
                // The cursor must end just before ">", that is, after the converted text and not
                // after the raw input. Under Reference, "©" is one character typed but six shown
                // ("&#169;").
                EXPECT_EQ(box->textCursor().position(), shown.size() - 1);
            }
        }
    }
}

// With references a pasted character GBK lacks is kept, written as HTML writes it.
TEST_F(GbkInputTest, TemplateBoxTakesWhatGbkLacksAsItsReference) {
    // This starts under the initial Reference setting, so each character GBK lacks becomes a
    // decimal reference.
    TemplateBox()->clear();
    Enter(TemplateBox(), u"©2024 한 😀"_s, Way::Pasted);
    EXPECT_EQ(TemplateBox()->toPlainText(), u"&#169;2024 &#54620; &#128512;");
    ReopenWith(platform::NonGbk::BestFit);
    // The references saved on closing are plain ASCII, so under BestFit they load back unchanged
    // rather than being converted again.
    EXPECT_EQ(TemplateBox()->toPlainText(), u"&#169;2024 &#54620; &#128512;");  // as saved
    TemplateBox()->clear();
    Enter(TemplateBox(), u"©"_s, Way::Pasted);
    // Under BestFit, the same character is replaced, not referenced.
    EXPECT_EQ(TemplateBox()->toPlainText(), u"?");
}

// The folder filter is an option box, so Saved is called with its BestFit default whatever the
// template setting is.
TEST_F(GbkInputTest, OptionBoxShowsAtOnceWhatItsSettingWillHold) {
    for (const Way way : kWays) {
        for (const QString& input : kInputs) {
            SCOPED_TRACE(Name(way));
            SCOPED_TRACE(input.toStdString());
            QLineEdit* box = FolderFilter();
            box->setText(u"<>"_s);
            box->setCursorPosition(1);
            Enter(box, input, way);
            const QString shown = u'<' + Saved(input) + u'>';
            EXPECT_EQ(box->text(), shown);
            EXPECT_EQ(box->cursorPosition(), shown.size() - 1);
        }
    }
}

TEST_F(GbkInputTest, CharactersWithoutAGbkFormNeverReachTheBoxes) {
    Enter(TemplateBox(), u"A한B€C😀"_s, Way::Pasted);
    Enter(FolderFilter(), u"A한B€C😀"_s, Way::Committed);
    for (const QString& text : {TemplateBox()->toPlainText(), FolderFilter()->text()}) {
        EXPECT_FALSE(text.contains(u"한"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"😀"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"B€C"_s)) << text.toStdString();
        // What a box shows must survive one more save and load unchanged, so saving never alters
        // the shown text.
        EXPECT_EQ(Saved(text), text);
    }
}

TEST_F(GbkInputTest, WhatTheBoxesShowComesBackAfterClosing) {
    // The third template tab is made current before its box is filled. Box 2 is stored as template
    // file 3, as the final check reads it.
    window_->templates().box(2)->setFocus();
    window_->templates().setCurrentIndex(2);
    Enter(window_->templates().box(2), u"<p>©2024 한국 • 中文</p>"_s, Way::Pasted);
    // Selecting everything first makes the typed filter replace the box's previous value.
    FolderFilter()->selectAll();
    Enter(FolderFilter(), u"*™.txt"_s, Way::Typed);
    const QString shownTemplate = window_->templates().box(2)->toPlainText();
    const QString shownFilter = FolderFilter()->text();

    ReopenWindow();
    EXPECT_EQ(window_->templates().box(2)->toPlainText(), shownTemplate);
    EXPECT_EQ(FolderFilter()->text(), shownFilter);
    // The file is compared as GBK bytes, so the shown text must equal exactly what was written.
    EXPECT_EQ(ReadFile(settings::TemplateFilePath(SettingsFolder(), 3)), ToGbk(shownTemplate));
}

TEST_F(GbkInputTest, OneUndoTakesBackAPasteAndTypedCharactersKeepTheirUndo) {
    QPlainTextEdit* box = TemplateBox();
    box->setPlainText(u"x"_s);
    box->moveCursor(QTextCursor::End);
    Enter(box, u"한 and 😀"_s, Way::Pasted);
    // The paste and its conversion form one undo step; a single undo returns the box to "x".
    box->undo();
    EXPECT_EQ(box->toPlainText(), u"x");

    QLineEdit* filter = FolderFilter();
    filter->setText(u"a"_s);
    filter->end(false);
    Enter(filter, u"b©"_s, Way::Typed);
    // The typed "©" is converted as it arrives, and one undo takes back both typed characters
    // together.
    EXPECT_EQ(filter->text(), u'a' + Saved(u"b©"_s));
    filter->undo();
    EXPECT_EQ(filter->text(), u"a");
}

TEST_F(GbkInputTest, ALargePasteArrivesWholeWithItsLineBreaks) {
    QString line = u"第一行 © text 😀 €\n"_s;
    // 20000 lines, each ending in a line break.
    const QString large = line.repeated(20000);
    QPlainTextEdit* box = TemplateBox();
    box->clear();
    Enter(box, large, Way::Pasted);
    EXPECT_EQ(box->toPlainText(), InTemplate(large));
    // 20000 line breaks give 20001 blocks; the last one is empty.
    EXPECT_EQ(box->blockCount(), 20001);
}

TEST_F(GbkInputTest, NoBreakSpacesAndSeparatorsBecomeWhatTheTemplateSavesThemAs) {
    QPlainTextEdit* box = TemplateBox();
    box->clear();
    // U+00A0 is a no-break space and U+2029 is a paragraph separator.
    Enter(box, u"a\u00a0b\u2029c"_s, Way::Pasted);
    EXPECT_EQ(box->toPlainText(), u"a b\nc");
    // The box shows a plain space and "\n", while TemplateText gives the template's bytes, with
    // the line break as CRLF.
    EXPECT_EQ(window_->templates().TemplateText(0), "a b\r\nc");
}

// The ways that reach a box without a key, an input method or the clipboard.
enum class Path { Dropped, AssistiveInsert, AssistiveReplace, AssistiveValue };
// Every path is tried on both box types by the tests below.
constexpr Path kPaths[] = {Path::Dropped, Path::AssistiveInsert, Path::AssistiveReplace,
                           Path::AssistiveValue};

const char* Name(Path path) {
    switch (path) {
        case Path::Dropped:
            return "dropped";
        case Path::AssistiveInsert:
            return "inserted by an assistive tool";
        case Path::AssistiveReplace:
            return "replaced by an assistive tool";
        case Path::AssistiveValue:
            return "set by an assistive tool";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Puts text into the empty box.
void EnterBy(QWidget* box, QWidget* dropTarget, const QString& text, Path path) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    // ASSERT_NE in a void helper returns from the helper alone. The calling test goes on and fails
    // on its own check of the box.
    ASSERT_NE(accessible, nullptr);
    switch (path) {
        case Path::Dropped: {
            QMimeData data;
            data.setText(text);
            // The drag-enter event comes before the drop, at the same point. The mime data lives
            // on the stack, which holds because sendEvent delivers both events before returning.
            const QPointF at(4, 4);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(dropTarget, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(dropTarget, &drop);
            break;
        }
        case Path::AssistiveInsert:
            ASSERT_NE(accessible->editableTextInterface(), nullptr);
            // Position 0, because the box is emptied before each call.
            accessible->editableTextInterface()->insertText(0, text);
            break;
        case Path::AssistiveReplace:
            ASSERT_NE(accessible->editableTextInterface(), nullptr);
            // Replacing the empty range at 0 inserts, through a different accessibility call than
            // insertText.
            accessible->editableTextInterface()->replaceText(0, 0, text);
            break;
        case Path::AssistiveValue:
            // Sets the whole value at once rather than editing a range.
            accessible->setText(QAccessible::Value, text);
            break;
    }
}

TEST_F(GbkInputTest, WhateverPathTextComesByTheBoxShowsWhatItsFileWillHold) {
    const QString input = u"版权©2024•完"_s;
    for (const platform::NonGbk templateInput : kTemplateInputs) {
        ReopenWith(templateInput);
        for (const Path path : kPaths) {
            SCOPED_TRACE(Name(templateInput));
            SCOPED_TRACE(Name(path));
            QPlainTextEdit* box = TemplateBox();
            box->clear();
            // A QPlainTextEdit takes drag and drop events on its viewport, while a QLineEdit takes
            // them itself, as the filter call below passes.
            EnterBy(box, box->viewport(), input, path);
            EXPECT_EQ(box->toPlainText(), InTemplate(input));
            // The template's stored bytes must equal the platform's conversion with the same
            // handling, not merely look alike once shown.
            EXPECT_EQ(window_->templates().TemplateText(0),
                      platform::Utf16ToGbk(Utf16(input), templateInput));

            QLineEdit* filter = FolderFilter();
            filter->clear();
            EnterBy(filter, filter, input, path);
            EXPECT_EQ(filter->text(), Saved(input));  // the option is the template boxes' alone
        }
    }
}

// The box's undo would take back the conversion alone and show what has no GBK form.
TEST_F(GbkInputTest, UndoNeverBringsBackWhatAnAssistiveToolInserted) {
    QPlainTextEdit* box = TemplateBox();
    box->setPlainText(u"ab"_s);
    // The character is inserted at position 1, between "a" and "b".
    QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(1, u"©"_s);
    EXPECT_EQ(box->toPlainText(), u'a' + InTemplate(u"©"_s) + u'b');
    box->undo();
    // Neither undo nor redo may bring the raw "©" back; the box keeps the converted text through
    // both.
    EXPECT_EQ(box->toPlainText(), u'a' + InTemplate(u"©"_s) + u'b');
    box->redo();
    EXPECT_EQ(box->toPlainText(), u'a' + InTemplate(u"©"_s) + u'b');
}

// input is what enters the box; kept is what the page-size box must hold afterwards.
struct DigitsCase {
    QStringView input;
    QStringView kept;
};

// "abc２０30" keeps only "30": letters and full-width digits go. "每页 -5 篇" keeps "-5", so the minus
// sign stays.
const DigitsCase kPageSizes[] = {
    {u"abc２０30", u"30"},
    {u"每页 -5 篇", u"-5"},
    {u"120", u"120"},
};

TEST_F(GbkInputTest, ThePageSizeBoxKeepsOnlyDigitsWhateverPathTextComesBy) {
    auto* pageSize = Find<QLineEdit>(u"编辑框分页");
    // Enabled by hand, so that input reaches the box whatever state the enabling rules left it in.
    pageSize->setEnabled(true);
    for (const DigitsCase& c : kPageSizes) {
        SCOPED_TRACE(c.input.toString().toStdString());
        pageSize->clear();
        Enter(pageSize, c.input.toString(), Way::Pasted);
        EXPECT_EQ(pageSize->text(), c.kept.toString());
        for (const Path path : kPaths) {
            SCOPED_TRACE(Name(path));
            pageSize->clear();
            EnterBy(pageSize, pageSize, c.input.toString(), path);
            EXPECT_EQ(pageSize->text(), c.kept.toString());
        }
    }
}

}  // namespace
}  // namespace tessivane::app::testing
