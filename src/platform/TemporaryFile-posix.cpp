// The program's temporaries, made and cleaned up in a folder held open, over POSIX calls.
#include "platform/TemporaryFile-posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/FileSystem.h"
#include "platform/TemporaryName.h"

namespace tessivane::platform {
namespace {

// A process may be at work while it exists; one of another user's exists too (EPERM).
bool MayBeAtWork(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

constexpr int kAttempts = 100;

std::string TemporaryName() {
    return NewTemporaryName(static_cast<std::uint64_t>(::getpid()));
}

// The open file as a path the kernel resolves to it; linkat of a descriptor itself needs a privilege.
std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

int CreateTemporaryAt(int folder, std::string& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName();
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

int LinkTemporaryAt(int folder, int fd, std::string& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName();
        const int linked = LinkUnnamedAt(folder, fd, name.c_str());
        if (linked == 0 || errno != EEXIST) {
            return linked;
        }
    }
    return -1;
}

int LinkUnnamedAt(int folder, int fd, const char* name) {
    return ::linkat(AT_FDCWD, ProcPath(fd).c_str(), folder, name, AT_SYMLINK_FOLLOW);
}

bool CanLinkUnnamed() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

void RemoveStaleTemporariesAt(int folder) {
    const int listed = ::dup(folder);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        if (IsTemporaryName(name) && !MayBeAtWork(static_cast<pid_t>(TemporaryWriter(name))) &&
            ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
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

}  // namespace tessivane::platform
