// Where the window goes in its screen's free area: centred where it fits, cut down to the area
// where it does not, with the scroll bars that then reach every control.
#pragma once

#include "window/ControlRow.h"

namespace tessivane::window {

/// What a window's frame takes around its inside, in pixels.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct WindowFit {
    Rect frame;   // the window with its frame, in the area's coordinates
    Size client;  // the window's inside: the content, or what of it fits plus the scroll bars
    bool verticalBar = false;
    bool horizontalBar = false;
};

/// Where a window whose content is `content` goes in a free area: the whole content when it fits,
/// otherwise as much as fits with the scroll bars it then needs. The frame is centred and never
/// leaves the area at its top or left, where the title bar and the first controls are. However
/// small the area, the window keeps room for a few controls and its scroll bars.
WindowFit FitWindow(Rect area, Size content, Margins frame, int scrollBarExtent);

}  // namespace tessivane::window
