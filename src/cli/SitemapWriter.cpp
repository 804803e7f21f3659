// Writing the sitemap of a run's pages into its output folder.
#include "cli/SitemapWriter.h"

#include <set>

#include "cli/CliArguments.h"
#include "cli/Sitemap.h"
#include "platform/CodePage.h"
#include "platform/FileUpdate.h"
#include "platform/PageLinks.h"

namespace tessivane::cli {
namespace {

std::vector<SitemapUrl> Urls(const engine::RunResult& result, const std::string& base) {
    std::vector<SitemapUrl> urls;
    urls.reserve(result.pages.size());
    for (const engine::SitePage& page : result.pages) {
        // The page's name as it is on the disk, which a web server maps the URL's path to.
        SitemapUrl url{base + PercentEncode(platform::LinkToUtf8(page.name)), std::nullopt};
        // The day the page's bytes last changed: a page left unchanged keeps its file's time.
        const platform::PathInfo file = result.folder->Classify(platform::LinkToName(page.name));
        if (file.kind == platform::PathKind::Regular) {
            url.lastModified = W3cDate(file.modified);
        }
        urls.push_back(std::move(url));
    }
    return urls;
}

}  // namespace

SitemapOutcome WriteSitemap(const engine::RunResult& result, const std::string& base, std::ostream& err) {
    if (!result.folder) {
        return {false, {}, 0};  // the output folder was named already
    }
    // Names as the file system compares them: on Windows "SITEMAP.XML" is the sitemap's name too.
    std::set<std::string> pages;
    for (const engine::SitePage& page : result.pages) {
        pages.insert(platform::EntryNameKey(page.name));
    }
    SitemapOutcome outcome;
    for (const auto& [name, bytes] : SitemapFiles(Urls(result, base), base)) {
        if (pages.count(platform::EntryNameKey(platform::NameToLink(platform::Utf8ToPath(name)))) != 0) {
            err << "tessivane-cli: the sitemap would replace the page " << name << "; not written\n";
            outcome.ok = false;
            continue;
        }
        const platform::FileUpdate update =
            platform::UpdateFile(*result.folder, platform::Utf8ToPath(name), bytes, platform::kPagePolicy);
        if (update.error) {
            err << "tessivane-cli: cannot write "
                << PathLine(result.outputFolder / platform::Utf8ToPath(name)) << ": "
                << update.error.message() << "\n";
            outcome.ok = false;
        } else if (update.unchanged) {
            ++outcome.unchanged;
        } else {
            outcome.written.push_back(name);
        }
    }
    return outcome;
}

}  // namespace tessivane::cli
