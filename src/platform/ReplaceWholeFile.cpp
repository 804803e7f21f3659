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

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// The temporaries of "name" are ".name." followed by six letters or digits.
std::string TemporaryPrefix(const fs::path& path) {
    return "." + path.filename().native() + ".";
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) {
        return false;
    }
    return name.substr(prefix.size()).find_first_not_of(kSuffixCharacters) == std::string_view::npos;
}

std::string RandomSuffix() {
    thread_local std::uint64_t state =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 32U);
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        // splitmix64: a new, well mixed number from each step of the state
        std::uint64_t mixed = (state += 0x9E3779B97F4A7C15ULL);
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
        mixed ^= mixed >> 31U;
        suffix += kSuffixCharacters[mixed % kSuffixCharacters.size()];
    }
    return suffix;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Whether the open file is still the one under this name (no one removed or replaced it).
bool StillNamed(int fd, const fs::path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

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

/// A new temporary, created with the mode the umask leaves and locked; -1 when none can be made.
int CreateTemporary(const fs::path& folder, std::string_view prefix, fs::path& name) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = folder / (std::string(prefix) + RandomSuffix());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return -1;
        }
        if (fd < 0) {
            continue;
        }
        // Another save's clean-up may have taken the name away between the creation and the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, name)) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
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
