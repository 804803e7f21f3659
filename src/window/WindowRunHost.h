// What a run gets from the window: handed-over events, the title, the report, the stop flag.
#pragma once

#include "engine/RunHost.h"
#include "window/Dialogs.h"
#include "window/EventHandOver.h"
#include "window/WindowView.h"

namespace tessivane::window {

class WindowRunHost final : public engine::RunHost {
public:
    /// closePending: the window waits for the run to end to close, so the report is not asked.
    WindowRunHost(WindowView& view, Dialogs& dialogs, Clock& clock, const bool& stopRequested,
                  const bool& closePending)
        : view_(view),
          dialogs_(dialogs),
          handOver_(view, clock),
          titlePace_(clock, kTitleInterval),
          stopRequested_(stopRequested),
          closePending_(closePending) {}

    void HandlePendingEvents() override { handOver_(); }
    /// Shows the progress text as the window's title.
    void ShowProgress(int done, int count, const std::string& progressTitle) override;
    /// Puts the window's own title back.
    void EndProgress() override;
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override;
    void OpenFolder(const std::filesystem::path& folder) override { dialogs_.OpenFolder(folder); }
    void CopyToClipboard(const std::string& text) override;
    bool StopRequested() override { return stopRequested_; }

private:
    // Progress titles faster than the eye can read are passed over: setting one costs the window
    // more than a page costs the run.
    static constexpr std::chrono::milliseconds kTitleInterval{40};

    WindowView& view_;
    Dialogs& dialogs_;
    EventHandOver handOver_;
    Pace titlePace_;
    const bool& stopRequested_;
    const bool& closePending_;
};

}  // namespace tessivane::window
