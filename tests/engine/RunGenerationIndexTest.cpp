// Tests of the index pages a run writes: page size, roll-over, bar, and names kept clear of them.
#include "engine/RunGeneration.h"

#include "RunFixture.h"
#include "engine/IndexPages.h"

namespace tessivane::engine {
namespace {

using testing::G;

// Index on and a template of the title alone, so each article page holds just its title.
class RunIndexTest : public testing::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        options_.writeIndex = true;
        options_.templates[0] = G("<title>#本篇标题#</title>");
    }

    // The expected start of index page `page`, built from the same template the run uses.
    std::string Head(int page) const { return IndexPageHead(options_.templates[0], page); }
    // Each index entry ends in "<br>", so three entries count 3.
    static int Entries(const std::string& page) {
        int entries = 0;
        for (std::size_t at = page.find("<br>"); at != std::string::npos; at = page.find("<br>", at + 1)) {
            ++entries;
        }
        return entries;
    }
};

TEST_F(RunIndexTest, FewerArticlesThanThePageSizeGiveOnePageWithoutABar) {
    // The two single quotes in this name show how an index entry changes it while the article's
    // own title does not.
    const RunResult result = Run({Source("a.txt"), Source("b''c.txt")});
    const std::string head =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\r\n"
        "<title>" +
        G("文章列表") + "</title>\r\n</head>\r\n<body>";
    // In the entry, the two single quotes became one double quote in both href and text, and a
    // single page gets no bar.
    EXPECT_EQ(Page("index.htm"),
              head + "<a href=\"a.txt\">a</a><br><a href=\"b\"c.txt\">b\"c</a><br></body></html>");
    EXPECT_EQ(Page("b''c.txt"), "<title>b''c</title>");
    EXPECT_FALSE(PageExists("index_2.htm"));
    EXPECT_EQ(result.indexPagesWritten, 1);
}

TEST_F(RunIndexTest, ExactlyAPageSizeOfArticlesClosesThePageAtTheLastArticle) {
    options_.pageSize = "3";
    const RunResult result = Run(Sources(3));
    EXPECT_EQ(Page("index.htm"), Head(1) +
                                     "<a href=\"a1.txt\">a1</a><br><a href=\"a2.txt\">a2</a><br>"
                                     "<a href=\"a3.txt\">a3</a><br></body></html>");
    EXPECT_FALSE(PageExists("index_2.htm"));
    EXPECT_EQ(result.indexPagesWritten, 1);
    EXPECT_EQ(result.FailedPages(), 0U);
}

TEST_F(RunIndexTest, MoreArticlesThanThePageSizeRollOverWithABarOnEveryPage) {
    // At the default page size of 50, 101 articles fill 50, 50 and 1 entries over three pages.
    const RunResult result = Run(Sources(101));
    // Page 1 is linked as "." and each later page by its name, every link followed by a space.
    const std::string bar =
        "<hr><div><a href=\".\">1</a> <a href=\"index_2.htm\">2</a> <a href=\"index_3.htm\">3</a> </div>";
    const struct {
        const char* name;
        int page;
        int entries;
    } pages[] = {{"index.htm", 1, 50}, {"index_2.htm", 2, 50}, {"index_3.htm", 3, 1}};
    for (const auto& p : pages) {
        const std::string text = Page(p.name);
        // rfind at 0 returning 0 means the page starts with the head.
        EXPECT_EQ(text.rfind(Head(p.page), 0), 0U) << p.name;
        EXPECT_EQ(Entries(text), p.entries) << p.name;
        // 14 is the length of "</body></html>", so the bar must sit right before it.
        EXPECT_EQ(text.substr(text.size() - bar.size() - 14), bar + "</body></html>") << p.name;
    }
    // The last entry on the last page is followed straight by the bar.
    EXPECT_NE(Page("index_3.htm").find("<a href=\"a101.txt\">a101</a><br><hr>"), std::string::npos);
    EXPECT_FALSE(PageExists("index_4.htm"));
    EXPECT_EQ(result.indexPagesWritten, 3);
}

