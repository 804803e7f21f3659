// One run over an article list: a page per article, cross-links, index pages and the report.
#include "engine/RunGeneration.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/ArticleMemo.h"
#include "engine/ArticleReader.h"
#include "engine/IndexPages.h"
#include "engine/PageWriter.h"
#include "engine/Placeholders.h"
#include "engine/RandomLinks.h"
#include "engine/RunReport.h"
#include "engine/SiteRecord.h"
#include "engine/TitleRewrite.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FolderChain.h"
#include "platform/PageLinks.h"
#include "text/FolderPaths.h"
#include "text/TextOperations.h"

namespace tessivane::engine {
namespace {

constexpr std::u8string_view kOutputFolderName = u8"模板生成目录";
constexpr int kDefaultPageSize = 50;

constinit const platform::GbkText kProcessed{u8"已处理 "};
constinit const platform::GbkText kFilesNow{u8" 个文件，当前："};

std::string ProgressTitle(int article, const std::string& title) {
    return kProcessed.str() + std::to_string(article) + kFilesNow.str() + title;
}

// What the start of a run settles for naming its pages, and so what the title list needs too.
struct NamingStart {
    int pageSize = kDefaultPageSize;
    bool writeIndex = false;
    int reservedIndexPages = 0;  // index page names kept for the index: all of them when it is on
};

// Reads matchText, pageSize and writeIndex, in the run's order.
NamingStart StartNaming(RunContext& context, int count) {
    SetTitlePattern(context.regex, context.options);
    NamingStart naming;
    naming.pageSize = ParsePageSize(context.options.pageSize());
    naming.writeIndex = context.options.writeIndex();
    naming.reservedIndexPages = naming.writeIndex ? IndexPageCount(count, naming.pageSize) : 0;
    return naming;
}

// The one rule every page name of a run passes, for its page, its links and the title list.
std::string PageName(const std::string& fileName, int reservedIndexPages) {
    return AvoidIndexPageName(fileName, reservedIndexPages);
}

// A page's size and hash, as the site's record keeps it.
struct PageSum {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

// Title and link of a previous or next article.
struct Neighbour {
    std::string title;
    std::string link;
};

class Run {
public:
    Run(const ArticleList& articles, RunContext& context)
        : context_(context),
          articles_(articles),
          count_(static_cast<int>(articles.size())),
          options_(context.options),
          host_(context.host),
          regex_(context.regex),
          files_(context.files),
          pump_([this] { host_.HandlePendingEvents(); }),
          listPages_(context.listPages),
          background_(context.writePagesInBackground && context.cacheArticles),
          settingsFiles_(context.settingsFiles),
          outputFolder_(OutputFolderFor(articles, context)),
          picker_(context.clock),
          memo_(context.cacheArticles ? ArticleMemo(articles.size()) : ArticleMemo::KeepingNothing()) {
        if (context.seed) {
            picker_.UseFixedSeed(*context.seed);
        }
        result_.outputFolder = outputFolder_;
        pageNames_.reserve(articles.size());
        rewriteLimitHit_.resize(articles.size());
        reader_.emplace(files_, options_, regex_, pump_, memo_);
    }

    RunResult Execute() {
        Start();
        for (int article = 1; article <= count_; ++article) {
            if (host_.StopRequested()) {
                result_.stopped = true;
                break;
            }
            ProcessArticle(article);
        }
        End();
        return std::move(result_);
    }

private:
    void Start() {
        OpenOutputFolder();
        startTick_ = platform::TickMilliseconds(context_.clock);
        // Template, draw count, pattern and page size hold for the whole run; edits reach the next run.
        templateText_ = options_.templateText();
        drawsPerArticle_ = CountRandomDraws(templateText_, pump_);
        const NamingStart naming = StartNaming(context_, count_);
        index_.emplace(output_.folder.get(), result_.folderError, templateText_, count_, naming.pageSize,
                       output_.keptNames, output_.heldEntries);
        index_->Start(naming.writeIndex);
        reservedIndexPages_ = naming.reservedIndexPages;
        indexPages_ = IndexPageCount(count_, naming.pageSize);
        // Read at the start: the kept links' picker is made once for the whole run.
        record_.emplace(output_.folder.get(), options_.keepRandomLinks(), context_.prune, context_.seed,
                        context_.clock);
        if (const std::optional<std::uint64_t> seed = record_->LinkSeed()) {
            MakeKeptLinks(*seed);
        }
    }

