// Which names of an output folder hold a run's own sources, so that no page takes their place.
#pragma once

#include <filesystem>
#include <set>

#include "engine/RunGeneration.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {

/// The entry names of `folder` under which a source of the list lies: a source of that folder
/// (a link included), or another name of a source's file (a hard link, or the file a source
/// links to). A page written under one of them would replace a source. Costs one look per
/// source, and a look at each entry of the folder only when a source is a link or hard-linked.
std::set<std::filesystem::path> NamesHoldingSources(platform::FileSystem& files,
                                                    const std::filesystem::path& folder,
                                                    const ArticleList& list);

}  // namespace tessivane::engine
