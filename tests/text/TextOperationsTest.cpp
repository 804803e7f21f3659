// Tests of the composite text operations: extraction, list replacement, counting, quotes, parent folders.
#include "text/TextOperations.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "text/FolderPaths.h"

namespace tessivane::text {
namespace {

// Tests the GBK-aware text operations ExtractBetween, ReplaceList, CountOccurrences, FoldQuotes
// and ParentFolder. Each table case makes one call and checks its result and, where the function
// writes back through a pointer or reference, the updated position, markers, text or separator.
// Several cases put a lead byte such as 0x81 before an ASCII-looking byte, to check that the
// second byte of a two-byte character is never taken for a marker, separator or needle.
// ExtractBetween's position is carried from call to call, so successive calls walk forward or
// backward through every stretch.
TEST(ExtractBetweenTest, CutsBetweenMarkersAndMovesPosition) {
    struct Case {
        std::string text;
        std::string left;
        std::string right;
        Pos startShift;
        Pos endTrim;
        Pos position;
        bool backward;
        std::string expected;
        Pos expectedPosition;
    };
    // Positions are 1-based. Forward, the position ends one past the right marker, so in the first
    // case </title> on bytes 12 to 19 leaves 20; backward, it ends on the left marker, so [2]
    // leaves 4. Positive shifts move the cut inward, and -1 on both sides widens it to take in the
    // markers.
    const Case cases[] = {
        {"x<title>abc</title>y", "<title>", "</title>", 0, 0, 0, false, "abc", 20},
        {"x<title>abc</title>y", "<title>", "</title>", 0, 0, 20, false, "", 20},
        {"a<TITLE>b</Title>", "<title>", "</title>", 0, 0, 0, false, "b", 18},
        {"[1][2]", "[", "]", 0, 0, 0, true, "2", 4},
        {"[1][2]", "[", "]", 0, 0, 4, true, "1", 1},
        {"[1][2]", "[", "]", 0, 0, 1, true, "", 1},
        {"[1][2]", "[", "]", 0, 0, 3, false, "2", 7},
        {"[abc]", "[", "]", -1, -1, 0, false, "[abc]", 6},
        {"[abc]", "[", "]", 1, 1, 0, false, "b", 6},
        {"[]", "[", "]", 0, 0, 0, false, "", 3},     // empty stretch, markers found
        {"[ab]", "[", "]", 5, 0, 0, false, "", 5},   // stretch past the right marker
        {"a]b[c", "[", "]", 0, 0, 0, false, "", 0},  // right marker only before the left one
        {"abc", "<", ">", 0, 0, 7, false, "", 7},
        {"\x81[a]b[c]", "[", "]", 0, 0, 0, false, "c", 9},  // 0x5B as a second byte is no marker
        {"\x81\x5C"
         "a\\b\\",
         "\\", "\\", 0, 0, 0, false, "b", 7},
    };
    for (const Case& c : cases) {
        // The markers are copied into locals because ExtractBetween takes them by reference and
        // can rewrite them.
        std::string left = c.left;
        std::string right = c.right;
        Pos position = c.position;
        EXPECT_EQ(ExtractBetween(c.text, left, right, c.startShift, c.endTrim, &position, c.backward),
                  c.expected)
            << "text \"" << c.text << "\" position " << c.position;
        EXPECT_EQ(position, c.expectedPosition) << "text \"" << c.text << "\" position " << c.position;
    }
}

TEST(ExtractBetweenTest, EmptyMarkersStandForTheEndsAndComeBackAsSentinels) {
    std::string left;
    std::string right;
    Pos position = 0;
    EXPECT_EQ(ExtractBetween("abc", left, right, 0, 0, &position), "abc");
    EXPECT_EQ(left, kHeadSentinel);
    EXPECT_EQ(right, kTailSentinel);
    // With empty markers the text is searched as if framed by kHeadSentinel and kTailSentinel, so
    // the final position counts both sentinels and the 3 text bytes, plus one.
    EXPECT_EQ(position, static_cast<Pos>(kHeadSentinel.size() + 3 + kTailSentinel.size()) + 1);

    // A single empty marker stands for that end of the text.
    EXPECT_EQ(ExtractBetween("ab[cd", "[", ""), "cd");
    EXPECT_EQ(ExtractBetween("ab]cd", "", "]"), "ab");
    EXPECT_EQ(ExtractBetween("", "", ""), "");
}

TEST(ExtractBetweenTest, FoldsApostrophePairsInTheMarkers) {
    std::string left = "''";
    std::string right = "''";
    // The eighth argument folds each pair of apostrophes in the markers into a double quote before
    // the search, and the folded markers are written back.
    EXPECT_EQ(ExtractBetween("a\"b\"c", left, right, 0, 0, nullptr, false, true), "b");
    EXPECT_EQ(left, "\"");
    EXPECT_EQ(right, "\"");
}

TEST(ExtractBetweenTest, SuccessiveCallsWalkThroughEveryStretch) {
    const std::string text = "<i>1</i><I>22</I><i>333</i>";
    std::string forward;
    Pos position = 0;
    std::string left = "<i>";
    std::string right = "</i>";
    for (int i = 0; i < 4; ++i) {
        forward += ExtractBetween(text, left, right, 0, 0, &position) + ",";
    }
    // Matching here ignores case, since the <I> stretch is found too; the fourth call finds no
    // further stretch and adds an empty item.
    EXPECT_EQ(forward, "1,22,333,,");

    std::string backward;
    position = 0;
    for (int i = 0; i < 4; ++i) {
        backward += ExtractBetween(text, left, right, 0, 0, &position, true) + ",";
    }
    // Backward, the same calls give the stretches from last to first.
    EXPECT_EQ(backward, "333,22,1,,");
}

TEST(ReplaceListTest, ReplacesEachItemByItsCounterpart) {
    struct Case {
        std::string text;
        std::string searches;
        std::string replacements;
        bool matchCase;
        bool emptyTakesFirst;
        Pos maxCount;
        std::string expected;
    };
    // emptyTakesFirst decides what a search item without a counterpart gets: false removes the
    // match, as with b in the first case, and true gives it the first replacement. Items apply in
    // order to the already changed text, so a becomes x and then y. maxCount 1 replaces only the
    // first match, while 0 or a negative count replaces all.
    const Case cases[] = {
        {"a-b", "a|b", "x", false, false, 0, "x-"},
        {"a-b", "a|b", "x", false, true, 0, "x-x"},
        {"a", "a|x", "x|y", false, false, 0, "y"},
        {"A", "a", "b", false, false, 0, "b"},
        {"A", "a", "b", true, false, 0, "A"},
        {"#1# #2#", "#1#|#2#", "p|q|r", false, false, 0, "p q"},
        {"aaa", "a", "b", false, false, 1, "baa"},
        {"aaa", "a", "b", false, false, -3, "bbb"},
        {"ab", "a||b", "1|2|3", false, false, 0, "13"},  // an empty item changes nothing
        {"ab", "a|", "1|", false, false, 0, "1b"},       // "x|" is the list "x"
        {"ab", "a|b", "1|2|", false, false, 0, "12"},
        {"", "a|b", "1|2", false, false, 0, ""},
        {"z\x81|", "\x81|", "Q", true, false, 0, "zQ"},  // a second byte 0x7C splits nothing
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const std::string result = ReplaceList(text, c.searches, c.replacements, c.matchCase,
                                               c.emptyTakesFirst, nullptr, c.maxCount);
        EXPECT_EQ(result, c.expected) << "text \"" << c.text << "\" searches \"" << c.searches << "\"";
        // The text is changed in place as well as returned.
        EXPECT_EQ(text, c.expected) << "text \"" << c.text << "\" searches \"" << c.searches << "\"";
    }
}

TEST(ReplaceListTest, SeparatorIsInOutAndDefaultsToBar) {
    std::string text = "a;b|c";
    std::string separator;
    // An empty separator selects the bar and is written back, so the semicolon in the text is
    // ordinary text.
    EXPECT_EQ(ReplaceList(text, "a|b", "1|2", false, false, &separator), "1;2|c");
    EXPECT_EQ(separator, "|");

    separator = ";";
    text = "a;b|c";
    // With ; as separator, the list a;| holds a and the bar, replaced by 1 and - in turn.
    EXPECT_EQ(ReplaceList(text, "a;|", "1;-", false, false, &separator), "1;b-c");
    EXPECT_EQ(separator, ";");
}

TEST(CountOccurrencesTest, CountsWithoutOverlap) {
    struct Case {
        std::string text;
        std::string needle;
        bool ignoreCase;
        Pos expected;
    };
    // Each search resumes after the last match, so aaaa holds aa twice and aaaaa still only twice;
    // an empty needle counts zero, and a match that would start on a second byte is not counted.
    const Case cases[] = {
        {"aaaa", "aa", true, 2},
        {"aaaaa", "aa", true, 2},
        {"Ab ab AB", "ab", true, 3},
        {"Ab ab AB", "ab", false, 1},
        {"abc", "", true, 0},
        {"", "a", true, 0},
        {"\x81\x41"
         "a",
         "a", true, 1},
        {"\x81\x5C\\\\", "\\", false, 2},
        {"\xB1\xBE\xB1\xBE", "\xBE\xB1", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountOccurrences(c.text, c.needle, c.ignoreCase), c.expected)
            << "text \"" << c.text << "\"";
    }
}

TEST(CountOccurrencesTest, PumpsEventsAfterEverySearchStep) {
    int pumped = 0;
    const EventPump pump = [&pumped] { ++pumped; };
    EXPECT_EQ(CountOccurrences("aaaa", "aa", true, pump), 2);
    EXPECT_EQ(pumped, 3);  // two finds and the search that found nothing
    pumped = 0;
    EXPECT_EQ(CountOccurrences("xyz", "a", true, pump), 0);
    EXPECT_EQ(pumped, 1);
}

TEST(FoldQuotesTest, TurnsApostrophePairsIntoDoubleQuotes) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"''''", "\"\""}, {"'''", "\"'"},         {"a''b'c", "a\"b'c"},
        {"", ""},         {"\x81'''", "\x81'\""},  // the first apostrophe is the second byte of a character
    };
    // Apostrophes pair from the left, so three give a double quote and then a lone apostrophe.
    for (const Case& c : cases) {
        EXPECT_EQ(FoldQuotes(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

/// The parts joined by this platform's path separator.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
        // Nothing is put before the first part, so there is no leading separator, and an empty
        // last part leaves a trailing one.
        path.append(path.empty() ? std::string_view() : PathSeparator()).append(part);
    }
    return path;
}

TEST(ParentFolderTest, CutsAtTheLastSeparator) {
    struct Case {
        std::string path;
        std::string expected;
    };
    // A trailing separator goes together with the empty last part; a path with no separator, or
    // whose only 0x5C is a second byte, has no parent.
    const Case cases[] = {
        {Joined({"C:", "a", "b.txt"}), Joined({"C:", "a"})},
        {Joined({"C:", "a", ""}), Joined({"C:", "a"})},
        {"b.txt", ""},
        {"", ""},
        {Joined({"\xD6\xD0", "\x81\x5C"}), "\xD6\xD0"},  // 中
        {"ab\x81\x5C"
         "cd",
         ""},  // the only 0x5C is a second byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParentFolder(c.path), c.expected) << "path \"" << c.path << "\"";
    }
}

}  // namespace
}  // namespace tessivane::text
