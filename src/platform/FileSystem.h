// The file-system seam: every read, write, listing and test of a path the program makes.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/FileError.h"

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
    std::error_code error;      // why the name could not be looked at, when it is not simply missing

    /// A file, a folder or a link of that name is there, a dangling link included.
    bool Exists() const { return kind != PathKind::Missing || isLink; }
};

/// Whether two names lead to one file or folder that exists.
bool SameFile(const PathInfo& a, const PathInfo& b);

/// A file as the system tells files apart, whatever names lead to it: its device (the volume's
/// serial number on Windows) and its inode (file index).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    static FileIdentity Of(const PathInfo& info) { return {info.device, info.inode}; }
    auto operator<=>(const FileIdentity&) const = default;
};

/// A read of a file, or why there is none.
struct FileRead {
    std::error_code error;  // empty when the file was read
    std::string bytes;      // empty unless it was read
    bool whole = true;      // the bytes are the whole file, not only its head

    static FileRead Failure(std::error_code cause) { return {cause, {}, true}; }
    static FileRead Of(std::string bytes, bool whole) { return {{}, std::move(bytes), whole}; }

    bool Ok() const { return !error; }
    /// Nothing of that name: a missing file, or a name below one that is no folder.
    bool Missing() const;
};

struct FolderEntry {
    std::filesystem::path path;  // the folder joined with the entry's name
    PathKind kind = PathKind::Missing;
};

/// How a whole-file write treats the name it writes. Every file is written under a temporary name
/// in the same folder and renamed over its name only when whole, so that the name holds the old
/// file or the whole new one, whatever stops the program. The two policies below are the program's.
struct WritePolicy {
    /// A symbolic link of the name is replaced by the file (pages), or the file it leads to is
    /// written while the link stays (settings kept in a dotfiles repository).
    enum class Links { Replace, WriteThrough };
    /// The new file takes the old one's mode, or its owner and mode (the write fails when the
    /// owner cannot be kept). A file that was not there gets the mode the umask leaves.
    enum class Keep { Mode, OwnerAndMode };

    Links links;
    Keep keep;
    bool refuseReadOnly;  // a file without a write permission bit is left as it is
    bool flush;           // the bytes reach the disk before the file takes the name
    bool removeStale;     // temporaries that killed writes left in the folder are removed first
};

/// Article and index pages: links of the name replaced, never followed. A run removes the
/// temporaries a killed run left once, at its start, rather than at every page.
inline constexpr WritePolicy kPagePolicy{WritePolicy::Links::Replace, WritePolicy::Keep::Mode, false, false,
                                         false};
/// Settings and template files: written through links, owner and mode kept, read-only files
/// refused, on the disk before they take their name, and temporaries a killed save left removed.
inline constexpr WritePolicy kSettingsPolicy{WritePolicy::Links::WriteThrough,
                                             WritePolicy::Keep::OwnerAndMode, true, true, true};

/// Whether an entry's name is one of the program's temporaries: ".tessivane-", the number of the
/// process that made it, "-", twelve letters or digits, ".tmp". No person names a file so, its
/// length does not grow with the name it stands for, and the number tells whether its writer may
/// still be at work.
bool IsTemporaryName(std::string_view name);

/// A file being written whole, piece by piece. Its name keeps what it held until Commit puts the
/// whole file in place; a file that fails, or is dropped uncommitted, leaves the name so.
class WholeFile {
public:
    virtual ~WholeFile() = default;
    /// The cause when the bytes could not all be written; later pieces are then not written.
    virtual std::error_code Append(std::string_view bytes) = 0;
    /// Puts the file under its name; the cause, with the name as it was, when any step failed.
    virtual std::error_code Commit() = 0;
    /// Drops what was written: the name keeps what it held.
    virtual void Abandon() = 0;
};

/// A folder held open: every name below it is an entry of that very folder, whatever renames or
/// links happen to its path meanwhile, so that an output folder swapped for a link to the sources
/// cannot redirect a run's pages. Names are entry names (IsEntryName).
class Folder {
public:
    virtual ~Folder() = default;
    /// The folder as it was named when it was opened, for messages.
    virtual const std::filesystem::path& Path() const = 0;
    /// The folder itself.
    virtual PathInfo Info() = 0;
    /// The entry, as FileSystem::Classify sees a name.
    virtual PathInfo Classify(const std::filesystem::path& name) = 0;
    virtual FileRead ReadFile(const std::filesystem::path& name, std::uint64_t cap) = 0;
    /// A file to write whole under the entry, through a temporary of this folder, with the mode (or
    /// owner and mode) and the flush the policy asks for; nothing, and the cause in `error`, when
    /// it cannot be started. The policy's links and read-only rules are FileSystem::StartFile's.
    virtual std::unique_ptr<WholeFile> StartFile(const std::filesystem::path& name, const WritePolicy& policy,
                                                 std::error_code& error) = 0;
    /// Each entry, "." and ".." left out; the cause when the folder cannot be read.
    virtual std::error_code ListEntries(const std::function<void(const FolderEntry&)>& each) = 0;
    /// Hands `found` each entry that is one of the files, with the file: an entry a file lies under
    /// by whatever name (a hard link; under Wine, a Unix symbolic link, which shows as a plain file).
    /// An entry that the system tells is a link of its own is left out, since a write replaces
    /// such a link, never what it leads to. The cause when the folder cannot be read.
    virtual std::error_code FindFiles(
        const std::set<FileIdentity>& files,
        const std::function<void(const std::filesystem::path& name, const FileIdentity& file)>& found) = 0;
    /// Whether the folder holds no entry at all; false when it cannot be read.
    virtual bool Empty() = 0;
    /// Removes the program's temporaries whose writer is gone, and nothing else.
    virtual void RemoveStaleTemporaries() = 0;
    /// Removes the entry's name: a file's, or a link's (never what the link leads to, never a
    /// folder). The cause when it could not.
    virtual std::error_code RemoveFile(const std::filesystem::path& name) = 0;

