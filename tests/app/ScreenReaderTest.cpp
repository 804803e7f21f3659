// The window as a screen reader works it: every action it calls returns at once, and the message
// boxes a press opens can be read and answered while they are open, with the program's real boxes.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QUrl>

#include "UrlCatcher.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "app/MessageDialog.h"
#include "app/QtDialogs.h"
#include "window/ControlTable.h"
#include "window/Utf8.h"

namespace tessivane::app::testing {
namespace {

// What a screen reader finds in a box by walking its accessible children.
struct ReadBox {
    QStringList texts;
    QStringList buttons;
    QAccessibleInterface* ok = nullptr;
};

void Walk(QAccessibleInterface* node, ReadBox& read) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::PushButton) {
            read.buttons << child->text(QAccessible::Name);
            if (child->text(QAccessible::Name) == u"确定") {
                read.ok = child;
            }
        } else if (child->role() == QAccessible::StaticText) {
            read.texts << child->text(QAccessible::Name);
        }
        Walk(child, read);
    }
}

class ScreenReaderTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window_ = std::make_unique<MainWindow>(objects_, realDialogs_, clock_);
        window_->show();
    }

    QtDialogs realDialogs_;
};

struct LinkCase {
    QStringView link;
    QStringView boxText;  // the message box it opens; empty: it opens its address
};

const LinkCase kLinks[] = {
    {u"超级链接框软件", {}},
    {u"超级链接框QQ", {}},
    {u"超级链接框更新", {}},
    {u"超级链接框操作", u"通过模板设置，将多篇文章导入"},
    {u"超级链接框保存", u"保存完毕！"},
};

TEST_F(ScreenReaderTest, APressedHeaderLinkAnswersAtOnceAndItsBoxCanBeReadAndAnswered) {
    for (const LinkCase& c : kLinks) {
        SCOPED_TRACE(c.link.toString().toStdString());
        const UrlCatcher web(u"https"_s);
        ReadBox read;
        bool answered = false;
        const auto watch = WhenShown<MessageDialog>([&](MessageDialog* box) {
            Walk(QAccessible::queryAccessibleInterface(box), read);
            ASSERT_NE(read.ok, nullptr);
            read.ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            answered = true;
        });
        const window::ControlRow& row = *window::FindControl(c.link.toString().toStdString());
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Find(c.link));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), FromUtf8(window::TextOf(row)));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The call came back before the press did anything.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(answered);
        EXPECT_TRUE(web.urls.empty());

        if (c.boxText.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !web.urls.empty(); }));
            EXPECT_EQ(web.urls, std::vector<QUrl>{QUrl(FromUtf8(window::Chars(row.address)))});
            EXPECT_FALSE(answered);
            continue;
        }
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return answered && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(read.buttons, QStringList{u"确定"_s});
        ASSERT_FALSE(read.texts.isEmpty());
        const QString text = read.texts.join(u'\n');
        EXPECT_TRUE(text.contains(c.boxText.toString())) << text.toStdString();
    }
}

}  // namespace
}  // namespace tessivane::app::testing
