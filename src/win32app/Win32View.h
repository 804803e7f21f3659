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

class Win32View final : public window::WindowView {
public:
    Win32View(HWND window, const ControlWindows& controls, TemplateBoxes& templates, InputRules& rules,
              MessagePump& pump)
        : window_(window), controls_(controls), templates_(templates), rules_(rules), pump_(pump) {}

    engine::OptionValue ReadOption(settings::OptionId id) override;
    void ShowOption(settings::OptionId id, const engine::OptionValue& value) override;
    void EnableOption(settings::OptionId id, bool enabled) override;

    std::string TemplateText(int index) override { return templates_.TemplateText(index); }
    void SetTemplateText(int index, std::string_view gbk) override;
    bool TemplateEdited(int index) override { return templates_.Edited(index); }
    void InsertIntoTemplate(int index, std::string_view utf8) override;

    void SetImportCaption(window::ImportButton button, std::string_view utf8) override;
    void EnableImport(window::ImportButton button, bool enabled) override;

    void SetTitle(std::string_view utf8) override;
    void HandPendingEvents() override { pump_.DispatchPending(); }
    void CopyToClipboard(std::string_view utf8) override;
    /// Posted: the closing runs from the message loop, after the command that asked for it.
    void Close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }

private:
    HWND Option(settings::OptionId id) const;
    HWND Import(window::ImportButton button) const;

    HWND window_;
    const ControlWindows& controls_;
    TemplateBoxes& templates_;
    InputRules& rules_;
    MessagePump& pump_;
};

}  // namespace tessivane::win32app
