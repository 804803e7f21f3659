// The files of one folder whose names match a wildcard filter, as the folder import lists them.
#include "engine/FolderListing.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "text/GbkChars.h"

namespace tessivane::engine {
namespace {

using text::CharLength;
using text::FoldAscii;

bool SameChar(std::string_view name, std::size_t at, std::string_view filter, std::size_t filterAt,
              std::size_t length) {
    if (at + length > name.size() || CharLength(name, at) != length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (FoldAscii(name[at + i]) != FoldAscii(filter[filterAt + i])) {
            return false;
        }
    }
    return true;
}

// Backtracking over the last "*" keeps the match linear in practice and never recursive.
bool MatchWildcards(std::string_view name, std::string_view filter) {
    std::size_t n = 0;
    std::size_t f = 0;
    std::size_t starFilter = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (f < filter.size() && filter[f] == '*') {
            starFilter = ++f;
            starName = n;
        } else if (f < filter.size() && filter[f] == '?') {
            n += CharLength(name, n);
            ++f;
        } else if (f < filter.size() && SameChar(name, n, filter, f, CharLength(filter, f))) {
            n += CharLength(filter, f);
            f += CharLength(filter, f);
        } else if (starFilter != std::string_view::npos) {
            starName += CharLength(name, starName);
            n = starName;
            f = starFilter;
        } else {
            return false;
        }
    }
    while (f < filter.size() && filter[f] == '*') {
        ++f;
    }
    return f == filter.size();
}

// A listed file: its GBK name is what it sorts by.
struct Listed {
    std::string name;
    std::filesystem::path path;
};

// GBK bytes compared as unsigned, ASCII case ignored, so that "." and the ASCII letters come
// before double-byte names and GB2312's first-level characters stand in pinyin order; names that
// differ only in case keep a fixed order.
bool LessByName(const Listed& a, const Listed& b) {
    const auto folded = [](char l, char r) {
        return static_cast<unsigned char>(FoldAscii(l)) < static_cast<unsigned char>(FoldAscii(r));
    };
    const std::string& l = a.name;
    const std::string& r = b.name;
    if (std::lexicographical_compare(l.begin(), l.end(), r.begin(), r.end(), folded)) {
        return true;
    }
    if (std::lexicographical_compare(r.begin(), r.end(), l.begin(), l.end(), folded)) {
        return false;
    }
    return a.path < b.path;
}

}  // namespace

bool MatchesFilter(std::string_view name, std::string_view filter) {
    if (filter.empty()) {
        return false;
    }
    if (MatchWildcards(name, filter)) {
        return true;
    }
    return filter.size() >= 2 && filter.substr(filter.size() - 2) == ".*" &&
           name.find('.') == std::string_view::npos &&
           MatchWildcards(name, filter.substr(0, filter.size() - 2));
}

ArticleList ListFolderFiles(const std::filesystem::path& folder, std::string_view filter,
                            const text::EventPump& pump, platform::FileSystem& files,
                            std::error_code* cause) {
    if (filter.empty()) {
        return {};
    }
    std::vector<Listed> listed;
    const std::error_code error = files.ListFolder(folder, [&](const platform::FolderEntry& entry) {
        if (entry.kind != platform::PathKind::Folder) {
            std::string name = platform::PathToGbk(entry.path.filename());
            if (MatchesFilter(name, filter)) {
                listed.push_back({std::move(name), entry.path});
            }
        }
        if (pump) {
            pump();
        }
    });
    if (cause != nullptr) {
        *cause = error;
    }
    std::sort(listed.begin(), listed.end(), LessByName);
    ArticleList list;
    list.reserve(listed.size());
    for (Listed& file : listed) {
        list.push_back(std::move(file.path));
    }
    return list;
}

}  // namespace tessivane::engine
