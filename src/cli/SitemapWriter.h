// Writing the sitemap of the pages a run wrote into its output folder.
#pragma once

#include <ostream>
#include <string>

#include "engine/RunGeneration.h"
#include "platform/FileSystem.h"

namespace tessivane::cli {

/// Writes sitemap.xml (and its parts) for the run's written pages under `base`, each article
/// page dated by its source's modification day. False, with each failure named on err, when a
/// file could not be written or would take the name of a page of the run.
bool WriteSitemap(const engine::RunResult& result, const engine::ArticleList& list, const std::string& base,
                  platform::FileSystem& files, std::ostream& err);

}  // namespace tessivane::cli
