// The file-system seam: every read, write, listing and test of a path the program makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivane::platform {

/// What a name leads to, links followed.
enum class PathKind { Missing, Regular, Folder, Fifo, Other };

/// A name as the system sees it. Everything but isLink describes what the name leads to.
struct PathInfo {
    PathKind kind = PathKind::Missing;
    bool isLink = false;          // the name itself is a symbolic link, maybe a dangling one
    std::uint64_t linkCount = 0;  // hard links of the file
    std::uint64_t size = 0;
    bool writable = false;  // some write permission bit is set
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    /// A file, a folder or a link of that name is there, a dangling link included.
    bool Exists() const { return kind != PathKind::Missing || isLink; }
};

/// Whether two names lead to one file or folder that exists.
bool SameFile(const PathInfo& a, const PathInfo& b);

enum class ReadStatus {
    Read,
    Missing,
    Unreadable,  // there, but a folder, a pipe or device, without read access, or an I/O error
    TooLarge,    // a regular file longer than the read's cap
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;  // empty unless status is Read
};

struct FolderEntry {
    std::filesystem::path path;  // the folder joined with the entry's name
    PathKind kind = PathKind::Missing;
};

/// A file being written piece by piece, as an index page is.
class AppendFile {
public:
    virtual ~AppendFile() = default;
    /// False when the bytes could not all be written.
    virtual bool Append(std::string_view bytes) = 0;
    /// Flushes and closes; false when any write since the file was opened failed.
    virtual bool Close() = 0;
};

/// A read of any length.
inline constexpr std::uint64_t kNoCap = std::numeric_limits<std::uint64_t>::max();

/// Abstract so that tests can put a full disk, an unreadable file or a pipe in the program's way;
/// the program itself uses LocalDisk(). Nothing here throws.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// All bytes of a regular file of at most `cap` bytes. Opening a pipe or a device never blocks.
    virtual FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) = 0;
    /// Creates or empties the file and writes exactly these bytes. A link of that name is replaced
    /// by the file, never followed.
    virtual bool WriteFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Like WriteFile, but through a temporary file in the same folder that is renamed over the
    /// name, so a reader sees the old file or the new one; a failure leaves the old file as it was.
    virtual bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Creates or empties the file (links replaced as by WriteFile) and keeps it open.
    virtual std::unique_ptr<AppendFile> OpenForAppend(const std::filesystem::path& path) = 0;
    /// Hands each entry of the folder to `each` as the system gives it, "." and ".." left out;
    /// false when the folder cannot be read.
    virtual bool ListFolder(const std::filesystem::path& folder,
                            const std::function<void(const FolderEntry&)>& each) = 0;
    virtual PathInfo Classify(const std::filesystem::path& path) = 0;
    /// Creates one folder level; its parent must exist.
    virtual bool CreateFolder(const std::filesystem::path& path) = 0;

    /// Creates every missing level of the folder; true when it is a folder afterwards.
    bool CreateFolders(const std::filesystem::path& folder);
};

/// The path made absolute against the current folder; nothing when that folder is gone.
std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& path);

}  // namespace tessivane::platform
