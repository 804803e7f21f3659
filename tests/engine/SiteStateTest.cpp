// The output folder's own state file: read back as written, and never trusted when it is not in
// the form this version writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SiteState.h"
#include "fakes/TempFolder.h"
#include "platform/LocalDisk.h"

namespace tessivane::engine {
namespace {

// The form of every state file: a change here makes every recorded page look changed, and --prune
// keep them all.
TEST(SiteStateTest, APageHashesTheSameInEveryVersion) {
    // A change to any of these pinned values is a change to the state format.
    const std::vector<std::pair<std::string, std::uint64_t>> pinned = {
        {"", 0xDA3E3E9245A03D04U},
        {"a", 0x022945524D64232BU},
        {"<html>\r\n<head>", 0x6578643E06935391U},
        {std::string(1000, 'x'), 0x247AF15C4080BDCAU}};
    for (const auto& [bytes, hash] : pinned) {
        EXPECT_EQ(PageHash(bytes), hash) << bytes.substr(0, 8);
    }
    // Byte order and length both change the hash, even for all-zero input of 8 and 9 bytes.
    EXPECT_NE(PageHash("ab"), PageHash("ba"));
    EXPECT_NE(PageHash(std::string(8, '\0')), PageHash(std::string(9, '\0')));
}

TEST(SiteStateTest, WhatIsWrittenReadsBack) {
    // The cases cover an empty state, a seed alone, the largest 64-bit seed, and no seed with
    // names holding a newline, a percent sign and non-ASCII bytes.
    const std::vector<SiteState> states = {
        {},
        {7, {}},
        {18446744073709551615U, {{"index.htm", 1234, PageHash("<html>")}, {"a b.htm", 0, PageHash("")}}},
        {std::nullopt, {{"line\nbreak%25.htm", 5, 0xFFFFFFFFFFFFFFFFU}, {"\xB4\xBA\xC8\xD5.htm", 9, 1}}},
    };
    for (const SiteState& state : states) {
        // Starting at Corrupt shows that a good parse resets trouble to None.
        StateTrouble trouble = StateTrouble::Corrupt;
        EXPECT_EQ(ParseSiteState(FormatSiteState(state), trouble), state);
        EXPECT_EQ(trouble, StateTrouble::None);
    }
}

// Every rejected text parses to an empty SiteState. Trouble starts at None, so each case shows
// that it is set. A missing line end, extra fields, an overflowing seed or a bad escape are all
// Corrupt, while a higher header version is Newer.
TEST(SiteStateTest, AnythingElseIsCorruptOrNewer) {
    const struct {
        std::string text;
        StateTrouble trouble;
    } cases[] = {
        {"", StateTrouble::Corrupt},
        {"tessivane-site 1", StateTrouble::Corrupt},  // cut before its line end
        {"tessivane-site 1\nseed 12", StateTrouble::Corrupt},
        {"tessivane-site 1\nseed x\n", StateTrouble::Corrupt},
        {"tessivane-site 1\nseed 12 13\n", StateTrouble::Corrupt},
        {"tessivane-site 1 more\n", StateTrouble::Corrupt},
        {"tessivane-site 1\nseed 99999999999999999999\n", StateTrouble::Corrupt},
        {"tessivane-site 1\npage 5 zz a.htm\n", StateTrouble::Corrupt},
        {"tessivane-site 1\npage 5 1f \n", StateTrouble::Corrupt},
        {"tessivane-site 1\npage 5 1f a%2.htm\n", StateTrouble::Corrupt},
        {"tessivane-site 1\nsomething else\n", StateTrouble::Corrupt},
        {"<html>\n", StateTrouble::Corrupt},
        {"tessivane-site 2\nseed 1\nwhatever comes\n", StateTrouble::Newer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StateTrouble trouble = StateTrouble::None;
        EXPECT_EQ(ParseSiteState(c.text, trouble), SiteState{});
        EXPECT_EQ(trouble, c.trouble);
    }
}

TEST(SiteStateTest, TheFolderKeepsItWhole) {
    const testing::TempFolder dir;
    platform::LocalDisk disk;
    std::error_code error;
    const std::unique_ptr<platform::Folder> folder = disk.OpenFolder(dir.path(), error);
    ASSERT_TRUE(folder);
    EXPECT_EQ(ReadSiteState(*folder).trouble, StateTrouble::None);  // none yet
    const SiteState state{42, {{"a.htm", 3, PageHash("abc")}}};
    // WriteSiteState returns an error code, so a false one means the write succeeded.
    ASSERT_FALSE(WriteSiteState(*folder, state));
    const StateRead read = ReadSiteState(*folder);
    EXPECT_EQ(read.trouble, StateTrouble::None);
    EXPECT_EQ(read.state, state);
}

}  // namespace
}  // namespace tessivane::engine
