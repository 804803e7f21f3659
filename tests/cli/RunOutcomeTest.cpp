// What the command line says after a run and the status it ends with, from the run's result.
#include "cli/RunOutcome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

namespace tessivane::cli {
namespace {

struct OutcomeCase {
    const char* what;
    engine::RunResult result;
    int stopSignal;
    int exitCode;
    std::string out;  // a line the report holds
    std::string err;  // a line stderr holds; empty for none at all
};

engine::RunResult Result(int failedArticles, int failedIndex,
                         std::vector<engine::SourceFailure> unreadable = {}, bool stopped = false) {
    engine::RunResult result;
    result.outputFolder = "/site";
    result.articlesDone = stopped ? 1 : 2;
    for (int i = 0; i < failedArticles + failedIndex; ++i) {
        (i < failedArticles ? result.articlePageFailures : result.indexPageFailures)
            .push_back(
                {"page" + std::to_string(i) + ".htm", std::make_error_code(std::errc::no_space_on_device)});
    }
    result.unreadableSources = std::move(unreadable);
    result.stopped = stopped;
    // The final report: its counts include the last index page's close.
    result.report = {.elapsed = "1 ms",
                     .folderText = "/site/",
                     .failedArticlePages = failedArticles,
                     .failedIndexPages = failedIndex,
                     .stopped = stopped,
                     .articlesDone = result.articlesDone,
                     .articleCount = 2};
    return result;
}

engine::RunResult FolderNotCreated() {
    engine::RunResult result = Result(2, 1);
    result.uncreatedFolder = "/site";
    result.folderError = std::make_error_code(std::errc::not_a_directory);
    return result;
}

TEST(RunOutcomeTest, ReportAndStatusAgreeOnEveryFailure) {
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    const OutcomeCase cases[] = {
        {"done", Result(0, 0), 0, 0, "处理完毕，已保存在这个目录：/site/", ""},
        {"the last index page failed at its close", Result(0, 1), 0, 1,
         "未能写入的页面：文章页 0 个，索引页 1 个",
         "tessivane-cli: cannot write the page page0.htm: No space left on device\n"},
        {"a source could not be read", Result(0, 0, {{1, denied}}), 0, 1, "未能读取的文章：1 篇",
         "tessivane-cli: cannot read /src/b.txt: Permission denied; its page has an empty body\n"},
        {"the output folder could not be created", FolderNotCreated(), 0, 1, "未能写入的页面：文章页 2 个",
         "tessivane-cli: cannot create the output folder /site: Not a directory; no page could be written\n"},
        {"stopped by Ctrl-C", Result(0, 0, {}, true), SIGINT, 130, "已停止，处理了 1 篇，共 2 篇",
         "stopped after 1 of 2 articles"},
        {"stopped by SIGTERM with a failed page", Result(1, 0, {}, true), SIGTERM, 143, "已停止",
         "stopped after 1 of 2 articles"},
    };
    const engine::ArticleList list = {"/src/a.txt", "/src/b.txt"};
    for (const OutcomeCase& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ReportOutcome(c.result, list, c.stopSignal, out, err), c.exitCode) << c.what;
        EXPECT_NE(out.str().find(c.out), std::string::npos) << c.what << "\n" << out.str();
        if (c.err.empty()) {
            EXPECT_EQ(err.str(), "") << c.what;
        } else {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << c.what << "\n" << err.str();
        }
    }
}

// Every page of a folder that could not be made failed for that one reason, named once.
TEST(RunOutcomeTest, AnOutputFolderThatCannotBeCreatedIsNamedOnceForAllItsPages) {
    std::ostringstream out;
    std::ostringstream err;
    ReportOutcome(FolderNotCreated(), {"/src/a.txt", "/src/b.txt"}, 0, out, err);
    EXPECT_EQ(
        err.str(),
        "tessivane-cli: cannot create the output folder /site: Not a directory; no page could be written\n");
}

}  // namespace
}  // namespace tessivane::cli
