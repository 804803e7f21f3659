// Reading an open file whole or its head: the same on every system, around the one call that reads.
#include "platform/FileReading.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

namespace tessivane::platform {
namespace {

// Reads to the end, also when the file grew since it was measured; nothing past the cap.
FileRead ReadWhole(std::uint64_t size, std::uint64_t cap, const ReadCall& read) {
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
        std::size_t got = 0;
        if (const std::error_code error = read(bytes.data() + done, bytes.size() - done, got)) {
            return FileRead::Failure(error);
        }
        done += got;
        // A read that stops short at the measured size is at the end: no further call to hear it.
        if (got == 0 || done == size) {
            bytes.resize(done);
            return FileRead::Of(std::move(bytes), true);
        }
    }
}

// At most `length` bytes from the start; one byte more tells whether the file goes on.
FileRead ReadHead(std::uint64_t size, std::uint64_t length, const ReadCall& read) {
    std::string bytes(static_cast<std::size_t>(std::min(length, size) + 1), '\0');
    std::size_t done = 0;
    bool end = false;
    while (done < bytes.size() && !end) {
        std::size_t got = 0;
        if (const std::error_code error = read(bytes.data() + done, bytes.size() - done, got)) {
            return FileRead::Failure(error);
        }
        end = got == 0;
        done += got;
    }
    bytes.resize(std::min<std::size_t>(done, static_cast<std::size_t>(length)));
    // A file that grew while it was read is not known to end here.
    return FileRead::Of(std::move(bytes), end && done <= length);
}

}  // namespace

FileRead ReadOpenFile(const PathInfo& info, const ReadExtent& extent, const ReadCall& read) {
    if (info.error) {
        return FileRead::Failure(info.error);
    }
    if (info.kind == PathKind::Folder) {
        return FileRead::Failure(std::make_error_code(std::errc::is_a_directory));
    }
    if (info.kind != PathKind::Regular) {
        return FileRead::Failure(FileError::NotRegular);
    }
    if (info.size > extent.cap) {
        return FileRead::Failure(FileError::TooLarge);
    }
    // A file that cannot be held counts as one that cannot be read.
    try {
        return extent.headLength ? ReadHead(info.size, *extent.headLength, read)
                                 : ReadWhole(info.size, extent.cap, read);
    } catch (const std::bad_alloc&) {
        return FileRead::Failure(std::make_error_code(std::errc::not_enough_memory));
    }
}

}  // namespace tessivane::platform
