// Drives tessivane.exe from another process, as a user and a screen reader would reach it: finds
// its window and controls, reads their class, text, place and state, and sends them messages.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessivane::win32app::testing {

using namespace std::chrono_literals;

struct ControlState {
    std::wstring className;
    std::wstring text;
    RECT place{};  // in the parent's client area
    bool enabled = false;
    bool visible = false;
};

class WindowDriver {
public:
    /// Copies the program into the folder, so that its settings lie beside it, starts it and
    /// waits for its window.
    WindowDriver(const std::filesystem::path& program, const std::filesystem::path& folder);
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
    /// Sends a message whose lParam is a text, copied into the program's memory for the call: a
    /// message Windows does not carry across processes itself (BFFM_SETSELECTIONW).
    LRESULT SendText(HWND window, UINT message, WPARAM wParam, std::wstring_view text) const;
    /// The text of the dialog's static texts, joined by line breaks.
    static std::wstring DialogText(HWND dialog);

    /// Asks the window to close as its close box does; true when the program ended in time.
    bool CloseAndWait(std::chrono::milliseconds timeout = 20s);
    DWORD ExitCode() const;

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
/// UTF-8 to UTF-16, for names and texts written in the tests.
std::wstring Wide(std::string_view utf8);

}  // namespace tessivane::win32app::testing
