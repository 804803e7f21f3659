// Tests that writing article pages on a second thread leaves the same site and result as writing at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SameRunFixture.h"

namespace tessivane::engine {
namespace {

namespace fs = std::filesystem;
using testing::G;
using testing::Layout;
using testing::MakeLayout;
using testing::RunTrace;

class RunBackgroundTest : public testing::SameRunFixture {
protected:
    RunBackgroundTest()
        : SameRunFixture([](RunContext& context, bool on) { context.writePagesInBackground = on; }) {}

    void SetUp() override {
        options_.templates[0] =
            G("<title>#本篇标题#-p</title>#本篇链接#|#上一篇标题#|#下一篇链接#|#随机篇标题#|#随机篇链接#|"
              "#随机篇标题#|#导入的文件内容#");
        options_.titleSource = TitleSource::TitleElement;
        options_.writeIndex = true;
        options_.pageSize = "7";
        options_.cutBetween = false;
    }
};

TEST_F(RunBackgroundTest, PagesAndIndexMatchWritingAtOnce) {
    // More pages than the queue holds, two sources with one page name at both ends and in the middle.
    const RunTrace trace = ExpectSameEitherWay([](const fs::path& root) {
        ArticleList list = Sources(root / "a", 90);
        const ArticleList other = Sources(root / "b", 3);
        list.insert(list.begin() + 1, other[0]);
        list.insert(list.begin() + 40, other[1]);
        list.push_back(other[2]);
        list.push_back(Sources(root / "c", 1).front());
        return Layout{list, root / "out"};
    });
    EXPECT_EQ(trace.pagesWritten, 94);
    EXPECT_TRUE(trace.articlePageFailures.empty());
    EXPECT_TRUE(trace.indexPageFailures.empty());
    ASSERT_EQ(trace.files.count("out/art1.txt"), 1U);
    EXPECT_NE(trace.files.at("out/art1.txt").find("t1-p"), std::string::npos);  // the last art1.txt
}

TEST_F(RunBackgroundTest, ArticleNamedLikeAnIndexPageMeetsTheIndexInTheSameOrder) {
    // The index is off at the start, so the article keeps its name, and comes on before its page.
    options_.writeIndex = false;
    options_.pageSize = "2";
    const MakeLayout make = [](const fs::path& root) {
        ArticleList list = Sources(root / "a", 12);
        list.insert(list.begin() + 6, root / "a" / "index_2.txt");
        list.insert(list.begin() + 8, root / "a" / "INDEX.txt");
        testing::WriteBytes(root / "a" / "index_2.txt", "<title>clash</title>");
        testing::WriteBytes(root / "a" / "INDEX.txt", "<title>clash 1</title>");
        return Layout{list, root / "out"};
    };
    options_.useExtension = true;
    options_.extension = "htm";
    for (const int event : {1, 20, 30, 45, 60}) {
        SCOPED_TRACE(::testing::Message() << "index on at event " << event);
        ExpectSameEitherWay(make, {{event, [](GenerationOptions& o) { o.writeIndex = true; }}});
    }
}

TEST_F(RunBackgroundTest, PagesThatCannotBeWrittenAreReportedAlike) {
    // Folders stand where 25 article pages and an index page should go: more than the list keeps.
    const RunTrace trace = ExpectSameEitherWay([](const fs::path& root) {
        const ArticleList list = Sources(root / "a", 60);
        for (int i = 3; i <= 51; i += 2) {
            fs::create_directories(root / "out" / tessivane::testing::P("art" + std::to_string(i) + ".txt"));
        }
        fs::create_directories(root / "out" / "index_2.htm");
        return Layout{list, root / "out"};
    });
    ASSERT_EQ(trace.articlePageFailures.size(), 25U);
    EXPECT_EQ(trace.articlePageFailures.front(),
              (PageFailure{"art3.txt", std::make_error_code(std::errc::is_a_directory)}));
    EXPECT_EQ(trace.articlePageFailures.back().name, "art51.txt");
    ASSERT_EQ(trace.indexPageFailures.size(), 1U);
    EXPECT_EQ(trace.indexPageFailures.front().name, "index_2.htm");
}

TEST_F(RunBackgroundTest, PagesThatWouldReplaceASourceAreRefusedAlike) {
    const MakeLayout layouts[] = {
        // The output folder is the sources' folder: each page would replace its source.
        [](const fs::path& root) {
            return Layout{Sources(root / "a", 50), root / "a"};
        },
        // A source hard-linked into the output folder under the name of the page before it.
        [](const fs::path& root) {
            const ArticleList list = Sources(root / "a", 50);
            fs::create_directories(root / "out");
            fs::create_hard_link(list[2], root / "out" / "art2.txt");
            return Layout{list, root / "out"};
        },
    };
    for (std::size_t i = 0; i < std::size(layouts); ++i) {
        SCOPED_TRACE(::testing::Message() << "layout " << i);
        const RunTrace trace = ExpectSameEitherWay(layouts[i]);
        EXPECT_EQ(trace.files.at("a/art3.txt"), "<title>t3</title>\r\nbody 3");
        EXPECT_EQ(trace.articlePageFailures.front(),
                  (PageFailure{i == 0 ? "art1.txt" : "art2.txt", PageRefusal::HoldsSource}));
    }
}

}  // namespace
}  // namespace tessivane::engine
