// What a run gets from the window: handed-over events, the title, the report, the stop flag.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "app/Dialogs.h"
#include "engine/RunHost.h"

namespace tessivane::app {

/// Where the window yields to its own events during a long job. Each hand-over dispatches every
/// event already waiting, but at most one a millisecond: a dispatch polls the system even when
/// nothing waits, and a run hands over far more often than a user can tell apart. The first
/// hand-over of a job always dispatches.
class EventHandOver {
public:
    void operator()();

private:
    static constexpr qint64 kEveryNs = 1'000'000;
    QElapsedTimer sinceLast_;
};

class WindowHost final : public engine::RunHost {
public:
    /// closePending: the window waits for the run to end to close, so the report is not asked.
    WindowHost(QWidget& window, Dialogs& dialogs, const bool& stopRequested, const bool& closePending)
        : window_(window), dialogs_(dialogs), stopRequested_(stopRequested), closePending_(closePending) {}

    void HandlePendingEvents() override { handOver_(); }
    /// Shows the progress text as the window's title.
    void ShowProgress(int done, int count, const std::string& progressTitle) override;
    /// Puts the window's own title back.
    void EndProgress() override;
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override;
    void OpenFolder(const std::filesystem::path& folder) override;
    void CopyToClipboard(const std::string& text) override;
    bool StopRequested() override { return stopRequested_; }

private:
    static constexpr qint64 kTitleEveryMs = 40;

    QWidget& window_;
    QElapsedTimer titleShown_;
    EventHandOver handOver_;
    Dialogs& dialogs_;
    const bool& stopRequested_;
    const bool& closePending_;
};

}  // namespace tessivane::app