    /// StartFile, the bytes, Commit.
    std::error_code WriteFile(const std::filesystem::path& name, std::string_view bytes,
                              const WritePolicy& policy);
};

/// The longest source, template or settings file the program reads: 1 GiB. A longer one counts as
/// unreadable, so that a huge or sparse file cannot exhaust memory.
inline constexpr std::uint64_t kReadCap = std::uint64_t{1} << 30;

/// Abstract so that tests can put a full disk, an unreadable file or a pipe in the program's way.
/// Each program's main makes the one real disk (LocalDisk) and hands it down. Nothing here
/// throws; every failure comes back with its cause.
///
/// Threads: the page writer calls a Folder's StartFile (through WriteFile) and the WholeFile it
/// gets from a second thread while the run's thread reads, lists and classifies; every
/// implementation must allow that. Nothing else is called from two threads at once.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// All bytes of a regular file of at most `cap` bytes. Opening a pipe or a device never blocks.
    virtual FileRead ReadFile(const std::filesystem::path& path, std::uint64_t cap) = 0;
    /// At most the first `length` bytes of a regular file of at most `cap` bytes; `whole` tells
    /// whether they are all of it. Like ReadFile otherwise.
    virtual FileRead ReadHead(const std::filesystem::path& path, std::uint64_t length, std::uint64_t cap) = 0;
    /// The folder held open; nothing, and the cause in `error`, when it is no folder or cannot be
    /// opened.
    virtual std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& folder,
                                               std::error_code& error) = 0;
    /// Hands each entry of the folder to `each` as the system gives it, "." and ".." left out;
    /// the cause when the folder cannot be read.
    virtual std::error_code ListFolder(const std::filesystem::path& folder,
                                       const std::function<void(const FolderEntry&)>& each) = 0;
    virtual PathInfo Classify(const std::filesystem::path& path) = 0;
    /// Creates one folder level; its parent must exist.
    virtual std::error_code CreateFolder(const std::filesystem::path& path) = 0;
    /// What the symbolic link of that name points to, as the link holds it; nothing when the name
    /// is no link. A file system without links needs no other answer.
    virtual std::optional<std::filesystem::path> ReadLink(const std::filesystem::path& path);

    /// A file to write whole under the name as the policy says: through the name's links or over
    /// them, a read-only file refused, in the folder that holds it. Nothing, and the cause in
    /// `error`, when it cannot be started.
    std::unique_ptr<WholeFile> StartFile(const std::filesystem::path& path, const WritePolicy& policy,
                                         std::error_code& error);
    /// The one whole-file write: StartFile, the bytes, Commit. The cause when it failed, with the
    /// name as it was.
    std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes,
                              const WritePolicy& policy);
    /// The name that the links of this name lead to in the end, a name that does not exist
    /// included; the name itself when it is no link. Nothing for a loop of links.
    std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);
};

/// Whether the text can name an entry of a folder: not empty, not "." or "..", and without a
/// separator or a NUL, so that joining it to the folder never leads out of the folder.
bool IsEntryName(const std::filesystem::path& name);

/// Why this system would not take an entry name (IsEntryName) for a file it writes, or nothing when
/// it takes it. Windows keeps CON, PRN, AUX, NUL, COM1-9 and LPT1-9 (with any extension) for
/// devices (FileError::DeviceName), and drops a last dot or blank and refuses <>:"|?* and control
/// characters (FileError::NameNotAllowed); such a file would be another one, a device or nothing.
/// There a name longer than 255 UTF-16 units is too long, as one of 255 bytes is on Linux.
std::error_code EntryNameRefusal(const std::filesystem::path& name);

/// Why this system would not take one of the names of a folder path for a folder it makes, or
/// nothing: the first name after the root (PathRoot) that EntryNameRefusal gives a cause of
/// FileError for, which goes into `name`. "." and ".." are no names here.
std::error_code PathNameRefusal(const std::filesystem::path& path, std::filesystem::path& name);

/// The form of a page's link (PageLinks.h) under which the file system tells the names it leads to
/// apart: the link itself where letter case counts; where it does not (Windows), one form for all
/// the ways of writing the name ("A.htm" and "a.htm" give one key). For finding pages that are one
/// file.
std::string EntryNameKey(std::string_view link);

/// Orders entry names as the file system tells them apart (letter case ignored on Windows), for maps
/// of the entries of a folder.
struct EntryNameLess {
    bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const;
};

/// The path made absolute as the system reads it (on Windows by GetFullPathNameW, which keeps a share
/// "\\server\share\...", a "\\?\" and a "\\.\" path); nothing when the current folder is gone.
std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& path);

/// The start of the path that names where its folders begin and that is never created: "/" here;
/// on Windows a drive ("D:\", or "D:" alone), a share ("\\server\share\"), the "\\?\" and "\\.\" forms
/// with their volume or device ("\\?\D:\", "\\?\UNC\server\share\", "\\.\pipe\"), or "\". Empty for
/// a relative path.
std::filesystem::path PathRoot(const std::filesystem::path& path);

}  // namespace tessivane::platform
