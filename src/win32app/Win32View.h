// The Win32 window as the window model sees it: its option controls, template boxes, import
// buttons, title, clipboard and message loop.
#pragma once

#include <windows.h>

#include "win32app/ControlWindows.h"
#include "win32app/InputRules.h"
#include "win32app/MessagePump.h"
#include "win32app/TemplateBoxes.h"
#include "window/WindowView.h"

namespace tessivane::win32app {

// Answers the window model by forwarding each call to one of the objects it holds by reference; it
// owns none of them, so the window, controls, boxes, rules and pump must outlive it.
class Win32View final : public window::WindowView {
public:
    Win32View(HWND window, const ControlWindows& controls, TemplateBoxes& templates, InputRules& rules,
              MessagePump& pump)
        : window_(window), controls_(controls), templates_(templates), rules_(rules), pump_(pump) {}

    // The tab calls go straight to the template boxes.
    int CurrentTab() override { return templates_.CurrentTab(); }
    void SelectTab(int index) override { templates_.SelectTab(index); }
    bool TabsHaveFocus() override { return templates_.TabsHaveFocus(); }

    // Only BST_CHECKED counts: an indeterminate box reads as unchecked.
    bool Checked(settings::OptionId id) override {
        return SendMessageW(Option(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    void SetChecked(settings::OptionId id, bool checked) override;
    // CB_GETCURSEL gives CB_ERR, that is -1, when no item is selected, so -1 means none.
    int ListItem(settings::OptionId id) override {
        return static_cast<int>(SendMessageW(Option(id), CB_GETCURSEL, 0, 0));
    }
    void SetListItem(settings::OptionId id, int item) override;
    std::string EditText(settings::OptionId id) override;
    /// Set from code, past the input rules.
    void SetEditText(settings::OptionId id, std::string_view gbk) override;
    void EnableOption(settings::OptionId id, bool enabled) override {
        EnableWindow(Option(id), enabled ? TRUE : FALSE);
    }

    std::string TemplateText(int index) override { return templates_.TemplateText(index); }
    /// Set from code, past the input rules.
    void SetTemplateText(int index, std::string_view gbk) override;
    bool TemplateEdited(int index) override { return templates_.Edited(index); }
    void InsertIntoTemplate(int index, std::string_view utf8) override;
    void ShowTemplate(int index, bool shown) override { templates_.Show(index, shown); }
    // The template input mode belongs to the input rules, not the template boxes.
    void SetTemplateInput(platform::NonGbk nonGbk) override { rules_.SetTemplateInput(nonGbk); }
    void FocusTemplate(int index) override { templates_.Focus(index); }

    void SetImportCaption(window::ImportButton button, std::string_view utf8) override;
    void EnableImport(window::ImportButton button, bool enabled) override;

    void SetTitle(std::string_view utf8) override;
    // Lets the pump dispatch the messages already queued, from inside the running call.
    void HandPendingEvents() override { pump_.DispatchPending(); }
    void CopyToClipboard(std::string_view utf8) override;
    /// Posted: the closing runs from the message loop, after the command that asked for it.
    void Close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }

private:
    HWND Option(settings::OptionId id) const;
    HWND Import(window::ImportButton button) const;

    // The top-level window: the title's target, the clipboard's owner while it is written, and
    // where WM_CLOSE is posted.
    HWND window_;
    // Read-only: the view only looks up handles in it.
    const ControlWindows& controls_;
    TemplateBoxes& templates_;
    InputRules& rules_;
    MessagePump& pump_;
};

}  // namespace tessivane::win32app
