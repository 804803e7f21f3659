// The closing report of a run: elapsed time, the message and its answers.
#include "engine/RunReport.h"

#include <cmath>
#include <cstdio>

#include "platform/GbkText.h"
#include "platform/Launcher.h"

namespace tessivane::engine {
namespace {

// Each unit's limit is the factor to the next unit; the last unit's limit of 0 is where
// FormatElapsed's loop stops, so years never move further up.
struct TimeUnit {
    const platform::GbkText* text;
    double limit;  // not below it, the value moves to the next unit, divided by it
};

constinit const platform::GbkText kMilliseconds{u8" 毫秒"};
constinit const platform::GbkText kSeconds{u8" 秒"};
constinit const platform::GbkText kMinutes{u8" 分"};
constinit const platform::GbkText kHours{u8" 时"};
constinit const platform::GbkText kDays{u8" 天"};
constinit const platform::GbkText kMonths{u8" 月"};
constinit const platform::GbkText kYears{u8" 年"};

// A month is 30 days, a year 12 months.
constexpr TimeUnit kUnits[] = {
    {&kMilliseconds, 1000}, {&kSeconds, 60}, {&kMinutes, 60}, {&kHours, 24},
    {&kDays, 30},           {&kMonths, 12},  {&kYears, 0},
};

// A value that falls short of a unit's limit by no more than this still moves up, so a quotient
// such as 59.99999999 after division counts as 60 and reads as the next unit.
constexpr double kTolerance = 1e-7;

constinit const platform::GbkText kTook{u8"耗时 "};
constinit const platform::GbkText kDoneIn{u8" 处理完毕，已保存在这个目录："};
constinit const platform::GbkText kFailedPages{u8"\r\n未能写入的页面：文章页 "};
constinit const platform::GbkText kFailedIndexPages{u8" 个，索引页 "};
constinit const platform::GbkText kPieces{u8" 个"};
constinit const platform::GbkText kStoppedAfter{u8" 已停止，处理了 "};
constinit const platform::GbkText kArticlesOf{u8" 篇，共 "};
constinit const platform::GbkText kArticlesSavedIn{u8" 篇，已保存在这个目录："};
constinit const platform::GbkText kQuestion{
    u8"\r\n\r\n点击【是】将打开这个目录，点击【否】将复制目录地址，点击【取消】什么事也不发生"};

// %.13g drops trailing zeros after rounding to hundredths, so 1.50 prints as "1.5" and 2.00 as
// "2".
std::string ShortestForm(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return buffer;
}

}  // namespace

// Divides up the units while the value reaches each limit. For 90500 ms: 90500 reaches 1000 and
// becomes 90.5 s, which reaches 60 and becomes 1.508333 min, which stays below 60; rounding gives
// "1.51 分".
std::string FormatElapsed(std::int64_t milliseconds) {
    double value = static_cast<double>(milliseconds);
    std::size_t unit = 0;
    while (kUnits[unit].limit > 0 && !(value - kUnits[unit].limit < -kTolerance)) {
        value /= kUnits[unit].limit;
        ++unit;
    }
    // Hundredths, halves away from zero; the unit was chosen before rounding, so 59.999 s reads 60 s.
    const double rounded = std::round(value * 100) / 100;
    // A small negative value rounds to -0.0; comparing with 0 swaps it for 0.0 so the text never
    // shows "-0".
    return ShortestForm(rounded == 0 ? 0.0 : rounded) + kUnits[unit].text->str();
}

// A stopped run names how many of the list's articles were done; the failure line is added only
// when either count is above zero.
std::string ReportStatement(const ReportParts& parts) {
    std::string statement = kTook.str() + parts.elapsed;
    if (parts.stopped) {
        statement += kStoppedAfter.str() + std::to_string(parts.articlesDone) + kArticlesOf.str() +
                     std::to_string(parts.articleCount) + kArticlesSavedIn.str();
    } else {
        statement += kDoneIn.str();
    }
    statement += parts.folderText;
    if (parts.failedArticlePages > 0 || parts.failedIndexPages > 0) {
        statement += kFailedPages.str() + std::to_string(parts.failedArticlePages) + kFailedIndexPages.str() +
                     std::to_string(parts.failedIndexPages) + kPieces.str();
    }
    return statement;
}

std::string ReportMessage(const ReportParts& parts) {
    return ReportStatement(parts) + kQuestion.str();
}

// The No answer copies folderText, which ends with a separator; Cancel does nothing.
void ShowReport(RunHost& host, const ReportParts& parts, const std::filesystem::path& folder) {
    switch (host.AskReport(parts)) {
        case ReportAnswer::Yes:
            host.OpenFolder(folder);
            break;
        case ReportAnswer::No:
            host.CopyToClipboard(parts.folderText);
            break;
        case ReportAnswer::Cancel:
            break;
    }
}

bool OpenOutputFolder(const std::filesystem::path& folder) {
    // The folder keeps its trailing separator on the command line.
    return platform::OpenInExplorer(folder / "", true, true, false, false);
}

}  // namespace tessivane::engine
