// Paths as Windows reads them: made absolute by the system, their roots (drives, shares, the "\\?\"
// and "\\.\" forms), and the form the wide calls take.
#include <algorithm>
#include <cwctype>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/WinFiles-win32.h"

namespace tessivane::platform {
namespace fs = std::filesystem;
namespace {

// The longest path the calls take without "\\?\" (CreateDirectoryW's limit, below MAX_PATH).
constexpr std::size_t kShortPathLimit = 247;
// The longest path any of them takes.
constexpr std::size_t kLongestPath = 32767;

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// After `count` parts from `at` on, each with the separator that ends it.
std::size_t AfterParts(std::wstring_view text, std::size_t at, int count) {
    for (int part = 0; part < count && at < text.size(); ++part) {
        while (at < text.size() && !IsSeparator(text[at])) {
            ++at;
        }
        if (at < text.size()) {
            ++at;
        }
    }
    return at;
}

// "\\?\" hands the rest to the system as it is; "\\.\" names a device ("\\.\pipe\x", "\\.\C:\").
bool IsDevicePath(std::wstring_view text) {
    return text.size() >= 4 && IsSeparator(text[0]) && IsSeparator(text[1]) &&
           (text[2] == L'?' || text[2] == L'.') && IsSeparator(text[3]);
}

// "\\server\share\..."
bool IsShare(std::wstring_view text) {
    return text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]) && !IsDevicePath(text);
}

bool HasDrive(std::wstring_view text) {
    return text.size() >= 2 && text[1] == L':' && std::iswalpha(text[0]) != 0 && text[0] < 0x80;
}

// A path that does not depend on the current folder or drive.
bool IsFullyQualified(std::wstring_view text) {
    return IsDevicePath(text) || IsShare(text) ||
           (HasDrive(text) && text.size() >= 3 && IsSeparator(text[2]));
}

std::size_t RootLength(std::wstring_view text) {
    if (IsDevicePath(text)) {
        const std::wstring_view unc = text.substr(4, 4);
        const bool share = unc.size() == 4 && IsSeparator(unc[3]) &&
                           std::equal(unc.begin(), unc.begin() + 3, L"UNC",
                                      [](wchar_t a, wchar_t b) { return std::towupper(a) == b; });
        return share ? AfterParts(text, 8, 2) : AfterParts(text, 4, 1);
    }
    if (IsShare(text)) {
        return AfterParts(text, 2, 2);
    }
    if (HasDrive(text)) {
        return text.size() >= 3 && IsSeparator(text[2]) ? 3 : 2;
    }
    return !text.empty() && IsSeparator(text[0]) ? 1 : 0;
}

}  // namespace

std::optional<fs::path> AbsolutePath(const fs::path& path) {
    const std::wstring& text = path.native();
    if (text.empty() || text.find(L'\0') != std::wstring::npos) {
        return std::nullopt;
    }
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(text.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            return std::nullopt;
        }
        if (length < full.size()) {
            full.resize(length);
            return fs::path(std::move(full));
        }
        full.resize(length);
    }
}

fs::path PathRoot(const fs::path& path) {
    return fs::path(path.native().substr(0, RootLength(path.native())));
}

std::wstring ApiPath(const fs::path& path) {
    const std::wstring& given = path.native();
    if (given.size() > kLongestPath || IsDevicePath(given)) {
        return given;  // too long for any call, or meant for the system as it is
    }
    std::wstring text = given;
    if (!IsFullyQualified(text) || text.size() > kShortPathLimit) {
        // Made absolute, and ".", ".." and "/" resolved, which "\\?\" would take as names.
        const std::optional<fs::path> absolute = AbsolutePath(path);
        if (!absolute) {
            return given;
        }
        text = absolute->native();
    } else {
        std::replace(text.begin(), text.end(), L'/', L'\\');
    }
    if (text.size() <= kShortPathLimit || IsDevicePath(text)) {
        return text;
    }
    return IsShare(text) ? L"\\\\?\\UNC\\" + text.substr(2) : L"\\\\?\\" + text;
}

}  // namespace tessivane::platform
