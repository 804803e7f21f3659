// Names of the program's temporaries: made for a process, and the process read back from one.
#include "platform/TemporaryName.h"

#include <charconv>
#include <chrono>

namespace tessivane::platform {
namespace {

constexpr std::size_t kRandomLength = 12;
constexpr std::string_view kRandomCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomPart(std::uint64_t process) {
    thread_local std::uint64_t state =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (process << 32U);
    std::string part;
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        // splitmix64: a new, well mixed number from each step of the state
        std::uint64_t mixed = (state += 0x9E3779B97F4A7C15ULL);
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
        mixed ^= mixed >> 31U;
        part += kRandomCharacters[mixed % kRandomCharacters.size()];
    }
    return part;
}

}  // namespace

std::string NewTemporaryName(std::uint64_t process) {
    return ".tessivane-" + std::to_string(process) + "-" + RandomPart(process) + ".tmp";
}

std::uint64_t TemporaryWriter(std::string_view name) {
    const std::size_t start = name.find('-') + 1;
    const std::size_t end = name.find('-', start);
    std::uint64_t process = 0;
    std::from_chars(name.data() + start, name.data() + end, process);
    return process;
}

}  // namespace tessivane::platform
