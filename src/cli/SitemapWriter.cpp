// Writing the sitemap of the pages a run wrote into its output folder.
#include "cli/SitemapWriter.h"

#include <set>

#include "cli/CliArguments.h"
#include "cli/Sitemap.h"
#include "platform/CodePage.h"
#include "platform/PageLinks.h"

namespace tessivane::cli {
namespace {

std::vector<SitemapUrl> Urls(const engine::RunResult& result, const engine::ArticleList& list,
                             const std::string& base, platform::FileSystem& files) {
    std::vector<SitemapUrl> urls;
    urls.reserve(result.writtenPages.size());
    for (const engine::WrittenPage& page : result.writtenPages) {
        // The page's name as it is on the disk, which a web server maps the URL's path to.
        SitemapUrl url{base + PercentEncode(platform::LinkToUtf8(page.name)), std::nullopt};
        if (page.article) {
            // The source's day, never the run's: an unchanged site gives an unchanged sitemap.
            const platform::PathInfo source = files.Classify(list[*page.article]);
            if (source.kind == platform::PathKind::Regular) {
                url.lastModified = W3cDate(source.modified);
            }
        }
        urls.push_back(std::move(url));
    }
    return urls;
}

}  // namespace

bool WriteSitemap(const engine::RunResult& result, const engine::ArticleList& list, const std::string& base,
                  platform::FileSystem& files, std::ostream& err) {
    // Names as the file system compares them: on Windows "SITEMAP.XML" is the sitemap's name too.
    std::set<std::string> pages;
    for (const engine::WrittenPage& page : result.writtenPages) {
        pages.insert(platform::EntryNameKey(page.name));
    }
    bool written = true;
    for (const auto& [name, bytes] : SitemapFiles(Urls(result, list, base, files), base)) {
        if (pages.count(platform::EntryNameKey(platform::NameToLink(platform::Utf8ToPath(name)))) != 0) {
            err << "tessivane-cli: the sitemap would replace the page " << name << "; not written\n";
            written = false;
        } else if (!result.folder) {
            written = false;  // the output folder was named already
        } else if (const std::error_code cause =
                       result.folder->WriteFile(platform::Utf8ToPath(name), bytes, platform::kPagePolicy)) {
            err << "tessivane-cli: cannot write "
                << PathLine(result.outputFolder / platform::Utf8ToPath(name)) << ": " << cause.message()
                << "\n";
            written = false;
        }
    }
    return written;
}

}  // namespace tessivane::cli
