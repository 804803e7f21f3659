// Where the settings and template files live, and how a template file is read and written.
#include "settings/SettingsFiles.h"

#include "platform/CodePage.h"
#include "platform/LocalDisk.h"
#include "platform/ProgramFolder.h"
#include "platform/TextDecoders.h"
#include "settings/ReplaceFile.h"

namespace tessivane::settings {
namespace {

constexpr std::string_view kSettingsFileName = "程序配置.ini";
constexpr std::string_view kTemplateFileStem = "模板";

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& folder) {
    return folder / std::filesystem::path(std::string(kSettingsFileName));
}

std::filesystem::path TemplateFilePath(const std::filesystem::path& folder, int number) {
    return folder / std::filesystem::path(std::string(kTemplateFileStem) + std::to_string(number));
}

std::filesystem::path DefaultSettingsFolder() {
    std::filesystem::path programFolder = platform::ProgramFolder();
    // Installed in /usr/bin the settings stay per user, even for the superuser, who could write there.
    if (platform::FolderIsWritable(programFolder) && !platform::IsSystemFolder(programFolder)) {
        return programFolder;
    }
    std::filesystem::path userFolder = platform::UserConfigFolder();
    platform::LocalDisk().CreateFolders(userFolder);  // a failure shows up as failed saves
    return userFolder;
}

std::string LoadTemplateFile(const std::filesystem::path& path, const std::string& current,
                             platform::FileSystem& files) {
    const platform::FileRead read = files.ReadFile(path, platform::kReadCap);
    return read.bytes.empty() ? current : platform::BytesToText(read.bytes);
}

bool WriteFileText(const std::filesystem::path& path, std::string_view value, bool append,
                   platform::FileSystem& files) {
    if (path.empty()) {
        return false;
    }
    if (!append) {
        return ReplaceFileWhole(files, path, value);
    }
    platform::FileRead read = files.ReadFile(path, platform::kReadCap);
    if (read.status != platform::ReadStatus::Read && read.status != platform::ReadStatus::Missing) {
        return false;  // there but unreadable: writing would drop what it holds
    }
    read.bytes += value;
    return ReplaceFileWhole(files, path, read.bytes);
}

}  // namespace tessivane::settings
