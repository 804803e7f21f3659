// The program's only window, as Win32 shows it: the window model's controls made child windows,
// the user's clicks and changes handed to the model, and what Win32 alone does (drawing the
// header, cursors, keys, DPI, fitting the screen's work area and scrolling).
#include "win32app/MainWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "win32app/ControlIds.h"
#include "win32app/WideText.h"
#include "win32app/WindowKeys.h"
#include "window/ControlTable.h"
#include "window/Utf8.h"
#include "window/WindowFit.h"
#include "window/WindowFrame.h"

namespace tessivane::win32app {
namespace {

using window::ControlKind;

constexpr wchar_t kClassName[] = L"TessivaneMainWindow";
constexpr int kIconId = 1;
// What a line of the wheel scrolls: a row of controls.
constexpr int kLine = 24;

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
    // The window cannot change size: no item of the system menu offers it.
    HMENU menu = GetSystemMenu(window_, FALSE);
    for (const UINT item : {SC_MAXIMIZE, SC_SIZE, SC_RESTORE}) {
        DeleteMenu(menu, item, MF_BYCOMMAND);
    }
    scroll_ = std::make_unique<ClientScroll>(window_, [this](POINT origin) { controls_.Move(dpi_, origin); });
    Layout(GetDpiForWindow(window_), true);
    keys_ = CreateWindowKeys();
    templates_ = std::make_unique<TemplateBoxes>(controls_);
    focusKeys_ = std::make_unique<FocusKeys>(window_, controls_);
    pump_ = std::make_unique<MessagePump>(
        window_, keys_,
        MessagePump::Hooks{.keys = [this](const MSG& message) { return focusKeys_->Handle(message); },
                           .focusMoved = [this](HWND focus) { FocusMoved(focus); }});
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
    // The template of the current tab has the focus at start, whenever the window first becomes active.
    focus_ = controls_.Handle(window::TemplateBoxControl(templates_->CurrentTab()));
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(focus_);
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
    if (HandleFrame(message, wParam)) {
        return 0;
    }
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
        case WM_GETMINMAXINFO:
            if (fixed_.cx > 0) {
                auto* sizes = reinterpret_cast<MINMAXINFO*>(lParam);
                sizes->ptMaxSize = sizes->ptMinTrackSize = sizes->ptMaxTrackSize = {fixed_.cx, fixed_.cy};
            }
            return 0;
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
        case WM_SETFOCUS:
            // The window itself takes no keys: the focus goes on to the control that had it.
            Activated(true);
            return 0;
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            Layout(HIWORD(wParam), false);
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

// What the frame, the scroll bars and the screen do; true when the message is done.
bool MainWindow::HandleFrame(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_SIZE:
            if (scroll_) {
                scroll_->Resized();
            }
            return false;
        case WM_VSCROLL:
        case WM_HSCROLL:
            scroll_->Bar(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
            return true;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL: {
            const bool across = message == WM_MOUSEHWHEEL || (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0;
            // The wheel turned away from the user scrolls down; a wheel turned right scrolls right.
            const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            scroll_->Wheel(across ? SB_HORZ : SB_VERT, message == WM_MOUSEHWHEEL ? delta : -delta);
            return true;
        }
        case WM_SYSCOMMAND:
            // Nothing makes the window larger than its screen's work area lets it be.
            return (wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETWORKAREA || wParam == SPI_SETHIGHCONTRAST) {
                ColoursChanged();
                Fit(false);
            }
            return false;
        case WM_DISPLAYCHANGE:
            Fit(false);
            return false;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            ColoursChanged();
            return false;
        default:
            return false;
    }
}

// The controls area keeps its designed size, in pixels of the DPI, and scrolls from its top left.
void MainWindow::Layout(UINT dpi, bool place) {
    dpi_ = dpi;
    controls_.Layout(dpi, fonts_, {});
    Fit(place);
}

// The window fits the work area of its screen as the window model's rule says; the frame is the
// system's. Placed, it is centred there.
void MainWindow::Fit(bool place) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame{};
    AdjustWindowRectExForDpi(&frame, FrameStyle(), FALSE, 0, dpi_);
    const window::Size client = window::kWindowFrame.client;
    const SIZE content{Scaled(client.width, dpi_), Scaled(client.height, dpi_)};
    const window::WindowFit fit = window::FitWindow(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, {content.cx, content.cy},
        {-frame.left, -frame.top, frame.right, frame.bottom}, GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_));
    fixed_ = {fit.frame.width, fit.frame.height};
    ShowScrollBar(window_, SB_VERT, fit.verticalBar ? TRUE : FALSE);
    ShowScrollBar(window_, SB_HORZ, fit.horizontalBar ? TRUE : FALSE);
    SetWindowPos(window_, nullptr, fit.frame.x, fit.frame.y, fit.frame.width, fit.frame.height,
                 (place ? 0 : SWP_NOMOVE) | SWP_NOZORDER | SWP_NOACTIVATE);
    scroll_->SetContent(content, Scaled(kLine, dpi_));
}

// Whatever takes the keyboard focus is scrolled into view, as a tab through the controls does.
void MainWindow::FocusMoved(HWND focus) {
    if (!IsChild(window_, focus)) {
        return;
    }
    RECT place{};
    GetWindowRect(focus, &place);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&place), 2);
    scroll_->Show(place);
}

// High contrast and other colour schemes: the header and its pictures are drawn anew in them.
void MainWindow::ColoursChanged() {
    pictures_.Forget();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace tessivane::win32app
