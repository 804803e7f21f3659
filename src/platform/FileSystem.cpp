// What the file-system seam derives from its own calls, the same for every file system.
#include "platform/FileSystem.h"

#include <utility>

namespace tessivane::platform {
namespace fs = std::filesystem;

bool SameFile(const PathInfo& a, const PathInfo& b) {
    // Both must exist: two missing names keep the default device and inode 0 and would otherwise
    // count as one file.
    return a.kind != PathKind::Missing && b.kind != PathKind::Missing && a.device == b.device &&
           a.inode == b.inode;
}

bool FileRead::Missing() const {
    // not_a_directory counts as missing too, since a path through a regular file, such as
    // "a.txt/b", names nothing.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::optional<fs::path> FileSystem::ReadLink(const fs::path&) {
    // With no links reported, FollowLinks returns the name at once and WriteThrough writes the
    // name itself.
    return std::nullopt;
}

std::unique_ptr<WholeFile> FileSystem::StartFile(const fs::path& path, const WritePolicy& policy,
                                                 std::error_code& error) {
    fs::path name = path;
    // WriteThrough writes the final target of the link chain; a loop fails with
    // too_many_symbolic_link_levels before any folder is opened.
    if (policy.links == WritePolicy::Links::WriteThrough) {
        std::optional<fs::path> target = FollowLinks(path);
        if (!target) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return nullptr;
        }
        name = std::move(*target);
    }
    // Checked on the followed name, so a read-only target behind a link is refused; a missing file
    // (kind Missing) passes.
    if (policy.refuseReadOnly) {
        const PathInfo info = Classify(name);
        if (info.kind == PathKind::Regular && !info.writable) {
            error = FileError::ReadOnly;
            return nullptr;
        }
    }
    const std::filesystem::path parent = name.parent_path();
    // A bare name such as "settings.ini" has an empty parent, so the current folder "." is opened.
    const std::unique_ptr<Folder> folder = OpenFolder(parent.empty() ? fs::path(".") : parent, error);
    if (!folder) {
        return nullptr;
    }
    // Stale temporaries go before this write's own temporary is started.
    if (policy.removeStale) {
        folder->RemoveStaleTemporaries();
    }
    return folder->StartFile(name.filename(), policy, error);
}

namespace {

// A null file carries StartFile's cause in error; a failed Append is abandoned so the name keeps
// its old bytes, otherwise Commit's result is returned.
std::error_code WriteWhole(std::unique_ptr<WholeFile> file, std::error_code error, std::string_view bytes) {
    if (!file) {
        return error;
    }
    error = file->Append(bytes);
    if (error) {
        file->Abandon();
        return error;
    }
    return file->Commit();
}

bool AllOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

std::error_code FileSystem::WriteFile(const fs::path& path, std::string_view bytes,
                                      const WritePolicy& policy) {
    std::error_code error;
    std::unique_ptr<WholeFile> file = StartFile(path, policy, error);
    return WriteWhole(std::move(file), error, bytes);
}

std::error_code Folder::WriteFile(const fs::path& name, std::string_view bytes, const WritePolicy& policy) {
    std::error_code error;
    std::unique_ptr<WholeFile> file = StartFile(name, policy, error);
    return WriteWhole(std::move(file), error, bytes);
}

bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kStart = ".tessivane-";
    constexpr std::string_view kEnd = ".tmp";
    constexpr std::size_t kRandom = 12;
    // Example: ".tessivane-4711-abc123def456.tmp" gives middle "4711-abc123def456", dash at 4 and
    // 12 characters after it, so true.
    if (!name.starts_with(kStart) || !name.ends_with(kEnd) || name.size() < kStart.size() + kEnd.size()) {
        return false;
    }
    const std::string_view middle = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
    const std::size_t dash = middle.find('-');
    // The first dash splits the middle; no digits before it, no dash at all, or anything but
    // twelve units after it rejects the name.
    if (dash == 0 || dash == std::string_view::npos || middle.size() - dash - 1 != kRandom) {
        return false;
    }
    return AllOf(middle.substr(0, dash), "0123456789") &&
           AllOf(middle.substr(dash + 1), "abcdefghijklmnopqrstuvwxyz0123456789");
}

std::optional<fs::path> FileSystem::FollowLinks(const fs::path& path) {
    constexpr int kMostLinks = 40;  // as many as the system follows in one path
    fs::path name = path;
    // Links are read at most 41 times (links 0 through 40); a longer chain or a cycle gives
    // nullopt.
    for (int links = 0; links <= kMostLinks; ++links) {
        const std::optional<fs::path> target = ReadLink(name);
        if (!target) {
            return name;
        }
        // A relative target counts from the link's folder: link "out/a" holding "../b" becomes
        // "out/../b".
        name = target->is_absolute() ? *target : name.parent_path() / *target;
    }
    return std::nullopt;
}

bool IsEntryName(const fs::path& name) {
    const fs::path::string_type& text = name.native();
    // A NUL inside the text is refused, and a name with a parent or root part could lead out of
    // the folder once joined.
    return !text.empty() && name != "." && name != ".." && !name.has_parent_path() && !name.has_root_path() &&
           text.find(fs::path::value_type{0}) == fs::path::string_type::npos && name.filename() == name;
}

}  // namespace tessivane::platform
