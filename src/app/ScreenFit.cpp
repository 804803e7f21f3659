// The window inside its screen's free area: centred where it fits, cut down to the area where it
// does not, with scroll bars that reach every control.
#include "app/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "window/WindowFit.h"

namespace tessivane::app {
namespace {

// Until the window manager has framed the window its frame is unknown: a title bar of this
// height and thin borders, rather more than most frames take.
constexpr QMargins kFrameGuess{4, 40, 4, 4};

}  // namespace

ScreenFit::ScreenFit(QWidget& window, QScrollArea& scroll, QSize content)
    : QObject(&window), window_(window), scroll_(scroll), content_(content) {
    window_.installEventFilter(this);
    Apply(true);
}

void ScreenFit::Apply(bool place) {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const int bar =
        scroll_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_.verticalScrollBar());
    const QMargins frame = Frame();
    const QRect area = screen->availableGeometry();
    const window::WindowFit fit = window::FitWindow(
        {area.x(), area.y(), area.width(), area.height()}, {content_.width(), content_.height()},
        {frame.left(), frame.top(), frame.right(), frame.bottom()}, bar);
    window_.setFixedSize(fit.client.width, fit.client.height);
    if (!place) {
        return;
    }
    placedOn_ = screen;
    // Before the window exists its position is its frame's, which the window manager honours;
    // once it exists, Qt takes the position as the frame's only when it knows the frame.
    QPoint at(fit.frame.x, fit.frame.y);
    if (window_.testAttribute(Qt::WA_WState_Created) && !FrameKnown()) {
        at += QPoint(frame.left(), frame.top());
    }
    window_.move(at);
}

bool ScreenFit::FrameKnown() const {
    return window_.frameGeometry() != window_.geometry();
}

QMargins ScreenFit::Frame() const {
    if (!window_.testAttribute(Qt::WA_WState_Created) || !FrameKnown()) {
        return kFrameGuess;
    }
    const QRect frame = window_.frameGeometry();
    const QRect inside = window_.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                FollowScreen();
                frameKnown_ = FrameKnown();
                if (frameKnown_ || window_.screen() != placedOn_) {
                    Apply(true);
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager has framed the window: its frame's real size decides now.
            if (shown_ && !frameKnown_ && FrameKnown()) {
                frameKnown_ = true;
                Apply(true);
            }
            break;
        default:
            break;
    }
    return false;
}

void ScreenFit::FollowScreen() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr) {
        return;
    }
    const auto follow = [this](QScreen* screen) {
        if (screen != nullptr) {
            connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::Refit,
                    Qt::UniqueConnection);
        }
    };
    connect(handle, &QWindow::screenChanged, this, [this, follow](QScreen* screen) {
        follow(screen);
        Refit();
    });
    follow(handle->screen());
}

}  // namespace tessivane::app
