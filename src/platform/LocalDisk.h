// The disk the program runs on, behind the file-system seam.
#pragma once

#include "platform/FileReading.h"
#include "platform/FileSystem.h"

namespace tessivane::platform {

/// The real file system. Each program's main makes one and hands it down; tests make their own or
/// put a fake of FileSystem in its place. It holds no state, so several may exist at once.
/// LocalDisk.cpp holds what it does the same way on every system; LocalDisk-posix.cpp and
/// LocalDisk-win32.cpp hold the system's calls.
class LocalDisk final : public FileSystem {
public:
    FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) override;
    FileRead ReadHead(const std::filesystem::path& path, std::uint64_t length, std::uint64_t cap) override;
    std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& folder, std::error_code& error) override;
    std::error_code ListFolder(const std::filesystem::path& folder,
                               const std::function<void(const FolderEntry&)>& each) override;
    PathInfo Classify(const std::filesystem::path& path) override;
    std::error_code CreateFolder(const std::filesystem::path& path) override;
    std::optional<std::filesystem::path> ReadLink(const std::filesystem::path& path) override;

private:
    /// The system's open of the named file, without blocking on a pipe, then ReadOpenFile.
    static FileRead Read(const std::filesystem::path& path, const ReadExtent& extent);
};

}  // namespace tessivane::platform
