// Where the window goes in its screen's free area: centred where it fits, cut down to the area
// where it does not, with the scroll bars that then reach every control.
#include "window/WindowFit.h"

#include <algorithm>

namespace tessivane::window {
namespace {

constexpr Size kSmallest{240, 160};

}  // namespace

WindowFit FitWindow(Rect area, Size content, Margins frame, int scrollBarExtent) {
    const Size room{std::max(area.width - frame.left - frame.right, kSmallest.width),
                    std::max(area.height - frame.top - frame.bottom, kSmallest.height)};
    WindowFit fit;
    Size client = content;
    // A bar across takes height, which may call for the bar down as well, and the other way round.
    fit.verticalBar = client.height > room.height;
    if (fit.verticalBar) {
        client.width += scrollBarExtent;
    }
    fit.horizontalBar = client.width > room.width;
    if (fit.horizontalBar) {
        client.height += scrollBarExtent;
        if (!fit.verticalBar && client.height > room.height) {
            fit.verticalBar = true;
            client.width += scrollBarExtent;
        }
    }
    fit.client = {std::min(client.width, room.width), std::min(client.height, room.height)};
    const Size outer{fit.client.width + frame.left + frame.right,
                     fit.client.height + frame.top + frame.bottom};
    fit.frame = {area.x + std::max(0, (area.width - outer.width) / 2),
                 area.y + std::max(0, (area.height - outer.height) / 2), outer.width, outer.height};
    return fit;
}

}  // namespace tessivane::window
