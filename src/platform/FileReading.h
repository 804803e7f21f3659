// Reading an open file whole or its head: the same on every system, around the one call that reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// How much of a file one read takes: all of it, or at most its first `headLength` bytes; either
/// way of a file of at most `cap` bytes.
struct ReadExtent {
    std::uint64_t cap;
    std::optional<std::uint64_t> headLength;  // nothing: the whole file
};

/// The system's read of an open file: at most `size` bytes into `into`, their count in `got` (0 at
/// the end), again after an interruption; the cause when it failed.
using ReadCall = std::function<std::error_code(char* into, std::size_t size, std::size_t& got)>;

/// Reads the open file that `info` describes, as the system told of its handle, through `read`.
/// Only a regular file is read: a folder, a pipe or a device is named, never read from. A file over
/// the cap, or one that cannot be held in memory, counts as one that cannot be read.
FileRead ReadOpenFile(const PathInfo& info, const ReadExtent& extent, const ReadCall& read);

}  // namespace tessivane::platform
