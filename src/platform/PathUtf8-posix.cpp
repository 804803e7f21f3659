// Paths and their UTF-8 text on a system whose file names are bytes, UTF-8 by convention.
#include "platform/CodePage.h"

namespace tessivane::platform {

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

std::filesystem::path Utf8ToPath(std::u8string_view utf8) {
    return std::filesystem::path(utf8);
}

}  // namespace tessivane::platform
