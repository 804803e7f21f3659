// What a drop does to the edit boxes: a list of files is refused, other text goes in as typed.
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include "WindowFixture.h"
#include "app/TemplateTabs.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

// One drag: its URLs, its plain text, and whether the box should accept it.
struct DropCase {
    const char* what;
    std::vector<const char*> urls;
    QStringView text;  // what comes as plain text with the drag
    bool goesIn;
};

// A file manager sends the file URLs as text too, so the text format alone cannot refuse them,
// while a web link with text of the same shape must go in.
const DropCase kDrops[] = {
    {"two article files from a file manager",
     {"file:///home/user/articles/001.txt", "file:///home/user/articles/002.txt"},
     u"file:///home/user/articles/001.txt\r\nfile:///home/user/articles/002.txt",
     false},
    {"one file without text", {"file:///home/user/articles/001.txt"}, {}, false},
    {"a web link from a browser", {"https://www.example.com/a.htm"}, u"https://www.example.com/a.htm", true},
    {"selected text", {}, u"<p>段落</p>", true},
};

// The mouse's drag, entering, moving and dropping in the middle of the widget.
bool Drop(QWidget* target, const DropCase& c) {
    QMimeData data;
    QList<QUrl> urls;
    for (const char* url : c.urls) {
        urls << QUrl(QString::fromUtf8(url));
    }
    // Each format is set only when the case has it, so the case with one file and no text offers
    // no text format at all.
    if (!urls.isEmpty()) {
        data.setUrls(urls);
    }
    if (!c.text.isEmpty()) {
        data.setText(c.text.toString());
    }
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // Acceptance is decided at the drag's entry. The move and drop are still sent so that an
    // accepted drag actually inserts its text, which the callers check.
    return enter.isAccepted();
}

class DropTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
    }
};

TEST_F(DropTest, FilesDroppedOnATemplateAreRefusedAndTextGoesIn) {
    // Drag events go to a QPlainTextEdit's viewport, not to the edit itself.
    QPlainTextEdit* box = window_->templates().box(0);
    for (const DropCase& c : kDrops) {
        SCOPED_TRACE(c.what);
        // The box is reset before each case, so a refused drop can be checked against the exact
        // text.
        box->setPlainText(u"<title>#本篇标题#</title>"_s);
        const bool accepted = Drop(box->viewport(), c);
        EXPECT_EQ(accepted, c.goesIn);
        if (c.goesIn) {
            EXPECT_TRUE(box->toPlainText().contains(c.text.toString())) << box->toPlainText().toStdString();
        } else {
            EXPECT_EQ(box->toPlainText(), u"<title>#本篇标题#</title>");
        }
    }
    // Closing saves the templates. No file URL may reach the first template's file, even from a
    // drop that was accepted as text.
    window_->close();
    EXPECT_EQ(ReadFile(settings::TemplateFilePath(SettingsFolder(), 1)).find("file:"), std::string::npos);
}

TEST_F(DropTest, FilesDroppedOnAnOptionBoxAreRefusedAndTextGoesIn) {
    for (const QStringView name : {u"编辑框左边内容", u"编辑框匹配式", u"编辑框目录过滤"}) {
        auto* box = Find<QLineEdit>(name);
        // The enabling rules may leave a box disabled after Open, and a disabled box takes no
        // drops.
        box->setEnabled(true);
        for (const DropCase& c : kDrops) {
            SCOPED_TRACE(c.what);
            box->setText(u"<body>"_s);
            const bool accepted = Drop(box, c);
            EXPECT_EQ(accepted, c.goesIn);
            // A drop counts as going in exactly when the box's text changed.
            EXPECT_EQ(box->text() != u"<body>", c.goesIn) << box->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace tessivane::app::testing
