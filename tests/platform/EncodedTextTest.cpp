// Text files behind a byte-order mark: the mark, the lines in each encoding, and GBK both ways.
#include "platform/EncodedText.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/GbkLiterals.h"

namespace tessivane::platform {
namespace {

using tessivane::testing::G;

TEST(EncodedTextTest, TheMarkNamesTheEncoding) {
    const std::pair<std::string, FileEncoding> cases[] = {
        {"\xEF\xBB\xBF[s]", FileEncoding::Utf8}, {"\xFF\xFE[\0", FileEncoding::Utf16Le},
        {"\xFE\xFF\0[", FileEncoding::Utf16Be},  {"[s]", FileEncoding::Gbk},
        {"\xEF\xBB", FileEncoding::Gbk},         {"", FileEncoding::Gbk},
    };
    for (const auto& [bytes, encoding] : cases) {
        EXPECT_EQ(EncodingByMark(bytes), encoding) << bytes;
        EXPECT_TRUE(ByteOrderMark(encoding).empty() || bytes.starts_with(ByteOrderMark(encoding)));
    }
}

// "a" CR LF "b" CR "c" LF "d" in each encoding: the lines and their ends, by code units.
TEST(EncodedTextTest, LinesEndAtCrLfALoneCrOrLf) {
    const std::pair<std::string, FileEncoding> texts[] = {
        {"a\r\nb\rc\nd", FileEncoding::Utf8},
        {std::string("a\0\r\0\n\0b\0\r\0c\0\n\0d\0", 16), FileEncoding::Utf16Le},
        {std::string("\0a\0\r\0\n\0b\0\r\0c\0\n\0d", 16), FileEncoding::Utf16Be},
    };
    for (const auto& [text, encoding] : texts) {
        const std::size_t unit = CodeUnitBytes(encoding);
        std::vector<std::string> lineEnds;
        std::size_t begin = 0;
        while (begin < text.size()) {
            const EncodedLine line = LineAt(text, begin, encoding);
            EXPECT_EQ(line.content, unit);
            EXPECT_EQ(line.length, unit * (1 + line.lineEnd.size()));
            lineEnds.emplace_back(line.lineEnd);
            begin += line.length;
        }
        EXPECT_EQ(lineEnds, (std::vector<std::string>{"\r\n", "\r", "\n", ""})) << unit;
    }
}

TEST(EncodedTextTest, CharactersBecomeGbkAndBack) {
    // 中, a character GBK lacks (😀), a lone surrogate, invalid UTF-8.
    EXPECT_EQ(EncodedToGbk("\xE4\xB8\xAD=\xF0\x9F\x98\x80\xFF", FileEncoding::Utf8), G("中") + "=??");
    EXPECT_EQ(EncodedToGbk(std::string("\x2D\x4E=\0\x3D\xD8\x00\xDE\x00\xD8", 10), FileEncoding::Utf16Le),
              G("中") + "=??");
    EXPECT_EQ(EncodedToGbk(std::string("\x4E\x2D\0=", 4), FileEncoding::Utf16Be), G("中") + "=");
    EXPECT_EQ(GbkToEncoded(G("中=a"), FileEncoding::Utf8), "\xE4\xB8\xAD=a");
    EXPECT_EQ(GbkToEncoded(G("中=a"), FileEncoding::Utf16Le), std::string("\x2D\x4E=\0a\0", 6));
    EXPECT_EQ(GbkToEncoded(G("中=a"), FileEncoding::Utf16Be), std::string("\x4E\x2D\0=\0a", 6));
    EXPECT_EQ(GbkToEncoded(G("中"), FileEncoding::Gbk), G("中"));
}

}  // namespace
}  // namespace tessivane::platform
