// The files of one folder whose names match a wildcard filter, as the folder import lists them.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/RunGeneration.h"
#include "platform/FileSystem.h"
#include "text/TextOperations.h"

namespace tessivane::engine {

/// True when the GBK name matches the filter's "*" (any run of characters) and "?" (one
/// character), ASCII letters compared without regard to case. A filter ending in ".*" also
/// takes names without a dot, so "*.*" takes every name. An empty filter matches nothing.
bool MatchesFilter(std::string_view name, std::string_view filter);

/// Every entry of the folder that is not a folder (hidden files included, no descent) whose
/// name matches the GBK filter, sorted by the GBK bytes of the name compared as unsigned, ASCII
/// letters without regard to case, ties broken by the names as the system holds them. A folder
/// that cannot be read gives the empty list, or what was listed before the listing failed, and
/// the cause when asked for. The pump hands pending window events over after each entry.
ArticleList ListFolderFiles(const std::filesystem::path& folder, std::string_view filter,
                            const text::EventPump& pump, platform::FileSystem& files,
                            std::error_code* cause = nullptr);

}  // namespace tessivane::engine
