// Drives tessivane.exe from another process, as a user and a screen reader would reach it: finds
// its window and controls, reads their class, text, place and state, and sends them messages.
#include "WindowDriver.h"

#include <commctrl.h>

#include <stdexcept>
#include <thread>

#include "platform/CodePage.h"
#include "win32app/ControlIds.h"
#include "window/ControlTable.h"

namespace tessivane::win32app::testing {
namespace {

// The state that EnumWindows carries through its lParam to MatchTopLevel. An empty caption matches
// any caption, and found stays null until a window matches.
struct Search {
    DWORD process;
    std::wstring_view className;
    std::wstring_view caption;
    HWND found = nullptr;
};

// Returning FALSE stops EnumWindows at the first visible window of the process whose class and
// caption match. Returning TRUE goes on to the next top-level window.
BOOL CALLBACK MatchTopLevel(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.process && IsWindowVisible(window) && ClassOf(window) == search.className &&
        (search.caption.empty() || TextOf(window) == search.caption)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Polls the top-level windows every 50 ms until a match shows or the time is up. The do-while
// makes one search even with a zero timeout. A 30 s timeout allows at most about 600 passes, fewer
// when enumeration itself takes time.
HWND WaitForTopLevel(DWORD process, std::wstring_view className, std::wstring_view caption,
                     std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        // A fresh Search each pass, so a match is only ever taken from the current enumeration.
        Search search{process, className, caption};
        EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return nullptr;
}

struct ChildSearch {
    int id;
    HWND found = nullptr;
};

// EnumChildWindows visits descendants at every depth, so the first window in enumeration order
// with the id wins, wherever it sits under the main window.
BOOL CALLBACK MatchId(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<ChildSearch*>(lParam);
    if (GetDlgCtrlID(window) == search.id) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Static children only, joined by a line break between texts and none at either end. Texts "A"
// then "B" give "A\nB". Returning TRUE always visits every child.
BOOL CALLBACK AppendStaticText(HWND window, LPARAM lParam) {
    if (ClassOf(window) == L"Static") {
        auto& text = *reinterpret_cast<std::wstring*>(lParam);
        text += (text.empty() ? L"" : L"\n") + TextOf(window);
    }
    return TRUE;
}

}  // namespace

// wchar_t is 16 bits on Windows, so each UTF-16 unit is copied one to one into the wide string.
std::wstring Wide(std::string_view utf8) {
    const std::u16string units = platform::Utf8ToUtf16(utf8);
    return {units.begin(), units.end()};
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT, unlike GetWindowText, reads another process's controls too.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One unit more than the length leaves room for the terminator WM_GETTEXT writes. It returns
    // the count without the terminator, so resize trims to the text. For "OK", the length is 2,
    // the buffer is 3 and the result is 2 units.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    // Zeroed, so if the call writes nothing the result is an empty name. A class name is read into
    // at most 64 units.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// This process's environment with APPDATA in place of its own, as CreateProcessW takes it.
std::wstring EnvironmentWith(const std::filesystem::path& appData) {
    std::wstring block;
    const wchar_t* own = GetEnvironmentStringsW();
    // The block is a run of null-terminated entries ended by an empty one, so the loop stops at
    // the double null.
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
        // Every APPDATA entry of this process is dropped, whatever its case, so the copy sees only
        // the one appended below.
        if (_wcsnicmp(entry, L"APPDATA=", 8) != 0) {
            block.append(entry).push_back(L'\0');
        }
    }
    FreeEnvironmentStringsW(const_cast<wchar_t*>(own));
    // The appended entry's null, followed by the terminator std::wstring keeps after its data,
    // gives the double null that ends the block.
    block.append(L"APPDATA=" + appData.wstring()).push_back(L'\0');
    return block;
}

// Folders come first, because copy_file needs its target folder. The program and the marker are
// copied side by side, and the process starts with the folder as its working directory. Throws if
// the process does not start or if no main window shows within 30 s.
WindowDriver::WindowDriver(const Launch& launch, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(launch.appData);
    const std::filesystem::path copy = folder / launch.name;
    std::filesystem::copy_file(launch.program, copy, std::filesystem::copy_options::overwrite_existing);
    if (!launch.marker.empty()) {
        std::filesystem::copy_file(launch.marker, folder / launch.marker.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Quoted so that a path with spaces stays one argument. It is a non-const string because
    // CreateProcessW may write into its command line.
    std::wstring commandLine = L"\"" + copy.wstring() + L"\"";
    std::wstring environment = EnvironmentWith(launch.appData);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // CREATE_UNICODE_ENVIRONMENT is needed because the block built above is wide characters.
    if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), folder.c_str(), &startup, &process_)) {
        throw std::runtime_error("tessivane.exe did not start");
    }
    window_ = WaitForTopLevel(process_.dwProcessId, L"TessivaneMainWindow", {}, 30s);
    if (window_ == nullptr) {
        throw std::runtime_error("tessivane.exe showed no window");
    }
}

WindowDriver::~WindowDriver() {
    // A zero wait only tests whether the process still runs. A running one is ended with exit code
    // 1 and given up to 10 s to go.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// Throws invalid_argument for a name the control table lacks. Returns null when no child of the
// window has the row's id.
HWND WindowDriver::Control(std::string_view name) const {
    const window::ControlRow* row = window::FindControl(name);
    if (row == nullptr) {
        throw std::invalid_argument("no control of that name");
    }
    ChildSearch search{ControlId(*row)};
    EnumChildWindows(window_, MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

ControlState WindowDriver::State(std::string_view name) const {
    HWND control = Control(name);
    ControlState state;
    state.className = ClassOf(control);
    state.text = TextOf(control);
    state.enabled = IsWindowEnabled(control) != FALSE;
    state.visible = IsWindowVisible(control) != FALSE;
    GetWindowRect(control, &state.place);
    // Two points: the RECT's top-left and bottom-right corners are mapped from screen coordinates
    // to the parent's client area.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&state.place), 2);
    return state;
}

void WindowDriver::Click(std::string_view name) const {
    // SendMessageW blocks until the window procedure has handled the click, so its command has run
    // when this returns. A command that opens a modal box would block here until the box closed,
    // which is why PostClick exists.
    SendMessageW(Control(name), BM_CLICK, 0, 0);
}

void WindowDriver::PostClick(std::string_view name) const {
    PostMessageW(Control(name), BM_CLICK, 0, 0);
}

void WindowDriver::PostPress(std::string_view name) const {
    HWND control = Control(name);
    // The notification goes straight to the main window, as WM_COMMAND with the control's id,
    // STN_CLICKED and the control's handle.
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

void WindowDriver::Type(std::string_view name, std::wstring_view text) const {
    HWND box = Control(name);
    for (const wchar_t unit : text) {
        // A repeat count of 1 in lParam. A character beyond the BMP goes as two messages, one per
        // surrogate.
        SendMessageW(box, WM_CHAR, unit, 1);
    }
}

void WindowDriver::SetSelection(std::string_view name, int start, int end) const {
    // Equal start and end place the caret. Start 0 with end -1 selects the whole text.
    SendMessageW(Control(name), EM_SETSEL, static_cast<WPARAM>(start), end);
}

// Unlike TCM_SETCURSEL, which a program uses on its own tabs, this tells the window.
void WindowDriver::ChooseTab(int index) const {
    // The index is zero-based among the tabs of that one control.
    SendMessageW(Control("选择夹模板"), TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
}

void WindowDriver::ChooseItem(std::string_view name, int item) const {
    HWND list = Control(name);
    // CB_SETCURSEL does not notify the parent itself, so the CBN_SELCHANGE a user's pick would
    // cause is sent by hand to the list's parent.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

HWND WindowDriver::WaitForDialog(std::wstring_view caption, std::chrono::milliseconds timeout) const {
    // #32770 is the class of standard dialog boxes, message boxes among them.
    return WaitForTopLevel(process_.dwProcessId, L"#32770", caption, timeout);
}

bool WindowDriver::WaitGone(HWND window, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // A window already gone returns true at once. Otherwise it polls every 50 ms and returns false
    // once the deadline has passed with the window still there.
    while (IsWindow(window)) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

LRESULT WindowDriver::SendText(HWND window, UINT message, WPARAM wParam, std::wstring_view text) const {
    const std::wstring copy(text);
    // Includes the terminator that the copy's c_str supplies. For example, 4 units take 10 bytes.
    const std::size_t bytes = (copy.size() + 1) * sizeof(wchar_t);
    void* remote =
        VirtualAllocEx(process_.hProcess, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr || !WriteProcessMemory(process_.hProcess, remote, copy.c_str(), bytes, nullptr)) {
        throw std::runtime_error("cannot write into tessivane.exe");
    }
    // The message carries the address in the program's memory. The memory is freed only after
    // SendMessageW returns, once the program is done with it.
    const LRESULT result = SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
    return result;
}

std::wstring WindowDriver::DialogText(HWND dialog) {
    std::wstring text;
    EnumChildWindows(dialog, AppendStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool WindowDriver::CloseAndWait(std::chrono::milliseconds timeout) {
    PostClose();
    // True only when the process has ended within the timeout, not merely when the window has
    // closed.
    return Ended(timeout);
}

void WindowDriver::PostClose() const {
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

bool WindowDriver::Ended(std::chrono::milliseconds timeout) const {
    // The timeout becomes milliseconds for WaitForSingleObject. Any result other than
    // WAIT_OBJECT_0, a timeout or a failure, counts as not ended.
    return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

HWND WindowDriver::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // Uses the thread that CreateProcessW reported. Null when the call fails or when that thread
    // has no focus.
    return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
}

void WindowDriver::Activate() const {
    SetForegroundWindow(window_);
    // Waits up to 100 × 20 ms = 2 s for the window to come to the front.
    for (int wait = 0; wait < 100 && GetForegroundWindow() != window_; ++wait) {
        Sleep(20);
    }
    // Returns once the program's thread takes a sent message, which means its queue has been
    // reached. It gives up after 5 s.
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
}

void WindowDriver::PressKey(WORD key, bool control, bool shift) const {
    Activate();
    // Keys are pressed outer to inner and released in reverse. Ctrl+Shift+key gives six events:
    // Ctrl, Shift, key down, key up, Shift up, Ctrl up.
    std::vector<INPUT> inputs;
    const auto add = [&](WORD virtualKey, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (control) {
        add(VK_CONTROL, false);
    }
    if (shift) {
        add(VK_SHIFT, false);
    }
    add(key, false);
    add(key, true);
    if (shift) {
        add(VK_SHIFT, true);
    }
    if (control) {
        add(VK_CONTROL, true);
    }
    // One SendInput call puts all the events in at once, so other input cannot fall between them.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // The keys are handled once the program's queue is empty again.
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
    Sleep(50);
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
}

std::vector<HWND> WindowDriver::DialogBoxes() const {
    // A lambda without captures converts to the callback pointer EnumWindows takes, which is why
    // the process id and results travel in lParam.
    struct Found {
        DWORD process;
        std::vector<HWND> boxes;
    } found{process_.dwProcessId, {}};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& search = *reinterpret_cast<Found*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // The same test as MatchTopLevel without a caption. Every match is collected, and the
            // search never stops early.
            if (owner == search.process && IsWindowVisible(window) && ClassOf(window) == L"#32770") {
                search.boxes.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.boxes;
}

DWORD WindowDriver::ExitCode() const {
    // Preset so that a failed call reads as still running, the value GetExitCodeProcess also gives
    // for a live process.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace tessivane::win32app::testing
