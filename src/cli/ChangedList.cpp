// The list of the pages a run wrote, for an upload script or a search engine's URL push.
#include "cli/ChangedList.h"

#include <algorithm>

#include "cli/CliArguments.h"
#include "cli/Sitemap.h"
#include "engine/SiteState.h"
#include "platform/CodePage.h"
#include "platform/PageLinks.h"

namespace tessivane::cli {
namespace fs = std::filesystem;
namespace {

// Written through a link as a shell's redirection is, and never over a read-only file.
constexpr platform::WritePolicy kListPolicy{platform::WritePolicy::Links::WriteThrough,
                                            platform::WritePolicy::Keep::Mode, true, false, true};

// With a base the line is the base URL followed by the percent-encoded name. Without one it is the
// bare name, but a name starting with "-" gets "./" in front. For example, "-a.html" becomes
// "./-a.html", so a reader of the list cannot take a written page for a removed one, since removed
// lines begin with "-".
std::string Line(const std::string& utf8Name, const std::optional<std::string>& base) {
    if (base) {
        return *base + PercentEncode(utf8Name);
    }
    return utf8Name.starts_with('-') ? "./" + utf8Name : utf8Name;
}

// The page or sitemap file of the site that the list would replace, if any.
std::optional<std::string> SitePageAt(const fs::path& path, const engine::RunResult& result,
                                      const std::vector<std::string>& sitemapFiles,
                                      platform::FileSystem& files) {
    // The list can only replace a site file when it lands in the run's own output folder. Folders
    // are compared by file identity rather than by spelling. A bare file name has an empty parent,
    // which is checked as ".".
    const fs::path parent = path.parent_path();
    if (!result.folder ||
        !platform::SameFile(files.Classify(parent.empty() ? fs::path(".") : parent), result.folder->Info())) {
        return std::nullopt;
    }
    // Both sides go through EntryNameKey, so names that differ only in ways the key folds away
    // still count as the same file. The site state file is tried first, then the pages, then the
    // sitemap files, and the name found is the one quoted in the refusal.
    const std::string key = platform::EntryNameKey(platform::NameToLink(path.filename()));
    if (key == platform::EntryNameKey(engine::kSiteStateName)) {
        return std::string(engine::kSiteStateName);
    }
    for (const engine::SitePage& page : result.pages) {
        if (platform::EntryNameKey(page.name) == key) {
            return platform::LinkToUtf8(page.name);
        }
    }
    for (const std::string& name : sitemapFiles) {
        if (platform::EntryNameKey(platform::NameToLink(platform::Utf8ToPath(name))) == key) {
            return name;
        }
    }
    return std::nullopt;
}

// A list file that does not exist yet cannot be any source or settings file, so nothing else is
// classified. Otherwise each kept path is classified and compared by identity, which also catches
// another spelling of, or a link to, a source.
bool IsOneOf(const fs::path& path, const KeptFiles& keep, platform::FileSystem& files) {
    const platform::PathInfo list = files.Classify(path);
    if (!list.Exists()) {
        return false;
    }
    const auto same = [&](const fs::path& kept) { return platform::SameFile(list, files.Classify(kept)); };
    return std::any_of(keep.sources.begin(), keep.sources.end(), same) ||
           std::any_of(keep.settingsFiles.begin(), keep.settingsFiles.end(), same);
}

}  // namespace

// Only pages marked changed are listed. Every name in sitemapFiles is listed as given, so the
// caller passes just the sitemap files it wrote.
std::vector<std::string> ChangedLines(const engine::RunResult& result,
                                      const std::vector<std::string>& sitemapFiles,
                                      const std::optional<std::string>& base) {
    std::vector<std::string> lines;
    for (const engine::SitePage& page : result.pages) {
        if (page.changed) {
            lines.push_back(Line(platform::LinkToUtf8(page.name), base));
        }
    }
    for (const std::string& name : sitemapFiles) {
        lines.push_back(Line(name, base));
    }
    for (const std::string& name : result.site.removed) {
        // The "-" goes before the whole line, URL included, for example "-" followed by the base
        // and the removed name.
        lines.push_back("-" + Line(platform::LinkToUtf8(name), base));
    }
    return lines;
}

// Both refusals are checked before anything is written, so a refused list leaves the file
// untouched.
bool WriteChangedList(const fs::path& path, const std::vector<std::string>& lines,
                      const engine::RunResult& result, const std::vector<std::string>& sitemapFiles,
                      const KeptFiles& keep, platform::FileSystem& files, std::ostream& err) {
    if (const std::optional<std::string> page = SitePageAt(path, result, sitemapFiles, files)) {
        err << "tessivane-cli: --changed would replace " << OneLine(*page) << " of the site; not written\n";
        return false;
    }
    if (IsOneOf(path, keep, files)) {
        err << "tessivane-cli: --changed would replace a source or settings file: " << PathLine(path)
            << "; not written\n";
        return false;
    }
    // Each line ends in "\n", so no lines give an empty file and n lines give exactly n line
    // breaks.
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    if (const std::error_code cause = files.WriteFile(path, text, kListPolicy)) {
        err << "tessivane-cli: cannot write the list of pages changed " << PathLine(path) << ": "
            << cause.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace tessivane::cli
