// Entry names on a POSIX file system: any name but "", ".", ".." and one with "/" or NUL, case kept.
#include "platform/FileSystem.h"

namespace tessivane::platform {

std::error_code EntryNameRefusal(const std::filesystem::path& name) {
    return IsEntryName(name) ? std::error_code() : std::make_error_code(std::errc::invalid_argument);
}

std::error_code PathNameRefusal(const std::filesystem::path&, std::filesystem::path&) {
    return {};
}

// A link and the name it leads to determine each other.
std::string EntryNameKey(std::string_view link) {
    return std::string(link);
}

bool EntryNameLess::operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
    return a.native() < b.native();
}

}  // namespace tessivane::platform
