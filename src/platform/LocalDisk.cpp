// The local disk behind the file-system seam, over POSIX calls: failure is a result, never an exception.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/LocalDisk.h"
#include "platform/ReplaceWholeFile.h"
#include "platform/TemporaryFile.h"

namespace tessivane::platform {
namespace fs = std::filesystem;

namespace {

// A file being written for a name, under that name when nothing had it, else under a temporary
// name beside it until it is complete.
struct PendingFile {
    int fd = -1;
    fs::path target;
    fs::path temporary;  // empty when the file was created under the target name
};

// A locked temporary beside `path`, created with the default permissions (the umask applies).
std::optional<PendingFile> CreateTemporaryBeside(const fs::path& path) {
    fs::path temporary;
    const int fd = CreateTemporary(path.parent_path(), TemporaryPrefix(path), temporary);
    if (fd < 0) {
        return std::nullopt;
    }
    return PendingFile{fd, path, std::move(temporary)};
}

// A new name costs no rename. An existing one is left alone until the new file is whole: a link
// of that name is then replaced, never followed, and a hard-linked file keeps its other names.
std::optional<PendingFile> OpenPending(const fs::path& path) {
    if (path.empty() || !path.has_filename()) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        return PendingFile{fd, path, {}};
    }
    if (errno != EEXIST) {
        return std::nullopt;
    }
    std::optional<PendingFile> pending = CreateTemporaryBeside(path);
    struct stat old {};
    if (pending && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(pending->fd, old.st_mode & 07777);  // the page keeps the permissions it had
    }
    return pending;
}

// With `complete`, puts the closed file under its name; otherwise, or when that fails, removes
// it, so that the name keeps what it held.
bool Settle(const PendingFile& file, bool complete) {
    if (complete && (file.temporary.empty() || ::rename(file.temporary.c_str(), file.target.c_str()) == 0)) {
        return true;
    }
    ::unlink((file.temporary.empty() ? file.target : file.temporary).c_str());
    return false;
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
        return {ReadStatus::TooLarge, {}};
    }
    // Room for one byte more than measured: a file that grew shows it in the same call, and the
    // buffer of a file that did not is not grown for nothing (that would double its memory).
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            if (done > cap) {
                return {ReadStatus::TooLarge, {}};
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(done + 65536, cap + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {ReadStatus::Unreadable, {}};
        }
        done += static_cast<std::size_t>(got);
        // A read that stops short at the measured size is at the end: no further call to hear it.
        if (got == 0 || done == size) {
            bytes.resize(done);
            return {ReadStatus::Read, std::move(bytes)};
        }
    }
}

// At most `length` bytes from the start; one byte more tells whether the file goes on.
FileRead ReadOpenHead(int fd, std::uint64_t size, std::uint64_t length, std::uint64_t cap) {
    if (size > cap) {
        return {ReadStatus::TooLarge, {}};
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
            return {ReadStatus::Unreadable, {}};
        }
        end = got == 0;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(std::min<std::size_t>(done, static_cast<std::size_t>(length)));
    // A file that grew while it was read is not known to end here.
    return {ReadStatus::Read, std::move(bytes), end && done <= length};
}

class LocalAppendFile final : public AppendFile {
public:
    LocalAppendFile(PendingFile pending, std::FILE* file) : pending_(std::move(pending)), file_(file) {}
    ~LocalAppendFile() override { Abandon(); }
    LocalAppendFile(const LocalAppendFile&) = delete;
    LocalAppendFile& operator=(const LocalAppendFile&) = delete;

    bool Append(std::string_view bytes) override {
        if (file_ == nullptr) {
            return false;
        }
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
            failed_ = true;
        }
        return !failed_;
    }

    bool Close() override {
        if (file_ == nullptr) {
            return !failed_;
        }
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        failed_ = !Settle(pending_, closed && !failed_);
        return !failed_;
    }

    void Abandon() override {
        if (file_ != nullptr) {
            std::fclose(file_);
            file_ = nullptr;
            Settle(pending_, false);
            failed_ = true;
        }
    }

private:
    PendingFile pending_;
    std::FILE* file_;
    bool failed_ = false;
};

class LocalDiskFileSystem final : public FileSystem {
    // Non-blocking, so that opening a named pipe cannot hang; only regular files are read.
    template <typename Read>
    static FileRead ReadRegular(const fs::path& path, Read read) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
        }
        struct stat info {};
        FileRead result{ReadStatus::Unreadable, {}};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            result = read(fd, static_cast<std::uint64_t>(info.st_size));
        }
        ::close(fd);
        return result;
    }

public:
    FileRead ReadFile(const fs::path& path, std::uint64_t cap) override {
        return ReadRegular(path, [cap](int fd, std::uint64_t size) { return ReadOpenFile(fd, size, cap); });
    }

    FileRead ReadHead(const fs::path& path, std::uint64_t length, std::uint64_t cap) override {
        return ReadRegular(
            path, [length, cap](int fd, std::uint64_t size) { return ReadOpenHead(fd, size, length, cap); });
    }

    bool WriteFile(const fs::path& path, std::string_view bytes) override {
        const std::optional<PendingFile> pending = OpenPending(path);
        if (!pending) {
            return false;
        }
        const bool written = WriteAll(pending->fd, bytes);
        return Settle(*pending, (::close(pending->fd) == 0) && written);
    }

    bool ReplaceFile(const fs::path& path, std::string_view bytes) override {
        return ReplaceWholeFile(path, bytes);
    }

    std::unique_ptr<AppendFile> OpenForAppend(const fs::path& path) override {
        std::optional<PendingFile> pending = OpenPending(path);
        if (!pending) {
            return nullptr;
        }
        std::FILE* file = ::fdopen(pending->fd, "wb");
        if (file == nullptr) {
            ::close(pending->fd);
            Settle(*pending, false);
            return nullptr;
        }
        return std::make_unique<LocalAppendFile>(std::move(*pending), file);
    }

    bool ListFolder(const fs::path& folder, const std::function<void(const FolderEntry&)>& each) override {
        std::error_code error;
        fs::directory_iterator entries(folder, error);
        if (error) {
            return false;
        }
        for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
            each({entries->path(), KindOf(*entries)});
        }
        return true;
    }

    PathInfo Classify(const fs::path& path) override {
        PathInfo info;
        struct stat own {};
        if (::lstat(path.c_str(), &own) != 0) {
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

    bool CreateFolder(const fs::path& path) override { return ::mkdir(path.c_str(), 0777) == 0; }

    std::optional<fs::path> ReadLink(const fs::path& path) override {
        std::error_code error;
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        return target;
    }
};

}  // namespace

FileSystem& LocalDisk() {
    static LocalDiskFileSystem disk;
    return disk;
}

}  // namespace tessivane::platform
