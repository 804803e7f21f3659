// Tests of the check before a run: the title pattern it would take, and the output folder it would
// write into, made and opened once for the run.
#include "engine/RunCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "fakes/FaultyDisk.h"

namespace tessivane::engine {
namespace {

namespace fs = std::filesystem;
using testing::G;
using testing::P;

// One row of the pattern table: the options to type, the pattern already set on the regex object
// before the check, and what CheckRun must report for them.
struct PatternCase {
    const char* what;
    const char* typed;    // 匹配式, UTF-8
    const char* inForce;  // the previous run's pattern, UTF-8
    bool rewrite;
    bool regex;
    RunCause cause;
    const char* judged;      // UTF-8; empty when nothing is judged
    // Counted in characters, not bytes: "标题)_.*" expects 2, the stray ')' after two Chinese
    // characters, and "(.+)([" expects 6, its full length.
    std::size_t offset = 0;  // with PatternInvalid
};

// With the rewrite off or in list mode, even a broken pattern is not judged and the run may go;
// with an empty typed text, the regex object's pattern is judged instead.
const PatternCase kPatterns[] = {
    {"a pattern that compiles", "(.+)[_-].*", "", true, true, RunCause::None, "(.+)[_-].*"},
    {"a stray parenthesis, at its character", "标题)_.*", "", true, true, RunCause::PatternInvalid,
     "标题)_.*", 2},
    {"the rewrite off", "(.+)([", "", false, true, RunCause::None, ""},
    {"list mode takes the text as it is", "(.+)([", "", true, false, RunCause::None, ""},
    {"empty, with no pattern in force", "", "", true, true, RunCause::PatternEmpty, ""},
    {"empty: the pattern in force is judged", "", "(.+)([", true, true, RunCause::PatternInvalid, "(.+)([",
     6},
    {"empty, with a good pattern in force", "", "(.+)_.*", true, true, RunCause::None, "(.+)_.*"},
};

TEST(RunCheckPatternTest, ThePatternIsJudgedAsTheRunWouldTakeItAndTheOneInForceStays) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.what);
        GenerationOptions values;
        values.matchText = G(c.typed);
        values.rewriteTitle = c.rewrite;
        values.useRegex = c.regex;
        FixedOptions options(values);
        // The regex object stands for the previous run's state; the last check below requires that
        // CheckRun leaves its pattern as it was.
        pattern::RegexObject inForce;
        inForce.CreateComponent();
        inForce.SetPattern(G(c.inForce));
        const RunCheck check = CheckRun(options, inForce);
        EXPECT_EQ(check.cause, c.cause);
        // MayRun must agree with the cause: true exactly when the cause is None.
        EXPECT_EQ(check.MayRun(), c.cause == RunCause::None);
        EXPECT_EQ(check.pattern, G(c.judged));
        // patternInForce turns on only for an empty typed text in regex rewrite mode, even when
        // there is nothing in force and the cause is PatternEmpty.
        EXPECT_EQ(check.patternInForce, c.rewrite && c.regex && std::string(c.typed).empty());
        if (c.cause == RunCause::PatternInvalid) {
            // The error message is streamed only so a failing offset shows why.
            EXPECT_EQ(check.patternError.offset, c.offset) << check.patternError.message;
        }
        EXPECT_EQ(inForce.GetPattern(), G(c.inForce));
    }
}

// Runs every file access through a FaultyDisk so the tests can see which output folders were
// opened.
class RunCheckTest : public testing::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Repointed after the base SetUp, which leaves files_ on the local disk; Context reads
        // *files_, so each check and run here goes through faulty_.
        files_ = &faulty_;
    }

    // Builds a context for one check and run, with seed 1 and the settings file as the only
    // settings path, writing into `output`.
    RunContext Context(FixedOptions& options, const fs::path& output) {
        return RunContext{.options = options,
                          .host = host_,
                          .regex = regex_,
                          .files = *files_,
                          .clock = clock_,
                          .seed = 1,
                          .outputFolder = output,
                          .settingsFiles = {temp_ / "settings" / P("程序配置.ini")}};
    }

    fakes::FaultyDisk faulty_;
};

TEST_F(RunCheckTest, AnOutputFolderThatHoldsASourceOrTheSettingsIsRefused) {
    const ArticleList list = {Source("a.txt", "a"), Source("b.txt", "b")};
    // The settings file must exist in its folder for that folder to be refused as holding the
    // settings.
    temp_.Write("settings/程序配置.ini", "[settings]");
    const struct {
        fs::path output;
        RunCause cause;
    } cases[] = {
        {temp_.path(), RunCause::OutputHoldsSources},
        {temp_ / "settings", RunCause::OutputHoldsSettings},
        {temp_ / "new" / "site", RunCause::None},
    };
    // temp_ itself holds a.txt and b.txt, the settings folder holds the ini file, and the nested
    // new folder holds neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(tessivane::testing::SlashedUtf8(c.output));
        FixedOptions fixed(options_);
        RunContext context = Context(fixed, c.output);
        const RunCheck check = CheckRun(list, context);
        EXPECT_EQ(check.cause, c.cause);
        EXPECT_EQ(check.outputFolder, c.output);
        // Even for a refused folder, the check leaves an opened output in the context.
        ASSERT_TRUE(context.output.has_value());
        // For the nested folder, neither it nor its parent existed before the check.
        EXPECT_TRUE(fs::is_directory(c.output));  // made for the run
    }
    // Refusing the folder must not touch the source or settings bytes it holds.
    EXPECT_EQ(testing::ReadBytes(list[0]), "a");
    EXPECT_EQ(testing::ReadBytes(temp_ / "settings" / P("程序配置.ini")), "[settings]");
}

// A refused pattern is refused before the output folder is looked at: nothing is made.
TEST_F(RunCheckTest, ARefusedPatternLeavesTheOutputFolderAlone) {
    options_.rewriteTitle = true;
    // A lone "(" cannot compile, so the check stops at the pattern step.
    options_.matchText = "(";
    FixedOptions fixed(options_);
    RunContext context = Context(fixed, temp_ / "site");
    EXPECT_EQ(CheckRun(Sources(2), context).cause, RunCause::PatternInvalid);
    // Neither an opened output, a made folder, nor a recorded open: the folder step never ran.
    EXPECT_FALSE(context.output.has_value());
    EXPECT_FALSE(fs::exists(temp_ / "site"));
    EXPECT_TRUE(faulty_.FoldersOpened().empty());
}

// The check makes and opens the folder; the run writes into that one and opens none of its own.
TEST_F(RunCheckTest, TheRunTakesTheFolderTheCheckOpened) {
    const ArticleList list = Sources(3);
    FixedOptions fixed(options_);
    RunContext context = Context(fixed, temp_ / "site");
    ASSERT_TRUE(CheckRun(list, context).MayRun());
    // The run takes the output that CheckRun opened from the context.
    const RunResult result = RunGeneration(list, context);
    EXPECT_EQ(result.pagesWritten, 3);
    EXPECT_EQ(result.FailedPages(), 0U);
    // The run has taken the output out of the context, and FoldersOpened below shows it opened no
    // folder besides the check's one.
    EXPECT_FALSE(context.output.has_value());
    EXPECT_EQ(faulty_.FoldersOpened(), std::vector<fs::path>{temp_ / "site"});
}

}  // namespace
}  // namespace tessivane::engine
