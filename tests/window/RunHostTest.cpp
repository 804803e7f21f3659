// What a run gets from the window: the pace of its title and of its event hand-overs, the
// report's question, and the stop flag.
#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "engine/RunReport.h"
#include "fakes/GbkLiterals.h"
#include "window/WindowRunHost.h"

namespace tessivane::window::testing {
namespace {

using namespace std::chrono_literals;
using tessivane::testing::G;

class RunHostTest : public ::testing::Test {
protected:
    WindowRunHost Host() { return WindowRunHost(view_, dialogs_, clock_, stopRequested_, closePending_); }

    FakeView view_;
    FakeDialogs dialogs_;
    FakeClock clock_;
    bool stopRequested_ = false;
    bool closePending_ = false;
};

struct PaceCase {
    std::chrono::nanoseconds at;  // since the first call
    bool shown;
};

// At most one progress title in 40 ms, counted from the last one shown; the first always.
const PaceCase kTitles[] = {{0ms, true},  {39ms, false}, {40ms, true},           {41ms, false}, {79ms, false},
                            {80ms, true}, {200ms, true}, {239'999'999ns, false}, {240ms, true}};

TEST_F(RunHostTest, ProgressTitlesComeAtMostOnceIn40MillisecondsAndTheEndAlwaysShows) {
    WindowRunHost host = Host();
    std::vector<std::string> expected;
    for (int i = 0; const PaceCase& c : kTitles) {
        clock_.now = c.at;
        const std::string title = "已处理 " + std::to_string(++i) + " 个文件，当前：标题";
        host.ShowProgress(i, 100, G(title));
        if (c.shown) {
            expected.push_back(title);
        }
    }
    EXPECT_EQ(view_.titles, expected);
    host.EndProgress();
    EXPECT_EQ(view_.titles.back(), "Tessivane v1.3 - 快速搭建单页网站好帮手");
}

// At most one dispatch a millisecond, counted from the end of the last one; the first always.
TEST_F(RunHostTest, EventsAreHandedOverAtMostOnceAMillisecondFromTheEndOfTheLastDispatch) {
    WindowRunHost host = Host();
    const PaceCase calls[] = {{0ns, true},
                              {999'999ns, false},
                              {1ms, true},
                              {1500us, false},
                              {5ms, true},
                              // that dispatch took 3 ms: the next may come 1 ms after it ended
                              {8500us, false},
                              {9ms, true}};
    int expected = 0;
    for (const PaceCase& c : calls) {
        clock_.now = c.at;
        if (c.at == 5ms) {
            view_.pending.push_back([this] { clock_.now += 3ms; });
        }
        host.HandlePendingEvents();
        expected += c.shown ? 1 : 0;
        EXPECT_EQ(view_.handOvers, expected) << c.at.count();
    }
}

TEST_F(RunHostTest, EachRunsFirstHandOverDispatches) {
    Host().HandlePendingEvents();
    Host().HandlePendingEvents();
    EXPECT_EQ(view_.handOvers, 2);
}

TEST_F(RunHostTest, TheReportIsAskedInTheRunsWordsUnlessTheWindowWaitsToClose) {
    engine::ReportParts parts;
    parts.elapsed = G("1.23 秒");
    parts.folderText = G("/数据/模板生成目录/");
    parts.articleCount = parts.articlesDone = 2;
    dialogs_.answer = engine::ReportAnswer::No;
    EXPECT_EQ(Host().AskReport(parts), engine::ReportAnswer::No);
    ASSERT_EQ(dialogs_.questions.size(), 1);
    EXPECT_EQ(dialogs_.questions[0], platform::GbkToUtf8(engine::ReportMessage(parts)));
    EXPECT_NE(dialogs_.questions[0].find("/数据/模板生成目录/"), std::string::npos);

    closePending_ = true;
    EXPECT_EQ(Host().AskReport(parts), engine::ReportAnswer::Cancel);
    EXPECT_EQ(dialogs_.questions.size(), 1);
}

TEST_F(RunHostTest, TheAnswersActionsAndTheStopFlagGoToTheWindow) {
    WindowRunHost host = Host();
    host.OpenFolder("/srv/site");
    EXPECT_EQ(dialogs_.openedFolders, std::vector<std::filesystem::path>{"/srv/site"});
    host.CopyToClipboard(G("/数据/"));
    EXPECT_EQ(view_.clipboard, "/数据/");
    EXPECT_FALSE(host.StopRequested());
    stopRequested_ = true;
    EXPECT_TRUE(host.StopRequested());
}

}  // namespace
}  // namespace tessivane::window::testing
