// The local disk's POSIX calls: opening, looking at, listing, creating and renaming; failure is a cause.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/BufferedWholeFile.h"
#include "platform/FileReading.h"
#include "platform/LocalDisk.h"
#include "platform/TemporaryFile-posix.h"

namespace tessivane::platform {
namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

PathKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return PathKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return PathKind::Folder;
    }
    return S_ISFIFO(mode) ? PathKind::Fifo : PathKind::Other;
}

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

// What stat tells of a name: `own` of the name itself, `target` of what its link leads to.
PathInfo InfoOf(const struct stat& own, const struct stat* target) {
    PathInfo info;
    info.isLink = S_ISLNK(own.st_mode);
    if (info.isLink && target == nullptr) {
        return info;  // a dangling link
    }
    const struct stat& file = info.isLink ? *target : own;
    info.kind = KindOf(file.st_mode);
    info.linkCount = static_cast<std::uint64_t>(file.st_nlink);
    info.size = static_cast<std::uint64_t>(file.st_size);
    info.writable = (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    info.device = static_cast<std::uint64_t>(file.st_dev);
    info.inode = static_cast<std::uint64_t>(file.st_ino);
    info.modified = static_cast<std::int64_t>(file.st_mtime);
    return info;
}

// A name relative to a folder (AT_FDCWD for a path), links followed after the name itself.
PathInfo ClassifyAt(int folder, const char* name) {
    struct stat own {};
    if (::fstatat(folder, name, &own, AT_SYMLINK_NOFOLLOW) != 0) {
        PathInfo missing;
        if (errno != ENOENT && errno != ENOTDIR) {
            missing.error = LastError();
        }
        return missing;
    }
    struct stat target {};
    const bool followed = S_ISLNK(own.st_mode) && ::fstatat(folder, name, &target, 0) == 0;
    return InfoOf(own, followed ? &target : nullptr);
}

// One read(2), made again when a signal interrupted it.
ReadCall ReadCallOf(int fd) {
    return [fd](char* into, std::size_t size, std::size_t& got) {
        ssize_t read = 0;
        do {
            read = ::read(fd, into, size);
        } while (read < 0 && errno == EINTR);
        if (read < 0) {
            return LastError();
        }
        got = static_cast<std::size_t>(read);
        return std::error_code();
    };
}

// Opened non-blocking, so that opening a named pipe cannot hang; only regular files are read.
FileRead ReadRegular(int fd, const ReadExtent& extent) {
    if (fd < 0) {
        return FileRead::Failure(LastError());
    }
    struct stat own {};
    PathInfo info;
    if (::fstat(fd, &own) != 0) {
        info.error = LastError();
    } else {
        info = InfoOf(own, nullptr);
    }
    FileRead result = ReadOpenFile(info, extent, ReadCallOf(fd));
    ::close(fd);
    return result;
}

// An open folder, shared by the folder and the files being written in it.
class FolderHandle {
public:
    explicit FolderHandle(int fd) : fd_(fd) {}
    ~FolderHandle() { ::close(fd_); }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Gives the new file the owner and mode of the file it replaces; a new file keeps the umask's.
std::error_code TakeOwnerAndMode(int fd, int folder, const char* name) {
    struct stat old {};
    if (::fstatat(folder, name, &old, 0) != 0) {
        return errno == ENOENT ? std::error_code() : LastError();
    }
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) {
        return LastError();
    }
    if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return LastError();
    }
    // After the owner, which clears set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? std::error_code() : LastError();
}

// A page keeps the permissions of the regular file it replaces; a link of its name is replaced.
void TakeMode(int folder, const char* temporary, const char* name) {
    struct stat old {};
    if (::fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
        ::fchmodat(folder, temporary, old.st_mode & 07777, 0);
    }
}

// Puts the closed temporary under its name. With `keepMode`, a new name costs no look at what the
// name held: only when the name turns out to be taken does the file take the old one's mode.
std::error_code Rename(int folder, const char* temporary, const char* name, bool keepMode) {
    if (keepMode) {
        if (::renameat2(folder, temporary, folder, name, RENAME_NOREPLACE) == 0) {
            return {};
        }
        // A file system without RENAME_NOREPLACE says EINVAL; the look is then made every time.
        if (errno != EEXIST && errno != EINVAL && errno != ENOSYS) {
            return LastError();
        }
        TakeMode(folder, temporary, name);
    }
    return ::renameat(folder, temporary, folder, name) == 0 ? std::error_code() : LastError();
}

