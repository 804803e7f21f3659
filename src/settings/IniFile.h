// The INI service the settings store keeps its values in: an INI file read, changed and replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileSystem.h"
#include "settings/IniDocument.h"

namespace tessivane::settings {

/// The entry's value in the file, or defaultValue when the file, section or key is missing.
std::string ReadIniValue(platform::FileSystem& files, const std::filesystem::path& file,
                         std::string_view section, std::string_view key, std::string_view defaultValue);

/// The file as it stands, read once; an empty document when there is no file (a link that leads
/// nowhere included), nothing, with the cause when asked for, when it is there but cannot be read
/// (a folder, no access).
std::optional<IniDocument> LoadIniDocument(platform::FileSystem& files, const std::filesystem::path& file,
                                           std::error_code* cause = nullptr);

/// Replaces the file whole with the document as settings files are written (through its links,
/// a read-only file refused, through a temporary file, so that a write that dies midway leaves
/// the old file); the cause when it could not.
std::error_code StoreIniDocument(platform::FileSystem& files, const std::filesystem::path& file,
                                 const IniDocument& document);

/// Sets one entry and rewrites the file; false, with the file untouched, when it fails.
bool WriteIniValue(platform::FileSystem& files, const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value);

}  // namespace tessivane::settings
