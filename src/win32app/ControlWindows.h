// The window's controls as Win32 child windows, made from the rows of the window model's control
// table, placed and given their fonts at the window's DPI.
#pragma once

#include <windows.h>

#include <vector>

#include "win32app/UiFonts.h"
#include "window/ControlRow.h"

namespace tessivane::win32app {

class ControlWindows {
public:
    /// Creates every row's control in the window, in the table's order, unplaced; where two
    /// overlap, the later one lies above, as the table says.
    void Create(HWND window);
    /// Places and sizes every control and sets its font, at the DPI, the controls area's top left
    /// corner at the origin of the window's inside (0 or less where it is scrolled).
    void Layout(UINT dpi, UiFonts& fonts, POINT origin);
    /// Moves the window's own controls (their children go with them) to a new origin.
    void Move(UINT dpi, POINT origin);

    HWND Handle(const window::ControlRow& row) const;
    /// The row whose control this is, or none.
    const window::ControlRow* RowOf(HWND control) const;

private:
    HWND CreateOne(const window::ControlRow& row, HWND window);
    void PutOverlappedBelow();
    void FitComboHeight(HWND combo, int height) const;

    std::vector<HWND> handles_;
};

}  // namespace tessivane::win32app
