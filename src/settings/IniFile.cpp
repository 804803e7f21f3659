// Reading an INI file into a document once, and replacing the file with a changed document.
#include "settings/IniFile.h"

#include "settings/ReplaceFile.h"

namespace tessivane::settings {

std::optional<IniDocument> LoadIniDocument(platform::FileSystem& files, const std::filesystem::path& file) {
    platform::FileRead read = files.ReadFile(file, platform::kReadCap);
    if (read.status == platform::ReadStatus::Read) {
        return IniDocument::FromBytes(std::move(read.bytes));
    }
    // Nothing read from a file that is there: rewriting it would lose what it holds.
    if (read.status != platform::ReadStatus::Missing ||
        files.Classify(file).kind != platform::PathKind::Missing) {
        return std::nullopt;
    }
    return IniDocument();
}

std::string ReadIniValue(platform::FileSystem& files, const std::filesystem::path& file,
                         std::string_view section, std::string_view key, std::string_view defaultValue) {
    const auto document = LoadIniDocument(files, file);
    std::optional<std::string> value;
    if (document) {
        value = document->Find(section, key);
    }
    return value ? *value : std::string(defaultValue);
}

bool StoreIniDocument(platform::FileSystem& files, const std::filesystem::path& file,
                      const IniDocument& document) {
    return ReplaceFileWhole(files, file, document.Bytes());
}

bool WriteIniValue(platform::FileSystem& files, const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value) {
    auto document = LoadIniDocument(files, file);
    return document && document->Set(section, key, value) && StoreIniDocument(files, file, *document);
}

}  // namespace tessivane::settings
