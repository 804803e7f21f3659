// Tests of a whole run: neighbour slots, bodies, cuts, option reads, events, progress and report.
#include "engine/RunGeneration.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <system_error>

#include "RunFixture.h"
#include "fakes/RecordingOptions.h"

namespace tessivane::engine {
namespace {

using testing::G;
using RunGenerationTest = testing::RunFixture;

// The template lays out the previous, current and next slots, each as a title then a link, joined
// by '|', so each page can be checked field by field.
constexpr const char* kNeighbourTemplate =
    "#上一篇标题#|#上一篇链接#|#本篇标题#|#本篇链接#|#下一篇标题#|#下一篇链接#";

TEST_F(RunGenerationTest, NeighbourSlotsOfFirstMiddleAndLastArticle) {
    options_.templates[0] = G(kNeighbourTemplate);
    const RunResult result = Run({Source("a.txt"), Source("b.txt"), Source("c.txt")});
    EXPECT_EQ(Page("a.txt"), G("没有上一篇了|#|a|a.txt|b|b.txt"));
    EXPECT_EQ(Page("b.txt"), "a|a.txt|b|b.txt|c|c.txt");
    EXPECT_EQ(Page("c.txt"), G("b|b.txt|c|c.txt|没有下一篇了|#"));
    // All three pages are counted as written and none failed, and the result names the fixture's
    // output folder.
    EXPECT_EQ(result.pagesWritten, 3);
    EXPECT_EQ(result.FailedPages(), 0U);
    EXPECT_EQ(result.outputFolder, Out());
}

// With one article, both neighbour pairs fall back, and the random draw can only pick the article
// itself.
TEST_F(RunGenerationTest, SingleArticleHasNoNeighboursAndDrawsItself) {
    options_.templates[0] = G(kNeighbourTemplate) + G("|#随机篇标题#|#随机篇链接#");
    Run({Source("a.txt")});
    EXPECT_EQ(Page("a.txt"), G("没有上一篇了|#|a|a.txt|没有下一篇了|#|a|a.txt"));
}

// An empty list ends the run before any folder, window title, report or event.
TEST_F(RunGenerationTest, EmptyListWritesNothingAndShowsNothing) {
    const RunResult result = Run({});
    EXPECT_FALSE(std::filesystem::exists(Out()));
    EXPECT_TRUE(result.outputFolder.empty());
    EXPECT_TRUE(host_.titles.empty());
    EXPECT_TRUE(host_.reports.empty());
    EXPECT_EQ(host_.events, 0);
}

// A template without slots is written byte for byte, its CRLF included, whatever the body or the
// source's extension.
TEST_F(RunGenerationTest, TemplateWithoutPlaceholdersIsCopiedForEveryArticle) {
    options_.templates[0] = G("<html>固定的页面</html>\r\n");
    Run({Source("a.txt", "body a"), Source("b.htm", "body b")});
    EXPECT_EQ(Page("a.txt"), options_.templates[0]);
    EXPECT_EQ(Page("b.htm"), options_.templates[0]);
}

// The body goes in as it is, with no later pass over it, so the slot markers it holds reach the
// page unchanged. The random slot draws a, the only article.
TEST_F(RunGenerationTest, PlaceholdersInsideABodyStayLiteral) {
    options_.templates[0] = G("#随机篇标题#:#导入的文件内容#:#本篇标题#");
    const std::string body = G("#本篇标题##随机篇标题##导入的文件内容#");
    Run({Source("a.txt", body)});
    EXPECT_EQ(Page("a.txt"), "a:" + body + ":a");
}

// A link holds no slot: its "#", which a URL reads as a fragment's start, is escaped.
TEST_F(RunGenerationTest, EachSlotValueGoesThroughTheReplacementsThatFollowIt) {
    options_.templates[0] = G("#本篇标题#|#本篇链接#");
    Run({Source("x#上一篇标题#.txt")});  // the title brings in a slot, filled next
    // Trace: the current-title slot becomes "x#上一篇标题#", and the previous-title replacement runs
    // later and fills that embedded slot with the fallback text.
    EXPECT_EQ(Page("x#上一篇标题#.txt"), G("x没有上一篇了|x%23上一篇标题%23.txt"));
}

// With useExtension, both sources map to a.htm. The later source overwrites the first, yet both
// writes count, so pagesWritten is 2.
TEST_F(RunGenerationTest, TwoSourcesWithOneOutputNameLeaveTheLaterPage) {
    options_.templates[0] = G("#导入的文件内容#");
    options_.useExtension = true;
    const RunResult result = Run({Source("a.txt", "first"), Source("a.htm", "second")});
    EXPECT_EQ(Page("a.htm"), "second");
    EXPECT_FALSE(PageExists("a.txt"));
    EXPECT_EQ(result.pagesWritten, 2);
}

// Marker search ignores case, since "<body>" finds "<BODY>". An empty left marker cuts from the
// start, and an empty right one cuts to the end. A missing marker gives an empty cut, which
// keepWhenCutEmpty replaces with the whole page. Two equal markers find no second match after the
// first.
TEST_F(RunGenerationTest, CutTakesTheStretchBetweenTheMarkers) {
    const std::string page = "<html><BODY>inner</body></html>";
    const struct {
        const char* left;
        const char* right;
        bool keepWhenEmpty;
        std::string expected;
    } cases[] = {
        {"<body>", "</body>", false, "inner"},
        {"[", "]", false, ""},
        {"[", "]", true, page},
        {"", "", false, page},
        {"", "<BODY>", false, "<html>"},
        {"</body>", "", false, "</html>"},
        {"<body>", "<body>", false, ""},
        {"<body>", "<body>", true, page},
    };
    options_.templates[0] = G("#导入的文件内容#");
    options_.cutBetween = true;
    const auto source = Source("a.txt", page);
    // Each case runs again into the same folder, so Page reads that case's overwrite of a.txt.
    for (const auto& c : cases) {
        options_.cutLeft = c.left;
        options_.cutRight = c.right;
        options_.keepWhenCutEmpty = c.keepWhenEmpty;
        Run({source});
        EXPECT_EQ(Page("a.txt"), c.expected) << c.left << " " << c.right;
    }
}

// The missing gone.htm and the folder folder.htm both fail to read, yet they still get pages, with
// an empty body and their stem as the title. Only a.txt's title comes from its <title> element.
TEST_F(RunGenerationTest, SourcesThatCannotBeReadStillGetTheirPage) {
    options_.templates[0] = G("#本篇标题#|#下一篇标题#|#下一篇链接#|#导入的文件内容#");
    options_.titleSource = TitleSource::TitleElement;
    const ArticleList list = {Source("a.txt", "<title>A</title>"), temp_.path() / "gone.htm",
                              temp_.path() / "folder.htm"};
    // Making folder.htm a directory gives a path that exists but cannot be read as a file.
    std::filesystem::create_directories(list[2]);
    const RunResult result = Run(list);
    EXPECT_EQ(Page("a.txt"), "A|gone|gone.htm|<title>A</title>");
    EXPECT_EQ(Page("gone.htm"), "gone|folder|folder.htm|");
    EXPECT_EQ(result.pagesWritten, 3);
}

// The hook runs at every event but changes options once: at the first event after the first
// "encoding" read.
TEST_F(RunGenerationTest, OptionChangedWhileEventsAreHandedOverReachesTheNextRead) {
    options_.templates[0] = G("#上一篇链接#|#本篇链接#|#下一篇链接#");
    fakes::RecordingOptions recording(options_);
    bool changed = false;
    host_.onEveryEvent = [&] {
        // The first event after the first article read: the current article of page 1.
        if (!changed && std::count(recording.reads.begin(), recording.reads.end(), "encoding") == 1) {
            options_.useExtension = true;
            options_.templates[0] = "edited";  // taken once at the start: no effect on this run
            changed = true;
        }
    };
    Run({Source("a.txt"), Source("b.txt")}, recording);
    // a.txt's own name was already fixed, but its next link is built after the change and says
    // b.htm. b is written as b.htm with a previous link of a.htm.
    EXPECT_EQ(Page("a.txt"), "#|a.txt|b.htm");
    EXPECT_EQ(Page("b.htm"), "a.htm|b.htm|#");
    EXPECT_FALSE(PageExists("b.txt"));
}

TEST_F(RunGenerationTest, ReadsEachOptionAtItsMoment) {
    options_.templates[0] = "#";
    options_.cutBetween = true;
    options_.cutLeft = "";
    options_.cutRight = "";
    fakes::RecordingOptions recording(options_);
    Run({Source("a.txt", "x"), Source("b.txt", "y")}, recording);
    // These four reads come first, in this order, before any article is read.
    const std::vector<std::string> start(recording.reads.begin(), recording.reads.begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"templateText", "matchText", "pageSize", "writeIndex"}));
    const auto reads = [&](const char* name) {
        return std::count(recording.reads.begin(), recording.reads.end(), name);
    };
    // Each of these three is read once per run.
    EXPECT_EQ(reads("templateText"), 1);
    EXPECT_EQ(reads("pageSize"), 1);
    EXPECT_EQ(reads("matchText"), 1);
    EXPECT_EQ(reads("encoding"), 4);  // each page: its own article and its one neighbour
    // The cut options are read once per article, here twice.
    EXPECT_EQ(reads("cutBetween"), 2);
    EXPECT_EQ(reads("cutLeft"), 2);
    EXPECT_EQ(reads("keepWhenCutEmpty"), 0);  // the cut was never empty
    EXPECT_EQ(reads("writeIndex"), 4);        // start, each article, end
}

