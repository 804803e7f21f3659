// Which names of an output folder hold files a run must keep, so that no page takes their place.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/RunFailures.h"
#include "platform/FileSystem.h"

namespace tessivane::engine {

/// Entry names of the output folder that hold files to keep, compared as the file system compares
/// names (letter case ignored on Windows).
using KeptNames = std::map<std::filesystem::path, PageRefusal, platform::EntryNameLess>;

/// The entry names of the open folder under which one of the files lies, and why it must stay:
/// a source of the run (HoldsSource) or a file of the program's own settings (HoldsSettings). A
/// name counts when the file is an entry of the folder (a link included) or the entry is the file
/// by its identity, whatever kind of link made that so (a hard link, the file a link of the list
/// leads to, a link the system does not show as one): a page written there would replace it. Costs
/// one look per file and, when a file lies on the folder's device, one listing of the folder with
/// the identities of its entries.
KeptNames NamesHoldingKeptFiles(platform::FileSystem& files, platform::Folder& folder,
                                const std::vector<std::filesystem::path>& sources,
                                const std::vector<std::filesystem::path>& settings);

}  // namespace tessivane::engine