    // Each article's key is its source's file name, which stays when articles come and go.
    void MakeKeptLinks(std::uint64_t seed) {
        std::vector<std::string> keys;
        keys.reserve(articles_.size());
        for (const std::filesystem::path& article : articles_) {
            keys.push_back(platform::NameToLink(article.filename()));
        }
        const std::vector<std::string_view> views(keys.begin(), keys.end());
        keptLinks_.emplace(seed, views);
    }

    // Made and opened once, by the check before the run or else here: every page goes into the
    // folder as it was then. A folder that cannot be made or opened fails every page alike.
    void OpenOutputFolder() {
        output_ = context_.output ? std::move(*context_.output)
                                  : MakeOutputFolder(outputFolder_, files_, articles_, settingsFiles_);
        context_.output.reset();
        if (!output_.folder) {
            result_.uncreatedFolder = output_.uncreatedLevel;
            result_.folderError = output_.error;
            return;
        }
        result_.folder = output_.folder;
        if (output_.heldEntries) {
            output_.folder->RemoveStaleTemporaries();
        }
        writer_.emplace(*output_.folder, background_, output_.heldEntries);
    }

    void ProcessArticle(int article) {
        ArticleInfo current = Read(article, Need::Body);
        if (current.readError) {
            result_.unreadableSources.push_back({static_cast<std::size_t>(article) - 1, current.readError});
        }
        pageNames_.push_back(current.fileName);
        pump_();
        const Neighbour previous = ReadNeighbour(article - 1, kNoPreviousTitle, Need::TitleAndName);
        const Neighbour next = ReadNeighbour(article + 1, kNoNextTitle, Need::TitleAndNameKeepText);
        const std::vector<int> drawn = keptLinks_ ? PickKept(drawsPerArticle_, article, *keptLinks_)
                                                  : DrawFromBag(drawsPerArticle_, count_, picker_);
        const RandomPicks picks = ReadDrawnArticles(
            drawn, [this](int i) { return Read(i, Need::TitleAndName); }, pump_,
            [this](const std::vector<int>& numbers) { PrefetchKnown(numbers); });
        pump_();
        MakePage(current, previous, next, picks);
        host_.ShowProgress(article, count_, ProgressTitle(article, current.title));
        // Read per article: switching the index off or on during the run takes effect here.
        index_->AddEntry(article, current.fileName, current.title, options_.writeIndex());
        pump_();
    }

    // A page too large for the memory left fails alone; the run goes on with the next.
    void MakePage(ArticleInfo& current, const Neighbour& previous, const Neighbour& next,
                  const RandomPicks& picks) {
        try {
            // Cut before the random slots hand events over: a cut option changed then waits for the next
            // page.
            const std::string body = CutBody(std::move(current.body));
            std::string page = FillOwnAndNeighbourSlots(current, previous, next);
            FillRandomSlots(page, picks, pump_);
            page = text::Substitute(page, kBody, body, -1, true);
            if (record_->Recording()) {
                pageRecords_.push_back({page.size(), PageHash(page)});
            }
            WritePage(current.fileName, std::move(page));
        } catch (const std::bad_alloc&) {
            if (record_->Recording()) {
                pageRecords_.resize(pageNames_.size());
            }
            FailPage(current.fileName, std::make_error_code(std::errc::not_enough_memory));
        }
    }

    void End() {
        // The report's failure line counts every page.
        CollectWrittenPages();
        host_.EndProgress();
        const std::string elapsed =
            FormatElapsed(static_cast<std::int64_t>(platform::TickMilliseconds(context_.clock) - startTick_));
        result_.articlesDone = static_cast<int>(pageNames_.size());
        ShowReport(host_, Report(elapsed), outputFolder_);
        index_->Finish(options_.writeIndex(), result_.articlesDone);
        result_.collisions = FindCollisions(pageNames_);
        if (listPages_) {
            ListPages();
        }
        for (std::size_t i = 0; i < rewriteLimitHit_.size(); ++i) {
            if (rewriteLimitHit_[i]) {
                result_.rewriteLimitHits.push_back(i);
            }
        }
        result_.indexPagesWritten = index_->PagesWritten();
        result_.indexPagesUnchanged = index_->PagesUnchanged();
        result_.indexPageFailures = index_->Failures();
        result_.site = FinishRecord();
        result_.report = Report(elapsed);
    }