TEST_F(RunGenerationTest, CutsTheBodyBeforeTheRandomSlotsHandOverEvents) {
    // A cut option changed while the random slots are filled must wait for the next page.
    options_.templates[0] = G("#随机篇标题##随机篇链接##随机篇标题##随机篇链接#");
    options_.cutBetween = true;
    fakes::RecordingOptions recording(options_);
    std::vector<std::size_t> readsAtEvent;
    // Each event records how many option reads came before it.
    host_.onEveryEvent = [&] { readsAtEvent.push_back(recording.reads.size()); };
    Run({Source("a.txt")}, recording);
    // The first cutBetween read marks the moment the body is cut.
    const auto cutRead = std::find(recording.reads.begin(), recording.reads.end(), "cutBetween");
    ASSERT_NE(cutRead, recording.reads.end());
    // Trace: the position of that read in the list equals the number of reads before the cut.
    const auto readsBeforeCut = static_cast<std::size_t>(cutRead - recording.reads.begin());
    const auto eventsAfterCut = std::count_if(readsAtEvent.begin(), readsAtEvent.end(),
                                              [&](std::size_t reads) { return reads > readsBeforeCut; });
    EXPECT_EQ(eventsAfterCut, 3);  // the two filled pairs and the end of the article
}

// eventsAtArticleDone holds the event count at the end of each article, so the differences count
// the events inside each article.
TEST_F(RunGenerationTest, HandsOverEventsAtEveryStepOfAnArticle) {
    options_.templates[0] = G("#随机篇标题#|#随机篇链接#");
    Run(Sources(3));
    ASSERT_EQ(host_.eventsAtArticleDone.size(), 3U);
    // Middle article: end of the one before, current, two neighbours, two per draw, the random
    // step and the one filled pair.
    EXPECT_EQ(host_.eventsAtArticleDone[1] - host_.eventsAtArticleDone[0], 8);
    // The last article has no next neighbour, so it has one event fewer than the middle one: 8 - 1
    // = 7.
    EXPECT_EQ(host_.eventsAtArticleDone[2] - host_.eventsAtArticleDone[1], 7);
    // One event follows the last article's end.
    EXPECT_EQ(host_.events - host_.eventsAtArticleDone[2], 1);
}

