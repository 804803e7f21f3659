// Where the settings and template files live, and how a template file is read and written.
#include "settings/SettingsFiles.h"

#include "platform/CodePage.h"
#include "platform/FolderChain.h"
#include "platform/ProgramFolder.h"
#include "platform/TextDecoders.h"

namespace tessivane::settings {
namespace {

// Both names are UTF-8 literals, turned into a path by Utf8ToPath at each use.
constexpr std::u8string_view kSettingsFileName = u8"程序配置.ini";
constexpr std::u8string_view kTemplateFileStem = u8"模板";

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& folder) {
    return folder / platform::Utf8ToPath(kSettingsFileName);
}

// The number goes right after the stem as decimal digits with no separator: number 3 gives the
// stem followed by "3". Callers pass 1 to kTemplateCount.
std::filesystem::path TemplateFilePath(const std::filesystem::path& folder, int number) {
    const std::string digits = std::to_string(number);
    return folder / platform::Utf8ToPath(std::u8string(kTemplateFileStem) +
                                         std::u8string(digits.begin(), digits.end()));
}

std::optional<std::filesystem::path> DefaultSettingsFolder(platform::FileSystem& files) {
    std::filesystem::path programFolder = platform::ProgramFolder();
    if (platform::KeepsSettingsBeside(programFolder)) {
        return programFolder;
    }
    std::optional<std::filesystem::path> userFolder = platform::UserConfigFolder();
    if (!userFolder) {
        return std::nullopt;
    }
    // Appending an empty name gives the path a trailing separator. Whether creation succeeded is
    // not checked here; the privacy test below decides whether the folder is used.
    platform::CreateFolderChain(*userFolder / "", files);
    if (!platform::IsPrivateFolder(*userFolder)) {
        return std::nullopt;
    }
    return userFolder;
}

std::string LoadTemplateFile(const std::filesystem::path& path, const std::string& current,
                             platform::FileSystem& files) {
    return LoadTemplate(path, current, files).text;
}

LoadedTemplate LoadTemplate(const std::filesystem::path& path, const std::string& current,
                            platform::FileSystem& files) {
    // Reads at most kReadCap bytes. A missing file keeps current with no error and whole true; a
    // file that is there but unreadable keeps current, reports its error and has whole false.
    platform::FileRead read = files.ReadFile(path, platform::kReadCap);
    if (!read.Ok()) {
        return {current, {read.Missing() ? std::error_code() : read.error, read.Missing()}};
    }
    // An empty file counts like a missing one: current stays, with no error.
    if (read.bytes.empty()) {
        return {current, {}};
    }
    // whole is false as soon as a zero byte appears: bytes "ab\0cd" give whole false.
    const bool whole = read.bytes.find('\0') == std::string::npos;
    return {platform::BytesToText(std::move(read.bytes)), {{}, whole}};
}

std::vector<std::filesystem::path> SettingsFilesIn(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {};
    }
    // The settings file comes first, then templates 1 to kTemplateCount in order, so the list
    // holds 1 + kTemplateCount paths.
    std::vector<std::filesystem::path> files = {SettingsFilePath(folder)};
    for (int number = 1; number <= kTemplateCount; ++number) {
        files.push_back(TemplateFilePath(folder, number));
    }
    return files;
}

std::error_code ReplaceSettingsFile(const std::filesystem::path& path, std::string_view bytes,
                                    platform::FileSystem& files) {
    // An empty path is refused with invalid_argument before the file system is reached.
    if (path.empty()) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    return files.WriteFile(path, bytes, platform::kSettingsPolicy);
}

bool WriteFileText(const std::filesystem::path& path, std::string_view value, bool append,
                   platform::FileSystem& files) {
    if (path.empty()) {
        return false;
    }
    if (!append) {
        return !ReplaceSettingsFile(path, value, files);
    }
    // Appending rewrites the whole file: its present bytes, read up to kReadCap, followed by
    // value.
    platform::FileRead read = files.ReadFile(path, platform::kReadCap);
    if (!read.Ok() && !read.Missing()) {
        return false;  // there but unreadable: writing would drop what it holds
    }
    read.bytes += value;
    return !files.WriteFile(path, read.bytes, platform::kSettingsPolicy);
}

}  // namespace tessivane::settings
