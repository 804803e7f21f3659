// The run's host on a terminal: a progress bar on stderr and the report's answer from the options.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/RunHost.h"

namespace tessivane::cli {

class TerminalHost final : public engine::RunHost {
public:
    /// progress: draw the bar on err (only when err is a terminal); open: answer the report Yes.
    TerminalHost(std::ostream& err, bool progress, bool open);

    void ArticleDone(int done, int count) override;
    engine::ReportAnswer AskReport(const engine::ReportParts& report) override;
    void OpenFolder(const std::filesystem::path& folder) override;

    /// The report the run gave; nothing before the run's end.
    const std::optional<engine::ReportParts>& Report() const { return report_; }

private:
    std::ostream& err_;
    bool progress_;
    bool open_;
    std::uint64_t startTick_;
    std::uint64_t lastDrawTick_ = 0;
    std::optional<engine::ReportParts> report_;
};

/// The report's statement as the terminal shows it: UTF-8, lines ended by LF alone.
std::string ReportForTerminal(const engine::ReportParts& report);

}  // namespace tessivane::cli
