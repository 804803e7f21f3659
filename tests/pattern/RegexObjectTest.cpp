// The regular-expression object: pattern state, shared engine, match accessors and failures.
#include <gtest/gtest.h>

#include <string>

#include "PatternTestSupport.h"
#include "pattern/RegexObject.h"

namespace tessivane::pattern {
namespace {

using testing::G;

class RegexObjectTest : public ::testing::Test {
protected:
    // Every fixture test starts from an object whose component was created; the tests that need
    // none, or a second object, build their own.
    void SetUp() override { ASSERT_TRUE(regex_.CreateComponent()); }
    RegexObject regex_;
};

// Uses the same pattern and replacement as the first save's settings lines, so this checks the
// title cleanup a default run applies.
TEST_F(RegexObjectTest, DefaultTitlePatternKeepsTheTextBeforeTheLastSeparator) {
    struct Case {
        const char* subject;
        const char* expected;
    };
    // A greedy group runs to the last "_" or "-", so "a-b_c" keeps "a-b"; a subject with no
    // separator, or an empty one, comes back unchanged.
    const Case cases[] = {
        {"标题_站名", "标题"},
        {"a-b_c", "a-b"},  // the group is greedy
        {"abc", "abc"},    // no match: unchanged
        {"", ""},
        {"第一章-开篇_小说网", "第一章-开篇"},
    };
    regex_.SetPattern("(.+)[_-].*");
    for (const Case& c : cases) {
        EXPECT_EQ(regex_.ReplaceMatches(G(c.subject), "$1"), G(c.expected)) << c.subject;
    }
}

// An empty pattern is ignored rather than stored, so both the recorded text and the engine's
// pattern stay "x" and the replacement still uses it.
TEST_F(RegexObjectTest, EmptyPatternLeavesThePatternInForce) {
    regex_.SetPattern("x");
    regex_.SetPattern("");
    EXPECT_EQ(regex_.GetPattern(), "x");
    EXPECT_EQ(regex_.CurrentPattern(), "x");
    EXPECT_EQ(regex_.ReplaceMatches("axa", "y"), "aya");
}

// Even when the pattern text is skipped, the new flags reach the engine: after matching case is
// turned on, "Aa" keeps its capital and only the lowercase "a" is replaced.
TEST_F(RegexObjectTest, EmptyPatternStillSendsChangedOptions) {
    regex_.SetPattern("a");
    regex_.SetPattern("", true);  // match case from now on, pattern unchanged
    EXPECT_EQ(regex_.OptionBits(), RegexObject::kMultiline | RegexObject::kGlobal);
    EXPECT_EQ(regex_.ReplaceMatches("Aa", "b"), "Ab");
}

// A write counts only when the pattern or option state changes; the same text with the same
// options does not touch the engine again.
TEST_F(RegexObjectTest, UnchangedPatternIsSentOnlyOnce) {
    regex_.SetPattern("x");
    regex_.SetPattern("x");
    EXPECT_EQ(regex_.PatternWrites(), 1);
    regex_.SetPattern("x", true);
    EXPECT_EQ(regex_.PatternWrites(), 2);
    // Passing false for case-insensitive is the same state as matching case, so no third write
    // happens.
    regex_.SetPatternWithOptions("x", false);  // the same state by the opposite flags
    EXPECT_EQ(regex_.PatternWrites(), 2);
}

TEST_F(RegexObjectTest, FlagsTurnOptionsOffAndOptionSetterTurnsThemOn) {
    struct Case {
        bool matchCase, singleLine, firstOnly;
        const char* subject;
        const char* expected;
    };
    // With pattern "^a" on "A\nA", all three options on replace both lines; each case flag
    // switches one option off and changes one line of the result.
    const Case cases[] = {
        {false, false, false, "A\nA", "b\nb"},  // every option on
        {true, false, false, "A\na", "A\nb"},   // case matters
        {false, true, false, "A\nA", "b\nA"},   // "^" only at the start
        {false, false, true, "A\nA", "b\nA"},   // the first match only
    };
    for (const Case& c : cases) {
        RegexObject byFlags;
        byFlags.CreateComponent();
        byFlags.SetPattern("^a", c.matchCase, c.singleLine, c.firstOnly);
        EXPECT_EQ(byFlags.ReplaceMatches(c.subject, "b"), c.expected);

        RegexObject byOptions;
        byOptions.CreateComponent();
        // The option setter takes the opposite sense of each flag, so negating the case's flags
        // must give the same bits and the same replacement.
        byOptions.SetPatternWithOptions("^a", !c.matchCase, !c.singleLine, !c.firstOnly);
        EXPECT_EQ(byOptions.OptionBits(), byFlags.OptionBits());
        EXPECT_EQ(byOptions.ReplaceMatches(c.subject, "b"), c.expected);
    }
    // No component is created here, yet the option bits are still recorded: case-insensitive off
    // with the other two on reads 6, while all three on reads 7.
    RegexObject sixBits;
    sixBits.SetPatternWithOptions("a", false, true, true);
    EXPECT_EQ(sixBits.OptionBits(), 6);
}

// Matches and groups are numbered from 1; match 2 of "a1b22" is "22", and its group 1 is the same
// text.
TEST_F(RegexObjectTest, MatchAccessorsReadTheLastSearch) {
    regex_.SetPattern("(\\d+)");
    ASSERT_EQ(regex_.FindMatches("a1b22"), 2);
    EXPECT_EQ(regex_.MatchCount(), 2);
    EXPECT_EQ(regex_.TotalMatches(), 2);
    EXPECT_EQ(regex_.MatchText(2), "22");
    EXPECT_EQ(regex_.MatchText(2, 1), "22");
    EXPECT_EQ(regex_.SubMatchText(1, 1), "1");
    EXPECT_EQ(regex_.MatchLength(1), 1);
    EXPECT_EQ(regex_.GroupCount(), 1);
    EXPECT_EQ(regex_.MatchValue(2), std::u16string(u"22"));
    // Out of range in every direction gives the neutral value.
    EXPECT_EQ(regex_.MatchText(3), "");
    EXPECT_EQ(regex_.MatchText(0), "");
    EXPECT_EQ(regex_.MatchText(1, 2), "");
    EXPECT_EQ(regex_.MatchLength(-1), 0);
    EXPECT_EQ(regex_.MatchByteLength(3, 0), 0);
    EXPECT_FALSE(regex_.MatchValue(1, 5).has_value());
}

// MatchLength counts the two characters as 2 while MatchByteLength gives 4, so the two accessors
// measure different units for the same match.
TEST_F(RegexObjectTest, LengthsCountCodeUnitsAndGbkBytes) {
    regex_.SetPattern(".+");
    ASSERT_EQ(regex_.FindMatches(G("中文")), 1);
    EXPECT_EQ(regex_.MatchLength(1), 2);
    EXPECT_EQ(regex_.MatchByteLength(1, 0), 4);
    EXPECT_EQ(regex_.MatchText(1), G("中文"));

    regex_.SetPattern(G("(标)(题x)"));
    ASSERT_EQ(regex_.FindMatches(G("一标题x")), 1);
    // Group 2 here is one wide character plus "x": a length of 2 but 3 bytes.
    EXPECT_EQ(regex_.MatchLength(1, 2), 2);
    EXPECT_EQ(regex_.MatchByteLength(1, 2), 3);
}

// "b" matches through the second alternative, so group 1 exists in the count but took no part: no
// value, empty text and zero length.
TEST_F(RegexObjectTest, GroupThatTookNoPartHasNoValue) {
    regex_.SetPattern("(a)|(b)");
    ASSERT_EQ(regex_.FindMatches("b"), 1);
    EXPECT_EQ(regex_.GroupCount(), 2);
    EXPECT_FALSE(regex_.MatchValue(1, 1).has_value());
    EXPECT_EQ(regex_.MatchText(1, 1), "");
    EXPECT_EQ(regex_.MatchLength(1, 1), 0);
    EXPECT_EQ(regex_.MatchText(1, 2), "b");
}

// Without a match the group count is 0 even though the pattern has two groups; TestMatch is not
// anchored, so "axy" passes.
TEST_F(RegexObjectTest, NoMatchLeavesNoGroups) {
    regex_.SetPattern("(x)(y)");
    EXPECT_EQ(regex_.FindMatches("abc"), 0);
    EXPECT_EQ(regex_.GroupCount(), 0);
    EXPECT_FALSE(regex_.TestMatch("abc"));
    EXPECT_TRUE(regex_.TestMatch("axy"));
}

TEST_F(RegexObjectTest, SetPatternAndFindSetsThenSearches) {
    // "foo boo" holds four "o"; the last flag limits the search to the first match.
    EXPECT_EQ(regex_.SetPatternAndFind("o", "foo boo"), 4);
    EXPECT_EQ(regex_.SetPatternAndFind("o", "foo boo", false, false, true), 1);
    EXPECT_EQ(regex_.GetPattern(), "o");
}

// A third argument installs a new pattern with default flags before replacing, so "a" replaces
// every "a" regardless of case and sets all three bits (7); adding the match-case flag spares the
// "A".
TEST_F(RegexObjectTest, ReplaceWithNewPatternSetsItFirst) {
    regex_.SetPattern("x", true, true, true);
    EXPECT_EQ(regex_.ReplaceMatches("aAa", "b", "a"), "bbb");
    EXPECT_EQ(regex_.GetPattern(), "a");
    EXPECT_EQ(regex_.OptionBits(), 7);
    EXPECT_EQ(regex_.ReplaceMatches("aAa", "b", "a", true), "bAb");
}

// A copy starts with the original's pattern text and last matches but shares its engine with it.
TEST(RegexObjectCopy, SharesTheEngineAndTheLastMatches) {
    RegexObject original;
    original.CreateComponent();
    original.SetPattern("a");
    ASSERT_EQ(original.FindMatches("aaa"), 3);

    RegexObject copy(original);
    EXPECT_EQ(copy.MatchCount(), 3);
    EXPECT_EQ(copy.GetPattern(), "a");

    // The shared engine now holds "b", so the original replaces "b" even though its own recorded
    // pattern still reads "a"; the write count of 2 includes the copy's write.
    copy.SetPattern("b");  // reaches the engine both share
    EXPECT_EQ(original.ReplaceMatches("ab", "x"), "ax");
    EXPECT_EQ(original.GetPattern(), "a");
    EXPECT_EQ(original.PatternWrites(), 2);

    // A new search replaces only the searching object's matches; the original still reports its
    // three.
    EXPECT_EQ(copy.FindMatches("bb"), 2);  // replaces only the copy's matches
    EXPECT_EQ(original.MatchCount(), 3);
}

// CreateComponent on a copy succeeds without replacing the shared engine, since the original
// afterwards follows the copy's "b".
TEST(RegexObjectCopy, CreatingTheComponentAgainKeepsTheEngine) {
    RegexObject regex;
    regex.CreateComponent();
    regex.SetPattern("a");
    RegexObject copy(regex);
    EXPECT_TRUE(copy.CreateComponent());
    copy.SetPattern("b");
    EXPECT_EQ(regex.ReplaceMatches("ab", "x"), "ax");
}

// Without a component the options and pattern are kept, but nothing reaches an engine: no writes,
// no matches, and a replacement returns empty text rather than the subject.
TEST(RegexObjectWithoutComponent, RecordsThePatternAndFailsEverySearch) {
    RegexObject regex;
    regex.SetPattern("a", true);
    regex.SetPattern("", true);
    EXPECT_EQ(regex.GetPattern(), "a");
    EXPECT_EQ(regex.OptionBits(), 6);
    EXPECT_EQ(regex.FindMatches("aaa"), 0);
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_FALSE(regex.TestMatch("a"));
    EXPECT_EQ(regex.ReplaceMatches("a", "b"), "");
    EXPECT_EQ(regex.MatchText(1), "");
    EXPECT_EQ(regex.PatternWrites(), 0);
}

// SetPattern still returns true and records each of these patterns, but searches on them find
// nothing. Each round first makes a real match, so the checks show the earlier matches being
// dropped.
TEST_F(RegexObjectTest, InvalidPatternsGiveNeutralResults) {
    const char* patterns[] = {
        "(",
        "a)",
        "[a",
        "*a",
        "a{2}{3}",
        "\\",
        "a++",
        "a*+",
        "(?i)a",
        "(*UTF)a",
        "(?#c)a",
        "(?>a)",
        "(?<=a+)b",
        "(?<n>a)(?<n>b)",
        "\\k<nope>(?<n>a)",
    };
    for (const char* pattern : patterns) {
        regex_.SetPattern("a");
        ASSERT_EQ(regex_.FindMatches("a"), 1);
        EXPECT_TRUE(regex_.SetPattern(pattern)) << pattern;
        EXPECT_EQ(regex_.GetPattern(), pattern);
        EXPECT_EQ(regex_.FindMatches("a"), 0) << pattern;
        EXPECT_EQ(regex_.MatchCount(), 0) << pattern;  // the last matches are dropped
        EXPECT_EQ(regex_.GroupCount(), 0) << pattern;
        EXPECT_FALSE(regex_.TestMatch("a")) << pattern;
        EXPECT_EQ(regex_.ReplaceMatches("a", "b"), "") << pattern;
    }
}

// A search that gives up at a limit finds nothing, as JavaScript and Python find no match there:
// a replacement leaves its subject as it is, and the object says a limit was hit.
TEST_F(RegexObjectTest, RunawayBacktrackingFindsNothing) {
    // The trailing "!" stops "$" from ever matching after the run of 5000 "a", so the nested
    // quantifiers backtrack until the limit stops them.
    const std::string subject = std::string(5000, 'a') + "!";
    const char* patterns[] = {"(a+)+$", "(a|aa)+$", "(a+a+)+$", "^(\\w+\\s?)*$"};
    for (const char* pattern : patterns) {
        regex_.SetPattern(pattern);
        EXPECT_EQ(regex_.FindMatches(subject), 0) << pattern;
        EXPECT_TRUE(regex_.LastSearchHitLimit()) << pattern;
        EXPECT_FALSE(regex_.TestMatch(subject)) << pattern;
        EXPECT_EQ(regex_.ReplaceMatches(subject, "x"), subject) << pattern;
        EXPECT_TRUE(regex_.LastSearchHitLimit()) << pattern;
    }
    // A valid pattern that matches clears the limit flag, and the whole subject becomes "x".
    regex_.SetPattern("a+!");  // the next call starts afresh
    EXPECT_EQ(regex_.ReplaceMatches(subject, "x"), "x");
    EXPECT_FALSE(regex_.LastSearchHitLimit());
    // The sentence ends in "!", which "\w" and "\s" cannot take, so the anchored pattern cannot
    // match and the subject must come back unchanged.
    regex_.SetPattern("^(\\w+\\s?)+$");
    EXPECT_EQ(regex_.ReplaceMatches("The quick brown fox jumps over the lazy dog again and again!", "[$1]"),
              "The quick brown fox jumps over the lazy dog again and again!");
}

// An invalid pattern is told apart from a limit, with where it goes wrong.
TEST_F(RegexObjectTest, CheckPatternTellsWhyAndWhere) {
    // Offsets point where parsing fails: the end of "(" and "(?<x", the stray ")" at 1, the "}" at
    // 5 in "x{2,1}". An invalid pattern yields an empty replacement, unlike a limit, and does not
    // set the limit flag.
    const struct {
        const char* pattern;
        bool valid;
        std::size_t offset;
    } cases[] = {
        {"(.+)[_-].*", true, 0}, {"(", false, 1},      {"a)", false, 1},
        {"(?<x", false, 4},      {"x{2,1}", false, 5}, {"\\s(", false, 3},
    };
    for (const auto& c : cases) {
        regex_.SetPattern(c.pattern);
        const std::optional<PatternError> error = regex_.CheckPattern();
        EXPECT_EQ(!error.has_value(), c.valid) << c.pattern;
        if (error) {
            EXPECT_EQ(error->offset, c.offset) << c.pattern << ": " << error->message;
            EXPECT_FALSE(error->message.empty()) << c.pattern;
            EXPECT_TRUE(regex_.ReplaceMatches("abc", "$1").empty()) << c.pattern;
            EXPECT_FALSE(regex_.LastSearchHitLimit()) << c.pattern;
        }
    }
}

// Either outcome is accepted, no match or one spanning all 200000 characters; the test demands
// only that the long search returns.
TEST_F(RegexObjectTest, LongSubjectsDoNotExhaustTheStack) {
    const std::string subject(200000, 'a');
    regex_.SetPattern("(?:a|b)*$");
    int found = regex_.FindMatches(subject);
    EXPECT_TRUE(found == 0 || regex_.MatchLength(1) == 200000);
    regex_.SetPattern("(a)*");
    found = regex_.FindMatches(subject);
    EXPECT_TRUE(found == 0 || regex_.MatchLength(1) == 200000);
}

}  // namespace
}  // namespace tessivane::pattern
