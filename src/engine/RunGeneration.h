// One run over an article list: a page per article, cross-links, index pages and the report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OptionsSource.h"
#include "engine/OutputFolder.h"
#include "engine/PageCollisions.h"
#include "engine/RunFailures.h"
#include "engine/RunHost.h"
#include "engine/SiteRecord.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace tessivane::pattern {
class RegexObject;
}

namespace tessivane::engine {

/// Source paths in page order.
using ArticleList = std::vector<std::filesystem::path>;

/// What a run needs besides the list. The regular-expression object outlives the run: an
/// empty match text keeps the previous run's pattern.
struct RunContext {
    OptionsSource& options;
    RunHost& host;
    pattern::RegexObject& regex;
    platform::FileSystem& files;
    platform::Clock& clock;                  // times the run, and seeds the draws without a fixed seed
    std::optional<std::uint64_t> seed = {};  // fixed seed for repeatable draws
    std::optional<std::filesystem::path> outputFolder =
        {};  // instead of 模板生成目录 beside the first source
    // The program's settings file and templates: no page ever takes the place of one of them.
    std::vector<std::filesystem::path> settingsFiles = {};
    // Off: every read of an article reads and decodes its file again. The pages are the same
    // either way; the switch lets a test compare the two.
    bool cacheArticles = true;
    // On: the result lists the site's pages, each written or left as it was, for a sitemap or
    // the list of pages changed.
    bool listPages = false;
    // On (with the cache): article pages are written in order by a second thread while the run
    // reads and fills the next ones; the run waits for them after a page named like an index
    // page and before the report. The site and the result are the same; only a caller that looks
    // at the folder between two steps can tell, and neither front end does.
    bool writePagesInBackground = true;
    // Removes the pages an earlier run recorded that no page of this run has, if their bytes are
    // still the recorded ones (the command line's --prune).
    bool prune = false;
    // The output folder as CheckRun made and opened it for this list, which the run takes instead
    // of making and opening it again; none: the run makes and opens it.
    std::optional<OutputFolder> output = {};
};

/// A page of the site after a run: an index page, or the page of the article at a place (from 0)
/// of the list; written by the run, or found under its name already and left as it was.
struct SitePage {
    std::string name;  // its link, GBK (PageLinks.h)
    std::optional<std::size_t> article;
    bool changed = true;  // written (new or changed); else unchanged, its file untouched

    bool operator==(const SitePage&) const = default;
};

struct RunResult {
    std::filesystem::path outputFolder;  // empty when the list was empty
    /// The output folder as the run held it open, for what goes into it afterwards (a sitemap);
    /// nothing when it could not be opened.
    std::shared_ptr<platform::Folder> folder;
    /// The level of the output folder that could not be created, and why; every page then
    /// failed too, most for the same reason.
    std::filesystem::path uncreatedFolder;
    std::error_code folderError;
    int articlesDone = 0;  // articles whose page was made, written or not
    // Pages written (new or changed), and pages whose name held their bytes already and that the
    // run left alone, keeping their files' time and identity.
    int pagesWritten = 0;
    int pagesUnchanged = 0;
    int indexPagesWritten = 0;
    int indexPagesUnchanged = 0;
    /// The pages that could not be written, with their causes: the article pages in page order,
    /// and the index pages in theirs. Every count of failed pages is taken from these.
    std::vector<PageFailure> articlePageFailures;
    std::vector<PageFailure> indexPageFailures;
    /// Sources that could not be read, in list order: their pages have an empty body.
    std::vector<SourceFailure> unreadableSources;
    /// Places of articles whose title's regular expression gave up at a limit: their titles
    /// stayed as they were.
    std::vector<std::size_t> rewriteLimitHits;
    /// Articles whose page took the name of an earlier article's page.
    std::vector<Collision> collisions;
    /// With RunContext::listPages: the index pages, then the article pages in page order, that
    /// the run wrote or found unchanged, each name once, at the place of the article whose page
    /// it holds in the end.
    std::vector<SitePage> pages;
    bool stopped = false;
    /// The site's state file: the kept links' seed, what --prune removed and kept, and troubles.
    SiteRecordOutcome site;
    /// The report as it stands once the last index page is closed: the host was asked before,
    /// when closing it could not yet have failed.
    ReportParts report;

    std::size_t FailedPages() const { return articlePageFailures.size() + indexPageFailures.size(); }
};

/// Runs to completion (or to a stop request) and returns what was written. An article whose
/// page name equals one of the run's index page names (ASCII case ignored) while index pages
/// are on at the start is written, and linked everywhere, as stem + "_1" + extension.
RunResult RunGeneration(const ArticleList& articles, RunContext& context);

/// An article's page as the run would name and title it.
struct PageTitle {
    std::string pageName;  // its link, GBK (PageLinks.h)
    std::string title;     // GBK
};

/// What a run of the list would name and title, and what it would find wrong on the way.
struct TitleListing {
    std::vector<PageTitle> pages;
    std::vector<SourceFailure> unreadableSources;
    std::vector<std::size_t> rewriteLimitHits;
    std::vector<Collision> collisions;
};

/// The page names and titles a run of the list would write, read as the run reads them, with
/// nothing written.
TitleListing ListPageTitles(const ArticleList& articles, RunContext& context);

/// The run's output folder: the folder asked for, else "模板生成目录" beside the first source
/// (a relative "模板生成目录" when the first source names no folder).
std::filesystem::path OutputFolderFor(const ArticleList& articles, const RunContext& context);

/// The page-size text as a whole number (leading blanks, one sign, the digits up to the first
/// other character); 50 when that is below 1.
int ParsePageSize(std::string_view text);

}  // namespace tessivane::engine
