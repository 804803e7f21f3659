// The local disk behind the file-system seam, over POSIX calls: failure is a cause, never an exception.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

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

// The kind the listing already knows, links followed; no further call for most entries.
PathKind KindOf(const fs::directory_entry& entry) {
    std::error_code error;
    if (entry.is_directory(error)) {
        return PathKind::Folder;
    }
    if (entry.is_regular_file(error)) {
        return PathKind::Regular;
    }
    if (entry.is_fifo(error)) {
        return PathKind::Fifo;
    }
    return entry.exists(error) ? PathKind::Other : PathKind::Missing;
}

// Reads to the end, also when the file grew since it was measured; nothing past the cap.
FileRead ReadOpenFile(int fd, std::uint64_t size, std::uint64_t cap) {
    if (size > cap) {
        return FileRead::Failure(FileError::TooLarge);
    }
    // Room for one byte more than measured: a file that grew shows it in the same call, and the
    // buffer of a file that did not is not grown for nothing (that would double its memory).
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            if (done > cap) {
                return FileRead::Failure(FileError::TooLarge);
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(done + 65536, cap + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return FileRead::Failure(LastError());
        }
        done += static_cast<std::size_t>(got);
        // A read that stops short at the measured size is at the end: no further call to hear it.
        if (got == 0 || done == size) {
            bytes.resize(done);
            return FileRead::Of(std::move(bytes), true);
        }
    }
}

// At most `length` bytes from the start; one byte more tells whether the file goes on.
FileRead ReadOpenHead(int fd, std::uint64_t size, std::uint64_t length, std::uint64_t cap) {
    if (size > cap) {
        return FileRead::Failure(FileError::TooLarge);
    }
    std::string bytes(static_cast<std::size_t>(std::min(length, size) + 1), '\0');
    std::size_t done = 0;
    bool end = false;
    while (done < bytes.size() && !end) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return FileRead::Failure(LastError());
        }
        end = got == 0;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(std::min<std::size_t>(done, static_cast<std::size_t>(length)));
    // A file that grew while it was read is not known to end here.
    return FileRead::Of(std::move(bytes), end && done <= length);
}

// Non-blocking, so that opening a named pipe cannot hang; only regular files are read.
template <typename Read>
FileRead ReadRegular(const fs::path& path, Read read) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return FileRead::Failure(LastError());
    }
    struct stat info {};
    FileRead result;
    if (::fstat(fd, &info) != 0) {
        result.error = LastError();
    } else if (S_ISDIR(info.st_mode)) {
        result.error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = FileError::NotRegular;
    } else {
        result = read(fd, static_cast<std::uint64_t>(info.st_size));
    }
    ::close(fd);
    return result;
}

// Gives the new file the owner and mode of the file it replaces; a new file keeps the umask's.
std::error_code TakeOwnerAndMode(int fd, const fs::path& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) {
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
void TakeMode(int fd, const fs::path& path) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }
}

// A file written for a name: under that name when nothing had it, else under a locked temporary
// beside it until it is whole. Small pieces gather in a buffer, so an index page of thousands of
// entries costs a few writes.
class LocalWholeFile final : public WholeFile {
public:
    LocalWholeFile(int fd, fs::path target, fs::path temporary, bool flush)
        : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)), flush_(flush) {}
    ~LocalWholeFile() override { Abandon(); }
    LocalWholeFile(const LocalWholeFile&) = delete;
    LocalWholeFile& operator=(const LocalWholeFile&) = delete;

    std::error_code Append(std::string_view bytes) override {
        if (failed_ || fd_ < 0) {
            return failed_ ? failed_ : std::make_error_code(std::errc::bad_file_descriptor);
        }
        if (buffer_.size() + bytes.size() <= kBuffer) {
            buffer_.append(bytes);
            return {};
        }
        Flush();
        if (!failed_ && bytes.size() >= kBuffer) {
            Write(bytes);
        } else if (!failed_) {
            buffer_.assign(bytes);
        }
        return failed_;
    }

    std::error_code Commit() override {
        if (fd_ < 0) {
            return failed_ ? failed_ : std::make_error_code(std::errc::bad_file_descriptor);
        }
        Flush();
        if (!failed_ && flush_ && ::fsync(fd_) != 0) {
            failed_ = LastError();
        }
        // The lock on a temporary is held until the rename, so no clean-up takes it from under us.
        if (!failed_ && !temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
            failed_ = LastError();
        }
        if (::close(std::exchange(fd_, -1)) != 0 && !failed_) {
            failed_ = LastError();
        }
        if (failed_) {
            ::unlink(Name().c_str());
        }
        return failed_;
    }

    void Abandon() override {
        if (fd_ >= 0) {
            ::close(std::exchange(fd_, -1));
            ::unlink(Name().c_str());
            if (!failed_) {
                failed_ = std::make_error_code(std::errc::operation_canceled);
            }
        }
    }

