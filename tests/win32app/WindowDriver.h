// Drives tessivane.exe from another process, as a user and a screen reader would reach it: finds
// its window and controls, reads their class, text, place and state, and sends them messages.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessivane::win32app::testing {

using namespace std::chrono_literals;

struct ControlState {
    std::wstring className;
    std::wstring text;
    RECT place{};  // in the parent's client area
    bool enabled = false;
    bool visible = false;
};

/// How a copy of the program is started.
struct Launch {
    std::filesystem::path program;         // copied into the folder and started from there
    std::filesystem::path marker;          // copied beside it, keeping the settings there; empty: none
    std::filesystem::path appData;         // the copy's %APPDATA%, a test's own folder
    std::wstring name = L"tessivane.exe";  // the copy's file name
};

class WindowDriver {
public:
    /// Copies the program (and the portable marker) into the folder, starts it and waits for its
    /// window.
    WindowDriver(const Launch& launch, const std::filesystem::path& folder);
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    /// Ends the program when a test left it running.
    ~WindowDriver();

    HWND Window() const { return window_; }
    /// The control of the control table's row of that name (UTF-8).
    HWND Control(std::string_view name) const;
    ControlState State(std::string_view name) const;

    /// A click that returns once its command has: a check box, a placeholder button.
    void Click(std::string_view name) const;
    /// A click left in the window's queue: a command that opens a dialog or runs.
    void PostClick(std::string_view name) const;
    /// A click on a header's link or picture, left in the window's queue as the control sends it.
    void PostPress(std::string_view name) const;
    /// Typed characters, one WM_CHAR per UTF-16 unit, at the box's selection.
    void Type(std::string_view name, std::wstring_view text) const;
    void SetSelection(std::string_view name, int start, int end) const;
    /// The user picks the tab: the window hears of it as of a click.
    void ChooseTab(int index) const;
    /// The user picks the list's item.
    void ChooseItem(std::string_view name, int item) const;

    /// A dialog box of the program (a message box, the folder browser) with that caption, or
    /// any caption when it is empty; none after the timeout.
    HWND WaitForDialog(std::wstring_view caption, std::chrono::milliseconds timeout = 20s) const;
    /// Whether the window is gone before the timeout: a box answered closes a moment later, and
    /// the next box of the same caption must not be taken for it.
    static bool WaitGone(HWND window, std::chrono::milliseconds timeout = 20s);
    /// Sends a message whose lParam is a text, copied into the program's memory for the call: a
    /// message Windows does not carry across processes itself (BFFM_SETSELECTIONW).
    LRESULT SendText(HWND window, UINT message, WPARAM wParam, std::wstring_view text) const;
    /// The text of the dialog's static texts, joined by line breaks.
    static std::wstring DialogText(HWND dialog);

    /// Asks the window to close as its close box does; true when the program ended in time.
    bool CloseAndWait(std::chrono::milliseconds timeout = 20s);
    /// Asks it and returns at once: a question may keep the window.
    void PostClose() const;
    bool Ended(std::chrono::milliseconds timeout = 20s) const;
    DWORD ExitCode() const;

    /// Brings the window to the front, as a click on its title bar does.
    void Activate() const;
    /// The program's window with the keyboard focus.
    HWND Focus() const;
    /// Keys pressed as the keyboard does, to the window brought to the front: each is a virtual
    /// key, held with Ctrl and Shift as asked.
    void PressKey(WORD key, bool control = false, bool shift = false) const;
    /// Every dialog box of the program now shown.
    std::vector<HWND> DialogBoxes() const;

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
/// UTF-8 to UTF-16, for names and texts written in the tests.
std::wstring Wide(std::string_view utf8);

}  // namespace tessivane::win32app::testing
