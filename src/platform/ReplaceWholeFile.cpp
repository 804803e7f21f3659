// Whole-file replacement: a locked temporary beside the file, the old owner and mode, stale temporaries
// removed.
#include "platform/ReplaceWholeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/TemporaryFile.h"

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

/// A temporary whose lock can be taken has no writer left: its save was killed before the rename.
void RemoveStaleTemporaries(const fs::path& folder, std::string_view prefix) {
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path& name = entries->path();
        if (!IsTemporaryName(name.filename().native(), prefix)) {
            continue;
        }
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, name)) {
            ::unlink(name.c_str());
        }
        ::close(fd);
    }
}

/// Gives the temporary the owner and mode of the file it replaces; a new file keeps the umask's.
bool TakeOwnerAndMode(int fd, const fs::path& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) {
        return errno == ENOENT;
    }
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) {
        return false;
    }
    if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;  // after the owner, which clears set-id bits
}

}  // namespace

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) {
        return false;
    }
    const fs::path folder = path.parent_path();
    const std::string prefix = TemporaryPrefix(path);
    RemoveStaleTemporaries(folder, prefix);
    fs::path temporary;
    const int fd = CreateTemporary(folder, prefix, temporary);
    if (fd < 0) {
        return false;
    }
    // The lock is held until the rename, so no clean-up takes the temporary from under the save.
    const bool replaced = TakeOwnerAndMode(fd, path) && WriteAll(fd, bytes) && ::fsync(fd) == 0 &&
                          ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporary.c_str());
    }
    ::close(fd);  // the bytes reached the disk before the rename
    return replaced;
}

}  // namespace tessivane::platform
