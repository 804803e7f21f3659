// The closing report of a run: elapsed time, the message and its answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/RunHost.h"

namespace tessivane::engine {

/// The elapsed time in the largest fitting unit, rounded to hundredths: "1.23 秒" (GBK).
std::string FormatElapsed(std::int64_t milliseconds);

/// The report's statement: how long the run took, whether it was stopped and after how many
/// articles, where the pages are and, when some pages could not be written, how many.
std::string ReportStatement(const ReportParts& parts);

/// The message the window asks with: the statement and what its three answers do.
std::string ReportMessage(const ReportParts& parts);

/// Asks the host and acts on the answer: Yes opens the folder, No copies its text.
void ShowReport(RunHost& host, const ReportParts& parts, const std::filesystem::path& folder);

/// The report's Yes answer: the folder opened in a new window of the file manager.
bool OpenOutputFolder(const std::filesystem::path& folder);

}  // namespace tessivane::engine
