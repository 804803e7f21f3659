// A fresh folder for one test, and the plain file helpers the tests share.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/CodePage.h"

namespace tessivane::testing {

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A new, empty folder under the system's temporary folder, removed with everything in it, its
/// permissions given back first so that a test that took them away cleans up too. Names given as
/// text are UTF-8 and become paths through the program's one conversion.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() /
                platform::Utf8ToPath("tessivane-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = candidate;
            }
        }
        if (path_.empty()) {
            throw std::runtime_error("no temporary folder");
        }
    }
    ~TempFolder() {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // On Windows a read-only file cannot be removed either.
            if (!it->is_symlink(error)) {
                std::filesystem::permissions(it->path(),
                                             it->is_directory(error) ? std::filesystem::perms::owner_all
                                                                     : std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, error);
            }
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    /// The name (UTF-8, "/" between folders) below the folder.
    std::filesystem::path operator/(const char* utf8) const { return path_ / platform::Utf8ToPath(utf8); }
    std::filesystem::path operator/(const std::string& utf8) const {
        return path_ / platform::Utf8ToPath(utf8);
    }

    /// Writes a file under the folder (the name UTF-8), its folders created; gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = (path_ / platform::Utf8ToPath(name)).make_preferred();
        std::filesystem::create_directories(file.parent_path());
        WriteBytes(file, bytes);
        return file;
    }

private:
    std::filesystem::path path_;
};

/// A name or path given as UTF-8 text, as a path: the tests' short form of the one conversion.
inline std::filesystem::path P(std::string_view utf8) {
    return platform::Utf8ToPath(utf8);
}

/// A relative path as UTF-8 with "/" between its parts, as the tests name files on every system.
inline std::string SlashedUtf8(const std::filesystem::path& path) {
    std::string text = platform::PathToUtf8(path);
    if constexpr (std::filesystem::path::preferred_separator == '\\') {
        for (char& c : text) {
            c = c == '\\' ? '/' : c;
        }
    }
    return text;
}

}  // namespace tessivane::testing
