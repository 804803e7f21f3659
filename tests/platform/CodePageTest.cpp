// Conversions between GBK, UTF-16 and UTF-8, and the three source decoders.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/TextDecoders.h"

namespace tessivane::platform {
namespace {

// Builds a string of raw bytes from ints. Each value is cast to char, so a value above 0x7F keeps
// its bit pattern: 0xD6 becomes the single byte 0xD6.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// One table row: the UTF-16 input, the GBK bytes expected for it, and a label that each failure
// message carries.
struct Utf16Case {
    const char* what;
    std::u16string utf16;
    std::string gbk;
};

// Runs the default conversion, in which a character without a GBK form becomes a question mark or
// a best-fit byte. Each row's label says which rule it checks.
TEST(CodePageTest, Utf16ToGbkTable) {
    const Utf16Case cases[] = {
        {"Chinese text", u"中文", Bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {"pinyin with a combining macron is composed first", u"a\u0304", Bytes({0xA8, 0xA1})},
        {"euro sign is the single byte 0x80", u"\u20AC", Bytes({0x80})},
        {"a character outside GBK", u"\u0E01x", "?x"},
        {"an emoji (a surrogate pair) is one question mark", u"a\U0001F600b", "a?b"},
        {"a byte-order mark is kept as a character", u"\uFEFFa", "?a"},
        {"a lone surrogate", std::u16string(1, char16_t(0xD800)) + u"a", "?a"},
        {"a compatibility ideograph keeps its own GBK code", u"\uF92C", Bytes({0xFD, 0x9C})},
        {"a mark after a Chinese character stays a question mark", u"\u4E2D\u0304", Bytes({0xD6, 0xD0, '?'})},
        {"best fit: yen, pound, cent, broken bar, superscript two", u"\u00A5\u00A3\u00A2\u00A6\u00B2",
         Bytes({0xA3, 0xA4, 0xA1, 0xEA, 0xA1, 0xE9, '|', '2'})},
        {"best fit: an accented capital takes the pinyin letter", u"\u00C0", Bytes({0xA8, 0xA4})},
        {"a half-width arrow has no best fit", u"\uFFE9\uFFEE", "??"},
        {"two marks compose in turn", u"u\u0308\u0304", Bytes({0xA8, 0xB5})},
        {"a composite without a GBK form leaves the letter and the mark", u"n\u0303", "n?"},
        {"a mark NFC splits in two is one question mark", u"a\u0344\u0F73", "a??"},
        {"plain ASCII", u"abc", "abc"},
        {"empty", u"", ""},
    };
    // Every row runs even after one fails, and the streamed label tells the rows apart in the
    // output.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToGbk(c.utf16), c.gbk) << c.what;
    }
}

// With references nothing is lost: a page shows each character as the source has it.
TEST(CodePageTest, Utf16ToGbkWithReferencesTable) {
    // The same conversion with NonGbk::Reference. Characters GBK holds are still written as GBK
    // bytes. Any other character, including a best fit of the default mode, becomes a decimal
    // character reference.
    const Utf16Case cases[] = {
        {"Chinese text stays GBK", u"中文", Bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {"copyright, bullet, trade mark", u"\u00A9\u2022\u2122", "&#169;&#8226;&#8482;"},
        {"an emoji (a surrogate pair) is one reference", u"a\U0001F600b", "a&#128512;b"},
        {"Hangul", u"\uD55C\uAE00", "&#54620;&#44544;"},
        {"best fit is not taken: yen, broken bar, superscript two", u"\u00A5\u00A6\u00B2",
         "&#165;&#166;&#178;"},
        {"an accented capital is itself, not the pinyin letter", u"\u00C0", "&#192;"},
        {"a letter and its mark compose into a GBK letter", u"a\u0304", Bytes({0xA8, 0xA1})},
        {"a letter and its mark compose into a letter GBK lacks", u"A\u0300", "&#192;"},
        {"a composite without a GBK form leaves the letter and the mark", u"n\u0303", "n&#771;"},
        {"a mark after a Chinese character", u"\u4E2D\u0304", Bytes({0xD6, 0xD0}) + "&#772;"},
        {"an emoji and its variation selector", u"\u2764\uFE0F", "&#10084;&#65039;"},
        {"a byte-order mark", u"\uFEFFa", "&#65279;a"},
        {"a lone surrogate is no character", std::u16string(1, char16_t(0xD800)) + u"a", "&#65533;a"},
        {"a half-width arrow", u"\uFFE9", "&#65513;"},
        {"the euro sign is the single byte 0x80", u"\u20AC", Bytes({0x80})},
        {"a compatibility ideograph keeps its own GBK code", u"\uF92C", Bytes({0xFD, 0x9C})},
        {"ASCII, a reference's own characters included", u"&#169; ?", "&#169; ?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToGbk(c.utf16, NonGbk::Reference), c.gbk) << c.what;
    }
    // Far more references than two bytes a unit leave room for.
    const std::u16string many(5000, u'\u00A9');
    std::string references;
    for (int i = 0; i < 5000; ++i) {
        references += "&#169;";
    }
    EXPECT_EQ(Utf16ToGbk(many, NonGbk::Reference), references);
    // The UTF-8 entry point takes the same NonGbk choice. A reference and plain GBK bytes can sit
    // side by side in one result.
    EXPECT_EQ(Utf8ToGbk("\xC2\xA9\xE4\xB8\xAD", NonGbk::Reference), "&#169;" + Bytes({0xD6, 0xD0}));
}

// GBK goes to UTF-16 and back unchanged, and to and from UTF-8, across double-byte characters,
// ASCII and the single byte 0x80.
TEST(CodePageTest, GbkRoundTripsThroughUtf16AndUtf8) {
    const std::string gbk = Bytes({0xB1, 0xEA, 0xCC, 0xE2, '_', 0xD5, 0xBE, 0xC3, 0xFB, 0x80});  // 标题_站名€
    EXPECT_EQ(Utf16ToGbk(GbkToUtf16(gbk)), gbk);
    EXPECT_EQ(GbkToUtf8(gbk), "标题_站名€");
    EXPECT_EQ(Utf8ToGbk("标题_站名€"), gbk);
}

// A lead byte without a second byte that fits stands alone; the byte after it is read again.
TEST(CodePageTest, GbkThatFormsNoCharacterBecomesReplacementCharacters) {
    // Each row pairs GBK bytes with the UTF-16 they must read as, covering lead bytes whose next
    // byte does not complete a character.
    const struct {
        std::string gbk;
        std::u16string utf16;
    } cases[] = {
        {Bytes({'a', 0xD6}), u"a\uFFFD"},  // a lead byte at the very end
        {Bytes({0xD6, '0'}), u"\uFFFD0"},
        {Bytes({0xD6, 0x7F, 'a'}), u"\uFFFD\u007Fa"},
        {Bytes({0xD6, 0xFF}), u"\uFFFD\uF8F5"},
        {Bytes({0xD6, 0xD6, 0xD0}), u"\u79CD\uFFFD"},
        {Bytes({0x81, 0x40, 0xFE, 0xFE}), u"\u4E02\uE4C5"},
    };
    // Only the UTF-16 result is checked. The rows themselves show where a replacement character
    // stands and which bytes are read again after it.
    for (const auto& c : cases) {
        EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16);
    }
}

TEST(CodePageTest, InvalidUtf8BecomesReplacementCharacters) {
    // The literal is split so that "b" is not read as part of the \xFF hex escape, which would
    // otherwise swallow following hex digits.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xE4\xB8"), u"\uFFFD");                  // a truncated sequence
    EXPECT_EQ(Utf8ToUtf16("\xE4\x41"), u"\uFFFDA");                 // the byte that cut it is kept
    // A UTF-8 encoded surrogate is not valid, and each of its three bytes becomes its own
    // replacement character.
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(CodePageTest, LoneSurrogatesBecomeReplacementCharactersInUtf8) {
    // The pieces are split again so that the 'a' is not taken into the \xBD escape.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00)) + u"a"),
              "\xEF\xBF\xBD"
              "a");
    // A well-formed surrogate pair becomes one four-byte UTF-8 sequence.
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

// Paths go through UTF-8 to GBK, using question marks by default and references when asked. A GBK
// path comes back as UTF-8.
TEST(CodePageTest, NativeNamesBecomeGbkWithQuestionMarksForTheRest) {
    EXPECT_EQ(PathToGbk(Utf8ToPath("/tmp/中.txt")), "/tmp/" + Bytes({0xD6, 0xD0}) + ".txt");
    EXPECT_EQ(PathToGbk(Utf8ToPath("\xF0\x9F\x98\x80.txt")), "?.txt");
    EXPECT_EQ(PathToGbk(Utf8ToPath("\xF0\x9F\x98\x80.txt"), NonGbk::Reference), "&#128512;.txt");
    EXPECT_EQ(PathToUtf8(GbkToPath(Bytes({0xD6, 0xD0}))), "中");
}

// The one conversion between UTF-8 texts and paths: every name the system can hold comes back.
TEST(CodePageTest, Utf8AndPathsRoundTrip) {
    for (const char* utf8 :
         {"a.txt", "模板生成目录", "程序配置.ini", "x\xF0\x9F\x98\x80.txt", "中 文/子.htm"}) {
        const std::filesystem::path path = Utf8ToPath(utf8);
        EXPECT_EQ(PathToUtf8(path), utf8);
        // The char8_t overload of Utf8ToPath must give the same path as the char overload for the
        // same bytes.
        EXPECT_EQ(path, Utf8ToPath(std::u8string_view(reinterpret_cast<const char8_t*>(utf8))));
    }
    // A path of a single name is its own filename.
    EXPECT_EQ(Utf8ToPath("中.txt").filename(), Utf8ToPath("中.txt"));
    EXPECT_EQ(PathToUtf8(Utf8ToPath("目录/中.txt").filename()), "中.txt");
}

// One decoder row. decode points to the function under test. nonGbk defaults to BestFit, so rows
// without a fifth field run in the default mode.
struct DecoderCase {
    const char* what;
    std::string (*decode)(std::string_view, NonGbk);
    std::string bytes;
    std::string text;
    NonGbk nonGbk = NonGbk::BestFit;
};

// Adapts BytesToText to the decoder signature by ignoring the NonGbk choice, so the GBK source can
// share the table with the two Unicode decoders.
std::string Gbk(std::string_view bytes, NonGbk /*nonGbk*/) {
    return BytesToText(bytes);
}

// Covers the three sources: GBK bytes, little-endian UTF-16 bytes and UTF-8 bytes. Each is cut at
// the first NUL and converted to GBK text.
TEST(TextDecodersTest, DecoderTable) {
    const DecoderCase cases[] = {
        {"GBK bytes pass through unchanged", Gbk, Bytes({0xD6, 0xD0, 0xFF, 'a'}),
         Bytes({0xD6, 0xD0, 0xFF, 'a'})},
        {"GBK stops at the first zero byte", Gbk, std::string("ab\0cd", 5), "ab"},
        {"GBK takes no references", Gbk, "\xC2\xA9", "\xC2\xA9", NonGbk::Reference},
        {"UTF-16 read as GBK keeps the bytes before the first zero", Gbk, Bytes({'a', 0, 'b', 0}), "a"},
        {"UTF-16 Chinese", Utf16ToText, Bytes({0x2D, 0x4E, 0x87, 0x65}), Bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {"UTF-16 cut at a NUL character", Utf16ToText, Bytes({'a', 0, 0, 0, 'b', 0}), "a"},
        {"UTF-16 with an odd last byte ignored", Utf16ToText, Bytes({'a', 0, 'b'}), "a"},
        {"UTF-16 byte-order mark converted like any character", Utf16ToText, Bytes({0xFF, 0xFE, 'a', 0}),
         "?a"},
        {"UTF-8 Chinese", Utf8ToText, "中文", Bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {"UTF-8 byte-order mark converted like any character", Utf8ToText, "\xEF\xBB\xBFx", "?x"},
        {"invalid UTF-8 gives a question mark", Utf8ToText, "a\xC0z", "a?z"},
        {"UTF-8 cut at NUL", Utf8ToText, std::string("a\0b", 3), "a"},
        {"UTF-8 characters GBK lacks as references", Utf8ToText, "\xC2\xA9 \xF0\x9F\x98\x80 \xED\x95\x9C",
         "&#169; &#128512; &#54620;", NonGbk::Reference},
        {"invalid UTF-8 gives the replacement character's reference", Utf8ToText, "a\xC0z", "a&#65533;z",
         NonGbk::Reference},
        {"UTF-16 characters GBK lacks as references", Utf16ToText, Bytes({0xA9, 0, 0x3D, 0xD8, 0x00, 0xDE}),
         "&#169;&#128512;", NonGbk::Reference},
        {"UTF-16 byte-order mark as a reference", Utf16ToText, Bytes({0xFF, 0xFE, 'a', 0}), "&#65279;a",
         NonGbk::Reference},
    };
    // Each row calls its own decoder, with either the default best fit or references.
    for (const auto& c : cases) {
        EXPECT_EQ(c.decode(c.bytes, c.nonGbk), c.text) << c.what;
    }
}

// A text is converted piece by piece: a surrogate pair or a letter and its mark that a piece's end
// falls between are still one character.
TEST(TextDecodersTest, ReferencesSpanThePiecesOfALongText) {
    // The three counts shift the emoji and the letter with its combining mark by one byte each, so
    // the same text is tried with every offset of those sequences.
    for (const std::size_t before : {std::size_t{65535}, std::size_t{65534}, std::size_t{65533}}) {
        const std::string utf8 = std::string(before, 'x') + "\xF0\x9F\x98\x80" + "a\xCC\x84" + "\xC2\xA9";
        const std::string want = std::string(before, 'x') + "&#128512;" + Bytes({0xA8, 0xA1}) + "&#169;";
        EXPECT_EQ(Utf8ToText(utf8, NonGbk::Reference), want) << before;
        // Re-encodes the same text as little-endian UTF-16 bytes, low byte first, so both decoders
        // are held to the same expected output.
        std::string utf16;
        for (const char16_t unit : Utf8ToUtf16(utf8)) {
            utf16 += static_cast<char>(unit & 0xFFU);
            utf16 += static_cast<char>(unit >> 8U);
        }
        EXPECT_EQ(Utf16ToText(utf16, NonGbk::Reference), want) << before;
    }
    // A head holds no reference of a pair it cuts.
    EXPECT_EQ(Utf8HeadToText("ab\xF0\x9F\x98", NonGbk::Reference).text, "a");
    EXPECT_EQ(Utf16HeadToText(Bytes({'a', 0, 0x3D, 0xD8}), NonGbk::Reference).text, "a");
}

}  // namespace
}  // namespace tessivane::platform
