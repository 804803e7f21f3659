// Edit boxes that hold text only in its GBK form, and the page-size box that holds digits and "-"
// only, whatever path the text comes by; values the window shows from its settings pass as saved.
#pragma once

#include <windows.h>

#include "platform/CodePage.h"

namespace tessivane::win32app {

class InputRules {
public:
    /// The page-size box refuses other characters from typing, pasting and setting its text.
    void KeepDigitsOnly(HWND box);

    /// After any change of an edit box's text (EN_CHANGE): a character without a GBK form turns
    /// into what saving writes for it, or in a template box as the template input says, the caret
    /// staying after the same characters.
    void Changed(HWND box, bool templateBox) const;

    /// What a character GBK lacks becomes in a template box: "?" or its reference.
    void SetTemplateInput(platform::NonGbk nonGbk) { templateInput_ = nonGbk; }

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
    platform::NonGbk templateInput_ = platform::NonGbk::Reference;  // the option's initial value
};

}  // namespace tessivane::win32app
