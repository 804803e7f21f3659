// What a run gets from the window: handed-over events, the title, the report, the stop flag.
#include "window/WindowRunHost.h"

#include "engine/RunReport.h"
#include "platform/CodePage.h"
#include "window/ProductTitle.h"
#include "window/Utf8.h"

namespace tessivane::window {

void WindowRunHost::ShowProgress(int /*done*/, int /*count*/, const std::string& progressTitle) {
    if (titlePace_.Due()) {
        view_.SetTitle(platform::GbkToUtf8(progressTitle));
        titlePace_.Done();
    }
}

void WindowRunHost::EndProgress() {
    view_.SetTitle(Chars(kProductTitle));
}

engine::ReportAnswer WindowRunHost::AskReport(const engine::ReportParts& report) {
    if (closePending_) {
        return engine::ReportAnswer::Cancel;
    }
    return dialogs_.AskYesNoCancel(platform::GbkToUtf8(engine::ReportMessage(report)));
}

void WindowRunHost::CopyToClipboard(const std::string& text) {
    view_.CopyToClipboard(platform::GbkToUtf8(text));
}

}  // namespace tessivane::window
