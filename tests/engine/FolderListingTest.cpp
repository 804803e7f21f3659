// Tests of the folder listing: wildcard matching as the directory search does it, and the order.
#include "engine/FolderListing.h"

#include "platform/CodePage.h"
#include "platform/LocalDisk.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace tessivane::engine {
namespace {

using testing::G;
using testing::TempFolder;

// Windows' file systems take "B.txt" and "b.TXT" for one name.
constexpr bool kNamesIgnoreCase = std::filesystem::path::preferred_separator == '\\';

// "?" matches exactly one character, and a GBK double-byte character counts as one. "*.*" and
// "a.*" also match names without a dot. An empty filter matches nothing, and "*.htm" does not
// match ".html".
TEST(MatchesFilterTest, WildcardsIgnoreAsciiCase) {
    const struct {
        std::string name;
        std::string filter;
        bool matches;
    } cases[] = {
        {"a.txt", "*.txt", true},
        {"A.TXT", "*.txt", true},
        {"a.txt.bak", "*.txt", false},
        {"ab.txt", "?.txt", false},
        {"a.txt", "?.txt", true},
        {G("中.txt"), "?.txt", true},
        {"readme", "*.*", true},
        {"a.b", "*.*", true},
        {"a", "a.*", true},
        {"a.txt", "", false},
        {"abc", "a*c", true},
        {"abcd", "a*c", false},
        {G("中文.txt"), G("中*"), true},
        {"x.htm", "*.htm*", true},
        {"x.html", "*.htm", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesFilter(c.name, c.filter), c.matches) << c.name << " " << c.filter;
    }
}

// Only files directly in the folder are listed. The folder "dir.txt" and the "inner.txt" inside it
// are skipped, although both match "*.txt". The expected order ignores ASCII case, with "B.txt"
// before "b.TXT".
TEST(ListFolderFilesTest, TakesMatchingFilesSortedWithoutDescending) {
    TempFolder folder;
    platform::LocalDisk disk;
    for (const char* name : {"b.TXT", "a.txt", "C.txt", ".hidden.txt", "d.htm", "B.txt"}) {
        folder.Write(name, "x");
    }
    std::filesystem::create_directories(folder.path() / "dir.txt" / "inner.txt");
    ArticleList expected = {folder.path() / ".hidden.txt", folder.path() / "a.txt", folder.path() / "B.txt",
                            folder.path() / "b.TXT", folder.path() / "C.txt"};
    if (kNamesIgnoreCase) {
        expected.erase(expected.begin() + 2);  // B.txt was written into b.TXT
    }
    EXPECT_EQ(ListFolderFiles(folder.path(), "*.txt", {}, disk), expected);
    // An empty filter lists nothing, even in a folder full of files.
    EXPECT_TRUE(ListFolderFiles(folder.path(), "", {}, disk).empty());
    std::error_code cause;
    // A missing folder gives an empty list and reports why through cause.
    EXPECT_TRUE(ListFolderFiles(folder.path() / "missing", "*.*", {}, disk, &cause).empty());
    EXPECT_EQ(cause, std::errc::no_such_file_or_directory) << cause.message();
    // A successful call clears a cause left set by an earlier call.
    EXPECT_EQ(ListFolderFiles(folder.path(), "*.txt", {}, disk, &cause), expected);
    EXPECT_FALSE(cause) << cause.message();
    int pumped = 0;
    // "*.*" also takes d.htm, so every file is listed. The folder "dir.txt" is not listed, but it
    // still hands over an event.
    EXPECT_EQ(ListFolderFiles(
                  folder.path(), "*.*", [&pumped] { ++pumped; }, disk)
                  .size(),
              kNamesIgnoreCase ? 5U : 6U);
    EXPECT_EQ(pumped, kNamesIgnoreCase ? 6 : 7)
        << "events are handed over after each entry, folders included";
}

// GBK bytes as unsigned: "." and ASCII before double-byte names, GB2312's first level in pinyin
// order (啊 B0A1, 白 B0D7, 中 D6D0), whatever the names' order in UTF-8.
TEST(ListFolderFilesTest, SortsByTheUnsignedGbkBytesOfTheNames) {
    // The names are UTF-8 literals turned into file names, and they are read back through
    // PathToUtf8. The expected list is therefore in UTF-8, while the sort follows the GBK bytes.
    TempFolder folder;
    platform::LocalDisk disk;
    for (const char* name : {"中.txt", "z.txt", "白.txt", "啊.txt", "_.txt", "Z1.txt", ".txt"}) {
        folder.Write(name, "x");
    }
    std::vector<std::string> names;
    for (const std::filesystem::path& path : ListFolderFiles(folder.path(), "*.txt", {}, disk)) {
        names.push_back(platform::PathToUtf8(path.filename()));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{".txt", "_.txt", "z.txt", "Z1.txt", "啊.txt", "白.txt", "中.txt"}));
}

}  // namespace
}  // namespace tessivane::engine
