// A site that lives on: a run into a folder that holds the site already writes only the pages whose
// bytes change, and leaves every other file (its time, identity and permissions) as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "RunFixture.h"
#include "platform/CodePage.h"

namespace tessivane::engine::testing {
namespace {
namespace fs = std::filesystem;

// What a write that replaces a file changes, and the bytes.
struct FileState {
    std::uint64_t identity = 0;
    fs::file_time_type modified;
    std::string bytes;
};

class RunRerunTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Own, neighbours' and random titles and links, and index pages of three entries.
        options_.templates[0] =
            G("<title>#本篇标题#</title>#上一篇链接#|#下一篇链接#|#随机篇链接#|#随机篇标题#|"
              "#导入的文件内容#");
        options_.writeIndex = true;
        options_.pageSize = "3";
        for (int i = 1; i <= 8; ++i) {
            list_.push_back(Source("src/a" + std::to_string(i) + ".txt", "body " + std::to_string(i)));
        }
    }

    std::map<std::string, FileState> Files(const fs::path& folder) {
        std::map<std::string, FileState> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            files[platform::PathToUtf8(entry.path().filename())] = {disk_.Classify(entry.path()).inode,
                                                                    fs::last_write_time(entry.path()),
                                                                    ReadBytes(entry.path())};
        }
        return files;
    }

    // Every file a day older, so that a write within the same tick of the clock still shows.
    void AgeFiles(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::hours(24));
        }
    }

    // The names whose file was replaced or made between the two states.
    static std::set<std::string> Touched(const std::map<std::string, FileState>& before,
                                         const std::map<std::string, FileState>& after) {
        std::set<std::string> touched;
        for (const auto& [name, file] : after) {
            const auto was = before.find(name);
            if (was == before.end() || was->second.identity != file.identity ||
                was->second.modified != file.modified) {
                touched.insert(name);
            }
        }
        return touched;
    }

    // The names whose bytes differ between the two states, or that are new.
    static std::set<std::string> Differing(const std::map<std::string, FileState>& before,
                                           const std::map<std::string, FileState>& after) {
        std::set<std::string> differing;
        for (const auto& [name, file] : after) {
            const auto was = before.find(name);
            if (was == before.end() || was->second.bytes != file.bytes) {
                differing.insert(name);
            }
        }
        return differing;
    }

    fs::path Site() const { return temp_ / "site"; }

    ArticleList list_;
};

TEST_F(RunRerunTest, ASecondRunOfTheSameSitesWritesNothing) {
    const RunResult first = Run(list_, 7, Site());
    EXPECT_EQ(first.pagesWritten, 8);
    EXPECT_EQ(first.pagesUnchanged, 0);
    EXPECT_EQ(first.indexPagesWritten, 3);
    AgeFiles(Site());
    const auto before = Files(Site());
    const RunResult second = Run(list_, 7, Site());
    EXPECT_EQ(second.pagesWritten, 0);
    EXPECT_EQ(second.pagesUnchanged, 8);
    EXPECT_EQ(second.indexPagesWritten, 0);
    EXPECT_EQ(second.indexPagesUnchanged, 3);
    EXPECT_EQ(second.FailedPages(), 0U);
    const auto after = Files(Site());
    EXPECT_TRUE(Touched(before, after).empty());
    EXPECT_TRUE(Differing(before, after).empty());
}

// Whatever changes in the sources, the files the run replaces are exactly those whose bytes differ,
// and the site is byte for byte the one a fresh run writes.
TEST_F(RunRerunTest, OnlyThePagesWhoseBytesChangeAreWritten) {
    struct Case {
        const char* what;
        std::function<void(ArticleList&)> change;
        std::optional<std::set<std::string>> expected;  // when the case pins it down
    };
    const std::vector<Case> cases = {
        {"one article's body edited",
         [this](ArticleList&) { WriteBytes(temp_ / "src/a4.txt", "an edited body"); },
         std::set<std::string>{"a4.txt"}},
        {"one article renamed",
         [this](ArticleList& list) {
             fs::rename(temp_ / "src/a5.txt", temp_ / "src/a5b.txt");
             list[4] = temp_ / "src/a5b.txt";
         },
         std::nullopt},
        {"one article added",
         [this](ArticleList& list) { list.insert(list.begin() + 2, Source("src/new.txt", "new")); },
         std::nullopt},
        {"one article removed", [](ArticleList& list) { list.erase(list.begin() + 6); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Site());
        ArticleList list = list_;
        Run(list, 7, Site());
        AgeFiles(Site());
        const auto before = Files(Site());
        c.change(list);
        Run(list, 7, Site());
        const auto after = Files(Site());
        EXPECT_EQ(Touched(before, after), Differing(before, after));
        if (c.expected) {
            EXPECT_EQ(Touched(before, after), *c.expected);
        }
        const fs::path fresh = temp_ / "fresh";
        fs::remove_all(fresh);
        Run(list, 7, fresh);
        for (const auto& [name, file] : Files(fresh)) {
            EXPECT_EQ(after.at(name).bytes, file.bytes) << name;
        }
    }
}

// A page deleted or edited by hand is made again; a read-only page that did not change is left
// as it is, and is no failure.
TEST_F(RunRerunTest, APageLostOrEditedIsMadeAgainAndAReadOnlyOneIsLeftAlone) {
    Run(list_, 7, Site());
    const auto made = Files(Site());
    fs::remove(Site() / "a1.txt");
    WriteBytes(Site() / "a2.txt", "edited by hand");
    WriteBytes(Site() / "index_2.htm", "");
    fs::permissions(Site() / "a3.txt", fs::perms::owner_read);
    const RunResult result = Run(list_, 7, Site());
    EXPECT_EQ(result.FailedPages(), 0U);
    EXPECT_EQ(result.pagesWritten, 2);
    EXPECT_EQ(result.indexPagesWritten, 1);
    for (const auto& [name, file] : Files(Site())) {
        EXPECT_EQ(file.bytes, made.at(name).bytes) << name;
    }
    EXPECT_EQ(fs::status(Site() / "a3.txt").permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace tessivane::engine::testing