    // The pages as this run made them, and the names of every page it would make, for the record.
    SiteRecordOutcome FinishRecord() {
        if (!record_->Recording()) {
            return record_->Finish({}, result_.stopped);
        }
        for (std::size_t i = 0; i < pageNames_.size(); ++i) {
            if (pageOutcomes_[i] != PageOutcome::Failed) {
                record_->Made(pageNames_[i], pageRecords_[i].size, pageRecords_[i].hash);
            }
        }
        // Index pages are written piece by piece: read back, whole and as they are now.
        for (const IndexPage& page : index_->PagesMade()) {
            const platform::FileRead read =
                output_.folder->ReadFile(platform::LinkToName(page.name), platform::kReadCap);
            if (read.Ok()) {
                record_->Made(page.name, read.bytes.size(), PageHash(read.bytes));
            }
        }
        std::set<std::string> runNames(pageNames_.begin(), pageNames_.end());
        for (int page = 1; page <= indexPages_; ++page) {
            runNames.insert(IndexPageName(page));
        }
        return record_->Finish(runNames, result_.stopped);
    }

    // The report as the pages stand: the failures counted are those of the article pages and of
    // the index pages so far.
    ReportParts Report(const std::string& elapsed) const {
        return {
            .elapsed = elapsed,
            .folderText = platform::PathToGbk(outputFolder_) + std::string(text::PathSeparator()),
            .failedArticlePages = static_cast<int>(result_.articlePageFailures.size()),
            .failedIndexPages = static_cast<int>(index_->Failures().size()),
            .stopped = result_.stopped,
            .articlesDone = result_.articlesDone,
            .articleCount = count_,
        };
    }

    // Every read of an article, for its own page, a neighbour or a draw, gives the same page name.
    void PrefetchKnown(const std::vector<int>& articles) {
        std::vector<std::size_t> indices;
        for (const int article : articles) {
            if (article >= 1) {
                indices.push_back(static_cast<std::size_t>(article) - 1);
            }
        }
        memo_.Prefetch(indices);
    }

    ArticleInfo Read(int article, Need need) {
        const auto index = static_cast<std::size_t>(article) - 1;
        ArticleInfo info = reader_->Read(index, articles_[index], need);
        info.fileName = PageName(info.fileName, reservedIndexPages_);
        if (info.rewriteHitLimit) {
            rewriteLimitHit_[index] = true;
        }
        return info;
    }

    Neighbour ReadNeighbour(int article, const platform::GbkText& missingTitle, Need need) {
        if (article < 1 || article > count_) {
            return {missingTitle.str(), std::string(kNoLink)};
        }
        ArticleInfo info = Read(article, need);
        pump_();
        return {std::move(info.title), std::move(info.fileName)};
    }

    std::string CutBody(std::string body) {
        if (!options_.cutBetween()) {
            return body;
        }
        const std::string left = options_.cutLeft();
        const std::string right = options_.cutRight();
        std::string cut = text::ExtractBetween(body, left, right);
        // Asked only when the cut came out empty.
        if (cut.empty() && options_.keepWhenCutEmpty()) {
            return body;
        }
        return cut;
    }

    std::string FillOwnAndNeighbourSlots(const ArticleInfo& current, const Neighbour& previous,
                                         const Neighbour& next) const {
        std::string page = templateText_;
        page = text::Substitute(page, kOwnLink, current.fileName);
        page = text::Substitute(page, kPreviousLink, previous.link);
        page = text::Substitute(page, kNextLink, next.link);
        page = text::Substitute(page, kOwnTitle, current.title);
        page = text::Substitute(page, kPreviousTitle, previous.title);
        return text::Substitute(page, kNextTitle, next.title);
    }

    // A name that would lead out of the output folder, or onto a file to keep, is never written.
    void WritePage(const std::string& fileName, std::string page) {
        std::filesystem::path entry = platform::LinkToName(fileName);
        const auto kept = output_.keptNames.find(entry);
        if (!writer_) {
            FailPage(fileName, result_.folderError);
        } else if (!platform::IsEntryName(entry)) {
            FailPage(fileName, PageRefusal::LeadsOutOfFolder);
        } else if (kept != output_.keptNames.end()) {
            FailPage(fileName, kept->second);
        } else if (platform::EntryNameKey(fileName) == platform::EntryNameKey(kSiteStateName)) {
            FailPage(fileName, PageRefusal::HoldsSiteState);
        } else {
            writer_->Write(std::move(entry), std::move(page), fileName);
        }
        // A page named like an index page may meet the index pages, which are written here and now.
        if (AvoidIndexPageName(fileName, indexPages_) != fileName) {
            CollectWrittenPages();
        }
    }

    // Counted as not written, in its place among the pages.
    void FailPage(const std::string& fileName, std::error_code cause) {
        if (writer_) {
            writer_->Refuse(fileName, cause);
        } else {
            failedWithoutFolder_.push_back({fileName, cause});
        }
    }

