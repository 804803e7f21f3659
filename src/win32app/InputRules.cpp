// Edit boxes that hold text only in its GBK form, and the page-size box that holds digits and "-"
// only, whatever path the text comes by; values the window shows from its settings pass as saved.
#include "win32app/InputRules.h"

#include <commctrl.h>

#include <string>

#include "win32app/TemplateBoxes.h"
#include "win32app/WideText.h"
#include "window/DigitsOnly.h"

namespace tessivane::win32app {
namespace {

std::wstring KeptDigits(std::wstring_view text) {
    return Wide(window::KeptDigits(Utf16(text)));
}

std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The first half of a surrogate pair just before the caret, its second half not there yet.
bool AwaitsTrailSurrogate(std::wstring_view text, std::size_t caret) {
    const auto isLead = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isTrail = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    return caret > 0 && caret <= text.size() && isLead(text[caret - 1]) &&
           (caret == text.size() || !isTrail(text[caret]));
}

}  // namespace

void InputRules::KeepDigitsOnly(HWND box) {
    SetWindowSubclass(box, DigitsOnly, 0, reinterpret_cast<DWORD_PTR>(this));
}

void InputRules::Changed(HWND box, bool templateBox) const {
    if (fromCode_ > 0) {
        return;
    }
    const std::wstring text = WindowText(box);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (AwaitsTrailSurrogate(text, end)) {
        return;  // a character beyond the BMP comes as two WM_CHARs: convert it whole, as one
    }
    const platform::NonGbk nonGbk = templateBox ? templateInput_ : platform::NonGbk::BestFit;
    const std::wstring form = GbkForm(text, nonGbk);
    if (form == text) {
        return;
    }
    const auto caret = static_cast<LPARAM>(GbkForm(std::wstring_view(text).substr(0, end), nonGbk).size());
    SetWindowTextW(box, form.c_str());
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(caret), caret);
}

// Control keys pass; characters are refused as typed, and filtered out of a paste or a text set
// by another program (an assistive tool).
LRESULT CALLBACK InputRules::DigitsOnly(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                        DWORD_PTR rules) {
    switch (message) {
        case WM_CHAR:
            if (wParam >= L' ' && !window::IsDigitsOnlyCharacter(static_cast<char32_t>(wParam))) {
                MessageBeep(MB_OK);
                return 0;
            }
            break;
        case WM_PASTE: {
            const std::wstring kept = KeptDigits(ClipboardText(box));
            SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
            return 0;
        }
        case WM_SETTEXT:
            if (reinterpret_cast<const InputRules*>(rules)->fromCode_ == 0 && lParam != 0) {
                const std::wstring kept = KeptDigits(reinterpret_cast<const wchar_t*>(lParam));
                return DefSubclassProc(box, message, wParam, reinterpret_cast<LPARAM>(kept.c_str()));
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace tessivane::win32app
