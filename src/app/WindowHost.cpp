// What a run gets from the window: handed-over events, the title, the report, the stop flag.
#include "app/WindowHost.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "app/GbkQString.h"
#include "app/ProductTitle.h"
#include "engine/RunReport.h"

namespace tessivane::app {

void EventHandOver::operator()() {
    if (sinceLast_.isValid() && sinceLast_.nsecsElapsed() < kEveryNs) {
        return;
    }
    QCoreApplication::processEvents();
    sinceLast_.start();
}

void WindowHost::ShowProgress(int /*done*/, int /*count*/, const std::string& progressTitle) {
    // Progress titles faster than the eye can read are passed over: setting one costs the window
    // more than a page costs the run.
    if (titleShown_.isValid() && titleShown_.elapsed() < kTitleEveryMs) {
        return;
    }
    window_.setWindowTitle(FromGbk(progressTitle));
    titleShown_.start();
}

void WindowHost::EndProgress() {
    window_.setWindowTitle(kProductTitle.toString());
}

engine::ReportAnswer WindowHost::AskReport(const engine::ReportParts& report) {
    if (closePending_) {
        return engine::ReportAnswer::Cancel;
    }
    return dialogs_.AskYesNoCancel(FromGbk(engine::ReportMessage(report)));
}

void WindowHost::OpenFolder(const std::filesystem::path& folder) {
    dialogs_.OpenAddress(QUrl::fromLocalFile(FromPath(folder)));
}

void WindowHost::CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromGbk(text));
}

}  // namespace tessivane::app
