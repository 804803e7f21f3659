// Causes of failed Windows calls as std::error_code values that compare equal to the std::errc
// conditions the program looks for (no_such_file_or_directory, permission_denied...).
#pragma once

#include <system_error>

namespace tessivane::platform {

/// The category of GetLastError codes. A code the program knows reads in the words the C library
/// of a POSIX system gives its condition ("No such file or directory"), so that both builds name
/// the usual failures alike; any other in the system's own words and its number.
const std::error_category& Win32Category();

std::error_code Win32Error(unsigned long code);

/// GetLastError() as a cause.
std::error_code LastWin32Error();

}  // namespace tessivane::platform
