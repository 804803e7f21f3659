// The window inside its screen's free area: centred where it fits, cut down to the area where it
// does not, with scroll bars that reach every control.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace tessivane::app {

struct WindowFit {
    QRect frame;   // the window with its frame, on the screen
    QSize client;  // the window's inside: the content, or what of it fits plus the scroll bars
};

/// Where a window whose content is `content` goes in a free area: the whole content when it fits,
/// otherwise as much as fits with the scroll bars it then needs. The frame is centred and never
/// leaves the area at its top or left, where the title bar and the first controls are.
WindowFit FitWindow(QRect area, QSize content, QMargins frame, int scrollBarExtent);

/// Keeps a top-level window whose inside is the scroll area fitted to its screen: placed at once,
/// placed again when it is first shown on another screen and once the window manager's frame is
/// known, and cut to size again when it moves to another screen or the screen's free area changes.
class ScreenFit final : public QObject {
public:
    ScreenFit(QWidget& window, QScrollArea& scroll, QSize content);

    /// Fits the size to the screen, and places the frame too when place is set.
    void Apply(bool place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FrameKnown() const;
    QMargins Frame() const;
    void FollowScreen();
    void Refit() { Apply(false); }

    QWidget& window_;
    QScrollArea& scroll_;
    QSize content_;
    const QScreen* placedOn_ = nullptr;
    bool shown_ = false;
    bool frameKnown_ = false;
};

}  // namespace tessivane::app
