// The Win32 window as the window model sees it: its option controls, template boxes, import
// buttons, title, clipboard and message loop.
#include "win32app/Win32View.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "win32app/WideText.h"
#include "window/ControlTable.h"

namespace tessivane::win32app {
namespace {

// The field type a row's member points to.
template <typename Member>
struct FieldOf;
template <typename T>
struct FieldOf<T settings::GenerationOptions::*> {
    using Type = T;
};

void SetListItem(HWND list, int item) {
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(std::clamp(item, -1, count - 1)), 0);
}

}  // namespace

HWND Win32View::Option(settings::OptionId id) const {
    return controls_.Handle(window::OptionControl(id));
}

HWND Win32View::Import(window::ImportButton button) const {
    return controls_.Handle(window::CommandButton(button == window::ImportButton::Files
                                                      ? window::Command::ImportFiles
                                                      : window::Command::ImportFolder));
}

engine::OptionValue Win32View::ReadOption(settings::OptionId id) {
    return std::visit(
        [&](auto member) -> engine::OptionValue {
            using T = typename FieldOf<decltype(member)>::Type;
            if constexpr (std::is_same_v<T, int>) {
                return templates_.CurrentTab();
            } else if constexpr (std::is_same_v<T, bool>) {
                return SendMessageW(Option(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ToGbk(WindowText(Option(id)));
            } else {
                return static_cast<T>(SendMessageW(Option(id), CB_GETCURSEL, 0, 0));
            }
        },
        settings::Row(id).member);
}

void Win32View::ShowOption(settings::OptionId id, const engine::OptionValue& value) {
    const InputRules::FromCode fromCode(rules_);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                templates_.ShowTab(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                SendMessageW(Option(id), BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
            } else if constexpr (std::is_same_v<T, std::string>) {
                SetWindowTextW(Option(id), FromGbk(v).c_str());
            } else {
                SetListItem(Option(id), static_cast<int>(v));
            }
        },
        value);
}

void Win32View::EnableOption(settings::OptionId id, bool enabled) {
    EnableWindow(Option(id), enabled ? TRUE : FALSE);
}

void Win32View::SetTemplateText(int index, std::string_view gbk) {
    const InputRules::FromCode fromCode(rules_);
    templates_.SetTemplateText(index, gbk);
}

void Win32View::InsertIntoTemplate(int index, std::string_view utf8) {
    templates_.Insert(index, FromUtf8(utf8));
}

void Win32View::SetImportCaption(window::ImportButton button, std::string_view utf8) {
    SetWindowTextW(Import(button), FromUtf8(utf8).c_str());
}

void Win32View::EnableImport(window::ImportButton button, bool enabled) {
    EnableWindow(Import(button), enabled ? TRUE : FALSE);
}

void Win32View::SetTitle(std::string_view utf8) {
    SetWindowTextW(window_, FromUtf8(utf8).c_str());
}

void Win32View::CopyToClipboard(std::string_view utf8) {
    const std::wstring text = FromUtf8(utf8);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(window_)) {
        if (EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr) {
            memory = nullptr;  // the clipboard owns it now
        }
        CloseClipboard();
    }
    if (memory != nullptr) {
        GlobalFree(memory);
    }
}

}  // namespace tessivane::win32app
