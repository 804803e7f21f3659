// A page's file name as a link in a GBK page, and back.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/PageLinks.h"

namespace tessivane::platform {
namespace {

// Each row must survive three conversions: the name to its link, the link back to the native path,
// and the link to UTF-8. A row that escapes something one way but does not decode it the other way
// fails here.
TEST(PageLinksTest, NamesAsLinks) {
    // The "what" label is printed with any failure. The name is UTF-8 and is turned into a native
    // path with Utf8ToPath before NameToLink sees it.
    const struct {
        const char* what;
        std::string name;  // UTF-8
        std::string link;  // GBK
    } cases[] = {
        {"ASCII", "a b&c(1).htm", "a b&c(1).htm"},
        {"Chinese stays GBK", "中文.htm", Utf8ToGbk("中文.htm")},
        {"the euro sign is the single byte 0x80", "\xE2\x82\xAC.htm", "\x80.htm"},
        {"a character GBK lacks",
         "a\xC2\xA9"
         "b.htm",
         "a%C2%A9b.htm"},
        {"an emoji", "x\xF0\x9F\x98\x80.htm", "x%F0%9F%98%80.htm"},
        {"Hangul", "\xED\x95\x9C.htm", "%ED%95%9C.htm"},
        {"a character GBK has only a near form of", "\xC2\xA5.htm", "%C2%A5.htm"},
        {"a letter and its mark stay apart, as the name has them", "e\xCC\x81.htm", "e%CC%81.htm"},
        {"characters a URL reads otherwise", "100%?#:.htm", "100%25%3F%23%3A.htm"},
        {"Chinese beside them", "中%.htm", Utf8ToGbk("中") + "%25.htm"},
    };
    // For a character GBK lacks, the link carries that character's UTF-8 bytes as "%XX" escapes.
    // Characters GBK has stay as raw GBK bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(NameToLink(Utf8ToPath(c.name)), c.link) << c.what;
        EXPECT_EQ(LinkToName(c.link), Utf8ToPath(c.name)) << c.what;
        EXPECT_EQ(LinkToUtf8(c.link), c.name) << c.what;
    }
}

TEST(PageLinksTest, TextJoinedToALinkEscapesWhatAUrlReadsOtherwise) {
    // The escapes shown are "%" to %25, "?" to %3F, "#" to %23 and ":" to %3A. ASCII letters and
    // GBK bytes pass through unchanged.
    EXPECT_EQ(TextToLink("htm"), "htm");
    EXPECT_EQ(TextToLink("h%?#:m"), "h%25%3F%23%3Am");
    const std::string chinese = Utf8ToGbk("网页");
    EXPECT_EQ(TextToLink(chinese), chinese);
    // An escaped extension joined after a plain stem still decodes to the literal name, so
    // LinkToName undoes every escape TextToLink adds.
    EXPECT_EQ(LinkToName("a." + TextToLink("h%?#:m")), Utf8ToPath("a.h%?#:m"));
}

// A "%" that starts no escape is taken as it is, as browsers take it.
TEST(PageLinksTest, LinksWithoutEscapesLeadToTheirOwnName) {
    // "%zz" has no hex digits and "%4" is cut short by ".", so both are kept as written.
    EXPECT_EQ(LinkToUtf8("a%zz%4.htm"), "a%zz%4.htm");
    // Escaped bytes decode as UTF-8: "%41" gives "A", and the three escapes after it give one
    // character. Unescaped bytes, as in the next line, are read as GBK.
    EXPECT_EQ(LinkToUtf8("a%41%e4%b8%ad.htm"), "aA中.htm");
    EXPECT_EQ(LinkToUtf8(Utf8ToGbk("标题.htm")), "标题.htm");
}

}  // namespace
}  // namespace tessivane::platform