// A file written under a temporary of its folder, or without a name, until it is whole.
class LocalWholeFile final : public BufferedWholeFile {
public:
    LocalWholeFile(std::shared_ptr<const FolderHandle> folder, int fd, std::string temporary,
                   std::string target, bool flush, bool keepMode)
        : folder_(std::move(folder)),
          fd_(fd),
          temporary_(std::move(temporary)),
          target_(std::move(target)),
          flush_(flush),
          keepMode_(keepMode) {}
    ~LocalWholeFile() override { Abandon(); }
    LocalWholeFile(const LocalWholeFile&) = delete;
    LocalWholeFile& operator=(const LocalWholeFile&) = delete;

private:
    bool IsOpen() const override { return fd_ >= 0; }

    std::error_code Write(std::string_view bytes) override {
        return WriteAll(fd_, bytes) ? std::error_code() : LastError();
    }

    void Place() override {
        if (!Failure() && flush_ && ::fsync(fd_) != 0) {
            Fail(LastError());
        }
        if (temporary_.empty()) {
            // An unnamed file is linked in while it is open; closed, it would be gone.
            if (!Failure()) {
                Fail(LinkIn());
            }
            ::close(std::exchange(fd_, -1));
            return;
        }
        if (::close(std::exchange(fd_, -1)) != 0) {
            Fail(LastError());
        }
        const int folder = folder_->Fd();
        if (!Failure()) {
            Fail(Rename(folder, temporary_.c_str(), target_.c_str(), keepMode_));
        }
        if (Failure()) {
            ::unlinkat(folder, temporary_.c_str(), 0);
        }
    }

    void Drop() override {
        ::close(std::exchange(fd_, -1));
        if (!temporary_.empty()) {
            ::unlinkat(folder_->Fd(), temporary_.c_str(), 0);
        }
    }

    // A name that is free takes the unnamed file at once; a taken one is replaced through a
    // temporary name, the old file's mode kept.
    std::error_code LinkIn() {
        const int folder = folder_->Fd();
        if (LinkUnnamedAt(folder, fd_, target_.c_str()) == 0) {
            return {};
        }
        if (errno != EEXIST) {
            return LastError();
        }
        if (LinkTemporaryAt(folder, fd_, temporary_) != 0) {
            temporary_.clear();
            return LastError();
        }
        TakeMode(folder, temporary_.c_str(), target_.c_str());
        if (::renameat(folder, temporary_.c_str(), folder, target_.c_str()) != 0) {
            const std::error_code error = LastError();
            ::unlinkat(folder, temporary_.c_str(), 0);
            return error;
        }
        return {};
    }

    std::shared_ptr<const FolderHandle> folder_;
    int fd_;
    std::string temporary_;
    std::string target_;
    bool flush_;
    bool keepMode_;  // of the file the name held, which is looked at only when it holds one
};

class LocalFolder final : public Folder {
public:
    LocalFolder(fs::path path, int fd)
        : path_(std::move(path)), handle_(std::make_shared<FolderHandle>(fd)), newNames_(Empty()) {}

    const fs::path& Path() const override { return path_; }

    PathInfo Info() override {
        struct stat own {};
        return ::fstat(handle_->Fd(), &own) == 0 ? InfoOf(own, nullptr) : PathInfo{};
    }

    PathInfo Classify(const fs::path& name) override { return ClassifyAt(handle_->Fd(), name.c_str()); }

    FileRead ReadFile(const fs::path& name, std::uint64_t cap) override {
        return ReadRegular(::openat(handle_->Fd(), name.c_str(), kReadFlags), {cap, std::nullopt});
    }

