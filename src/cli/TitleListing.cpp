// The --titles listing: one line per article, its page name and its title.
#include "cli/TitleListing.h"

#include <cstdio>

#include "platform/CodePage.h"

namespace tessivane::cli {

std::string EscapeControls(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                    escaped += hex;
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

void PrintTitles(const engine::ArticleList& list, engine::RunContext& context, std::ostream& out) {
    for (const engine::PageTitle& page : engine::ListPageTitles(list, context)) {
        out << EscapeControls(platform::GbkToUtf8(page.pageName)) << '\t'
            << EscapeControls(platform::GbkToUtf8(page.title)) << '\n';
    }
}

}  // namespace tessivane::cli
