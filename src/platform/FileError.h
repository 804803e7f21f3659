// Causes of file failures that the system has no error number for, as std::error_code values.
#pragma once

#include <system_error>

namespace tessivane::platform {

/// A cause beside the system's own error numbers, which travel as std::errc / the system's codes.
enum class FileError {
    TooLarge = 1,         // a file longer than the read's cap
    NotRegular,           // a pipe, a device or a socket where a file was to be read
    ReadOnly,             // no write permission bit: a file marked read-only is not replaced
    DeviceName,           // a name Windows reserves for a device (CON, NUL, COM1...)
    NameNotAllowed,       // a name ending in a dot or a blank, which Windows drops
    CharacterNotAllowed,  // a name holding one of <>:"|?* or a control character
};

const std::error_category& FileErrorCategory();

inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}

}  // namespace tessivane::platform

template <>
struct std::is_error_code_enum<tessivane::platform::FileError> : std::true_type {};
