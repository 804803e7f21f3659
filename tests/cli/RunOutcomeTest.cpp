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

engine::RunResult Result(int failedArticles, int failedIndex, std::vector<std::size_t> unreadable = {},
                         bool stopped = false) {
    engine::RunResult result;
    result.articlesDone = stopped ? 1 : 2;
    result.failedArticlePages = failedArticles;
    result.failedIndexPages = failedIndex;
    result.failedPages = failedArticles + failedIndex;
    for (int i = 0; i < result.failedPages; ++i) {
        result.failures.push_back("page" + std::to_string(i) + ".htm");
    }
    result.unreadableSources = std::move(unreadable);
    result.stopped = stopped;
    return result;
}

TEST(RunOutcomeTest, ReportAndStatusAgreeOnEveryFailure) {
    const OutcomeCase cases[] = {
        {"done", Result(0, 0), 0, 0, "处理完毕，已保存在这个目录：/site/", ""},
        // The last index page fails at its close, after the run reported: the report still counts it.
        {"the last index page failed at its close", Result(0, 1), 0, 1,
         "未能写入的页面：文章页 0 个，索引页 1 个", "1 page(s) could not be written"},
        {"a source could not be read", Result(0, 0, {1}), 0, 1, "未能读取的文章：1 篇",
         "cannot read /src/b.txt"},
        {"stopped by Ctrl-C", Result(0, 0, {}, true), SIGINT, 130, "已停止，处理了 1 篇，共 2 篇",
         "stopped after 1 of 2 articles"},
        {"stopped by SIGTERM with a failed page", Result(1, 0, {}, true), SIGTERM, 143, "已停止",
         "stopped after 1 of 2 articles"},
    };
    const engine::ArticleList list = {"/src/a.txt", "/src/b.txt"};
    for (const OutcomeCase& c : cases) {
        engine::ReportParts reported;  // as the run reported before the last index page closed
        reported.elapsed = "1 ms";
        reported.folderText = "/site/";
        reported.stopped = c.result.stopped;
        reported.articlesDone = c.result.articlesDone;
        reported.articleCount = 2;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ReportOutcome(c.result, reported, list, c.stopSignal, out, err), c.exitCode) << c.what;
        EXPECT_NE(out.str().find(c.out), std::string::npos) << c.what << "\n" << out.str();
        if (c.err.empty()) {
            EXPECT_EQ(err.str(), "") << c.what;
        } else {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << c.what << "\n" << err.str();
        }
    }
}

}  // namespace
}  // namespace tessivane::cli
