// Why a regular expression cannot be used, and where in it.
#pragma once

#include <cstddef>
#include <string>

namespace tessivane::pattern {

struct PatternError {
    std::string message;     // ASCII
    std::size_t offset = 0;  // in the pattern's characters (UTF-16 units) from its start
};

}  // namespace tessivane::pattern
