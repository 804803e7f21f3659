// Paths as GBK text, for the pages' links and titles, through their UTF-8 form.
#include "platform/CodePage.h"

namespace tessivane::platform {

std::filesystem::path Utf8ToPath(std::string_view utf8) {
    return Utf8ToPath(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string PathToGbk(const std::filesystem::path& path, NonGbk nonGbk) {
    return Utf8ToGbk(PathToUtf8(path), nonGbk);
}

std::filesystem::path GbkToPath(std::string_view gbk) {
    return Utf8ToPath(GbkToUtf8(gbk));
}

}  // namespace tessivane::platform
