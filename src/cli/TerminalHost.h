// The run's host on a terminal: a progress bar on stderr, the report's answer from the options and
// the stop request from Ctrl-C or a termination request.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/RunHost.h"
#include "platform/Clock.h"
#include "platform/StopSignals.h"

namespace tessivane::cli {

class TerminalHost final : public engine::RunHost {
public:
    /// progress: draw the bar on err (only when err is a terminal); open: answer the report Yes;
    /// signals: a caught signal asks the run to stop; clock: the bar's pace and rate.
    TerminalHost(std::ostream& err, bool progress, bool open, const platform::StopSignals* signals,
                 platform::Clock& clock);

    /// No window: there are no events to hand over.
    void HandlePendingEvents() override {}
    /// Draws the bar, at most every 100 ms and at the last article.
    void ShowProgress(int done, int count, const std::string& progressTitle) override;
    /// Ends a bar that a stopped run left short of its end.
    void EndProgress() override;
    /// Yes with --open, else Cancel: the command line prints the report itself, from the result.
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override;
    void OpenFolder(const std::filesystem::path& folder) override;
    /// Never asked: only the window's No answer copies.
    void CopyToClipboard(const std::string& text) override;
    bool StopRequested() override;

private:
    std::ostream& err_;
    bool progress_;
    bool open_;
    const platform::StopSignals* signals_;
    platform::Clock& clock_;
    bool barOpen_ = false;  // a bar line waits for its line feed
    std::uint64_t startTick_;
    std::uint64_t lastDrawTick_ = 0;
};

}  // namespace tessivane::cli
