// The window by keyboard alone: F1 and Ctrl+S anywhere, Return on a focused button, and the
// header's links within the Tab key's reach.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "WindowFixture.h"
#include "app/TemplateTabs.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

class KeysTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Keys as the window system delivers them: to whatever holds the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    QWidget* Focus() { return window_->focusWidget(); }
};

// Wherever the focus is, the two keys do what the header's links do.
const QStringView kFocusPlaces[] = {u"编辑框模板1", u"编辑框目录过滤", u"按钮本篇标题", u"组合框文件编码"};

TEST_F(KeysTest, F1ShowsTheHelpAndControlSSavesWhereverTheFocusIs) {
    for (const QStringView place : kFocusPlaces) {
        SCOPED_TRACE(place.toString().toStdString());
        Find(place)->setFocus(Qt::TabFocusReason);
        dialogs_.messages.clear();
        std::filesystem::remove(settings::SettingsFilePath(SettingsFolder()));
        Key(Qt::Key_F1);
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{window::HelpText(), "保存完毕！"}));
        EXPECT_TRUE(std::filesystem::exists(settings::SettingsFilePath(SettingsFolder())));
    }
    EXPECT_EQ(window_->templates().box(0)->toPlainText().right(7), u"</html>");
}

TEST_F(KeysTest, ReturnPressesTheFocusedButton) {
    window_->templates().box(0)->clear();
    for (const QStringView button : {u"按钮本篇标题", u"按钮随机篇链接"}) {
        Find(button)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(window_->templates().box(0)->toPlainText(), u"#本篇标题##随机篇链接#");

    Find(u"按钮文件导入")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs_.filesTitle, "请选择文件：");
}

// The links lead the way through the window, before the placeholder buttons.
TEST_F(KeysTest, TheTabKeyReachesTheHeaderLinksAndReturnOrSpacePressesThem) {
    Find(u"选择框生成首页")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int stop = 0; stop < 6; ++stop) {
        Key(Qt::Key_Tab);
        reached << Focus()->objectName();
    }
    EXPECT_EQ(reached, (QStringList{u"超级链接框软件"_s, u"超级链接框QQ"_s, u"超级链接框更新"_s,
                                    u"超级链接框操作"_s, u"超级链接框保存"_s, u"按钮导入的文章"_s}));

    Find(u"超级链接框操作")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    Find(u"超级链接框保存")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    Find(u"超级链接框软件")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{window::HelpText(), "保存完毕！"}));
    ASSERT_EQ(dialogs_.addresses.size(), 1);
    EXPECT_TRUE(QUrl(FromUtf8(dialogs_.addresses[0])).host().endsWith(u"example.com"));
}

}  // namespace
}  // namespace tessivane::app::testing
