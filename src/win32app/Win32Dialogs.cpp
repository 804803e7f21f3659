// The window model's dialogs as Windows shows them: message boxes without an owner, modal to the
// whole program; the system's file dialogs; the shell for addresses and Explorer for the output folder.
#include "win32app/Win32Dialogs.h"

#include "win32app/MessageBoxButtons.h"
#include "win32app/WideText.h"
#include "window/Utf8.h"

namespace tessivane::win32app {
namespace {

int Ask(std::string_view utf8, UINT buttons) {
    const std::wstring text = FromUtf8(utf8);
    const std::wstring caption = FromUtf8(window::Chars(window::kMessageCaption));
    return ChineseMessageBox(text.c_str(), caption.c_str(), buttons | MB_TASKMODAL);
}

}  // namespace

void Win32Dialogs::ShowMessage(std::string_view utf8) {
    Ask(utf8, MB_OK);
}

engine::ReportAnswer Win32Dialogs::AskYesNoCancel(std::string_view utf8) {
    switch (Ask(utf8, MB_YESNOCANCEL | MB_DEFBUTTON1)) {
        case IDYES:
            return engine::ReportAnswer::Yes;
        case IDNO:
            return engine::ReportAnswer::No;
        default:
            return engine::ReportAnswer::Cancel;
    }
}

}  // namespace tessivane::win32app
