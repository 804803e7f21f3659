// The run's host on a terminal: a progress bar on stderr, the report's answer from the options and
// the stop request from Ctrl-C or a termination request.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/RunHost.h"
#include "platform/StopSignals.h"

namespace tessivane::cli {

class TerminalHost final : public engine::RunHost {
public:
    /// progress: draw the bar on err (only when err is a terminal); open: answer the report Yes;
    /// signals: a caught signal asks the run to stop.
    TerminalHost(std::ostream& err, bool progress, bool open, const platform::StopSignals* signals);

    void ArticleDone(int done, int count) override;
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override;
    void OpenFolder(const std::filesystem::path& folder) override;
    bool StopRequested() override;

    /// The report the run gave; nothing before the run's end.
    const std::optional<engine::ReportParts>& Report() const { return report_; }

private:
    std::ostream& err_;
    bool progress_;
    bool open_;
    const platform::StopSignals* signals_;
    bool barOpen_ = false;  // a bar line waits for its line feed
    std::uint64_t startTick_;
    std::uint64_t lastDrawTick_ = 0;
    std::optional<engine::ReportParts> report_;
};

}  // namespace tessivane::cli
