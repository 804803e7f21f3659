// Writing the sitemap of a run's pages into its output folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/RunGeneration.h"

namespace tessivane::cli {

/// What became of the sitemap's files.
struct SitemapOutcome {
    bool ok = true;                    // every file written or unchanged
    std::vector<std::string> written;  // names (UTF-8) of the files written, new or changed
    int unchanged = 0;                 // files whose names held their bytes already
};

/// Writes sitemap.xml (and its parts) for the run's pages under `base`, each dated by its page
/// file's modification day. Not ok, with each failure named on err, when a file could not be
/// written or would take the name of a page of the run. A file that holds its bytes already is
/// left as it is.
SitemapOutcome WriteSitemap(const engine::RunResult& result, const std::string& base, std::ostream& err);

}  // namespace tessivane::cli
