// Tests that a run with the article cache writes and shows exactly what a run without it does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SameRunFixture.h"

namespace tessivane::engine {
namespace {

using testing::G;
using testing::Script;

// SameRunFixture runs each layout once with context.cacheArticles off and once with it on, through
// the hook given here, and compares what both runs wrote and showed.
class RunCacheTest : public testing::SameRunFixture {
protected:
    RunCacheTest() : SameRunFixture([](RunContext& context, bool on) { context.cacheArticles = on; }) {}

    void SetUp() override {
        seed_ = 5;
        // Each neighbour and random placeholder appears, the random ones more than once, so cached
        // titles and links must fill every slot kind the same as fresh reads.
        options_.templates[0] =
            G("<title>#本篇标题#</title>#本篇链接#|#上一篇标题#|#上一篇链接#|#下一篇标题#|#下一篇链接#|"
              "#随机篇标题#|#随机篇链接#|#随机篇标题#|#随机篇链接#|#随机篇链接#|#导入的文件内容#");
        options_.writeIndex = true;
        // A small page size makes the index roll over, so index entries and bars are compared too.
        options_.pageSize = "3";
        options_.cutBetween = false;
    }

    // Titles that differ by source, encoding and rewrite; first lines behind empty lines; an article
    // named like an index page and one that cannot be read.
    static testing::Layout Articles(const std::filesystem::path& root) {
        const std::filesystem::path folder = root / "src";
        std::filesystem::create_directories(folder);
        ArticleList list;
        // Appends the path to the list and writes the file, so the list order is the order of
        // these calls.
        const auto write = [&](const std::string& name, const std::string& bytes) {
            list.push_back(folder / tessivane::testing::P(name));
            testing::WriteBytes(list.back(), bytes);
        };
        for (int i = 1; i <= 7; ++i) {
            const std::string n = std::to_string(i);
            // Two empty lines come before the title line, and the "-x" suffix is what the regex
            // "(.+)[_-].*" used below can split on.
            write("art_" + n + ".txt", "\r\n\r\n<title>标题" + n + "-x</title>\r\n正文" + n);
        }
        // Its name matches an index page name, and its first line comes after an empty line.
        write("index_2.htm", "\r\nfirst\r\nbody");
        // Listed but never written, so reading it fails in both runs.
        list.push_back(folder / "gone.txt");
        return {list, root / "out"};
    }

    void ExpectSameWithAndWithoutCache(const Script& script) {
        const testing::RunTrace trace = ExpectSameEitherWay(Articles, script);
        // Guards against a comparison of two runs that both wrote nothing.
        EXPECT_GT(trace.pagesWritten, 0);
    }
};

TEST_F(RunCacheTest, EveryTitleSourceAndEncodingGivesTheSameRun) {
    const struct {
        int titleSource;
        int encoding;
        bool dropFirstLine;
    } cases[] = {{0, 0, true}, {1, 0, true}, {1, 1, true}, {2, 0, true}, {2, 1, false}, {-1, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "titleSource " << c.titleSource << " encoding " << c.encoding);
        options_.titleSource = static_cast<TitleSource>(c.titleSource);
        options_.encoding = static_cast<Encoding>(c.encoding);
        // Dropping the first line is off only in the UTF-16-numbered case.
        options_.dropFirstLine = c.dropFirstLine;
        ExpectSameWithAndWithoutCache({});
    }
}

TEST_F(RunCacheTest, RewriteAndExtensionOptionsGiveTheSameRun) {
    options_.useExtension = true;
    options_.extension = "html";
    options_.rewriteTitle = true;
    for (const bool useRegex : {true, false}) {
        SCOPED_TRACE(useRegex ? "regex" : "list");
        options_.useRegex = useRegex;
        // Each mode gets match and replace texts in its own form, so a rewrite happens in both.
        options_.matchText = useRegex ? "(.+)[_-].*" : G("标题|x");
        options_.replaceText = useRegex ? "[$1]" : G("题目|y");
        for (const int titleSource : {0, 1, 2}) {
            options_.titleSource = static_cast<TitleSource>(titleSource);
            ExpectSameWithAndWithoutCache({});
        }
    }
}

TEST_F(RunCacheTest, OptionsChangedDuringTheRunReachTheSameReads) {
    options_.titleSource = TitleSource::FirstLine;
    options_.rewriteTitle = true;
    // Each pair is an event count and the change made to the options at it, so an option changes
    // mid-run and both runs must read it at the same points.
    const std::vector<Script> scripts = {
        {{6, [](GenerationOptions& o) { o.titleSource = TitleSource::TitleElement; }},
         {40, [](GenerationOptions& o) { o.titleSource = TitleSource::FirstLine; }}},
        {{9, [](GenerationOptions& o) { o.encoding = Encoding::Utf8; }},
         {30, [](GenerationOptions& o) { o.encoding = Encoding::Utf16; }}},
        {{3, [](GenerationOptions& o) { o.useExtension = true; }},
         {25, [](GenerationOptions& o) { o.extension = "php"; }}},
        {{12, [](GenerationOptions& o) { o.replaceText = "<$1>"; }},
         {20, [](GenerationOptions& o) { o.useRegex = false; }},
         {33, [](GenerationOptions& o) { o.rewriteTitle = false; }}},
        {{15, [](GenerationOptions& o) { o.dropFirstLine = false; }},
         {16, [](GenerationOptions& o) { o.titleSource = TitleSource::FileName; }}},
    };
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "script " << i);
        ExpectSameWithAndWithoutCache(scripts[i]);
    }
}

}  // namespace
}  // namespace tessivane::engine
