// Folder paths as GBK texts: the separator and the parent folder.
#include "text/FolderPaths.h"

#include <filesystem>

#include "text/TextPrimitives.h"

namespace tessivane::text {

std::string_view PathSeparator() {
    // Both systems' separators are ASCII, one byte in GBK.
    static constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
    return {&kSeparator, 1};
}

std::string ParentFolder(std::string_view path) {
    const Pos last = FindBackward(path, PathSeparator(), -1, false);
    return last == -1 ? std::string() : TakeLeft(path, last - 1);
}

}  // namespace tessivane::text
