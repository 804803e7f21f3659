// Reading an INI file into a document once, and replacing the file with a changed document.
#include "settings/IniFile.h"

namespace tessivane::settings {

// Three outcomes: bytes read give the parsed document; a failed read where Classify also finds
// nothing at the path gives an empty document, so a first write creates the file; any other
// failure gives nothing. When ReadFile reports the file missing but Classify finds something
// there, the cause given is no_such_file_or_directory.
std::optional<IniDocument> LoadIniDocument(platform::FileSystem& files, const std::filesystem::path& file,
                                           std::error_code* cause) {
    platform::FileRead read = files.ReadFile(file, platform::kReadCap);
    if (read.Ok()) {
        return IniDocument::FromBytes(std::move(read.bytes));
    }
    // Nothing read from a file that is there: rewriting it would lose what it holds.
    if (!read.Missing() || files.Classify(file).kind != platform::PathKind::Missing) {
        if (cause != nullptr) {
            *cause = read.Missing() ? std::make_error_code(std::errc::no_such_file_or_directory) : read.error;
        }
        return std::nullopt;
    }
    return IniDocument();
}

// A file that is there but cannot be read yields defaultValue, just as a missing file, section or
// key does.
std::string ReadIniValue(platform::FileSystem& files, const std::filesystem::path& file,
                         std::string_view section, std::string_view key, std::string_view defaultValue) {
    const auto document = LoadIniDocument(files, file);
    std::optional<std::string> value;
    if (document) {
        value = document->Find(section, key);
    }
    return value ? *value : std::string(defaultValue);
}

std::error_code StoreIniDocument(platform::FileSystem& files, const std::filesystem::path& file,
                                 const IniDocument& document) {
    return files.WriteFile(file, document.Bytes(), platform::kSettingsPolicy);
}

// The short-circuit order matters: a failed load, or a name that Set refuses, stops before
// StoreIniDocument, so the file is not rewritten; an empty error_code from the store means it
// succeeded.
bool WriteIniValue(platform::FileSystem& files, const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value) {
    auto document = LoadIniDocument(files, file);
    return document && document->Set(section, key, value) && !StoreIniDocument(files, file, *document);
}

}  // namespace tessivane::settings
