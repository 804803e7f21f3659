// The paginated index pages: their names, head, entries, page bar and roll-over.
#include "engine/IndexPages.h"

#include <algorithm>

#include "engine/Placeholders.h"
#include "platform/CodePage.h"
#include "platform/GbkText.h"
#include "platform/PageLinks.h"
#include "text/GbkChars.h"
#include "text/TextOperations.h"

namespace tessivane::engine {
namespace {

// The list title as GBK bytes; IndexPageHead adds "(k)" to it from page 2 on.
constinit const platform::GbkText kListTitle{u8"文章列表"};
// Every page closed with its foot ends in the page bar followed by these bytes, and RewriteBar
// finds the old bar by that exact tail.
constexpr std::string_view kFoot = "</body></html>";

// An empty run is not a number, so "index_.htm" is refused here.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether the name is, ASCII case ignored, the name of one of the first `pages` index pages. Parsed
// rather than compared with every page's name: every read of every article asks.
bool IsIndexPageName(std::string_view name, int pages) {
    constexpr std::string_view kPrefix = "index_";
    constexpr std::string_view kSuffix = ".htm";
    // Ten digits stay far below the long long range, so stoll cannot overflow; any larger value
    // would exceed an int page count anyway.
    constexpr std::size_t kMaxDigits = 10;
    if (pages < 1) {
        return false;
    }
    // Page 1 carries no number, so "INDEX.HTM" is caught by this comparison and not by the parse
    // below.
    if (text::EqualFoldingBytes(name, IndexPageName(1))) {
        return true;
    }
    // At least one character must sit between prefix and suffix: "index_.htm" is exactly their
    // combined length and fails.
    if (name.size() <= kPrefix.size() + kSuffix.size() ||
        !text::EqualFoldingBytes(name.substr(0, kPrefix.size()), kPrefix) ||
        !text::EqualFoldingBytes(name.substr(name.size() - kSuffix.size()), kSuffix)) {
        return false;
    }
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // A leading zero is refused because IndexPageName never writes one, so "index_02.htm" is an
    // ordinary article name.
    if (!AllDigits(digits) || digits.front() == '0' || digits.size() > kMaxDigits) {
        return false;
    }
    // With 5 pages, "Index_3.HTM" gives 3 and matches; "index_1.htm" gives 1 and does not, since
    // page 1 is "index.htm".
    const long long page = std::stoll(std::string(digits));
    return page >= 2 && page <= pages;
}

}  // namespace

std::string IndexPageName(int page) {
    // Zero or negative page numbers also give "index.htm".
    return page <= 1 ? std::string("index.htm") : "index_" + std::to_string(page) + ".htm";
}

int IndexPageCount(int count, int pageSize) {
    // Zero articles, or any count up to one page, still give a single page.
    if (count <= pageSize) {
        return 1;
    }
    // Ceiling division in long long so the sum cannot overflow int: 25 articles at 10 a page give
    // (25+9)/10 = 3.
    return static_cast<int>((static_cast<long long>(count) + pageSize - 1) / pageSize);
}

std::string AvoidIndexPageName(const std::string& fileName, int indexPages) {
    if (!IsIndexPageName(fileName, indexPages)) {
        return fileName;
    }
    // Only names ending ".htm" pass IsIndexPageName, so a dot is always found: "index_2.htm"
    // becomes "index_2_1.htm", whose digits "2_1" no longer parse.
    const std::size_t dot = fileName.rfind('.');
    return fileName.substr(0, dot) + "_1" + fileName.substr(dot);
}

std::string PageBar(int pages) {
    if (pages <= 1) {
        return {};
    }
    std::string links;
    for (int page = 1; page <= pages; ++page) {
        // Page 1 is linked as the folder itself.
        const std::string target = page == 1 ? std::string(".") : IndexPageName(page);
        // Each pair of apostrophes becomes a double quote in FoldQuotes, giving href="...".
        links += "<a href=''" + target + "''>" + std::to_string(page) + "</a> ";
    }
    return "<hr><div>" + text::FoldQuotes(links) + "</div>";
}

std::string IndexEntry(std::string_view fileName, std::string_view title) {
    std::string entry = "<a href=''";
    entry.append(fileName).append("''>").append(title).append("</a><br>");
    return text::FoldQuotes(entry);
}

std::string IndexPageHead(std::string_view templateText, int page) {
    std::string listTitle = kListTitle.str();
    if (page > 1) {
        listTitle.append("(").append(std::to_string(page)).append(")");
    }
    // The template's <title> text with its own-title placeholder replaced by the list title.
    const std::string pageTitle = text::Substitute(text::ExtractBetween(templateText, "<title>", "</title>"),
                                                   kOwnTitle, listTitle, -1, true);
    // The head stops at "<body>"; entries follow, and ClosePage adds the bar and foot.
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" "
           "/>\r\n"
           "<title>" +
           pageTitle + "</title>\r\n</head>\r\n<body>";
}

// keptNames is held by reference and must outlive this object.
IndexPages::IndexPages(platform::Folder* folder, std::error_code folderError, std::string templateText,
                       int count, int pageSize, const KeptNames& keptNames, bool compare)
    : folder_(folder),
      folderError_(folderError),
      keptNames_(keptNames),
      templateText_(std::move(templateText)),
      count_(count),
      pageSize_(pageSize),
      compare_(compare) {}

void IndexPages::Start(bool writeIndex) {
    // The bar is built once for the full run, so each page links to every page the run would
    // write; ShortenBar cuts it if the run stops.
    if (count_ > pageSize_) {
        pageBar_ = PageBar(IndexPageCount(count_, pageSize_));
    }
    if (writeIndex) {
        OpenPage();
    }
}

void IndexPages::AddEntry(int article, std::string_view fileName, std::string_view title, bool writeIndex) {
    if (!writeIndex) {
        return;
    }
    ++entriesOnPage_;
    Append(IndexEntry(fileName, title));
    // A page stays open until it holds pageSize entries.
    if (entriesOnPage_ < pageSize_) {
        return;
    }
    ClosePage(true);
    entriesOnPage_ = 0;
    // With 20 articles at 10 a page, article 20 closes page 2 and opens none.
    if (article < count_) {
        ++pageNumber_;
        OpenPage();
    }
}

void IndexPages::Finish(bool writeIndex, int articlesDone) {
    // Only a stopped run's bar needs cutting.
    if (writeIndex && articlesDone < count_) {
        ShortenBar();
    }
    // Switched off during the run, the open page is closed as it stands, without its foot.
    ClosePage(writeIndex);
}

// A stopped run has fewer index pages than its bar links to: the bar of every page it wrote then
// links to those pages alone.
void IndexPages::ShortenBar() {
    // A page opened for articles that never came is dropped: its name keeps what it held.
    if (file_ && entriesOnPage_ == 0 && pageNumber_ > 1) {
        // Dropping the empty page leaves its name with the bytes it already held, and the last
        // page with entries becomes the last page.
        file_->Abandon();
        file_.reset();
        --pageNumber_;
    }
    const std::string bar = PageBar(pageNumber_);
    // The open page is not rewritten: it gets the new bar when Finish closes it.
    const int closedPages = file_ ? pageNumber_ - 1 : pageNumber_;
    // If the bar did not change, nothing is rewritten.
    for (int page = 1; page <= closedPages && bar != pageBar_; ++page) {
        RewriteBar(page, bar);
    }
    // Set only after the rewrites, which look for the old bar in each page's tail.
    pageBar_ = bar;
}

void IndexPages::RewriteBar(int page, const std::string& bar) {
    const std::string name = IndexPageName(page);
    if (folder_ == nullptr || Failed(name)) {
        return;
    }
    const std::filesystem::path entry = platform::LinkToName(name);
    platform::FileRead read = folder_->ReadFile(entry, platform::kReadCap);
    const std::string oldFoot = pageBar_ + std::string(kFoot);
    // A page that cannot be read, or that does not end with the old bar and foot, is left as it
    // is.
    if (!read.Ok() || !read.bytes.ends_with(oldFoot)) {
        return;
    }
    read.bytes.replace(read.bytes.size() - oldFoot.size(), oldFoot.size(), bar + std::string(kFoot));
    const platform::FileUpdate update =
        platform::UpdateFile(*folder_, entry, read.bytes, platform::kPagePolicy);
    const auto made =
        std::find_if(made_.begin(), made_.end(), [&name](const IndexPage& p) { return p.name == name; });
    // A failed rewrite moves the page from the made pages to the failures.
    if (update.error) {
        if (made != made_.end()) {
            made_.erase(made);
        }
        failures_.push_back({name, update.error});
    } else if (made != made_.end()) {
        // A page that was written stays counted as written even if the rewrite changed nothing.
        made->changed = made->changed || !update.unchanged;
    }
}

int IndexPages::PagesWritten() const {
    return static_cast<int>(
        std::count_if(made_.begin(), made_.end(), [](const IndexPage& p) { return p.changed; }));
}

int IndexPages::PagesUnchanged() const {
    return static_cast<int>(made_.size()) - PagesWritten();
}

std::vector<IndexPage> IndexPages::PagesMade() const {
    return made_;
}

bool IndexPages::Failed(std::string_view name) const {
    return std::any_of(failures_.begin(), failures_.end(),
                       [name](const PageFailure& failure) { return failure.name == name; });
}

void IndexPages::OpenPage() {
    // Cleared per page, so an earlier page's failure does not stop this one.
    pageError_.clear();
    const std::string name = IndexPageName(pageNumber_);
    const std::filesystem::path entry = platform::LinkToName(name);
    const auto kept = keptNames_.find(entry);
    if (folder_ == nullptr) {
        pageError_ = folderError_;
    } else if (kept != keptNames_.end()) {
        pageError_ = kept->second;
    } else {
        file_ = platform::UpdatedFile::Start(*folder_, entry, platform::kPagePolicy, compare_, pageError_);
    }
    // Recorded at once; Append and ClosePage then do nothing for this page, as file_ is empty.
    if (!file_) {
        failures_.push_back({name, pageError_});
        return;
    }
    Append(IndexPageHead(templateText_, pageNumber_));
}

void IndexPages::Append(std::string_view bytes) {
    // After a page's first error no more bytes go in, and ClosePage abandons the page.
    if (!file_ || pageError_) {
        return;
    }
    pageError_ = file_->Append(bytes);
}

void IndexPages::ClosePage(bool withFoot) {
    if (!file_) {
        return;
    }
    if (withFoot) {
        Append(std::string(pageBar_).append(kFoot));
    }
    if (pageError_) {
        file_->Abandon();
    } else {
        // A failed commit counts as the page's failure too.
        pageError_ = file_->Commit();
    }
    if (!pageError_) {
        made_.push_back({IndexPageName(pageNumber_), !file_->Unchanged()});
    } else {
        failures_.push_back({IndexPageName(pageNumber_), pageError_});
    }
    // Emptied so that ShortenBar and the next OpenPage see no page open.
    file_.reset();
}

}  // namespace tessivane::engine
