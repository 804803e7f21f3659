// The command line's arguments, parsed with CLI11 into one plain request.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessivane::cli {

/// Everything the command line was asked to do; texts, paths included, still in the terminal's
/// UTF-8 (platform::Utf8ToPath makes them paths).
struct CliArguments {
    std::vector<std::string> files;
    std::optional<std::string> folder;
    std::optional<std::string> configDir;
    std::optional<int> templateNumber;                      // 1..5
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=VALUE, in order
    std::optional<std::string> left;
    std::optional<std::string> right;
    std::optional<std::string> output;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> sitemap;  // the base URL, ending in "/"
    std::optional<std::string> changed;  // the file that lists the pages written
    bool prune = false;
    bool titles = false;
    bool open = false;
    bool quiet = false;
};

/// Exit statuses of the command line. A run stopped by a signal ends with 128 + the signal's
/// number, as a shell reports a program that the signal ended: 130 for SIGINT, 143 for SIGTERM.
enum ExitCode { kExitDone = 0, kExitWriteFailed = 1, kExitUsage = 2, kExitSignalBase = 128 };

/// The number of the signal a closed pipe sends (SIGPIPE), which a shell reports as 141.
inline constexpr int kBrokenPipeSignal = 13;

/// The text with every control character (a line break included) shown as "?", so that a
/// message quoting what the user typed stays on one line.
std::string OneLine(std::string_view text);
/// A path's UTF-8 text as OneLine shows it.
std::string PathLine(const std::filesystem::path& path);

/// What parsing gave: the request to carry out, or none and the status to end with.
struct ParsedArguments {
    std::optional<CliArguments> request;
    int exitCode = kExitDone;
};

/// Parses argv; on --help prints the usage and on --version the version and ends with kExitDone,
/// on a bad usage prints one line to err and ends with kExitUsage.
ParsedArguments ParseArguments(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace tessivane::cli
