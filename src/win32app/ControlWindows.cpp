// The window's controls as Win32 child windows, made from the rows of the window model's control
// table, placed and given their fonts at the window's DPI.
#include "win32app/ControlWindows.h"

#include <commctrl.h>

#include <algorithm>

#include "win32app/ControlIds.h"
#include "win32app/WideText.h"
#include "window/ControlTable.h"
#include "window/Utf8.h"

namespace tessivane::win32app {
namespace {

using window::ControlKind;
using window::ControlRow;

// Room for a combo box's drop-down list, which Win32 counts in the control's height.
constexpr int kDropDownHeight = 160;

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;
};

DWORD ButtonAlign(const ControlRow& row) {
    return row.align == window::TextAlign::Left ? BS_LEFT : 0;
}

DWORD EditAlign(const ControlRow& row) {
    return row.align == window::TextAlign::Center ? ES_CENTER : ES_LEFT;
}

WindowKind KindOf(const ControlRow& row) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (row.kind) {
        case ControlKind::PictureBox:
            // Drawn by the window in the system's colour of windows, high contrast included.
            return {WC_STATICW, child | WS_CLIPCHILDREN | SS_OWNERDRAW};
        case ControlKind::PictureButton:
            return {WC_STATICW, child | SS_OWNERDRAW | SS_NOTIFY};
        case ControlKind::Hyperlink:
            return {WC_STATICW, child | WS_TABSTOP | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY};
        case ControlKind::Label:
            return {WC_STATICW, child | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX};
        case ControlKind::Separator:
            return {WC_STATICW, child | SS_ETCHEDHORZ};
        case ControlKind::Button:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_PUSHBUTTON | ButtonAlign(row)};
        case ControlKind::CheckBox:
            return {WC_BUTTONW, child | WS_TABSTOP | BS_AUTOCHECKBOX};
        case ControlKind::EditBox:
            return {WC_EDITW, child | WS_TABSTOP | ES_AUTOHSCROLL | EditAlign(row), WS_EX_CLIENTEDGE};
        case ControlKind::ComboBox:
            return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
        case ControlKind::TabControl:
            // A click on a tab leaves the focus where it was: the shown box takes it.
            return {WC_TABCONTROLW, child | WS_TABSTOP | WS_CLIPCHILDREN | TCS_FOCUSNEVER};
        case ControlKind::TemplateBox:
            // Lines wrap at the box's width: no horizontal scrolling. Hidden boxes stay out of the
            // Tab key's way until their tab is shown.
            return {WC_EDITW,
                    WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL,
                    WS_EX_CLIENTEDGE};
    }
    return {WC_STATICW, child};
}

void FillItems(const ControlRow& row, HWND control) {
    const std::vector<std::string_view> items = window::ItemsOf(row);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::wstring caption = FromUtf8(items[i]);
        if (row.kind == ControlKind::ComboBox) {
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str()));
        } else {
            TCITEMW tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = caption.data();
            SendMessageW(control, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
        }
    }
}

bool Overlap(const window::Rect& a, const window::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A static control does not show the focus: a link that has it gets the dotted frame of focus.
LRESULT CALLBACK ShowFocus(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                           DWORD_PTR /*data*/) {
    switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(link, nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT painted = DefSubclassProc(link, message, wParam, lParam);
            const auto cues = SendMessageW(link, WM_QUERYUISTATE, 0, 0);
            if (GetFocus() == link && (cues & UISF_HIDEFOCUS) == 0) {
                RECT frame{};
                GetClientRect(link, &frame);
                HDC dc = GetDC(link);
                DrawFocusRect(dc, &frame);
                ReleaseDC(link, dc);
            }
            return painted;
        }
        default:
            break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

}  // namespace

void ControlWindows::Create(HWND window) {
    handles_.clear();
    for (const ControlRow& row : window::Controls()) {
        handles_.push_back(CreateOne(row, window));
    }
    PutOverlappedBelow();
}

HWND ControlWindows::CreateOne(const ControlRow& row, HWND window) {
    const WindowKind kind = KindOf(row);
    HWND parent = row.parent.empty() ? window : Handle(*window::FindControl(window::Chars(row.parent)));
    const bool captioned = row.kind != ControlKind::EditBox && row.kind != ControlKind::TemplateBox;
    const std::wstring caption = captioned ? FromUtf8(window::TextOf(row)) : std::wstring();
    HWND control = CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), kind.style, 0, 0, 0, 0,
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row))),
                                   GetModuleHandleW(nullptr), nullptr);
    FillItems(row, control);
    if (row.kind == ControlKind::Hyperlink) {
        SetWindowSubclass(control, ShowFocus, 0, 0);
    }
    if (row.kind == ControlKind::TemplateBox || row.kind == ControlKind::EditBox) {
        // Past the 32,767 characters an edit box takes by default: a template has no limit.
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    }
    return control;
}

// Win32 puts a later sibling below an earlier one, and a control paints all of its rectangle: a
// control that lies on an earlier one (the folder filter on its import button, the 匹配式 box on
// the end of the 替换标题 check box) has to stay above it, which then clips it out.
void ControlWindows::PutOverlappedBelow() {
    const auto rows = window::Controls();
    for (std::size_t upper = 0; upper < rows.size(); ++upper) {
        for (std::size_t lower = 0; lower < upper; ++lower) {
            if (rows[lower].parent == rows[upper].parent && Overlap(rows[upper].place, rows[lower].place)) {
                SetWindowPos(handles_[lower], handles_[upper], 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
    }
}

void ControlWindows::Layout(UINT dpi, UiFonts& fonts, POINT origin) {
    const auto rows = window::Controls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        const HFONT font = fonts.Get(row.pixels, row.bold, row.kind == ControlKind::Hyperlink, dpi);
        SendMessageW(handles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const window::Rect place = row.place;
        const int height =
            row.kind == ControlKind::ComboBox ? std::max(place.height, kDropDownHeight) : place.height;
        SetWindowPos(handles_[i], nullptr, 0, 0, Scaled(place.width, dpi), Scaled(height, dpi),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (row.kind == ControlKind::ComboBox) {
            FitComboHeight(handles_[i], Scaled(place.height, dpi));
        }
    }
    Move(dpi, origin);
}

void ControlWindows::Move(UINT dpi, POINT origin) {
    const auto rows = window::Controls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const POINT at = rows[i].parent.empty() ? origin : POINT{};
        SetWindowPos(handles_[i], nullptr, at.x + Scaled(rows[i].place.x, dpi),
                     at.y + Scaled(rows[i].place.y, dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A closed combo box is as tall as its selection field and frame, whatever height it was given:
// the field grows or shrinks by what the whole is off.
void ControlWindows::FitComboHeight(HWND combo, int height) const {
    RECT closed{};
    GetWindowRect(combo, &closed);
    const auto field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    const int fitted = field + height - static_cast<int>(closed.bottom - closed.top);
    if (fitted > 0 && fitted != field) {
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fitted);
    }
}

HWND ControlWindows::Handle(const ControlRow& row) const {
    return handles_.at(static_cast<std::size_t>(&row - window::Controls().data()));
}

const ControlRow* ControlWindows::RowOf(HWND control) const {
    const auto found = std::find(handles_.begin(), handles_.end(), control);
    return found == handles_.end() ? nullptr
                                   : &window::Controls()[static_cast<std::size_t>(found - handles_.begin())];
}

}  // namespace tessivane::win32app
