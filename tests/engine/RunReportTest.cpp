// Tests of the run report: elapsed-time wording, the message and its answers.
#include "engine/RunReport.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "fakes/ScriptedHost.h"

namespace tessivane::engine {
namespace {

using testing::G;

// The unit is picked from the raw milliseconds, and the value is then rounded to hundredths. So
// 59999 ms stays in seconds and rounds to 60, and 1234 gives 1.23. The cases show a month as 30
// days (2592000000 ms) and a year as 360 days (31104000000 ms).
TEST(FormatElapsedTest, PicksTheUnitBeforeRoundingToHundredths) {
    const struct {
        std::int64_t milliseconds;
        const char* expected;
    } cases[] = {
        {0, "0 毫秒"},        {999, "999 毫秒"},     {1000, "1 秒"},          {1234, "1.23 秒"},
        {59999, "60 秒"},     {90000, "1.5 分"},     {3600000, "1 时"},       {86400000, "1 天"},
        {2592000000, "1 月"}, {31104000000, "1 年"}, {311040000000, "10 年"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatElapsed(c.milliseconds), G(c.expected)) << c.milliseconds;
    }
}

// ReportStatement is the message without the answer tail. The failed-pages line appears only when
// counts are set; they are left at their defaults in done.
TEST(ReportMessageTest, SaysTimeAndFolderAndAddsALineOnlyForFailedPages) {
    const std::string tail =
        G("\r\n\r\n点击【是】将打开这个目录，点击【否】将复制目录地址，点击【取消】什么事也不发生");
    const ReportParts done{.elapsed = G("1.5 秒"), .folderText = "/x/out/"};
    EXPECT_EQ(ReportMessage(done), G("耗时 1.5 秒 处理完毕，已保存在这个目录：/x/out/") + tail);
    EXPECT_EQ(ReportStatement(done), G("耗时 1.5 秒 处理完毕，已保存在这个目录：/x/out/"));
    const ReportParts failed{
        .elapsed = G("1 秒"), .folderText = "/o/", .failedArticlePages = 2, .failedIndexPages = 1};
    EXPECT_EQ(
        ReportMessage(failed),
        G("耗时 1 秒 处理完毕，已保存在这个目录：/o/\r\n未能写入的页面：文章页 2 个，索引页 1 个") + tail);
}

// A fresh host per case means each answer's effect is counted alone. No copies folderText,
// trailing separator included, and Cancel does nothing.
TEST(ReportMessageTest, AnswersOpenTheFolderOrCopyItsPath) {
    const std::filesystem::path folder = "/x/out";
    const struct {
        ReportAnswer answer;
        size_t opened;
        size_t copied;
    } cases[] = {{ReportAnswer::Yes, 1, 0}, {ReportAnswer::No, 0, 1}, {ReportAnswer::Cancel, 0, 0}};
    for (const auto& c : cases) {
        fakes::ScriptedHost host;
        host.answers = {c.answer};
        const ReportParts parts{.elapsed = "1", .folderText = "/x/out/"};
        ShowReport(host, parts, folder);
        EXPECT_EQ(host.reports, std::vector<std::string>{ReportMessage(parts)});
        ASSERT_EQ(host.openedFolders.size(), c.opened);
        ASSERT_EQ(host.clipboard.size(), c.copied);
        if (c.opened == 1) {
            EXPECT_EQ(host.openedFolders[0], folder);
        }
        if (c.copied == 1) {
            EXPECT_EQ(host.clipboard[0], "/x/out/");
        }
    }
}

}  // namespace
}  // namespace tessivane::engine