// Memory that runs out while a page is made fails that page alone, with its cause; the run goes on.
TEST_F(RunGenerationTest, APageThatRunsOutOfMemoryFailsAlone) {
    options_.templates[0] = G("#随机篇标题#|#随机篇链接#");
    Run(Sources(3));
    const int fillingMiddlePage = host_.eventsAtArticleDone[1];  // its random slots hand over last
    // A fresh host restarts the event count, so the same number points at the same moment in the
    // second run.
    host_ = fakes::ScriptedHost{};
    // The bad_alloc thrown at that event is recorded as not_enough_memory against a2.txt alone.
    host_.atEvent[fillingMiddlePage] = [] { throw std::bad_alloc(); };
    const RunResult result = Run(Sources(3));
    EXPECT_EQ(result.articlePageFailures,
              (std::vector<PageFailure>{{"a2.txt", std::make_error_code(std::errc::not_enough_memory)}}));
    // The first run already left these pages, so the other two may count as unchanged rather than
    // written.
    EXPECT_EQ(result.pagesWritten + result.pagesUnchanged, 2);
    // All three articles are still reported done, the failed one included.
    EXPECT_EQ(host_.articlesDone.size(), 3U);
}

TEST_F(RunGenerationTest, ShowsProgressThenSetsTheTitleBackAndReports) {
    options_.templates[0] = "x";
    // The answer No copies the folder path to the clipboard and opens nothing.
    host_.answers = {ReportAnswer::No};
    host_.atEvent[1] = [this] { clock_.now += std::chrono::seconds(90); };  // the run's own clock
    Run({Source("a.txt"), Source("中文.txt")});
    const std::vector<std::string> titles = {G("已处理 1 个文件，当前：a"), G("已处理 2 个文件，当前：中文"),
                                             fakes::ScriptedHost::kProgressEnded};
    // Titles show the processed count and the current stem, then the ended title. titlesAtReport
    // shows that this came before the report.
    EXPECT_EQ(host_.titles, titles);
    EXPECT_EQ(host_.titlesAtReport, titles.size());
    // Each pair is the count of articles done and the total.
    EXPECT_EQ(host_.articlesDone, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // The report and clipboard show the output path in GBK with a trailing separator.
    const std::string folderText = platform::PathToGbk(Out()) + std::string(text::PathSeparator());
    ASSERT_EQ(host_.reports.size(), 1U);
    const std::string& report = host_.reports[0];
    // The 90 seconds added at the first event come out as 1.5 minutes through FormatElapsed.
    EXPECT_EQ(
        report,
        G("耗时 1.5 分 处理完毕，已保存在这个目录：") + folderText +
            G("\r\n\r\n点击【是】将打开这个目录，点击【否】将复制目录地址，点击【取消】什么事也不发生"));
    EXPECT_EQ(host_.clipboard, std::vector<std::string>{folderText});
    EXPECT_TRUE(host_.openedFolders.empty());
}

// Yes opens the output folder and copies nothing.
TEST_F(RunGenerationTest, YesOpensTheOutputFolder) {
    host_.answers = {ReportAnswer::Yes};
    Run({Source("a.txt")});
    EXPECT_EQ(host_.openedFolders, std::vector<std::filesystem::path>{Out()});
    EXPECT_TRUE(host_.clipboard.empty());
}

// blocker.txt is a file, so blocker/out cannot be created and fails with not_a_directory. Both
// article pages and the index page then fail with that cause: 2 + 1 = 3.
TEST_F(RunGenerationTest, PagesThatCannotBeWrittenAreCountedAndReported) {
    options_.writeIndex = true;
    const auto blocker = Source("blocker.txt");
    const RunResult result = Run({Source("a.txt"), Source("b.txt")}, 1, blocker / "out");
    EXPECT_EQ(result.pagesWritten, 0);
    EXPECT_EQ(result.FailedPages(), 3U);
    EXPECT_EQ(result.folderError, std::errc::not_a_directory);
    EXPECT_EQ(result.uncreatedFolder, blocker / "out");
    const std::error_code notAFolder = std::make_error_code(std::errc::not_a_directory);
    EXPECT_EQ(result.articlePageFailures,
              (std::vector<PageFailure>{{"a.txt", notAFolder}, {"b.txt", notAFolder}}));
    EXPECT_EQ(result.indexPageFailures, (std::vector<PageFailure>{{"index.htm", notAFolder}}));
    ASSERT_EQ(host_.reports.size(), 1U);
    EXPECT_NE(host_.reports[0].find(G("\r\n未能写入的页面：文章页 2 个，索引页 1 个\r\n\r\n")),
              std::string::npos);
}

// The flag turns on once one article is done, so the loop stops after a1. The title is still
// restored, the report shown and the index written, listing a1 only.
TEST_F(RunGenerationTest, StopRequestEndsTheLoopButFinishesTheRun) {
    options_.writeIndex = true;
    options_.templates[0] = "x";
    host_.onEveryEvent = [&] { host_.stopRequested = host_.articlesDone.size() == 1; };
    const RunResult result = Run(Sources(3));
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.pagesWritten, 1);
    EXPECT_FALSE(PageExists("a2.txt"));
    EXPECT_EQ(host_.titles.back(), fakes::ScriptedHost::kProgressEnded);
    EXPECT_EQ(host_.reports.size(), 1U);
    const std::string index = Page("index.htm");
    EXPECT_NE(index.find("<a href=\"a1.txt\">a1</a><br></body></html>"), std::string::npos);
    EXPECT_EQ(result.indexPagesWritten, 1);
}

// The default folder is named 模板生成目录, beside the first source only.
TEST_F(RunGenerationTest, OutputFolderLiesBesideTheFirstSource) {
    FixedOptions fixed(options_);
    RunContext context{.options = fixed, .host = host_, .regex = regex_, .files = disk_, .clock = clock_};
    EXPECT_EQ(OutputFolderFor({"/x/y/a.txt", "/z/b.txt"}, context), testing::P("/x/y/模板生成目录"));
    // A source with no parent gives a relative folder name rather than one at the root.
    EXPECT_EQ(OutputFolderFor({"a.txt"}, context), testing::P("模板生成目录"));  // never the root
    context.outputFolder = "/elsewhere";
    // A folder set in the context is used as it is, whatever the sources.
    EXPECT_EQ(OutputFolderFor({"/x/a.txt"}, context), std::filesystem::path("/elsewhere"));
}

}  // namespace
}  // namespace tessivane::engine
