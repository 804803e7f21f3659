// Tests of the text primitives: positions, case rules and GBK character stepping.
#include "text/TextPrimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

namespace tessivane::text {
namespace {

using namespace std::string_literals;

// One row of the search tables. Positions are 1-based byte positions and -1 means no match: "c" in
// "abcabc" from 4 is found at 6.
struct FindCase {
    std::string text;
    std::string needle;
    // Used as the first position to try by FindForward and as the limit by FindBackward. Forward
    // values below 1 act as 1, so -5 on "abcabc" still finds 3.
    Pos from;
    bool ignoreCase;
    Pos expected;
};

TEST(FindForwardTest, FindsFirstOccurrenceOnCharacterStart) {
    // A byte of 0x80 or above opens a two-byte character, so its second byte never starts a match
    // even when it looks like ASCII. The empty needle gives 1 while the start lies within the
    // text: 3 on "abc" gives 1, 4 gives -1.
    const FindCase cases[] = {
        {"abcabc", "c", 4, false, 6},
        {"abcabc", "c", 7, false, -1},
        {"abcabc", "c", 0, false, 3},
        {"abcabc", "c", -5, false, 3},
        {"abc", "", 3, false, 1},
        {"abc", "", 4, false, -1},
        {"", "a", 1, false, -1},
        {"xAbx", "ab", 1, true, 2},
        {"xAbx", "ab", 1, false, -1},
        {"\x81\x5C\\", "\\", 1, false, 3},  // second byte 0x5C is not a backslash
        {"\x81\x5C", "\\", 1, false, -1},
        {"a\x81\x7C|", "|", 1, false, 4},  // second byte 0x7C is not a bar
        {"\x81[x[", "[", 1, false, 4},     // second byte 0x5B is not a bracket
        {"\x81\x41"
         "A",
         "A", 1, false, 3},  // second byte "A" is not a letter of its own
        {"\x81\x41"
         "a",
         "A", 1, true, 3},
        {"\x81\x41", "a", 1, true, -1},
        {"\x81\x41", "\x81\x61", 1, true, 1},            // folding reaches second bytes too
        {"\xD6\xD0\xCE\xC4", "\xD0\xCE", 1, false, -1},  // 中文: no match across two characters
        {"\xD6\xD0\xCE\xC4", "\xCE\xC4", 1, false, 3},
        {"\xB1\xBE\xB1\xBE", "\xB1\xBE", 2, false, -1},  // the start counts as a character start
        {"\xB1\xB1\xB1x", "\xB1x", 1, false, 3},
        {"ab\x81", "\x81", 1, false, -1},  // a cut character ends the scan
        {"ab\x81", "b\x81", 1, false, 2},
        {"\x81", "\x81", 1, false, -1},
        {"aa", "aaa", 1, false, -1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(FindForward(c.text, c.needle, c.from, c.ignoreCase), c.expected)
            << "text \"" << c.text << "\" needle \"" << c.needle << "\" start " << c.from;
    }
}

TEST(FindBackwardTest, FindsLastOccurrenceEndingBeforeLimit) {
    // A match must end at or before limit - 1, and a negative limit takes the whole text. In
    // "abcabc" the limit 6 leaves five bytes, so the "c" at 6 is out and the one at 3 is found; a
    // limit of 1 or less leaves no room at all.
    const FindCase cases[] = {
        {"abcabc", "c", -1, false, 6},
        {"abcabc", "c", 6, false, 3},
        {"abcabc", "c", 3, false, -1},
        {"abcabc", "c", 1, false, -1},
        {"abcabc", "c", 0, false, -1},
        {"abcabc", "c", 100, false, 6},
        {"abc", "", 2, false, 1},
        {"abc", "", 1, false, -1},
        {"", "", -1, false, -1},
        {"ABab", "ab", -1, true, 3},
        {"ABab", "ab", 4, true, 1},
        {"ABab", "AB", -1, false, 1},
        {"aaa", "aa", -1, false, 2},  // overlapping occurrences count
        {"\\\x81\x5C", "\\", -1, false, 1},
        {"a\x81\x5C\\x", "\\", -1, false, 4},
        {"\x81\x7C", "|", -1, false, -1},
        {"\x81\x41"
         "A",
         "a", -1, true, 3},
        {"\xB1\xBE\xB1\xBE\xB1\xBE", "\xBE\xB1", -1, false, -1},
        {"\xB1\xBE\xB1\xBE\xB1\xBE", "\xB1\xBE", -1, false, 5},
        {"\xB1\xBE\xB1\xBE\xB1\xBE", "\xB1\xBE", 7, false, 5},
        {"\xB1\xBE\xB1\xBE\xB1\xBE", "\xB1\xBE", 6, false, 3},
        {"x\x81", "\x81", -1, false, -1},
        {"\x81x\x81", "\x81", -1, false, 1},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(FindBackward(c.text, c.needle, c.from, c.ignoreCase), c.expected)
            << "text \"" << c.text << "\" needle \"" << c.needle << "\" limit " << c.from;
    }
}

TEST(SubstituteTest, ReplacesLeftToRightWithoutOverlap) {
    struct Case {
        std::string text;
        std::string find;
        std::string replacement;
        Pos maxCount;
        bool matchCase;
        std::string expected;
    };
    // maxCount caps the replacements: -1 means no cap and 0 leaves the text alone. An empty find
    // changes nothing. Scanning resumes after each match, so "aaa" with "aa" gives "ba".
    const Case cases[] = {
        {"aaa", "aa", "b", -1, true, "ba"},
        {"Ab ab", "ab", "x", -1, false, "x x"},
        {"Ab ab", "ab", "x", -1, true, "Ab x"},
        {"Ab ab AB", "ab", "x", 2, false, "x x AB"},
        {"ab ab", "ab", "x", 0, false, "ab ab"},
        {"ab ab", "", "x", -1, false, "ab ab"},
        {"", "a", "x", -1, false, ""},
        {"aa", "a", "aa", -1, true, "aaaa"},  // inserted text is not scanned again
        {"a-b-c", "-", "", -1, true, "abc"},
        {"\x81\x5C\\", "\\", "/", -1, true, "\x81\x5C/"},
        {"\x81|x|", "|", "", -1, true, "\x81|x"},
        {"\x81\x41"
         "A",
         "a", "b", -1, false,
         "\x81\x41"
         "b"},
        {"a\x81", "\x81", "x", -1, true, "a\x81"},  // the cut character stays as it was
        {"a\x81", "a", "x", -1, true, "x\x81"},
        {"\xB1\xBE\xB1\xBE", "\xBE\xB1", "x", -1, true, "\xB1\xBE\xB1\xBE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Substitute(c.text, c.find, c.replacement, c.maxCount, c.matchCase), c.expected)
            << "text \"" << c.text << "\" find \"" << c.find << "\"";
    }
}

TEST(SubstituteTest, DefaultsReplaceEveryOccurrenceIgnoringCaseByTheEmptyText) {
    // Given only text and find, Substitute replaces every match, case ignored, with nothing, so
    // both "A" and "a" vanish.
    EXPECT_EQ(Substitute("xAx ax", "A"), "xx x");
}

TEST(SplitByTest, EndsItemsAtSeparatorsWithoutEmptyLastItem) {
    struct Case {
        std::string text;
        std::string separator;
        TextList expected;
    };
    // A separator ends the item before it, so a trailing one adds no empty item ("a|b|" gives two)
    // while a leading or doubled one does. An empty separator keeps the text whole, and an empty
    // text gives no items.
    const Case cases[] = {
        {"a||b", "|", {"a", "", "b"}},
        {"|a", "|", {"", "a"}},
        {"a|b|", "|", {"a", "b"}},
        {"|", "|", {""}},
        {"", "|", {}},
        {"abc", "", {"abc"}},
        {"a<>b<>", "<>", {"a", "b"}},
        {"a|A", "a", {"", "|A"}},  // the separator matches case
        {"\x81|x|y", "|", {"\x81|x", "y"}},
        {"\x81\x5C\\z", "\\", {"\x81\x5C", "z"}},
        {"a|\x81", "|", {"a", "\x81"}},  // the cut character is kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitBy(c.text, c.separator), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(TakeTest, CountsBytesAndClampsToTheText) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // Positions and lengths count bytes from 1. TakeMiddle("abcdef", 6, 5) keeps only "f" because
    // the length stops at the end, a start of 0 or past the end gives nothing, and LLONG_MAX as a
    // length still yields the rest.
    const Case cases[] = {
        {TakeMiddle("abcdef", 2, 3), "bcd"},
        {TakeMiddle("abcdef", 6, 5), "f"},
        {TakeMiddle("abcdef", 2, LLONG_MAX), "bcdef"},
        {TakeMiddle("abcdef", 0, 3), ""},
        {TakeMiddle("abcdef", 7, 1), ""},
        {TakeMiddle("abcdef", 2, 0), ""},
        {TakeMiddle("abcdef", 2, -1), ""},
        {TakeMiddle("\xB1\xBE\xB1\xBE", 2, 2), "\xBE\xB1"},  // not aligned to characters
        {TakeLeft("abc", 2), "ab"},
        {TakeLeft("abc", 5), "abc"},
        {TakeLeft("abc", 0), ""},
        {TakeLeft("abc", -3), ""},
        {TakeLeft("\xB1\xBE", 1), "\xB1"},
        {TakeRight("abc", 2), "bc"},
        {TakeRight("abc", LLONG_MAX), "abc"},
        {TakeRight("abc", 0), ""},
        {TakeRight("", 2), ""},
    };
    // Each row already holds its result, so the index in the message is what tells a failing case
    // apart.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

// A plain character-by-character scan, the shape the rules are written in. The primitives
// jump between candidates instead; on random GBK-like texts both must agree everywhere.
class ReferenceScan {
public:
    // Treats any byte of 0x80 or above as the first of a two-byte character; the cast makes a
    // signed char compare in 0..255.
    static bool IsLead(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }
    // Only ASCII A-Z is lowered and high bytes stay as they are. Because matching compares bytes,
    // folding also reaches an ASCII second byte of a double-byte character.
    static char Fold(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte; }

    static bool MatchesAt(const std::string& text, std::size_t at, const std::string& needle,
                          bool ignoreCase) {
        // at never exceeds text.size() here, since every caller passes a position inside the text,
        // so the subtraction cannot wrap.
        if (text.size() - at < needle.size()) {
            return false;
        }
        for (std::size_t i = 0; i < needle.size(); ++i) {
            const char a = ignoreCase ? Fold(text[at + i]) : text[at + i];
            const char b = ignoreCase ? Fold(needle[i]) : needle[i];
            if (a != b) {
                return false;
            }
        }
        return true;
    }

    // Character starts from `from` on, stopping at a lead byte with nothing after it.
    static std::vector<std::size_t> Starts(const std::string& text, std::size_t from) {
        std::vector<std::size_t> starts;
        // Steps one byte, or two after a lead byte, from the given position, which counts as a
        // character start even inside a character. A lead byte in the last place is a cut
        // character and ends the list, so "ab\x81" yields starts 0 and 1 only.
        for (std::size_t at = from; at < text.size(); at += IsLead(text[at]) ? 2 : 1) {
            if (IsLead(text[at]) && at + 1 == text.size()) {
                break;
            }
            starts.push_back(at);
        }
        return starts;
    }

    // Mirrors FindForward's rules step by step, so any difference from the primitive shows up as a
    // failed comparison.
    static Pos Forward(const std::string& text, const std::string& needle, Pos start, bool ignoreCase) {
        const Pos from = std::max<Pos>(start, 1);
        if (from > static_cast<Pos>(text.size())) {
            return -1;
        }
        if (needle.empty()) {
            return 1;
        }
        // Scanning begins at from - 1 as if it were a character start; this is why a start of 2 in
        // "\xB1\xBE\xB1\xBE" finds nothing.
        for (std::size_t at : Starts(text, static_cast<std::size_t>(from - 1))) {
            if (MatchesAt(text, at, needle, ignoreCase)) {
                return static_cast<Pos>(at) + 1;
            }
        }
        return -1;
    }

    static Pos Backward(const std::string& text, const std::string& needle, Pos limit, bool ignoreCase) {
        // window is how many leading bytes a match may end within: a limit of 7 on six bytes gives
        // 6, a limit of 6 gives 5, and a negative limit gives the whole text.
        const Pos window = limit < 0 ? static_cast<Pos>(text.size()) : std::min<Pos>(limit - 1, text.size());
        if (window <= 0) {
            return -1;
        }
        if (needle.empty()) {
            return 1;
        }
        Pos last = -1;
        for (std::size_t at : Starts(text, 0)) {
            // Every start from the beginning is tried so character boundaries come out as in a
            // forward scan. The last match ending inside the window wins, overlaps included, so
            // "aaa" with "aa" gives 2.
            if (static_cast<Pos>(at + needle.size()) <= window && MatchesAt(text, at, needle, ignoreCase)) {
                last = static_cast<Pos>(at) + 1;
            }
        }
        return last;
    }

    // Walks the text once. At a match it writes the replacement and jumps past the matched bytes,
    // so inserted text is never scanned again; otherwise it copies one whole character.
    static std::string Replace(const std::string& text, const std::string& find,
                               const std::string& replacement, bool matchCase) {
        std::string result;
        std::size_t at = 0;
        while (at < text.size()) {
            // A cut lead byte stops the scan, and the final line copies it through unchanged.
            if (IsLead(text[at]) && at + 1 == text.size()) {
                break;
            }
            // matchCase is inverted because MatchesAt takes the opposite flag.
            if (MatchesAt(text, at, find, !matchCase)) {
                result += replacement;
                at += find.size();
            } else {
                const std::size_t step = IsLead(text[at]) ? 2 : 1;
                result += text.substr(at, step);
                at += step;
            }
        }
        return result + text.substr(std::min(at, text.size()));
    }
};

// Each round checks all three primitives against the reference on one random text and needle.
// ASSERT stops at the first disagreement, so the message shows a single case.
TEST(PrimitivesAgreeWithCharacterScanTest, OnRandomDoubleByteTexts) {
    // Mixes ASCII letters, the punctuation the tables single out, and high bytes. This makes
    // random texts full of lead bytes, ASCII-looking second bytes and cut characters at the end.
    const std::string alphabet = "aAb\\|[\x81\xB1\xBE\x5C\x41";
    // The fixed seed draws the same texts on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    auto randomText = [&](std::size_t maxLength) {
        // The length is drawn from 0 to maxLength, so empty texts occur.
        std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), 'a');
        for (char& byte : text) {
            byte = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        }
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        // Every fourth text is long enough for the search by first and last byte in blocks of 16,
        // which takes over once the first byte has led nowhere a few times.
        const bool longText = round % 4 == 3;
        const std::string text = randomText(longText ? 160 : 24);
        std::string needle = randomText(longText ? 6 : 3);
        // Replace steps past a match by the needle's length, so the needle is given at least one
        // byte.
        if (needle.empty()) {
            needle = "a";
        }
        // Case handling alternates by round. The same flag means ignoreCase for the searches and
        // matchCase for Substitute, and the reference receives it the same way.
        const bool flag = round % 2 == 0;
        // Starts and limits from -1 to two past the end cover negative, zero, in-text and
        // beyond-end values for both directions.
        const Pos from = std::uniform_int_distribution<Pos>(-1, static_cast<Pos>(text.size()) + 2)(random);
        ASSERT_EQ(FindForward(text, needle, from, flag), ReferenceScan::Forward(text, needle, from, flag))
            << "text \"" << text << "\" needle \"" << needle << "\" start " << from;
        ASSERT_EQ(FindBackward(text, needle, from, flag), ReferenceScan::Backward(text, needle, from, flag))
            << "text \"" << text << "\" needle \"" << needle << "\" limit " << from;
        ASSERT_EQ(Substitute(text, needle, "<>", -1, flag), ReferenceScan::Replace(text, needle, "<>", flag))
            << "text \"" << text << "\" find \"" << needle << "\"";
    }
}

}  // namespace
}  // namespace tessivane::text
