// The program's only window, as Win32 shows it: the window model's controls made child windows,
// the user's clicks and changes handed to the model, and what Win32 alone does (drawing the
// header, cursors, keys, DPI).
#include "win32app/MainWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "win32app/ControlIds.h"
#include "win32app/WideText.h"
#include "win32app/WindowKeys.h"
#include "window/ControlTable.h"
#include "window/Utf8.h"
#include "window/WindowFrame.h"

namespace tessivane::win32app {
namespace {

using window::ControlKind;

constexpr wchar_t kClassName[] = L"TessivaneMainWindow";
constexpr int kIconId = 1;

DWORD FrameStyle() {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    style |= window::kWindowFrame.minimizeBox ? WS_MINIMIZEBOX : 0;
    style |= window::kWindowFrame.maximizeBox ? WS_MAXIMIZEBOX : 0;
    style |= window::kWindowFrame.resizable ? WS_THICKFRAME : 0;
    return style;
}

void RegisterWindowClass(WNDPROC proc) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

const window::ControlRow& HeaderStrip() {
    const auto rows = window::Controls();
    return *std::find_if(rows.begin(), rows.end(),
                         [](const window::ControlRow& row) { return row.kind == ControlKind::PictureBox; });
}

int Luminance(COLORREF colour) {
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour)) / 1000;
}

// The desktop's colour of links; where a theme makes it unreadable on the window's background
// (Wine's light grey), the colour of selections, which every theme sets apart from it.
COLORREF LinkColour() {
    const COLORREF link = GetSysColor(COLOR_HOTLIGHT);
    constexpr int kLeastContrast = 96;
    return std::abs(Luminance(link) - Luminance(GetSysColor(COLOR_WINDOW))) >= kLeastContrast
               ? link
               : GetSysColor(COLOR_HIGHLIGHT);
}

bool InHeader(const window::ControlRow& row) {
    return row.kind == ControlKind::PictureButton || row.kind == ControlKind::Hyperlink;
}

}  // namespace

MainWindow::MainWindow(window::AppObjects& objects, Win32Dialogs& dialogs, window::Clock& clock) {
    RegisterWindowClass(Proc);
    window_ = CreateWindowExW(0, kClassName, L"", FrameStyle(), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
    controls_.Create(window_);
    // The header and the tabs hold controls of their own, whose notices Win32 sends to them.
    SetWindowSubclass(controls_.Handle(HeaderStrip()), ForwardToWindow, 0, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(controls_.Handle(window::OptionControl(settings::OptionId::templateIndex)),
                      ForwardToWindow, 0, reinterpret_cast<DWORD_PTR>(this));
    for (const window::ControlRow& row : window::Controls()) {
        if (row.digitsOnly) {
            rules_.KeepDigitsOnly(controls_.Handle(row));
        }
    }
    Layout(GetDpiForWindow(window_));
    keys_ = CreateWindowKeys();
    templates_ = std::make_unique<TemplateBoxes>(controls_);
    pump_ = std::make_unique<MessagePump>(window_, keys_);
    view_ = std::make_unique<Win32View>(window_, controls_, *templates_, rules_, *pump_);
    dialogs.SetOwner(window_);
    model_ = std::make_unique<window::WindowModel>(objects, *view_, dialogs, clock);
    model_->Open();
}

MainWindow::~MainWindow() {
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
    DestroyAcceleratorTable(keys_);
}

int MainWindow::Run(int show) {
    PlaceAtCentre();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(controls_.Handle(window::TemplateBoxControl(templates_->CurrentTab())));
    return pump_->Run();
}

LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::ForwardToWindow(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR /*id*/, DWORD_PTR main) {
    const HWND window = reinterpret_cast<MainWindow*>(main)->window_;
    switch (message) {
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            return SendMessageW(window, message, wParam, lParam);
        case WM_SETCURSOR:
            if (SendMessageW(window, message, wParam, lParam) != FALSE) {
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE && model_) {
                model_->TabChanged();
            }
            return 0;
        case WM_DRAWITEM:
            if (const window::ControlRow* row = ControlWithId(static_cast<int>(wParam)); row != nullptr) {
                pictures_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                               FromUtf8(window::Chars(row->image)));
            }
            return TRUE;
        case WM_CTLCOLORSTATIC:
            return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) != window_) {
                return SetHandCursor(reinterpret_cast<HWND>(wParam)) ? TRUE : FALSE;
            }
            break;
        case WM_ACTIVATE:
            Activated(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_DPICHANGED: {
            Layout(HIWORD(wParam));
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // During a run the model asks it to stop, and closes the window once it has returned.
            if (!model_ || model_->CloseRequested()) {
                DestroyWindow(window_);
            }
            return 0;
        case WM_ENDSESSION:
            if (wParam != FALSE && model_) {
                model_->SaveSettings();
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Values set from code fire no notice the model would take for the user's.
void MainWindow::Command(WORD id, WORD code, HWND control) {
    if (control == nullptr) {
        KeyCommand(id);
        return;
    }
    const window::ControlRow* row = ControlWithId(id);
    if (row == nullptr || !model_) {
        return;
    }
    switch (row->kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
        case ControlKind::Hyperlink:
            if (code == BN_CLICKED) {  // STN_CLICKED for the pictures and links
                model_->Press(*row);
            }
            break;
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) {
                model_->OptionChanged(*row->option);
            }
            break;
        case ControlKind::ComboBox:
            if (code == CBN_SELCHANGE) {
                model_->OptionChanged(*row->option);
            }
            break;
        case ControlKind::EditBox:
        case ControlKind::TemplateBox:
            if (code == EN_CHANGE) {
                rules_.Changed(control, row->kind == ControlKind::TemplateBox);
            }
            break;
        default:
            break;
    }
}

void MainWindow::KeyCommand(WORD id) {
    if (const window::KeyRow* key = KeyWithId(id); key != nullptr && model_) {
        model_->PressKey(key->command);
    }
}

// The header's links in the desktop's colour of links, on the header's background.
LRESULT MainWindow::ControlColour(HDC dc, HWND control) {
    const window::ControlRow* row = controls_.RowOf(control);
    if (row == nullptr || !InHeader(*row)) {
        return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, LinkColour());
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

bool MainWindow::SetHandCursor(HWND control) const {
    const window::ControlRow* row = controls_.RowOf(control);
    if (row == nullptr || !InHeader(*row)) {
        return false;
    }
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// As a dialog does: the control that had the focus gets it back when the window is active again.
void MainWindow::Activated(bool active) {
    if (!active) {
        focus_ = GetFocus();
    } else if (focus_ != nullptr && IsChild(window_, focus_)) {
        SetFocus(focus_);
    }
}

// The controls' area keeps its designed size, in pixels of the DPI; the frame is the system's.
void MainWindow::Layout(UINT dpi) {
    controls_.Layout(dpi, fonts_);
    const window::Size client = window::kWindowFrame.client;
    RECT frame{0, 0, Scaled(client.width, dpi), Scaled(client.height, dpi)};
    AdjustWindowRectExForDpi(&frame, FrameStyle(), FALSE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Inside the screen's available area: the title bar is never above its top.
void MainWindow::PlaceAtCentre() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT outer{};
    GetWindowRect(window_, &outer);
    const RECT& work = monitor.rcWork;
    const LONG width = outer.right - outer.left;
    const LONG height = outer.bottom - outer.top;
    const LONG x = std::max(work.left, work.left + (work.right - work.left - width) / 2);
    const LONG y = std::max(work.top, work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessivane::win32app
