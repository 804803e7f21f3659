// The --titles listing: one line per article, its page name and its title.
#include "cli/TitleListing.h"

#include <cstdio>

#include "cli/CliArguments.h"
#include "cli/RunOutcome.h"
#include "platform/CodePage.h"
#include "platform/PageLinks.h"

namespace tessivane::cli {

// Works byte by byte, so the bytes of a UTF-8 sequence (0x80 and up) pass unchanged and only ASCII
// controls, DEL and the backslash change; escaping the backslash keeps a literal "\t" in a name
// apart from an escaped TAB.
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
                    // Four characters such as "\x1B" plus the terminating zero.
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

int PrintTitles(const engine::ArticleList& list, engine::RunContext& context, std::ostream& out,
                std::ostream& err) {
    const engine::TitleListing listing = engine::ListPageTitles(list, context);
    for (const engine::PageTitle& page : listing.pages) {
        out << EscapeControls(platform::LinkToUtf8(page.pageName)) << '\t'
            << EscapeControls(platform::GbkToUtf8(page.title)) << '\n';
    }
    NameTroubles(listing.unreadableSources, listing.collisions, listing.rewriteLimitHits, list, err);
    // Only sources that cannot be read change the status; a page-name collision or a rewrite that
    // hit its limit is named on err but still gives kExitDone.
    return listing.unreadableSources.empty() ? kExitDone : kExitWriteFailed;
}

}  // namespace tessivane::cli
