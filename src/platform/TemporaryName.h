// Names of the program's temporaries: made for a process, and the process read back from one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// A new name ".tessivane-<process>-<12 letters or digits>.tmp", as IsTemporaryName knows them; the
/// letters differ from call to call and from process to process.
std::string NewTemporaryName(std::uint64_t process);

/// The process that made a temporary, from a name IsTemporaryName accepts.
std::uint64_t TemporaryWriter(std::string_view name);

}  // namespace tessivane::platform
