// The list of the pages a run wrote, for an upload script or a search engine's URL push.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/RunGeneration.h"
#include "platform/FileSystem.h"

namespace tessivane::cli {

/// The lines of the list: the index pages, the article pages and the sitemap files the run wrote
/// (new or changed), in that order, each as the URL under `base` when there is one, else as its
/// name in the output folder (UTF-8); then the pages --prune removed, each with "-" before it. A
/// name that begins with "-" itself is written "./-name", so that no written page reads as removed.
std::vector<std::string> ChangedLines(const engine::RunResult& result,
                                      const std::vector<std::string>& sitemapFiles,
                                      const std::optional<std::string>& base);

/// The files the list never takes the place of, besides the site's: the run's sources and its
/// settings files, referred to where they are (a million sources are not copied for this).
struct KeptFiles {
    const std::vector<std::filesystem::path>& sources;
    const std::vector<std::filesystem::path>& settingsFiles;
};

/// Writes the lines to `path` whole, an empty file when there are none. Refused, and named on
/// err, when the list would take the place of a page of the site, a sitemap file, a source or a
/// settings file. False, with the failure named on err, when it was not written.
bool WriteChangedList(const std::filesystem::path& path, const std::vector<std::string>& lines,
                      const engine::RunResult& result, const std::vector<std::string>& sitemapFiles,
                      const KeptFiles& keep, platform::FileSystem& files, std::ostream& err);

}  // namespace tessivane::cli
