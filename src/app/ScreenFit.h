// The window inside its screen's free area: centred where it fits, cut down to the area where it
// does not, with scroll bars that reach every control.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace tessivane::app {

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
