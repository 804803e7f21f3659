// Where the keys go in the template editor: the shown box after every tab change, and the keys
// that lead out of a box and switch the tab.
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include "WindowFixture.h"
#include "app/TemplateTabs.h"
#include "settings/SavedSettings.h"

namespace tessivane::app::testing {
namespace {

// Every test starts with the window shown over scripted dialogs and made active, and with each of
// the template boxes holding its own text, so a key that lands in the wrong box changes a text
// that can be told apart.
class TemplateFocusTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        OpenWindow();
        window_->activateWindow();
        // The focus checks and the keys sent through the window handle both rely on an active
        // window, so the test stops here if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        for (int i = 0; i < TemplateTabs::kCount; ++i) {
            // Box index i gets "template i+1": box(0) holds "template 1" and box(2) holds
            // "template 3", which is the text template file number 3 holds after closing.
            Tabs().box(i)->setPlainText(u"template %1"_s.arg(i + 1));
        }
    }

    TemplateTabs& Tabs() { return window_->templates(); }
    // The bar is the first QTabBar found among the tabs widget's children.
    QTabBar* Bar() { return Tabs().findChild<QTabBar*>(); }
    QWidget* Focus() { return window_->focusWidget(); }

    // Clicks the centre of the tab's own rectangle, so the change goes through the bar as a user's
    // click would, not through setCurrentIndex.
    void ClickTab(int index) { QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(index).center()); }

    // Keys as the window system delivers them: to whatever holds the focus.
    void Type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) {
            // Each character is sent as its own key click, so Type("new") is three presses.
            QTest::keyClick(window_->windowHandle(), *key);
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    QString Text(int index) { return Tabs().box(index)->toPlainText(); }
};

// Box 2 is focused by a click, then tab 0 is clicked; the typed text must replace only box 0, and
// box 2 (template number 3) must reach its file unchanged.
TEST_F(TemplateFocusTest, KeysTypedAfterClickingAnotherTabEditTheShownTemplate) {
    ClickTab(2);
    QTest::mouseClick(Tabs().box(2)->viewport(), Qt::LeftButton);
    ASSERT_EQ(Focus(), Tabs().box(2));

    ClickTab(0);
    EXPECT_EQ(Focus(), Tabs().box(0));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Type("new");
    EXPECT_EQ(Text(0), u"new");
    EXPECT_EQ(Text(2), u"template 3");

    // Closing saves the templates, which is what makes the file check below meaningful.
    window_->close();
    EXPECT_EQ(ReadFile(settings::TemplateFilePath(SettingsFolder(), 3)), "template 3");
}

TEST_F(TemplateFocusTest, EveryTabChangeLeavesTheFocusOnTheShownBox) {
    Tabs().box(0)->setFocus();
    // The order jumps both ways and visits every one of the five tabs once.
    for (const int tab : {3, 1, 4, 0, 2}) {
        Tabs().setCurrentIndex(tab);
        EXPECT_EQ(Focus(), Tabs().box(tab)) << tab;
        EXPECT_TRUE(Focus()->isVisible()) << tab;
    }
}

// With the bar focused, two Right arrows go from tab 0 to tab 2 and the focus stays on the bar, so
// the typed "x" reaches no box at all.
TEST_F(TemplateFocusTest, ArrowKeysOnTheTabBarKeepTheFocusThereAndNeverOnAHiddenBox) {
    Bar()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Tabs().currentIndex(), 2);
    EXPECT_EQ(Focus(), Bar());
    Type("x");
    for (int i = 0; i < TemplateTabs::kCount; ++i) {
        EXPECT_EQ(Text(i), u"template %1"_s.arg(i + 1)) << i;
    }
}

// Qt reports Shift+Tab as Key_Backtab with the Shift modifier, hence that pair for going back to
// the bar.
TEST_F(TemplateFocusTest, TabTypesATabAndControlTabLeadsOutOfTheBoxBothWays) {
    QPlainTextEdit* box = Tabs().box(0);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(0), u"template 1\t");
    EXPECT_EQ(Focus(), box);

    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(Focus(), box);
    EXPECT_TRUE(Focus()->isVisible());
    EXPECT_FALSE(Tabs().isAncestorOf(Focus()));

    box->setFocus();
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Bar());
    EXPECT_EQ(Text(0), u"template 1\t");
}

// Switching wraps round: PageUp twice from 1 goes 1 to 0 to 4, and PageDown from 4 returns to 0.
TEST_F(TemplateFocusTest, ControlPageDownAndPageUpSwitchTheTabRoundAndTheFocusFollows) {
    Tabs().box(0)->setFocus();
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(Focus(), Tabs().box(1));
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Tabs().currentIndex(), 4);
    EXPECT_EQ(Focus(), Tabs().box(4));
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Tabs().currentIndex(), 0);

    // From an option box too, as in a tabbed dialog.
    Find(u"编辑框目录过滤")->setFocus();
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(Focus(), Tabs().box(1));
}

}  // namespace
}  // namespace tessivane::app::testing
