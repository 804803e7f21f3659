// Causes of failed Windows calls, mapped onto the std::errc conditions the program compares with.
#include "platform/SystemError-win32.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/CodePage.h"

namespace tessivane::platform {
namespace {

// One row of the table: a GetLastError code, the portable condition it compares equal to, and the
// text message() returns for it.
struct Known {
    DWORD code;
    std::errc condition;
    const char* words;  // as glibc words the condition
};

// The mapping of Microsoft's C++ library where it has one; words from a POSIX system's C library,
// since msvcrt's differ ("Not enough space" for ENOMEM).
constexpr Known kKnown[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_BAD_PATHNAME, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_INVALID_NAME, std::errc::no_such_file_or_directory, "No such file or directory"},
    {ERROR_DIRECTORY, std::errc::not_a_directory, "Not a directory"},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied, "Permission denied"},
    {ERROR_NETWORK_ACCESS_DENIED, std::errc::permission_denied, "Permission denied"},
    {ERROR_CANNOT_MAKE, std::errc::permission_denied, "Permission denied"},
    {ERROR_SHARING_VIOLATION, std::errc::permission_denied, "Permission denied: another program has it open"},
    {ERROR_LOCK_VIOLATION, std::errc::no_lock_available, "No locks available: another program has locked it"},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system, "Read-only file system"},
    {ERROR_DISK_FULL, std::errc::no_space_on_device, "No space left on device"},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device, "No space left on device"},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long, "File name too long"},
    {ERROR_FILE_EXISTS, std::errc::file_exists, "File exists"},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists, "File exists"},
    {ERROR_DIR_NOT_EMPTY, std::errc::directory_not_empty, "Directory not empty"},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link, "Invalid cross-device link"},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory, "Cannot allocate memory"},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory, "Cannot allocate memory"},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe, "Broken pipe"},
    {ERROR_NO_DATA, std::errc::broken_pipe, "Broken pipe"},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor, "Bad file descriptor"},
    {ERROR_INVALID_PARAMETER, std::errc::invalid_argument, "Invalid argument"},
    {ERROR_CANT_RESOLVE_FILENAME, std::errc::too_many_symbolic_link_levels,
     "Too many levels of symbolic links"},
    {ERROR_BUSY, std::errc::device_or_resource_busy, "Device or resource busy"},
    {ERROR_OPERATION_ABORTED, std::errc::operation_canceled, "Operation canceled"},
    {ERROR_NOT_SUPPORTED, std::errc::not_supported, "Operation not supported"},
    {ERROR_READ_FAULT, std::errc::io_error, "Input/output error"},
    {ERROR_WRITE_FAULT, std::errc::io_error, "Input/output error"},
    {ERROR_GEN_FAILURE, std::errc::io_error, "Input/output error"},
};

// Linear search of kKnown, where each code has one row. The int an error_code holds is cast back
// to DWORD, so a code stored through Win32Error's cast is found again. Null when the code has no
// row.
const Known* Find(int code) {
    const auto* found = std::find_if(std::begin(kKnown), std::end(kKnown), [code](const Known& known) {
        return known.code == static_cast<DWORD>(code);
    });
    return found == std::end(kKnown) ? nullptr : found;
}

// FormatMessageW in the user's language, as UTF-8 without the line end it closes with.
std::string SystemWords(DWORD code) {
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the buffer argument, hence the pointer-to-pointer cast and the LocalFree below.
    // Language 0 lets the system choose the user's language.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // wchar_t is 16 bits on Windows, so the text is read as UTF-16. When the system has no text
    // for the code, length is 0 and the string is empty.
    std::u16string words(reinterpret_cast<const char16_t*>(text), length);
    LocalFree(text);
    // Trailing line ends, spaces and full stops are dropped, so "Access is denied.\r\n" becomes
    // "Access is denied", which fits inside the longer message.
    while (!words.empty() &&
           (words.back() == u'\r' || words.back() == u'\n' || words.back() == u' ' || words.back() == u'.')) {
        words.pop_back();
    }
    return Utf16ToUtf8(words);
}

class Win32CategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }

    // A listed code gives its fixed words alone, so ERROR_PATH_NOT_FOUND reads "No such file or
    // directory" as on POSIX. Any other code gives the system's words and then the number in
    // parentheses, with "Windows error" in place of the words when the system has none.
    std::string message(int code) const override {
        if (const Known* known = Find(code)) {
            return known->words;
        }
        const std::string words = SystemWords(static_cast<DWORD>(code));
        return (words.empty() ? "Windows error" : words) + " (Windows error " + std::to_string(code) + ")";
    }

    // A std::error_code compares with a std::errc through this condition, so a code made from
    // ERROR_SHARING_VIOLATION equals std::errc::permission_denied. Several codes share one
    // condition, as ERROR_READ_FAULT, ERROR_WRITE_FAULT and ERROR_GEN_FAILURE do for io_error.
    std::error_condition default_error_condition(int code) const noexcept override {
        if (const Known* known = Find(code)) {
            return std::make_error_condition(known->condition);
        }
        // The C++ library's own mapping for the rest.
        return std::system_category().default_error_condition(code);
    }
};

}  // namespace

// A function-local static gives one category object, initialised once even across threads.
// Categories compare by address, so every code must use this instance.
const std::error_category& Win32Category() {
    static const Win32CategoryImpl category;
    return category;
}

// The DWORD is kept as the int an error_code holds.
std::error_code Win32Error(unsigned long code) {
    return {static_cast<int>(code), Win32Category()};
}

// Must be called right after the failing call, before another API call can overwrite the thread's
// last-error value.
std::error_code LastWin32Error() {
    return Win32Error(GetLastError());
}

}  // namespace tessivane::platform
