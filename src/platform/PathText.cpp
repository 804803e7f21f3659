// Paths as text: UTF-8 for terminals and messages, GBK for the pages' links and titles.
#include "platform/CodePage.h"

namespace tessivane::platform {

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

std::filesystem::path Utf8ToPath(std::string_view utf8) {
    return Utf8ToPath(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::filesystem::path Utf8ToPath(std::u8string_view utf8) {
    return std::filesystem::path(utf8);
}

std::string PathToGbk(const std::filesystem::path& path) {
    return Utf8ToGbk(PathToUtf8(path));
}

std::filesystem::path GbkToPath(std::string_view gbk) {
    return Utf8ToPath(GbkToUtf8(gbk));
}

}  // namespace tessivane::platform
