// Edit boxes that hold text only in its GBK form, and the page-size box that holds digits and "-"
// only, whatever path the text comes by; values the window shows from its settings pass as saved.
#pragma once

#include <windows.h>

namespace tessivane::win32app {

class InputRules {
public:
    /// The page-size box refuses other characters from typing, pasting and setting its text.
    void KeepDigitsOnly(HWND box);

    /// After any change of an edit box's text (EN_CHANGE): a character without a GBK form turns
    /// into what saving writes for it, the caret staying after the same characters.
    void Changed(HWND box) const;

    /// While one lives, texts set from the window's own code pass unchanged.
    class FromCode {
    public:
        explicit FromCode(InputRules& rules) : rules_(rules) { ++rules_.fromCode_; }
        ~FromCode() { --rules_.fromCode_; }
        FromCode(const FromCode&) = delete;
        FromCode& operator=(const FromCode&) = delete;

    private:
        InputRules& rules_;
    };

private:
    static LRESULT CALLBACK DigitsOnly(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR rules);

    int fromCode_ = 0;
};

}  // namespace tessivane::win32app
