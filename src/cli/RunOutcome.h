// What the command line says after a run, on stdout and stderr, and the status it ends with.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/RunGeneration.h"
#include "engine/RunHost.h"

namespace tessivane::cli {

/// Prints the run's final report (stdout) and every failure and warning of the run, each on one
/// line with its cause (stderr), and gives the exit status: 128 + the signal that stopped it,
/// else 1 when a page could not be written or a source could not be read, else 0. An output
/// folder that could not be created is named once, in place of its pages.
int ReportOutcome(const engine::RunResult& result, const engine::ArticleList& list, int stopSignal,
                  std::ostream& out, std::ostream& err);

/// Names on err, one line each, the sources that could not be read (with their causes), the
/// sources that make one page name and the titles whose pattern gave up at its search limit.
void NameTroubles(const std::vector<engine::SourceFailure>& unreadableSources,
                  const std::vector<engine::Collision>& collisions,
                  const std::vector<std::size_t>& rewriteLimitHits, const engine::ArticleList& list,
                  std::ostream& err);

/// The last line of a run that wrote into its folder: how many files (pages, index pages and
/// sitemap files) it wrote and how many it left as they were, with thousands grouped by ",", and
/// with --prune how many it removed.
std::string WrittenLine(int written, int unchanged, std::optional<int> removed = std::nullopt);

/// Names on err what the site's state file made the run do: a new seed for the kept links, what
/// --prune removed nothing for, the pages it kept. False when a page could not be removed or the
/// state file could not be written, which are named too.
bool NameSiteRecord(const engine::SiteRecordOutcome& site, bool pruneAsked,
                    const std::filesystem::path& folder, std::ostream& err);

/// The report as the terminal shows it: UTF-8, lines ended by LF alone, and a line for sources
/// that could not be read.
std::string ReportForTerminal(const engine::ReportParts& report, std::size_t unreadableSources);

}  // namespace tessivane::cli
