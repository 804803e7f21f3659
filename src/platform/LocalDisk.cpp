// What the local disk does the same way on every system, around its system's calls.
#include "platform/LocalDisk.h"

#include <utility>

namespace tessivane::platform {
namespace fs = std::filesystem;

// Both readers go through the platform's Read with one extent: here the length is left empty and
// only the cap bounds the read.
FileRead LocalDisk::ReadFile(const fs::path& path, std::uint64_t cap) {
    return Read(path, {cap, std::nullopt});
}

FileRead LocalDisk::ReadHead(const fs::path& path, std::uint64_t length, std::uint64_t cap) {
    return Read(path, {cap, length});
}

// Opens the folder only for this one listing. When it cannot be opened, the open's own cause is
// returned.
std::error_code LocalDisk::ListFolder(const fs::path& folder,
                                      const std::function<void(const FolderEntry&)>& each) {
    std::error_code error;
    const std::unique_ptr<Folder> open = OpenFolder(folder, error);
    return open ? open->ListEntries(each) : error;
}

// Any failure, such as a missing path or one that is no link, gives nullopt and drops the cause.
std::optional<fs::path> LocalDisk::ReadLink(const fs::path& path) {
    std::error_code error;
    fs::path target = fs::read_symlink(path, error);
    return error ? std::nullopt : std::optional<fs::path>(std::move(target));
}

}  // namespace tessivane::platform
