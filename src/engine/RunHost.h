// What a run needs from the front end that started it: events, progress, report, stop flag.
#pragma once

#include <filesystem>
#include <string>

namespace tessivane::engine {

enum class ReportAnswer { Yes, No, Cancel };

/// What the closing report says, GBK; RunReport.h words it.
struct ReportParts {
    std::string elapsed;     // "1.23 秒"
    std::string folderText;  // the output folder as shown, ending with a separator
    int failedArticlePages = 0;
    int failedIndexPages = 0;
    bool stopped = false;  // asked to stop before the last article
    int articlesDone = 0;
    int articleCount = 0;
};

/// The window implements this on the GUI thread; the command line and the tests implement it
/// without one. Texts are GBK. Every call comes from the run's own thread, in this order:
/// ShowProgress and HandlePendingEvents while it goes, then EndProgress once, then AskReport.
class RunHost {
public:
    virtual ~RunHost() = default;

    /// Hands pending window events over; a handler run here may change options or ask to stop.
    virtual void HandlePendingEvents() = 0;
    /// After each article page: the number done, the list's length and the progress text
    /// ("已处理 3 个文件，当前：" and the title) that the window shows as its title.
    virtual void ShowProgress(int done, int count, const std::string& progressTitle) = 0;
    /// The run has made its last page (or was stopped): the window takes its own title back.
    virtual void EndProgress() = 0;
    /// Shows the run report and waits for the answer. The last index page is still open: the
    /// final counts are in the run's result.
    virtual ReportAnswer AskReport(const ReportParts& report) = 0;
    /// The report's Yes: show the output folder in the file manager.
    virtual void OpenFolder(const std::filesystem::path& folder) = 0;
    /// The report's No: put the output folder's path on the clipboard.
    virtual void CopyToClipboard(const std::string& text) = 0;
    /// True once the user asked the run to stop.
    virtual bool StopRequested() = 0;
};

}  // namespace tessivane::engine
