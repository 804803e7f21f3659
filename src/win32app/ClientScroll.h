// The window's controls area where the window is smaller than it: the scroll bars, the wheel, and
// the focused control brought into view, as the Qt window's scroll area does.
#pragma once

#include <windows.h>

#include <functional>

namespace tessivane::win32app {

class ClientScroll {
public:
    /// Puts the controls area's top left corner at the origin, in the window's inside (0 or less).
    using Place = std::function<void(POINT origin)>;

    ClientScroll(HWND window, Place place) : window_(window), place_(std::move(place)) {}

    /// The whole controls area and the step of a wheel's line, in pixels; back to its top left.
    void SetContent(SIZE content, int line);
    /// The window's inside changed size: the bars show what it lacks, the position stays in reach.
    void Resized();
    /// A scroll bar's request (WM_VSCROLL, WM_HSCROLL), SB_VERT or SB_HORZ.
    void Bar(int bar, WORD request);
    /// Turns of the wheel, WHEEL_DELTA each; down and right are positive.
    void Wheel(int bar, int delta);
    /// Scrolls the least that shows the whole rectangle (the window's inside coordinates), or as
    /// much of its top left part as fits.
    void Show(RECT shown);
    POINT Position() const { return position_; }

private:
    int Page(int bar) const;
    void ScrollTo(int bar, int position);

    HWND window_;
    Place place_;
    SIZE content_{};
    POINT position_{};
    int line_ = 1;
    int wheelRest_[2] = {};  // what a high-resolution wheel turned short of a line, per bar
};

}  // namespace tessivane::win32app
