// Character stepping and ASCII folding over GBK texts, shared by every layer.
#include "text/GbkChars.h"

#include <gtest/gtest.h>

#include <string>

namespace tessivane::text {
namespace {

// "\x5C" (a backslash), "]" and "A" as second bytes: each must stay inside its character.
constexpr std::string_view kTrailBackslash = "\xD5\x5C";  // 誠's GBK form ends in 0x5C
constexpr std::string_view kTrailBracket = "\x81\x5D";
constexpr std::string_view kTrailLetter = "\x81\x41";

TEST(GbkCharsTest, StepsOverSecondBytesThatLookLikeAscii) {
    const struct {
        std::string text;
        char wanted;
        std::size_t expected;
    } cases[] = {
        {std::string(kTrailBackslash) + "\\", '\\', 2},
        {std::string(kTrailBracket) + "]", ']', 2},
        {std::string(kTrailLetter), 'A', std::string_view::npos},
        {"a]b", ']', 1},
        {"\xD5", '\\', std::string_view::npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindCharacter(c.text, c.wanted), c.expected) << c.text;
    }
}

TEST(GbkCharsTest, CharactersAndCutEnds) {
    EXPECT_EQ(CharLength("\xD6\xD0", 0), 2u);
    EXPECT_EQ(CharLength("\xD6", 0), 1u);  // a lead byte with nothing after it stands alone
    EXPECT_EQ(CharLength("a\xD6\xD0", 0), 1u);
    EXPECT_FALSE(EndsInCutCharacter("a\xD6\xD0"));
    EXPECT_TRUE(EndsInCutCharacter("a\xD6\xD0\xD6"));
    EXPECT_TRUE(EndsInCutCharacter(std::string(kTrailLetter) + "\x81"));
    EXPECT_FALSE(EndsInCutCharacter(""));
}

TEST(GbkCharsTest, TheTwoFoldingsDifferOnlyInSecondBytes) {
    const struct {
        std::string a;
        std::string b;
        bool bytesFolded;
        bool charactersFolded;
    } cases[] = {
        {"Index.HTM", "index.htm", true, true},
        {"\x81\x41", "\x81\x61", true, false},  // second bytes "A" and "a": two characters
        {"\x81\x41z", "\x81\x41Z", true, true},
        {"ab", "abc", false, false},
        {"\xD6\xD0", "\xD6\xD1", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualFoldingBytes(c.a, c.b), c.bytesFolded) << c.a;
        EXPECT_EQ(EqualFoldingCharacters(c.a, c.b), c.charactersFolded) << c.a;
    }
}

}  // namespace
}  // namespace tessivane::text