TEST_F(RunIndexTest, PageSizeTextsThatAreNotPositiveCountAsFifty) {
    const struct {
        const char* text;
        int pageSize;
    } cases[] = {{"abc", 50}, {"0", 50}, {"-3", 50}, {"", 50}, {"  +7x", 7}, {"12", 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePageSize(c.text), c.pageSize) << c.text;
    }
    for (const char* text : {"abc", "0"}) {
        options_.pageSize = text;
        // 51 articles split 50 and 1 only if the text counted as 50.
        Run(Sources(51));
        EXPECT_EQ(Entries(Page("index.htm")), 50) << text;
        EXPECT_EQ(Entries(Page("index_2.htm")), 1) << text;
    }
}

TEST_F(RunIndexTest, ArticleNamedLikeAnIndexPageIsWrittenUnderADistinctName) {
    // Prints the previous, own and next links so the renamed page's name shows wherever it is
    // linked.
    options_.templates[0] = G("#上一篇链接#|#本篇链接#|#下一篇链接#");
    options_.useExtension = true;
    const ArticleList list = {Source("Index.txt"), Source("b.txt")};
    Run(list);
    // The first article has "#" as its previous link and the last one "#" as its next.
    EXPECT_EQ(Page("Index_1.htm"), "#|Index_1.htm|b.htm");
    EXPECT_EQ(Page("b.htm"), "Index_1.htm|b.htm|#");
    EXPECT_NE(Page("index.htm").find("<a href=\"Index_1.htm\">Index</a><br>"), std::string::npos);

    options_.writeIndex = false;  // no index pages: the article keeps its own name
    Run(list);
    EXPECT_EQ(Page("Index.htm"), "#|Index.htm|b.htm");
}

// A stopped run wrote fewer index pages than the bar it started with links to: every page it
// wrote links to those pages alone, and an index page opened for articles that never came is
// not left behind.
TEST_F(RunIndexTest, AStoppedRunsBarsLinkOnlyTheIndexPagesItWrote) {
    options_.pageSize = "2";
    const struct {
        std::size_t stopAfter;
        int pages;
    } cases[] = {{5, 3}, {4, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAfter);
        std::filesystem::remove_all(Out());
        // A fresh host per case, so articles and reports recorded in the previous case do not
        // count.
        host_ = {};
        // The stop is requested on the event where the count of finished articles reaches
        // stopAfter.
        host_.onEveryEvent = [&] { host_.stopRequested = host_.articlesDone.size() == c.stopAfter; };
        const RunResult result = Run(Sources(10));
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.articlesDone, static_cast<int>(c.stopAfter));
        EXPECT_EQ(result.indexPagesWritten, c.pages);
        EXPECT_EQ(result.FailedPages(), 0U);
        // The bar a page must end with when only c.pages index pages were written.
        const std::string bar = PageBar(c.pages) + "</body></html>";
        for (int page = 1; page <= c.pages; ++page) {
            const std::string text = Page(IndexPageName(page));
            // min keeps substr in range for a page shorter than the bar, which then fails the
            // comparison.
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), bar.size())), bar) << page;
        }
        EXPECT_FALSE(PageExists(IndexPageName(c.pages + 1)));
        ASSERT_EQ(host_.reports.size(), 1u);
        // One report only, the one giving the stop and the counts.
        EXPECT_NE(host_.reports[0].find(G("已停止，处理了 " + std::to_string(c.stopAfter) + " 篇，共 10 篇")),
                  std::string::npos);
    }
}

// What a sitemap lists: the index pages made, then the article pages made, in page order.
TEST_F(RunIndexTest, TheSitesPagesAreTheIndexPagesThenThePagesThatWereMade) {
    options_.pageSize = "2";
    std::filesystem::create_directories(Out() / "a2.txt");  // in the way of the second page
    // The run stops after three articles, so a2.txt fails and nothing past a3.txt is made.
    host_.onEveryEvent = [&] { host_.stopRequested = host_.articlesDone.size() == 3; };
    FixedOptions fixed(options_);
    RunContext context{
        .options = fixed, .host = host_, .regex = regex_, .files = disk_, .clock = clock_, .seed = 1};
    context.listPages = true;
    const RunResult result = RunGeneration(Sources(6), context);
    // Index pages carry no source position; a1.txt and a3.txt carry 0 and 2, their places in the
    // list, and the blocked a2.txt is absent.
    EXPECT_EQ(result.pages, (std::vector<SitePage>{{"index.htm", std::nullopt, true},
                                                   {"index_2.htm", std::nullopt, true},
                                                   {"a1.txt", 0, true},
                                                   {"a3.txt", 2, true}}));
}

}  // namespace
}  // namespace tessivane::engine
