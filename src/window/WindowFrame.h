// The main window itself: its size, the boxes of its title bar and the typeface of its controls.
#pragma once

#include <string_view>

#include "window/ControlRow.h"

namespace tessivane::window {

struct WindowFrame {
    Size outer;   // with its fixed frame and title bar
    Size client;  // what the frame leaves: the controls' area
    bool resizable;
    bool minimizeBox;
    bool maximizeBox;
};

/// A fixed 3-pixel frame and a 26-pixel title bar around the controls' area; the system menu and
/// the close box are always there.
inline constexpr WindowFrame kWindowFrame{
    .outer = {629, 675}, .client = {623, 646}, .resizable = false, .minimizeBox = true, .maximizeBox = false};

/// The controls' typeface by its two names; a view adds a face of the same cut where it may be missing.
inline constexpr std::u8string_view kTypefaces[] = {u8"SimSun", u8"宋体"};

}  // namespace tessivane::window
