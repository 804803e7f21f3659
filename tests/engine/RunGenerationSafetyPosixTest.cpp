// Tests on POSIX systems that a run never writes outside its folder: one renamed while held open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunSafetyFixture.h"

namespace tessivane::engine {
namespace {

namespace fs = std::filesystem;
using testing::P;
using testing::ReadBytes;

class RunSafetyPosixTest : public testing::RunSafetyFixture {};

// The output folder is opened once: renamed mid-run and replaced by a link to the sources, it
// still gets every page, and no source is written over.
TEST_F(RunSafetyPosixTest, AnOutputFolderSwappedMidRunKeepsItsPagesAndTheSourcesStay) {
    options_.writeIndex = false;
    ArticleList list;
    for (int i = 1; i <= 40; ++i) {
        list.push_back(temp_.Write("src/a" + std::to_string(i) + ".txt", "source " + std::to_string(i)));
    }
    const fs::path site = temp_ / "site";
    host_.atEvent[20] = [&] {
        fs::rename(site, temp_ / "site.old");
        fs::create_directory_symlink(temp_ / "src", site);
    };
    const RunResult result = Run(list, 1, site);
    EXPECT_EQ(result.FailedPages(), 0U);
    EXPECT_EQ(result.pagesWritten, 40);
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "a" + std::to_string(i) + ".txt";
        EXPECT_EQ(ReadBytes(temp_ / "src" / P(name)), "source " + std::to_string(i)) << name;
        EXPECT_TRUE(fs::exists(temp_ / "site.old" / P(name))) << name;
    }
}

}  // namespace
}  // namespace tessivane::engine
