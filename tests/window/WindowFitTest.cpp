// The window inside its screen's free area: centred where it fits, cut down and scrolled where it
// does not, its title bar never off the area.
#include "window/WindowFit.h"

#include <gtest/gtest.h>

#include "window/WindowFrame.h"

namespace tessivane::window {
namespace {

// The frame adds 6 to the client width and 29 to the height: a client of 623 x 646 gives the frame
// 629 x 675 in the first case.
constexpr Margins kFrame{3, 26, 3, 3};
// The thickness of a scroll bar. At 1366 x 768 the vertical bar widens the frame to 629 + 15 =
// 644, and the frame is centred at x = (1093 - 644) / 2, rounded down to 224.
constexpr int kBar = 15;

struct FitCase {
    const char* what;
    Rect area;
    Rect frame;
    Size client;
    bool verticalBar;
    bool horizontalBar;
};

// In "too narrow only", the bar across makes the height 675 + 15 = 690, placed at y = (1000 - 690)
// / 2 = 155. In the last case, 690 exceeds 680, so both bars show and the frame fills the area.
const FitCase kFits[] = {
    {"a screen with room", {0, 0, 1280, 1024}, {325, 174, 629, 675}, {623, 646}, false, false},
    {"a panel above", {0, 40, 1280, 984}, {325, 194, 629, 675}, {623, 646}, false, false},
    {"1366 x 768 at 125 %, a panel below", {0, 0, 1093, 590}, {224, 0, 644, 590}, {638, 561}, true, false},
    {"a second screen to the right", {1280, 0, 1093, 614}, {1504, 0, 644, 614}, {638, 585}, true, false},
    {"too narrow and too short", {0, 0, 600, 500}, {0, 0, 600, 500}, {594, 471}, true, true},
    {"too narrow only", {0, 0, 600, 1000}, {0, 155, 600, 690}, {594, 661}, false, true},
    {"too narrow, and the bar across makes it too short",
     {0, 0, 600, 680},
     {0, 0, 600, 680},
     {594, 651},
     true,
     true},
};

TEST(FitWindowTest, TheFrameStaysInTheAreaAndTheContentScrollsWhereItDoesNotFit) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.what);
        const WindowFit fit = FitWindow(c.area, kWindowFrame.client, kFrame, kBar);
        EXPECT_EQ(fit.frame, c.frame);
        EXPECT_EQ(fit.client, c.client);
        EXPECT_EQ(fit.verticalBar, c.verticalBar);
        EXPECT_EQ(fit.horizontalBar, c.horizontalBar);
        // Besides the exact values, every case must keep the whole frame inside its area, the
        // title bar included.
        EXPECT_GE(fit.frame.x, c.area.x);
        EXPECT_GE(fit.frame.y, c.area.y);
        EXPECT_LE(fit.frame.x + fit.frame.width, c.area.x + c.area.width);
        EXPECT_LE(fit.frame.y + fit.frame.height, c.area.y + c.area.height);
    }
}

}  // namespace
}  // namespace tessivane::window
