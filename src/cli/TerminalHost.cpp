// Progress bar and report handling for the command line.
#include "cli/TerminalHost.h"

#include <cstdio>

#include "engine/RunReport.h"

namespace tessivane::cli {
namespace {

constexpr int kBarWidth = 30;
constexpr std::uint64_t kRedrawEveryMs = 100;

std::string ProgressLine(int done, int count, double seconds) {
    // Both the rate and the time left are 0 until some time has passed and some page is done.
    const double rate = seconds > 0 ? done / seconds : 0;
    // The division is done in integers, so 15 of 60 fills 30 * 15 / 60 = 7 places. A count of 0
    // shows a full bar.
    const int filled = count > 0 ? kBarWidth * done / count : kBarWidth;
    const double left = rate > 0 ? (count - done) / rate : 0;
    char line[160];
    // The leading "\r" returns to the start of the line, so each draw writes over the last one.
    std::snprintf(line, sizeof line, "\r[%s%s] %d/%d  %.0f pages/s  %.0fs left ",
                  std::string(static_cast<std::size_t>(filled), '#').c_str(),
                  std::string(static_cast<std::size_t>(kBarWidth - filled), '.').c_str(), done, count, rate,
                  left);
    return line;
}

}  // namespace

TerminalHost::TerminalHost(std::ostream& err, bool progress, bool open, const platform::StopSignals* signals,
                           platform::Clock& clock)
    : err_(err),
      progress_(progress),
      open_(open),
      signals_(signals),
      clock_(clock),
      startTick_(platform::TickMilliseconds(clock)) {}

void TerminalHost::ShowProgress(int done, int count, const std::string& /*progressTitle*/) {
    if (!progress_) {
        return;
    }
    const std::uint64_t now = platform::TickMilliseconds(clock_);
    // Redraws happen at most every 100 ms, but the final count is always drawn, so the bar ends
    // full.
    if (done != count && now - lastDrawTick_ < kRedrawEveryMs) {
        return;
    }
    lastDrawTick_ = now;
    err_ << ProgressLine(done, count, static_cast<double>(now - startTick_) / 1000.0);
    // barOpen_ records that a line was left without its newline; EndProgress ends that line.
    barOpen_ = done != count;
    if (!barOpen_) {
        err_ << "\n";
    }
    err_.flush();
}

void TerminalHost::EndProgress() {
    if (barOpen_) {
        err_ << "\n";
        barOpen_ = false;
    }
}

engine::ReportAnswer TerminalHost::AskReport(const engine::ReportParts& /*report*/) {
    // Nothing is asked at the terminal; the open flag alone gives the answer.
    return open_ ? engine::ReportAnswer::Yes : engine::ReportAnswer::Cancel;
}

// Does nothing, so a terminal run puts nothing on the clipboard.
void TerminalHost::CopyToClipboard(const std::string& /*text*/) {}

void TerminalHost::OpenFolder(const std::filesystem::path& folder) {
    engine::OpenOutputFolder(folder);
}

bool TerminalHost::StopRequested() {
    // Without signals, a stop is never requested.
    return signals_ != nullptr && signals_->Caught() != 0;
}

}  // namespace tessivane::cli