private:
    static constexpr std::size_t kBuffer = std::size_t{64} << 10;

    const fs::path& Name() const { return temporary_.empty() ? target_ : temporary_; }

    void Flush() {
        if (!buffer_.empty() && !failed_) {
            Write(buffer_);
        }
        buffer_.clear();
    }

    void Write(std::string_view bytes) {
        if (!WriteAll(fd_, bytes)) {
            failed_ = LastError();
        }
    }

    int fd_;
    fs::path target_;
    fs::path temporary_;  // empty when the file was created under the target name
    bool flush_;
    std::string buffer_;
    std::error_code failed_;
};

// A locked temporary beside the name, with the mode (or owner and mode) the policy keeps.
std::unique_ptr<WholeFile> StartTemporary(const fs::path& name, const WritePolicy& policy,
                                          std::error_code& error) {
    const fs::path folder = name.parent_path();
    const std::string prefix = TemporaryPrefix(name);
    if (policy.newName == WritePolicy::NewName::ThroughTemporary) {
        RemoveStaleTemporaries(folder, prefix);
    }
    fs::path temporary;
    const int fd = CreateTemporary(folder, prefix, temporary);
    if (fd < 0) {
        error = LastError();
        return nullptr;
    }
    if (policy.keep == WritePolicy::Keep::OwnerAndMode) {
        error = TakeOwnerAndMode(fd, name);
        if (error) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return nullptr;
        }
    } else {
        TakeMode(fd, name);
    }
    return std::make_unique<LocalWholeFile>(fd, name, std::move(temporary), policy.flush);
}

}  // namespace

FileRead LocalDisk::ReadFile(const fs::path& path, std::uint64_t cap) {
    return ReadRegular(path, [cap](int fd, std::uint64_t size) { return ReadOpenFile(fd, size, cap); });
}

FileRead LocalDisk::ReadHead(const fs::path& path, std::uint64_t length, std::uint64_t cap) {
    return ReadRegular(
        path, [length, cap](int fd, std::uint64_t size) { return ReadOpenHead(fd, size, length, cap); });
}

std::unique_ptr<WholeFile> LocalDisk::StartFileAt(const fs::path& name, const WritePolicy& policy,
                                                  std::error_code& error) {
    if (name.empty() || !name.has_filename()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return nullptr;
    }
    // A new name costs no rename. An existing one is left alone until the new file is whole: a link
    // of that name is then replaced, never followed, and a hard-linked file keeps its other names.
    if (policy.newName == WritePolicy::NewName::InPlace) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return std::make_unique<LocalWholeFile>(fd, name, fs::path(), policy.flush);
        }
        if (errno != EEXIST) {
            error = LastError();
            return nullptr;
        }
    }
    return StartTemporary(name, policy, error);
}

std::error_code LocalDisk::ListFolder(const fs::path& folder,
                                      const std::function<void(const FolderEntry&)>& each) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return error;
    }
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        each({entries->path(), KindOf(*entries)});
    }
    return error;
}

PathInfo LocalDisk::Classify(const fs::path& path) {
    PathInfo info;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            info.error = LastError();
        }
        return info;
    }
    info.isLink = S_ISLNK(own.st_mode);
    struct stat target {};
    if (info.isLink && ::stat(path.c_str(), &target) != 0) {
        return info;  // a dangling link
    }
    const struct stat& file = info.isLink ? target : own;
    info.kind = KindOf(file.st_mode);
    info.linkCount = static_cast<std::uint64_t>(file.st_nlink);
    info.size = static_cast<std::uint64_t>(file.st_size);
    info.writable = (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    info.device = static_cast<std::uint64_t>(file.st_dev);
    info.inode = static_cast<std::uint64_t>(file.st_ino);
    info.modified = static_cast<std::int64_t>(file.st_mtime);
    return info;
}

std::error_code LocalDisk::CreateFolder(const fs::path& path) {
    return ::mkdir(path.c_str(), 0777) == 0 ? std::error_code() : LastError();
}

std::optional<fs::path> LocalDisk::ReadLink(const fs::path& path) {
    std::error_code error;
    fs::path target = fs::read_symlink(path, error);
    if (error) {
        return std::nullopt;
    }
    return target;
}

}  // namespace tessivane::platform
