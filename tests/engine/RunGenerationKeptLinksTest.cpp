// A site that grows: random links kept from run to run in the folder's state file, few pages moved
// when articles come and go, and the pages of removed articles cleared away, never anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "RunFixture.h"
#include "engine/SiteState.h"
#include "platform/CodePage.h"

namespace tessivane::engine::testing {
namespace {
namespace fs = std::filesystem;

class RunKeptLinksTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        options_.keepRandomLinks = true;
        // Neighbours and five random link pairs, as the window's first template has.
        std::string text = "<title>#本篇标题#</title>#上一篇链接#|#下一篇链接#";
        for (int i = 0; i < 5; ++i) {
            text += "|#随机篇链接#:#随机篇标题#";
        }
        options_.templates[0] = G(text);
    }

    ArticleList Articles(int count, const std::string& stem = "a") {
        ArticleList list;
        for (int i = 0; i < count; ++i) {
            list.push_back(Source("src/" + stem + std::to_string(100000 + i) + ".txt", ""));
        }
        return list;
    }

    RunResult RunInto(const ArticleList& list, const fs::path& site, bool prune = false,
                      std::optional<std::uint64_t> seed = std::nullopt) {
        FixedOptions fixed(options_);
        RunContext context{.options = fixed,
                           .host = host_,
                           .regex = regex_,
                           .files = *files_,
                           .clock = clock_,
                           .seed = seed,
                           .outputFolder = site,
                           .prune = prune};
        return RunGeneration(list, context);
    }

    // Name, identity and time of every file: what a write that replaces a file changes.
    std::map<std::string, std::pair<std::uint64_t, fs::file_time_type>> Stamps(const fs::path& folder) {
        std::map<std::string, std::pair<std::uint64_t, fs::file_time_type>> stamps;
        for (const auto& entry : fs::directory_iterator(folder)) {
            stamps[platform::PathToUtf8(entry.path().filename())] = {disk_.Classify(entry.path()).inode,
                                                                     fs::last_write_time(entry.path())};
        }
        return stamps;
    }

    static void Age(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::hours(24));
        }
    }

    std::map<std::string, std::string> Contents(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            files[platform::PathToUtf8(entry.path().filename())] = ReadBytes(entry.path());
        }
        return files;
    }

    StateRead State(const fs::path& folder) {
        std::error_code error;
        const std::unique_ptr<platform::Folder> open = disk_.OpenFolder(folder, error);
        return ReadSiteState(*open);
    }

    fs::path Site() const { return temp_ / "site"; }
};

TEST_F(RunKeptLinksTest, TheFirstRunKeepsASeedThatLaterRunsUse) {
    const ArticleList list = Articles(30);
    const RunResult first = RunInto(list, Site());
    ASSERT_TRUE(first.site.keptSeed);
    EXPECT_FALSE(first.site.newSeed);
    const StateRead state = State(Site());
    EXPECT_TRUE(state.found);
    EXPECT_EQ(state.state.seed, first.site.keptSeed);
    clock_.now += std::chrono::hours(1);  // another moment would make another seed
    const RunResult second = RunInto(list, Site());
    EXPECT_EQ(second.site.keptSeed, first.site.keptSeed);
    EXPECT_EQ(second.pagesWritten, 0);
    EXPECT_EQ(second.pagesUnchanged, 30);
    // A seed given wins over the kept one.
    EXPECT_EQ(RunInto(list, temp_ / "other", false, 5).site.keptSeed, std::optional<std::uint64_t>(5));
}