    std::unique_ptr<WholeFile> StartFile(const fs::path& name, const WritePolicy& policy,
                                         std::error_code& error) override {
        if (!IsEntryName(name)) {
            error = std::make_error_code(std::errc::invalid_argument);
            return nullptr;
        }
        const int folder = handle_->Fd();
        const bool ownerAndMode = policy.keep == WritePolicy::Keep::OwnerAndMode;
        // Into a folder that was empty, most names are new: a file without a name until it is
        // whole, then linked in, costs the folder one entry instead of a temporary's and a rename.
        if (!ownerAndMode && newNames_ && CanLinkUnnamed()) {
            const int unnamed = ::openat(folder, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
            if (unnamed >= 0) {
                return std::make_unique<LocalWholeFile>(handle_, unnamed, std::string(), name.native(),
                                                        policy.flush, true);
            }
        }
        std::string temporary;
        const int fd = CreateTemporaryAt(folder, temporary);
        if (fd < 0) {
            error = LastError();
            return nullptr;
        }
        if (ownerAndMode) {
            error = TakeOwnerAndMode(fd, folder, name.c_str());
            if (error) {
                ::close(fd);
                ::unlinkat(folder, temporary.c_str(), 0);
                return nullptr;
            }
        }
        return std::make_unique<LocalWholeFile>(handle_, fd, std::move(temporary), name.native(),
                                                policy.flush, !ownerAndMode);
    }

    std::error_code ListEntries(const std::function<void(const FolderEntry&)>& each) override {
        return EachEntry([&](const dirent& entry) { each({path_ / entry.d_name, EntryKind(entry)}); });
    }

    std::error_code FindFiles(
        const std::set<FileIdentity>& files,
        const std::function<void(const fs::path&, const FileIdentity&)>& found) override {
        return EachEntry([&](const dirent& entry) {
            struct stat own {};
            if (::fstatat(handle_->Fd(), entry.d_name, &own, AT_SYMLINK_NOFOLLOW) != 0 ||
                S_ISLNK(own.st_mode)) {
                return;
            }
            const FileIdentity file{static_cast<std::uint64_t>(own.st_dev),
                                    static_cast<std::uint64_t>(own.st_ino)};
            if (files.count(file) != 0) {
                found(entry.d_name, file);
            }
        });
    }

    bool Empty() override {
        const int listed = ::dup(handle_->Fd());
        DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
        if (entries == nullptr) {
            if (listed >= 0) {
                ::close(listed);
            }
            return false;
        }
        ::rewinddir(entries);
        bool empty = true;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                empty = false;
                break;
            }
        }
        ::closedir(entries);
        return empty;
    }

    void RemoveStaleTemporaries() override { RemoveStaleTemporariesAt(handle_->Fd()); }

    std::error_code RemoveFile(const fs::path& name) override {
        if (!IsEntryName(name)) {
            return std::make_error_code(std::errc::invalid_argument);
        }
        return ::unlinkat(handle_->Fd(), name.c_str(), 0) == 0 ? std::error_code() : LastError();
    }

private:
    // Each entry but "." and ".."; the cause when the folder cannot be read.
    std::error_code EachEntry(const std::function<void(const dirent&)>& each) const {
        const int listed = ::dup(handle_->Fd());
        DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
        if (entries == nullptr) {
            const std::error_code error = LastError();
            if (listed >= 0) {
                ::close(listed);
            }
            return error;
        }
        ::rewinddir(entries);
        errno = 0;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                each(*entry);
            }
            errno = 0;
        }
        const std::error_code error = errno != 0 ? LastError() : std::error_code();
        ::closedir(entries);
        return error;
    }

    // The kind the listing already knows, links followed; a further look only for links and for
    // file systems that do not tell.
    PathKind EntryKind(const dirent& entry) const {
        switch (entry.d_type) {
            case DT_REG:
                return PathKind::Regular;
            case DT_DIR:
                return PathKind::Folder;
            case DT_FIFO:
                return PathKind::Fifo;
            case DT_LNK:
            case DT_UNKNOWN: {
                struct stat target {};
                return ::fstatat(handle_->Fd(), entry.d_name, &target, 0) == 0 ? KindOf(target.st_mode)
                                                                               : PathKind::Missing;
            }
            default:
                return PathKind::Other;
        }
    }

    fs::path path_;
    std::shared_ptr<const FolderHandle> handle_;
    const bool newNames_;  // the folder was empty when it was opened
};

}  // namespace

FileRead LocalDisk::Read(const fs::path& path, const ReadExtent& extent) {
    return ReadRegular(::open(path.c_str(), kReadFlags), extent);
}

std::unique_ptr<Folder> LocalDisk::OpenFolder(const fs::path& folder, std::error_code& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return nullptr;
    }
    return std::make_unique<LocalFolder>(folder, fd);
}

PathInfo LocalDisk::Classify(const fs::path& path) {
    return ClassifyAt(AT_FDCWD, path.c_str());
}

std::error_code LocalDisk::CreateFolder(const fs::path& path) {
    return ::mkdir(path.c_str(), 0777) == 0 ? std::error_code() : LastError();
}

}  // namespace tessivane::platform
