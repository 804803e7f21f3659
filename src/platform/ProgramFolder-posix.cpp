// Where the running program lives and where per-user settings go.
#include "platform/ProgramFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace tessivane::platform {
namespace fs = std::filesystem;

fs::path ProgramFile() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
}

fs::path ProgramFolder() {
    const fs::path exe = ProgramFile();
    std::error_code error;
    return exe.empty() ? fs::current_path(error) : exe.parent_path();
}

namespace {

// The home folder of the user the program runs as, from the user database.
std::optional<fs::path> HomeFromUserDatabase() {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return std::nullopt;
    }
    return fs::path(found->pw_dir);
}

bool OwnedByUsOrRoot(const struct stat& info) {
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

// Another user may write there: everyone may, or a group other than this user's own (a group of
// one's own, as user private groups make, writes for this user alone).
bool OthersMayWrite(const struct stat& info) {
    return (info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && info.st_gid != ::getegid());
}

}  // namespace

std::optional<fs::path> UserConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "tessivane";
    }
    const char* home = std::getenv("HOME");
    std::optional<fs::path> folder =
        home != nullptr && home[0] == '/' ? std::optional(fs::path(home)) : HomeFromUserDatabase();
    if (!folder) {
        return std::nullopt;
    }
    return *folder / ".config" / "tessivane";
}

bool IsPrivateFolder(const fs::path& folder) {
    std::error_code error;
    const fs::path normal = fs::absolute(folder, error).lexically_normal();
    if (error) {
        return false;
    }
    for (fs::path level = normal;; level = level.parent_path()) {
        struct stat info {};
        if (::stat(level.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !OwnedByUsOrRoot(info)) {
            return false;
        }
        // A sticky folder that others may write (/tmp) keeps them from moving what lies in it, which
        // the levels below it are checked for; the folder itself must be closed to them.
        if (OthersMayWrite(info) && (level == normal || (info.st_mode & S_ISVTX) == 0)) {
            return false;
        }
        if (level == level.parent_path()) {
            return true;
        }
    }
}

bool FolderIsWritable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool KeepsSettingsBeside(const fs::path& programFolder) {
    return FolderIsWritable(programFolder) && !IsSystemFolder(programFolder) &&
           IsPrivateFolder(programFolder);
}

bool IsSystemFolder(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    for (const fs::path& root : {fs::path("/usr"), fs::path("/opt")}) {
        if (std::mismatch(root.begin(), root.end(), normal.begin(), normal.end()).first == root.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace tessivane::platform
