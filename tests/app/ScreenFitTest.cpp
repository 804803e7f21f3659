// The Qt window inside its screen's free area (the window model's FitWindow): cut down and scrolled
// on a small screen, every control still within reach.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "WindowFixture.h"
#include "app/ScreenFit.h"

namespace tessivane::app::testing {
namespace {

// The window's designed client size: what it keeps on a screen with room and what it is cut below
// on the small one.
constexpr QSize kContent{623, 646};
// The screen with this name, or nullptr; the tests expect screens named "small" and "main".
QScreen* Screen(QStringView name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

class SmallScreenTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        small_ = Screen(u"small");
        ASSERT_NE(small_, nullptr);
        window_ = std::make_unique<MainWindow>(objects_, dialogs_, clock_);
        // The window is placed on the small screen before it is shown, so it is fitted to that
        // screen.
        window_->move(small_->geometry().topLeft());  // where the desktop opens it
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    QScrollArea* Scroll() { return window_->findChild<QScrollArea*>(); }

    // Whether all of the widget shows in the window.
    bool Shown(const QWidget* widget) {
        // The widget's rect in window coordinates must lie wholly within the scroll area's
        // viewport; a control only partly shown does not count.
        const QRect place(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
        return Scroll()->viewport()->geometry().contains(place);
    }

    QScreen* small_ = nullptr;
};

TEST_F(SmallScreenTest, TheWindowWithItsTitleBarLiesInsideTheScreen) {
    EXPECT_EQ(window_->screen(), small_);
    EXPECT_TRUE(small_->availableGeometry().contains(window_->frameGeometry()))
        << window_->frameGeometry().y() << " " << window_->frameGeometry().height();
    EXPECT_LT(window_->height(), kContent.height());
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
}

TEST_F(SmallScreenTest, TabbingThroughTheControlsShowsEachOfThem) {
    Find(u"编辑框目录过滤")->setFocus(Qt::TabFocusReason);
    QWidget* first = window_->focusWidget();
    int stops = 0;
    do {
        SCOPED_TRACE(window_->focusWidget()->objectName().toStdString());
        EXPECT_TRUE(Shown(window_->focusWidget()));
        // Tab types a tab in a template; Ctrl+Tab leads out of it.
        const bool inTemplate = qobject_cast<QPlainTextEdit*>(window_->focusWidget()) != nullptr;
        QTest::keyClick(window_->windowHandle(), Qt::Key_Tab,
                        inTemplate ? Qt::ControlModifier : Qt::NoModifier);
    } while (window_->focusWidget() != first && ++stops < 100);
    EXPECT_GE(stops, 20);
    EXPECT_LT(stops, 100);
}

TEST_F(SmallScreenTest, TheScrollBarReachesTheBottomRow) {
    QScrollBar* bar = Scroll()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(Scroll()->horizontalScrollBar()->isVisible());
    // At the lowest scroll position the bottom row shows, and at the top the header picture does.
    bar->setValue(bar->maximum());
    for (const QStringView name : {u"编辑框左边内容", u"编辑框右边内容", u"编辑框分页", u"选择框生成首页"}) {
        EXPECT_TRUE(Shown(Find(name))) << name.toString().toStdString();
    }
    bar->setValue(0);
    EXPECT_TRUE(Shown(Find(u"图片框官网")));
}

TEST_F(SmallScreenTest, OnAScreenWithRoomTheWindowHasItsDesignedSizeAndNoScrollBars) {
    // A new window that is not moved opens on the main screen, which has room for its designed
    // size.
    window_->close();
    window_ = std::make_unique<MainWindow>(objects_, dialogs_, clock_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    ASSERT_EQ(window_->screen()->name(), u"main");
    EXPECT_EQ(window_->size(), kContent);
    EXPECT_FALSE(Scroll()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Scroll()->horizontalScrollBar()->isVisible());
    const QRect area = window_->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window_->frameGeometry()));
    // The frame is centred vertically in the free area, to within 2 pixels.
    EXPECT_NEAR(window_->frameGeometry().center().y(), area.center().y(), 2);
}

}  // namespace
}  // namespace tessivane::app::testing
