// The program's only window, as Win32 shows it: the window model's controls made child windows,
// the user's clicks and changes handed to the model, and what Win32 alone does (drawing the
// header, cursors, keys, DPI, fitting the screen's work area and scrolling).
#pragma once

#include <windows.h>

#include <memory>

#include "win32app/ClientScroll.h"
#include "win32app/ControlWindows.h"
#include "win32app/FocusKeys.h"
#include "win32app/HeaderPictures.h"
#include "win32app/InputRules.h"
#include "win32app/MessagePump.h"
#include "win32app/TemplateBoxes.h"
#include "win32app/UiFonts.h"
#include "win32app/Win32Dialogs.h"
#include "win32app/Win32View.h"
#include "window/WindowModel.h"

namespace tessivane::win32app {

class MainWindow {
public:
    /// Creates the window and its controls and opens the model (title, settings, rules), unshown.
    MainWindow(window::AppObjects& objects, Win32Dialogs& dialogs, window::Clock& clock);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    /// Shows the window, fitted to its screen, and runs the message loop until it is closed.
    int Run(int show);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ForwardToWindow(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR main);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleFrame(UINT message, WPARAM wParam);
    void Command(WORD id, WORD code, HWND control);
    void KeyCommand(WORD id);
    LRESULT ControlColour(HDC dc, HWND control);
    bool SetHandCursor(HWND control) const;
    void Activated(bool active);
    void Layout(UINT dpi, bool place);
    void Fit(bool place);
    void FocusMoved(HWND focus);
    void ColoursChanged();

    HWND window_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    SIZE fixed_{};  // the window's size, frame included, which it keeps
    UiFonts fonts_;
    ControlWindows controls_;
    InputRules rules_;
    HeaderPictures pictures_;
    HACCEL keys_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the keyboard focus when the window was left
    std::unique_ptr<ClientScroll> scroll_;
    std::unique_ptr<FocusKeys> focusKeys_;
    std::unique_ptr<TemplateBoxes> templates_;
    std::unique_ptr<MessagePump> pump_;
    std::unique_ptr<Win32View> view_;
    std::unique_ptr<window::WindowModel> model_;
};

}  // namespace tessivane::win32app
