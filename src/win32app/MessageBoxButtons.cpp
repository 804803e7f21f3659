// Message boxes whose buttons read in Chinese, as the program's texts do, whatever the language
// of the system: 确定, 是, 否, 取消.
#include "win32app/MessageBoxButtons.h"

namespace tessivane::win32app {
namespace {

struct ButtonCaption {
    int id;
    const wchar_t* caption;
};

constexpr ButtonCaption kCaptions[] = {{IDOK, L"确定"}, {IDYES, L"是"}, {IDNO, L"否"}, {IDCANCEL, L"取消"}};

HHOOK hook = nullptr;

// The box's first activation is the moment its buttons exist and it is not drawn yet.
LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (lstrcmpW(className, L"#32770") == 0) {
            for (const ButtonCaption& button : kCaptions) {
                if (HWND control = GetDlgItem(box, button.id); control != nullptr) {
                    SetWindowTextW(control, button.caption);
                }
            }
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int ChineseMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
    HHOOK previous = hook;
    hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(nullptr, text, caption, type);
    UnhookWindowsHookEx(hook);
    hook = previous;
    return answer;
}

}  // namespace tessivane::win32app
