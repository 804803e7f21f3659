// Names on Windows: device names and characters it refuses, in entries and in folder paths, and letter
// case ignored.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/PageLinks.h"

namespace tessivane::platform {
namespace {

bool EqualsFolded(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9, alone or before a dot ("nul.txt", "com1.tar.gz"); blanks
// before the dot count as nothing ("CON .txt").
bool IsDeviceName(std::wstring_view name) {
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') {
        stem.remove_suffix(1);
    }
    for (const std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL"}) {
        if (EqualsFolded(stem, device)) {
            return true;
        }
    }
    // The superscript digits ¹²³ count too.
    const bool numbered = stem.size() == 4 && ((stem[3] >= L'1' && stem[3] <= L'9') || stem[3] == L'\u00B9' ||
                                               stem[3] == L'\u00B2' || stem[3] == L'\u00B3');
    return numbered && (EqualsFolded(stem.substr(0, 3), L"COM") || EqualsFolded(stem.substr(0, 3), L"LPT"));
}

bool IsRefusedCharacter(wchar_t c) {
    return c < 0x20 || std::wstring_view(L"<>:\"|?*").find(c) != std::wstring_view::npos;
}

// The form the file system compares: each unit in upper case, as the system's invariant mapping
// gives it (the mapping NTFS keeps).
std::wstring UpperCase(std::wstring_view name) {
    if (name.empty()) {
        return {};
    }
    const auto size = static_cast<int>(name.size());
    std::wstring upper(name.size(), L'\0');
    const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), size, upper.data(),
                                     size, nullptr, nullptr, 0);
    upper.resize(static_cast<std::size_t>(std::max(length, 0)));
    return upper;
}

// Why Windows would not take the name for a file or folder of its own.
std::error_code NameRefusal(std::wstring_view name) {
    // The most UTF-16 units of a name on NTFS and FAT.
    constexpr std::size_t kLongestName = 255;
    if (name.size() > kLongestName) {
        return std::make_error_code(std::errc::filename_too_long);
    }
    if (IsDeviceName(name)) {
        return FileError::DeviceName;
    }
    if (std::any_of(name.begin(), name.end(), IsRefusedCharacter)) {
        return FileError::CharacterNotAllowed;
    }
    if (name.back() == L'.' || name.back() == L' ') {
        return FileError::NameNotAllowed;
    }
    return {};
}

}  // namespace

std::error_code EntryNameRefusal(const std::filesystem::path& name) {
    return IsEntryName(name) ? NameRefusal(name.native()) : std::make_error_code(std::errc::invalid_argument);
}

std::error_code PathNameRefusal(const std::filesystem::path& path, std::filesystem::path& name) {
    const std::wstring& text = path.native();
    for (std::size_t at = PathRoot(path).native().size(); at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(L"\\/", at), text.size());
        const std::wstring_view part = std::wstring_view(text).substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == L"." || part == L"..") {
            continue;
        }
        const std::error_code refusal = NameRefusal(part);
        if (refusal.category() == FileErrorCategory()) {
            name = std::filesystem::path(part);
            return refusal;
        }
    }
    return {};
}

std::string EntryNameKey(std::string_view link) {
    return PathToUtf8(UpperCase(LinkToName(link).native()));
}

bool EntryNameLess::operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    return CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()),
                                TRUE) == CSTR_LESS_THAN;
}

}  // namespace tessivane::platform