    void CollectWrittenPages() {
        PageTally tally = writer_ ? writer_->Collect() : PageTally{};
        for (PageFailure& failure : failedWithoutFolder_) {
            tally.failures.push_back(std::move(failure));
            tally.outcomes.push_back(PageOutcome::Failed);
        }
        failedWithoutFolder_.clear();
        pageOutcomes_.insert(pageOutcomes_.end(), tally.outcomes.begin(), tally.outcomes.end());
        result_.pagesWritten += tally.written;
        result_.pagesUnchanged += tally.unchanged;
        for (PageFailure& failure : tally.failures) {
            result_.articlePageFailures.push_back(std::move(failure));
        }
    }

    // Index pages are made only when index pages were on; they come first. A name written twice
    // holds the later article's page, so it is listed there.
    void ListPages() {
        for (IndexPage& page : index_->PagesMade()) {
            result_.pages.push_back({std::move(page.name), std::nullopt, page.changed});
        }
        // Names as the file system tells them apart: on Windows "A.htm" and "a.htm" are one page.
        std::vector<std::string> keys;
        keys.reserve(pageNames_.size());
        for (const std::string& name : pageNames_) {
            keys.push_back(platform::EntryNameKey(name));
        }
        const auto made = [this](std::size_t i) { return pageOutcomes_[i] != PageOutcome::Failed; };
        std::unordered_map<std::string_view, std::size_t> lastWrite;
        for (std::size_t i = 0; i < pageNames_.size(); ++i) {
            if (made(i)) {
                lastWrite[keys[i]] = i;
            }
        }
        for (std::size_t i = 0; i < pageNames_.size(); ++i) {
            if (made(i) && lastWrite[keys[i]] == i) {
                result_.pages.push_back({pageNames_[i], i, pageOutcomes_[i] == PageOutcome::Written});
            }
        }
    }

    RunContext& context_;
    const ArticleList& articles_;
    const int count_;
    OptionsSource& options_;
    RunHost& host_;
    pattern::RegexObject& regex_;
    platform::FileSystem& files_;
    const text::EventPump pump_;
    const bool listPages_;
    const bool background_;
    const std::vector<std::filesystem::path>& settingsFiles_;
    const std::filesystem::path outputFolder_;
    OutputFolder output_;
    std::optional<PageWriter> writer_;  // none without a folder
    std::vector<PageFailure> failedWithoutFolder_;
    RunResult result_;
    std::uint64_t startTick_ = 0;
    std::string templateText_;
    int drawsPerArticle_ = 0;
    NoRepeatPicker picker_;
    std::optional<KeptLinkPicker> keptLinks_;  // with 固定随机链接: picks that stay put
    std::optional<SiteRecord> record_;
    std::vector<PageSum> pageRecords_;  // of each page made, while recording
    ArticleMemo memo_;
    std::optional<ArticleReader> reader_;
    std::optional<IndexPages> index_;
    int reservedIndexPages_ = 0;
    std::vector<std::string> pageNames_;     // of the articles done, in list order
    std::vector<PageOutcome> pageOutcomes_;  // of the same articles: what became of each page
    std::vector<bool> rewriteLimitHit_;
    int indexPages_ = 0;
};

}  // namespace

RunResult RunGeneration(const ArticleList& articles, RunContext& context) {
    if (articles.empty()) {
        return {};
    }
    return Run(articles, context).Execute();
}

TitleListing ListPageTitles(const ArticleList& articles, RunContext& context) {
    const NamingStart naming = StartNaming(context, static_cast<int>(articles.size()));
    ArticleMemo none = ArticleMemo::KeepingNothing();
    ArticleReader reader(
        context.files, context.options, context.regex, [&context] { context.host.HandlePendingEvents(); },
        none);
    TitleListing listing;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        ArticleInfo info = reader.Read(i, articles[i], Need::TitleAndName);
        if (info.readError) {
            listing.unreadableSources.push_back({i, info.readError});
        }
        if (info.rewriteHitLimit) {
            listing.rewriteLimitHits.push_back(i);
        }
        names.push_back(PageName(info.fileName, naming.reservedIndexPages));
        listing.pages.push_back({names.back(), std::move(info.title)});
    }
    listing.collisions = FindCollisions(names);
    return listing;
}

std::filesystem::path OutputFolderFor(const ArticleList& articles, const RunContext& context) {
    if (context.outputFolder) {
        return *context.outputFolder;
    }
    std::filesystem::path name = platform::Utf8ToPath(kOutputFolderName);
    if (articles.empty() || articles.front().parent_path().empty()) {
        return name;
    }
    return articles.front().parent_path() / name;
}

int ParsePageSize(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    }
    return negative || value < 1 ? kDefaultPageSize : static_cast<int>(value);
}

}  // namespace tessivane::engine
