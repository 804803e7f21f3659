// The window's controls area where the window is smaller than it: the scroll bars, the wheel, and
// the focused control brought into view, as the Qt window's scroll area does.
#include "win32app/ClientScroll.h"

#include <algorithm>

namespace tessivane::win32app {
namespace {

LONG& Along(POINT& point, int bar) {
    // Returns a reference, so ScrollTo can write the chosen coordinate of position_.
    return bar == SB_VERT ? point.y : point.x;
}

LONG Along(SIZE size, int bar) {
    return bar == SB_VERT ? size.cy : size.cx;
}

SCROLLINFO Info(UINT mask) {
    // SetScrollInfo and GetScrollInfo need cbSize set, and zeroing leaves nMin at 0 for SIF_RANGE.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    return info;
}

}  // namespace

void ClientScroll::SetContent(SIZE content, int line) {
    content_ = content;
    // At least one pixel, so line requests and wheel turns always move.
    line_ = std::max(line, 1);
    position_ = {};
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const SCROLLINFO info = Info(SIF_POS);
        SetScrollInfo(window_, bar, &info, FALSE);
    }
    // position_ is already zero here, so the ScrollTo calls in Resized see no change and would not
    // place the area; it is therefore placed here.
    place_(position_);
    Resized();
}

int ClientScroll::Page(int bar) const {
    RECT inside{};
    GetClientRect(window_, &inside);
    // A client rectangle starts at 0,0, so its bottom and right are the inside's height and width.
    return bar == SB_VERT ? inside.bottom : inside.right;
}

// A page as large as the content hides its bar.
void ClientScroll::Resized() {
    for (const int bar : {SB_VERT, SB_HORZ}) {
        SCROLLINFO info = Info(SIF_RANGE | SIF_PAGE);
        // With nMin 0, nMax content-1 spans exactly the content's pixels.
        info.nMax = static_cast<int>(Along(content_, bar)) - 1;
        info.nPage = static_cast<UINT>(std::max(Page(bar), 0));
        SetScrollInfo(window_, bar, &info, TRUE);
        // Re-clamps to the new page: with content 1000 at position 700, a page grown to 500 moves
        // the position to 500.
        ScrollTo(bar, static_cast<int>(Along(position_, bar)));
    }
}

void ClientScroll::Bar(int bar, WORD request) {
    SCROLLINFO info = Info(SIF_ALL);
    // The bar's own page, track position and maximum are read for the requests below.
    GetScrollInfo(window_, bar, &info);
    int position = static_cast<int>(Along(position_, bar));
    switch (request) {
        case SB_LINEUP:
            position -= line_;
            break;
        case SB_LINEDOWN:
            position += line_;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = 0;
            break;
        case SB_BOTTOM:
            // nMax lies past the last reachable position; ScrollTo clamps it down to content minus
            // page.
            position = info.nMax;
            break;
        default:
            // Other requests, such as SB_ENDSCROLL, change nothing.
            return;
    }
    ScrollTo(bar, position);
}

void ClientScroll::Wheel(int bar, int delta) {
    UINT lines = 3;
    SystemParametersInfoW(bar == SB_VERT ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0, &lines, 0);
    int& rest = wheelRest_[bar == SB_VERT ? 0 : 1];
    // Part turns add up per bar; division truncates toward zero, so a remainder of either sign
    // stays in rest for the next message.
    rest += delta;
    const int turns = rest / WHEEL_DELTA;
    rest -= turns * WHEEL_DELTA;
    // WHEEL_PAGESCROLL asks for a whole page per turn.
    const int step = lines == WHEEL_PAGESCROLL ? Page(bar) : static_cast<int>(lines) * line_;
    ScrollTo(bar, static_cast<int>(Along(position_, bar)) + turns * step);
}

void ClientScroll::Show(RECT shown) {
    const struct {
        int bar;
        LONG first;
        LONG last;
    } spans[] = {{SB_VERT, shown.top, shown.bottom}, {SB_HORZ, shown.left, shown.right}};
    for (const auto& span : spans) {
        const int page = Page(span.bar);
        int position = static_cast<int>(Along(position_, span.bar));
        // The bottom or right edge is brought in first. With page 300 and a span from 100 to 500
        // at position 0, the position becomes 200. The start would then sit at -100, so the next
        // step sets the position to 100, and the start wins.
        if (span.last > page) {
            position += static_cast<int>(span.last) - page;
        }
        if (span.first - (position - static_cast<int>(Along(position_, span.bar))) < 0) {
            position = static_cast<int>(Along(position_, span.bar) + span.first);
        }
        ScrollTo(span.bar, position);
    }
}

void ClientScroll::ScrollTo(int bar, int position) {
    const int page = Page(bar);
    // The range runs from 0 to content minus page, and stays at 0 alone when the content fits.
    position = std::clamp(position, 0, std::max(static_cast<int>(Along(content_, bar)) - page, 0));
    if (position == Along(position_, bar)) {
        // An unchanged position skips the bar update, the placement and the repaint.
        return;
    }
    Along(position_, bar) = position;
    SCROLLINFO info = Info(SIF_POS);
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    // The area moves against the position: scrolled down by 40, its origin is y = -40.
    place_({-position_.x, -position_.y});
    InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace tessivane::win32app