// Ten articles more, at the end or among the others, rewrite few of the old article pages: the
// neighbours of the new ones and the pages whose picks now fall on one. A fresh run with the kept
// seed writes the same site.
TEST_F(RunKeptLinksTest, TenArticlesMoreRewriteFewPages) {
    const ArticleList list = Articles(10000);
    std::mt19937 random(3);
    const struct {
        const char* where;
        std::function<ArticleList()> grown;
    } cases[] = {
        {"at the end",
         [&] {
             ArticleList more = list;
             for (int i = 0; i < 10; ++i) {
                 more.push_back(Source("src/z" + std::to_string(i) + ".txt", ""));
             }
             return more;
         }},
        {"among the others",
         [&] {
             ArticleList more = list;
             for (int i = 0; i < 10; ++i) {
                 const auto at = more.begin() + static_cast<std::ptrdiff_t>(random() % more.size());
                 more.insert(at, Source("src/m" + std::to_string(i) + ".txt", ""));
             }
             return more;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        fs::remove_all(Site());
        const RunResult first = RunInto(list, Site());
        Age(Site());
        const auto before = Stamps(Site());
        const ArticleList grown = c.grown();
        const RunResult second = RunInto(grown, Site());
        EXPECT_EQ(second.site.keptSeed, first.site.keptSeed);
        const auto after = Stamps(Site());
        int rewritten = 0;
        for (const auto& [name, stamp] : before) {
            rewritten += name.ends_with(".txt") && after.at(name) != stamp ? 1 : 0;
        }
        EXPECT_LE(rewritten, 100);  // 1 % of the old pages
        EXPECT_EQ(second.pagesWritten, rewritten + 10);
        const fs::path fresh = temp_ / "fresh";
        fs::remove_all(fresh);
        RunInto(grown, fresh, false, first.site.keptSeed);
        auto site = Contents(Site());
        auto again = Contents(fresh);
        site.erase(std::string(kSiteStateName));
        again.erase(std::string(kSiteStateName));
        EXPECT_TRUE(site == again);
    }
}

// With --prune, the pages of removed articles go, and nothing else: not a file the program did not
// write, not an old page changed since; the others are rewritten only where the change shows.
TEST_F(RunKeptLinksTest, PruningRemovesThePagesOfRemovedArticlesAndNothingElse) {
    const ArticleList list = Articles(200);
    RunInto(list, Site());
    WriteBytes(Site() / "mine.htm", "a page of the webmaster's own");
    ArticleList fewer;
    std::set<std::string> removed;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i % 20 == 7) {
            removed.insert(platform::PathToGbk(list[i].filename()));
        } else {
            fewer.push_back(list[i]);
        }
    }
    ASSERT_EQ(removed.size(), 10U);
    // One of them edited by hand since: it stays, and is named as kept.
    const std::string edited = *removed.begin();
    WriteBytes(Site() / platform::GbkToPath(edited), "edited by hand");
    const RunResult result = RunInto(fewer, Site(), true);
    EXPECT_EQ(result.site.pruneRefusal, PruneRefusal::None);
    std::set<std::string> gone(result.site.removed.begin(), result.site.removed.end());
    removed.erase(edited);
    EXPECT_EQ(gone, removed);
    ASSERT_EQ(result.site.kept.size(), 1U);
    EXPECT_EQ(result.site.kept[0].name, edited);
    EXPECT_EQ(result.site.kept[0].cause, KeptReason::Changed);
    for (const std::string& name : removed) {
        EXPECT_FALSE(fs::exists(Site() / platform::GbkToPath(name))) << name;
    }
    EXPECT_EQ(ReadBytes(Site() / "mine.htm"), "a page of the webmaster's own");
    EXPECT_EQ(ReadBytes(Site() / platform::GbkToPath(edited)), "edited by hand");
    // Nothing is left to prune, and the hand-edited page is no longer the program's to name.
    const RunResult again = RunInto(fewer, Site(), true);
    EXPECT_TRUE(again.site.removed.empty());
    EXPECT_TRUE(again.site.kept.empty());
}

// A state file that cannot be trusted never costs a wrong page: the links take a new seed, which
// the front end says, and --prune removes nothing. A newer version's file stays as it is.
TEST_F(RunKeptLinksTest, AStateFileThatCannotBeReadCostsANewSeedAndNoPruning) {
    const ArticleList list = Articles(40);
    const struct {
        const char* what;
        std::string bytes;
        StateTrouble trouble;
    } cases[] = {
        {"corrupt", "tessivane-site 1\nseed x\n", StateTrouble::Corrupt},
        {"cut short", "tessivane-site 1\nseed 4", StateTrouble::Corrupt},
        {"newer", "tessivane-site 9\nanything\n", StateTrouble::Newer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Site());
        RunInto(list, Site());
        const fs::path state = Site() / platform::Utf8ToPath(kSiteStateName);
        WriteBytes(state, c.bytes);
        ArticleList fewer(list.begin() + 1, list.end());
        const RunResult result = RunInto(fewer, Site(), true);
        EXPECT_EQ(result.site.stateTrouble, c.trouble);
        EXPECT_TRUE(result.site.newSeed);
        EXPECT_EQ(result.site.pruneRefusal, PruneRefusal::StateTrouble);
        EXPECT_TRUE(fs::exists(Site() / platform::GbkToPath(platform::PathToGbk(list[0].filename()))));
        // The pages are those of the new seed.
        const fs::path fresh = temp_ / "fresh";
        fs::remove_all(fresh);
        RunInto(fewer, fresh, false, result.site.keptSeed);
        for (const auto& [name, bytes] : Contents(fresh)) {
            if (name != kSiteStateName) {
                EXPECT_EQ(ReadBytes(Site() / P(name)), bytes) << name;
            }
        }
        if (c.trouble == StateTrouble::Newer) {
            EXPECT_EQ(ReadBytes(state), c.bytes);
        } else {
            EXPECT_EQ(State(Site()).state.seed, result.site.keptSeed);
        }
    }
    // Without a state file, --prune has nothing to go by.
    fs::remove_all(Site());
    EXPECT_EQ(RunInto(list, Site(), true).site.pruneRefusal, PruneRefusal::NoRecord);
}

}  // namespace
}  // namespace tessivane::engine::testing
