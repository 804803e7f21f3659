// The paginated index pages: their names, head, entries, page bar and roll-over.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RunFailures.h"
#include "engine/SourceSafety.h"
#include "platform/FileSystem.h"
#include "platform/FileUpdate.h"

namespace tessivane::engine {

/// "index.htm" for page 1, "index_<k>.htm" from page 2.
std::string IndexPageName(int page);

/// The number of index pages a run of count articles writes: at least 1.
int IndexPageCount(int count, int pageSize);

/// An article name equal (ASCII case ignored) to one of the first `indexPages` index page names
/// gets "_1" before its extension, so the article page and the index page both survive and every
/// link to the article uses the new name. Such a name never equals an index page name.
std::string AvoidIndexPageName(const std::string& fileName, int indexPages);

/// Links to every page ("." for page 1), wrapped in "<hr><div>"; empty for a single page.
std::string PageBar(int pages);

/// An article's list entry with every pair of apostrophes folded into a double quote.
std::string IndexEntry(std::string_view fileName, std::string_view title);

/// The head of index page `page`, its title made from the template's <title> element.
std::string IndexPageHead(std::string_view templateText, int page);

/// An index page as a run left it.
struct IndexPage {
    std::string name;  // GBK
    bool changed;      // written; else its name held these bytes already and was left alone
};

/// The index pages of one run, written while the run goes: Start before the first article,
/// AddEntry after each article page, Finish at the end. Each step is told whether the index is
/// wanted at that moment.
class IndexPages {
public:
    /// The pages go into the open folder, never under one of its `keptNames`; without a folder,
    /// each fails with `folderError`. `compare`: the folder held entries when it was opened, so a
    /// page may find its own bytes under its name already and leave them alone.
    IndexPages(platform::Folder* folder, std::error_code folderError, std::string templateText, int count,
               int pageSize, const KeptNames& keptNames, bool compare);

    void Start(bool writeIndex);
    void AddEntry(int article, std::string_view fileName, std::string_view title, bool writeIndex);
    /// `articlesDone` below the run's count: the run was stopped, and the page bars are cut to
    /// the pages written.
    void Finish(bool writeIndex, int articlesDone);

    int PagesWritten() const;
    int PagesUnchanged() const;
    /// The index pages that could not be written, in order, with their causes.
    const std::vector<PageFailure>& Failures() const { return failures_; }
    /// The index pages written or left unchanged, in order.
    std::vector<IndexPage> PagesMade() const;

private:
    void OpenPage();
    void ClosePage(bool withFoot);
    void Append(std::string_view bytes);
    bool Failed(std::string_view name) const;
    void ShortenBar();
    void RewriteBar(int page, const std::string& bar);

    platform::Folder* folder_;
    std::error_code folderError_;
    const KeptNames& keptNames_;
    std::string templateText_;
    int count_;
    int pageSize_;
    std::string pageBar_;
    int pageNumber_ = 1;
    int entriesOnPage_ = 0;
    const bool compare_;
    std::unique_ptr<platform::UpdatedFile> file_;  // the page being written
    std::error_code pageError_;                    // the first failure on the page being written
    std::vector<IndexPage> made_;                  // the pages closed whole, in order
    std::vector<PageFailure> failures_;
};

}  // namespace tessivane::engine
