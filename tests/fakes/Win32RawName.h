// A file under a name that Windows cuts when it opens it (a last dot or blank), for the Windows tests.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace tessivane::testing {

/// Made through "\\?\", which takes the name as it is, and removed so when it goes: the C++
/// library's remove_all, which cuts the name, would never finish with it.
class RawNamedFile {
public:
    explicit RawNamedFile(const std::filesystem::path& path) : raw_(L"\\\\?\\" + path.native()) {
        const HANDLE file = CreateFileW(raw_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        made_ = file != INVALID_HANDLE_VALUE;
        if (made_) {
            CloseHandle(file);
        }
    }
    ~RawNamedFile() { DeleteFileW(raw_.c_str()); }
    RawNamedFile(const RawNamedFile&) = delete;
    RawNamedFile& operator=(const RawNamedFile&) = delete;

    bool Made() const { return made_; }

private:
    std::wstring raw_;
    bool made_ = false;
};

}  // namespace tessivane::testing
