// Edit boxes hold text in its GBK form from the moment it is typed, committed or pasted, so that
// what a box shows is what its template file or setting holds after closing.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "WindowFixture.h"
#include "app/GbkQString.h"
#include "app/TemplateTabs.h"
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
QString Saved(const QString& text) {
    return FromGbk(ToGbk(text));
}

enum class Way { Typed, Committed, Pasted };
constexpr Way kWays[] = {Way::Typed, Way::Committed, Way::Pasted};

const char* Name(Way way) {
    return way == Way::Typed ? "typed" : way == Way::Committed ? "committed" : "pasted";
}

void Enter(QWidget* box, const QString& text, Way way) {
    switch (way) {
        case Way::Typed: {
            // One key press per character, as a keyboard or a compose sequence delivers them.
            for (qsizetype i = 0; i < text.size(); ++i) {
                const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
                QCoreApplication::sendEvent(box, &key);
                i += length - 1;
            }
            break;
        }
        case Way::Committed: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
            break;
        }
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QMetaObject::invokeMethod(box, "paste");
            break;
    }
}

class GbkInputTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
    }

    QPlainTextEdit* TemplateBox() { return window_->templates().box(0); }
    QLineEdit* FolderFilter() { return Find<QLineEdit>(u"编辑框目录过滤"); }
};

TEST_F(GbkInputTest, TemplateBoxShowsAtOnceWhatItsFileWillHold) {
    for (const Way way : kWays) {
        for (const QString& input : kInputs) {
            SCOPED_TRACE(Name(way));
            SCOPED_TRACE(input.toStdString());
            QPlainTextEdit* box = TemplateBox();
            box->setPlainText(u"<>"_s);
            box->moveCursor(QTextCursor::Start);
            box->moveCursor(QTextCursor::Right);
            Enter(box, input, way);
            const QString shown = u'<' + Saved(input) + u'>';
            EXPECT_EQ(box->toPlainText(), shown);
            EXPECT_EQ(box->textCursor().position(), shown.size() - 1);
        }
    }
}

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
        EXPECT_EQ(Saved(text), text);
    }
}

TEST_F(GbkInputTest, WhatTheBoxesShowComesBackAfterClosing) {
    window_->templates().box(2)->setFocus();
    window_->templates().setCurrentIndex(2);
    Enter(window_->templates().box(2), u"<p>©2024 한국 • 中文</p>"_s, Way::Pasted);
    FolderFilter()->selectAll();
    Enter(FolderFilter(), u"*™.txt"_s, Way::Typed);
    const QString shownTemplate = window_->templates().box(2)->toPlainText();
    const QString shownFilter = FolderFilter()->text();

    ReopenWindow();
    EXPECT_EQ(window_->templates().box(2)->toPlainText(), shownTemplate);
    EXPECT_EQ(FolderFilter()->text(), shownFilter);
    EXPECT_EQ(ReadFile(settings::TemplateFilePath(SettingsFolder(), 3)), ToGbk(shownTemplate));
}

TEST_F(GbkInputTest, OneUndoTakesBackAPasteAndTypedCharactersKeepTheirUndo) {
    QPlainTextEdit* box = TemplateBox();
    box->setPlainText(u"x"_s);
    box->moveCursor(QTextCursor::End);
    Enter(box, u"한 and 😀"_s, Way::Pasted);
    box->undo();
    EXPECT_EQ(box->toPlainText(), u"x");

    QLineEdit* filter = FolderFilter();
    filter->setText(u"a"_s);
    filter->end(false);
    Enter(filter, u"b©"_s, Way::Typed);
    EXPECT_EQ(filter->text(), u'a' + Saved(u"b©"_s));
    filter->undo();
    EXPECT_EQ(filter->text(), u"a");
}

TEST_F(GbkInputTest, ALargePasteArrivesWholeWithItsLineBreaks) {
    QString line = u"第一行 © text 😀 €\n"_s;
    const QString large = line.repeated(20000);
    QPlainTextEdit* box = TemplateBox();
    box->clear();
    Enter(box, large, Way::Pasted);
    EXPECT_EQ(box->toPlainText(), Saved(large));
    EXPECT_EQ(box->blockCount(), 20001);
}

TEST_F(GbkInputTest, NoBreakSpacesAndSeparatorsBecomeWhatTheTemplateSavesThemAs) {
    QPlainTextEdit* box = TemplateBox();
    box->clear();
    Enter(box, u"a\u00a0b\u2029c"_s, Way::Pasted);
    EXPECT_EQ(box->toPlainText(), u"a b\nc");
    EXPECT_EQ(window_->templates().TemplateText(0), "a b\r\nc");
}

}  // namespace
}  // namespace tessivane::app::testing
