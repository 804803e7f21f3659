// The command line over a site that grows: kept random links, --prune and what it says of them,
// and the pages it removed in the --changed list.
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunFixture.h"

namespace tessivane::cli::testing {
namespace {
namespace fs = std::filesystem;

class CliSiteRecordTest : public CliRunFixture {
protected:
    Outcome RunKept(std::vector<std::string> extra, const std::vector<std::string>& sources) {
        std::vector<std::string> args = {"--output", U8(Folder()), "--changed",
                                         U8(List()), "--set",      "固定随机链接=真"};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const std::string& source : sources) {
            args.push_back(Src(source));
        }
        return Run(args);
    }
    fs::path Folder() const { return root_ / "site"; }
    fs::path List() const { return root_ / "changed.txt"; }
    fs::path StateFile() const { return Folder() / ".tessivane-site"; }
};

// The pages of removed articles go, are counted on the last line and listed with "-"; a file the
// program did not write and a page edited since stay, the latter named as kept.
TEST_F(CliSiteRecordTest, PruneRemovesOnlyThePagesOfRemovedArticles) {
    ASSERT_EQ(RunKept({}, {"A.txt", "b.txt", "c.TXT"}).exitCode, 0);
    EXPECT_TRUE(fs::exists(StateFile()));
    Write("site/mine.htm", "the webmaster's own");

    const Outcome pruned = RunKept({"--prune"}, {"A.txt", "b.txt"});
    ASSERT_EQ(pruned.exitCode, 0) << pruned.err;
    EXPECT_TRUE(pruned.err.ends_with(", 1 removed\n")) << pruned.err;
    EXPECT_FALSE(fs::exists(Folder() / "c.TXT"));
    EXPECT_TRUE(tessivane::testing::ReadBytes(List()).ends_with("-c.TXT\n"));

    Write("site/b.txt", "edited by hand");
    const Outcome kept = RunKept({"--prune"}, {"A.txt"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.err.find("tessivane-cli: --prune keeps b.txt: changed since a run wrote it\n"),
              std::string::npos)
        << kept.err;
    EXPECT_TRUE(kept.err.ends_with(", 0 removed\n")) << kept.err;
    EXPECT_EQ(tessivane::testing::ReadBytes(Folder() / "b.txt"), "edited by hand");
    EXPECT_EQ(tessivane::testing::ReadBytes(Folder() / "mine.htm"), "the webmaster's own");
}

// Pages whose links escape their names (a character GBK lacks, a "#") are recorded, removed and
// listed by their names on the disk.
TEST_F(CliSiteRecordTest, PruneFindsPagesByTheirNamesOnTheDisk) {
    Write("src/a©b.txt", "x");
    Write("src/C#.txt", "y");
    ASSERT_EQ(RunKept({}, {"A.txt", "a©b.txt", "C#.txt"}).exitCode, 0);
    ASSERT_TRUE(fs::exists(Folder() / P("a©b.txt")));

    const Outcome pruned = RunKept({"--prune"}, {"A.txt"});
    ASSERT_EQ(pruned.exitCode, 0) << pruned.err;
    EXPECT_TRUE(pruned.err.ends_with(", 2 removed\n")) << pruned.err;
    EXPECT_FALSE(fs::exists(Folder() / P("a©b.txt")));
    EXPECT_FALSE(fs::exists(Folder() / "C#.txt"));
    const std::string list = tessivane::testing::ReadBytes(List());
    EXPECT_NE(list.find("-a©b.txt\n"), std::string::npos) << list;
    EXPECT_NE(list.find("-C#.txt\n"), std::string::npos) << list;
}

// A state file the run cannot go by is named, with what the run did instead; the site is made
// all the same and the status is that of the pages.
TEST_F(CliSiteRecordTest, AStateFileThatCannotBeUsedIsNamed) {
    const struct {
        const char* what;
        const char* bytes;  // nullptr: no state file
        std::vector<std::string> said;
    } cases[] = {
        {"missing", nullptr, {"--prune removes nothing: no earlier run recorded its pages in "}},
        {"corrupt",
         "tessivane-site 1\nseed x\n",
         {".tessivane-site is not in the form this version writes; the kept random links take a new seed\n",
          "--prune removes nothing: the site's state file "}},
        {"newer",
         "tessivane-site 2\n",
         {".tessivane-site was written by a newer version, and stays as it is; the kept random links take a "
          "new seed\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Folder());
        if (c.bytes != nullptr) {
            ASSERT_EQ(RunKept({}, {"A.txt", "b.txt"}).exitCode, 0);
            Write("site/.tessivane-site", c.bytes);
        }
        const Outcome run = RunKept({"--prune"}, {"A.txt"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& line : c.said) {
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        }
        EXPECT_TRUE(fs::exists(Folder() / "A.txt"));
        EXPECT_EQ(fs::exists(Folder() / "b.txt"), c.bytes != nullptr);
    }
}

// A page --prune should remove but cannot is a failure: named with its cause, exit 1.
TEST_F(CliSiteRecordTest, APageThatCannotBeRemovedFailsTheRun) {
    ASSERT_EQ(RunKept({}, {"A.txt", "b.txt"}).exitCode, 0);
    disk_.FailWrites(Folder() / "b.txt", std::make_error_code(std::errc::permission_denied));
    const Outcome run = RunKept({"--prune"}, {"A.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("tessivane-cli: --prune cannot remove b.txt: Permission denied\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(Folder() / "b.txt"));
}

// The state file is the site's, never the list's to replace.
TEST_F(CliSiteRecordTest, TheChangedListNeverReplacesTheStateFile) {
    ASSERT_EQ(RunKept({}, {"A.txt", "b.txt", "c.TXT"}).exitCode, 0);
    const Outcome refused = Run({"--output", U8(Folder()), "--changed", U8(StateFile()), Src("A.txt")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--changed would replace"), std::string::npos) << refused.err;
    EXPECT_TRUE(tessivane::testing::ReadBytes(StateFile()).starts_with("tessivane-site 1\n"));
}

}  // namespace
}  // namespace tessivane::cli::testing
