// The file-system seam: every read, write, listing and test of a path the program makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
    std::int64_t modified = 0;  // seconds since 1970-01-01 UTC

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
    bool whole = true;  // the bytes are the whole file, not only its head
};

struct FolderEntry {
    std::filesystem::path path;  // the folder joined with the entry's name
    PathKind kind = PathKind::Missing;
};

/// A file being written piece by piece, as an index page is. Its name keeps what it held until
/// Close puts the whole file in place; a file that fails, or is dropped unclosed, leaves it so.
class AppendFile {
public:
    virtual ~AppendFile() = default;
    /// False when the bytes could not all be written.
    virtual bool Append(std::string_view bytes) = 0;
    /// Puts the file under its name; false, with the name as it was, when any write failed.
    virtual bool Close() = 0;
    /// Drops what was written: the name keeps what it held.
    virtual void Abandon() = 0;
};

/// The longest source, template or settings file the program reads: 1 GiB. A longer one counts as
/// unreadable, so that a huge or sparse file cannot exhaust memory.
inline constexpr std::uint64_t kReadCap = std::uint64_t{1} << 30;

/// Whether the text can name an entry of a folder: not empty, not "." or "..", and without a
/// separator or a NUL, so that joining it to the folder never leads out of the folder.
bool IsEntryName(std::string_view name);

/// Abstract so that tests can put a full disk, an unreadable file or a pipe in the program's way;
/// the program itself uses LocalDisk(). Nothing here throws.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// All bytes of a regular file of at most `cap` bytes. Opening a pipe or a device never blocks.
    virtual FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) = 0;
    /// At most the first `length` bytes of a regular file of at most `cap` bytes; `whole` tells
    /// whether they are all of it. Like ReadFile otherwise.
    virtual FileRead ReadHead(const std::filesystem::path& path, std::uint64_t length, std::uint64_t cap) = 0;
    /// Writes the file whole: a new name is created; an existing one is replaced through a temporary
    /// file renamed over it, so the name holds the old file or the whole new one, the old file's
    /// other names keep it, and a full disk leaves it as it was. A link of that name is replaced by
    /// the file, never followed.
    virtual bool WriteFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Like WriteFile, but through a temporary file in the same folder that is renamed over the
    /// name, so a reader sees the old file or the new one; a failure leaves the old file as it was.
    /// The new file keeps the old one's owner and mode (false when the owner cannot be kept); a
    /// file that was not there gets the mode the umask leaves.
    virtual bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// A file to write piece by piece, put under the name as WriteFile puts it when it is closed.
    virtual std::unique_ptr<AppendFile> OpenForAppend(const std::filesystem::path& path) = 0;
    /// Hands each entry of the folder to `each` as the system gives it, "." and ".." left out;
    /// false when the folder cannot be read.
    virtual bool ListFolder(const std::filesystem::path& folder,
                            const std::function<void(const FolderEntry&)>& each) = 0;
    virtual PathInfo Classify(const std::filesystem::path& path) = 0;
    /// Creates one folder level; its parent must exist.
    virtual bool CreateFolder(const std::filesystem::path& path) = 0;
    /// What the symbolic link of that name points to, as the link holds it; nothing when the name
    /// is no link. A file system without links needs no other answer.
    virtual std::optional<std::filesystem::path> ReadLink(const std::filesystem::path& path);

    /// Creates every missing level of the folder; true when it is a folder afterwards.
    bool CreateFolders(const std::filesystem::path& folder);
    /// The name that the links of this name lead to in the end, a name that does not exist
    /// included; the name itself when it is no link. Nothing for a loop of links.
    std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);
};

/// The path made absolute against the current folder; nothing when that folder is gone.
std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& path);

}  // namespace tessivane::platform
