// Where the settings and template files live, and how a template file is read and written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/GbkText.h"
#include "settings/OptionTable.h"

namespace tessivane::settings {

/// The section every option lives in.
inline constinit const platform::GbkText kSection{u8"基本配置"};

/// 程序配置.ini in the folder.
std::filesystem::path SettingsFilePath(const std::filesystem::path& folder);

/// 模板1..模板5 in the folder.
std::filesystem::path TemplateFilePath(const std::filesystem::path& folder, int number);

/// The folder the settings live in: the program's own folder when the system's rule keeps them
/// beside it (platform::KeepsSettingsBeside), otherwise the per-user configuration folder, created
/// when missing. Nothing when that is not of this user alone: settings that another user can plant
/// would fill the pages.
std::optional<std::filesystem::path> DefaultSettingsFolder(platform::FileSystem& files);

/// How a template file was read.
struct FileLoad {
    std::error_code error;  // it is there and could not be read; a missing file is no error
    bool whole = true;  // what was taken is all of it: not for an unreadable file or one cut at a zero byte
};

/// A template's text and how its file was read.
struct LoadedTemplate {
    std::string text;
    FileLoad load;
};

/// The file's text up to its first zero byte, or current when the file is missing or empty.
std::string LoadTemplateFile(const std::filesystem::path& path, const std::string& current,
                             platform::FileSystem& files);
/// The same, telling whether the file was read and taken whole.
LoadedTemplate LoadTemplate(const std::filesystem::path& path, const std::string& current,
                            platform::FileSystem& files);

/// The settings file and the five template files of the folder; none without a folder.
std::vector<std::filesystem::path> SettingsFilesIn(const std::filesystem::path& folder);

/// Replaces the file whole with the bytes, as settings and template files are written; the cause
/// when it could not (a read-only file is refused and left as it was).
std::error_code ReplaceSettingsFile(const std::filesystem::path& path, std::string_view bytes,
                                    platform::FileSystem& files);

/// Writes value (append: after the file's present bytes); false when it could not be written.
/// The file is replaced whole, so a write that dies midway leaves the old file; a read-only file
/// (no write permission bit) is refused and left as it was.
bool WriteFileText(const std::filesystem::path& path, std::string_view value, bool append,
                   platform::FileSystem& files);

}  // namespace tessivane::settings
