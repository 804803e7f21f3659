// Characters GBK lacks: their references in page text and titles, and page names whose every link
// a browser follows to the page.
#include <algorithm>
#include <regex>

#include "RunFixture.h"
#include "fakes/RecordingOptions.h"
#include "platform/CodePage.h"

namespace tessivane::engine::testing {
namespace {

// A UTF-8 article with characters GBK lacks, one with only a near form (¥) and one it has (中).
constexpr std::string_view kTitleLine = "版权 © • ™ 中\r\n";
constexpr std::string_view kBodyLine = "😀 한글 ¥ a\xCC\x84";

std::string Gbk(std::string_view utf8, platform::NonGbk nonGbk) {
    return platform::Utf8ToGbk(utf8, nonGbk);
}

int HexValue(char c) {
    const std::string_view digits = "0123456789ABCDEF";
    const std::size_t at = digits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The file a browser asks a web server for when it follows a link of a GBK page in the folder: the
// link's characters taken from GBK, its path cut before a query or a fragment, non-ASCII characters
// sent as UTF-8, and the server's decoding of the escapes into the bytes of a file name.
std::filesystem::path Followed(const std::filesystem::path& folder, std::string_view link) {
    std::string url = platform::GbkToUtf8(link);
    url = url.substr(0, url.find_first_of("?#"));
    std::string bytes;
    for (std::size_t at = 0; at < url.size(); ++at) {
        if (url[at] == '%' && at + 2 < url.size() && HexValue(url[at + 1]) >= 0 &&
            HexValue(url[at + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(url[at + 1]) * 16 + HexValue(url[at + 2]));
            at += 2;
        } else {
            bytes += url[at];
        }
    }
    return folder / platform::Utf8ToPath(bytes);
}

// Every href of a page, in single or double quotes.
std::vector<std::string> Links(const std::string& page) {
    static const std::regex href(R"(href=["']([^"']*)["'])");
    std::vector<std::string> links;
    for (std::sregex_iterator it(page.begin(), page.end(), href), end; it != end; ++it) {
        links.push_back((*it)[1]);
    }
    return links;
}

class RunGenerationCharactersTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        options_.encoding = Encoding::Utf8;
        options_.titleSource = TitleSource::FirstLine;
        options_.templates[0] = G("<title>#本篇标题#</title>#导入的文件内容#");
    }

    // Every link of every page of the site leads to a file of the output folder; the links of the
    // page named `own` that lead to it, how many.
    int LinksFollowedTo(std::string_view own) {
        int toOwn = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Out())) {
            for (const std::string& link : Links(ReadBytes(entry.path()))) {
                const std::filesystem::path followed = Followed(Out(), link);
                EXPECT_TRUE(std::filesystem::exists(followed))
                    << platform::PathToUtf8(entry.path().filename()) << ": " << link;
                toOwn += followed == Out() / P(own) ? 1 : 0;
            }
        }
        return toOwn;
    }
};

TEST_F(RunGenerationCharactersTest, CharactersGbkLacksBecomeTheirReferencesInTextAndTitle) {
    Run({Source("a.txt", std::string(kTitleLine) + std::string(kBodyLine))});
    EXPECT_EQ(Page("a.txt"), "<title>" + G("版权 ") + "&#169; &#8226; &#8482; " + G("中") + "</title>" +
                                 "&#128512; &#54620;&#44544; &#165; " + G("ā"));
    EXPECT_TRUE(host_.titles.front().ends_with(G("版权 ") + "&#169; &#8226; &#8482; " + G("中")));
}

TEST_F(RunGenerationCharactersTest, WithReferencesOffTheyBecomeWhatTheyDidBefore) {
    options_.nonGbkAsReferences = false;
    Run({Source("a.txt", std::string(kTitleLine) + std::string(kBodyLine))});
    const std::string title = Gbk("版权 © • ™ 中", platform::NonGbk::BestFit);
    EXPECT_EQ(Page("a.txt"), "<title>" + title + "</title>" + Gbk(kBodyLine, platform::NonGbk::BestFit));
    EXPECT_EQ(Page("a.txt").find("&#"), std::string::npos);
}

// The option is read as each text is decoded: a change reaches the next article read.
TEST_F(RunGenerationCharactersTest, TheOptionReachesTheNextRead) {
    options_.templates[0] = G("#导入的文件内容#");
    fakes::RecordingOptions recording(options_);
    host_.onEveryEvent = [&] {
        // Once the first article is read, for its own page.
        if (std::count(recording.reads.begin(), recording.reads.end(), "nonGbkAsReferences") == 1) {
            options_.nonGbkAsReferences = false;
        }
    };
    Run({Source("a.txt", "x\r\n\xC2\xA9"), Source("b.txt", "y\r\n\xC2\xA9")}, recording);
    EXPECT_EQ(Page("a.txt"), "&#169;");
    EXPECT_EQ(Page("b.txt"), "?");
}

// A title cut to 200 characters never ends in part of a reference.
TEST_F(RunGenerationCharactersTest, ATitleIsCutBetweenReferences) {
    options_.templates[0] = G("#本篇标题#");
    std::string line(199, 'x');
    Run({Source("a.txt", line + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80")});
    EXPECT_EQ(Page("a.txt"), line + "&#128512;");
}

// Each page keeps its source's own name, and every link to it (its own, a neighbour's, a random
// one, an index entry) takes a browser there, whatever characters the name holds.
TEST_F(RunGenerationCharactersTest, EveryLinkLeadsToThePageNamedAsItsSource) {
    options_.titleSource = TitleSource::FileName;
    options_.writeIndex = true;
    options_.pageSize = "2";
    options_.templates[0] =
        G("<title>#本篇标题#</title><a href='#本篇链接#'>.</a><a href=\"#上一篇链接#\">#上一篇标题#</a>"
          "<a href=\"#下一篇链接#\">#下一篇标题#</a><a href=\"#随机篇链接#\">#随机篇标题#</a>");
    std::vector<std::string> names = {"a©b.txt",  "中文.txt", "x😀.txt",      "한.txt",       "¥.txt",
                                      "100%.txt", "%41.txt",  "C# 入门.txt", "e\xCC\x81.txt"};
#ifndef _WIN32
    // Names Windows has no room for: characters it refuses, bytes that are no UTF-8.
    names.insert(names.end(), {"a?b.txt", "a:b.txt", "bad\xFF.txt"});
#endif
    ArticleList list;
    for (const std::string& name : names) {
        list.push_back(Source(name, "x"));
    }
    const RunResult result = Run(list);
    EXPECT_EQ(result.pagesWritten, static_cast<int>(names.size()));
    EXPECT_TRUE(result.articlePageFailures.empty());
    for (const std::string& name : names) {
        ASSERT_TRUE(PageExists(name)) << name;
        EXPECT_GE(LinksFollowedTo(name), 2) << name;  // its own link and an index entry at least
    }
    EXPECT_NE(Page("a©b.txt").find("<title>a&#169;b</title><a href='a%C2%A9b.txt'>"), std::string::npos);
    EXPECT_NE(Page(names[1]).find(G("<a href='中文.txt'>")), std::string::npos);  // GBK names as before
    EXPECT_NE(Page("100%.txt").find("<a href='100%25.txt'>"), std::string::npos);
}

}  // namespace
}  // namespace tessivane::engine::testing
