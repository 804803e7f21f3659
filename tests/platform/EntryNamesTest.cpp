// Which entry names this system's file system refuses, and which it takes for one name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/PageLinks.h"

namespace tessivane::platform {
namespace {

// The path separator tells Windows builds apart, so each table can hold the Windows result and
// expect no refusal elsewhere.
constexpr bool kWindows = std::filesystem::path::preferred_separator == '\\';

// Device names refuse a name even with an extension or trailing spaces before it. Longer stems
// such as CONSOLE or com10 are allowed. Trailing dots and spaces, and reserved characters, are
// refused too.
TEST(EntryNamesTest, OnlyWindowsRefusesDeviceNamesAndItsReservedCharacters) {
    const struct {
        const char* name;
        std::error_code onWindows;
    } cases[] = {
        {"a.htm", {}},
        {"中文.htm", {}},
        {"CONSOLE.htm", {}},
        {"com10.txt", {}},
        {"con", FileError::DeviceName},
        {"PRN.htm", FileError::DeviceName},
        {"Aux.a.b", FileError::DeviceName},
        {"COM3", FileError::DeviceName},
        {"lpt1.htm", FileError::DeviceName},
        {"NUL .txt", FileError::DeviceName},
        {"COM\u00B2.htm", FileError::DeviceName},
        {"notes.", FileError::NameNotAllowed},
        {"notes ", FileError::NameNotAllowed},
        {"a<b", FileError::CharacterNotAllowed},
        {"what?.htm", FileError::CharacterNotAllowed},
        {"tab\t.htm", FileError::CharacterNotAllowed},
    };
    for (const auto& c : cases) {
        // On any system other than Windows, every name in the table must come back with an empty
        // error code.
        EXPECT_EQ(EntryNameRefusal(Utf8ToPath(c.name)), kWindows ? c.onWindows : std::error_code()) << c.name;
    }
    // ".." and a name holding a separator are refused on every system, since neither is a single
    // entry name.
    EXPECT_EQ(EntryNameRefusal(Utf8ToPath("..")), std::errc::invalid_argument);
    EXPECT_EQ(EntryNameRefusal(Utf8ToPath("a/b")), std::errc::invalid_argument);
}

// An output folder's path: every name after the root counts, a drive's colon and the forms of
// shares and devices do not.
TEST(EntryNamesTest, OnlyWindowsRefusesAFolderPathWithANameItDoesNotAllow) {
    const struct {
        const char* path;
        const char* name;  // the name refused on Windows
        std::error_code onWindows;
    } cases[] = {
        {"site", "", {}},
        {"D:\\网站\\site", "", {}},
        {"C:site\\..\\.\\x", "", {}},
        {"\\\\nas\\web\\site", "", {}},
        {"\\\\?\\D:\\site", "", {}},
        {"\\\\?\\UNC\\nas\\web\\site", "", {}},
        {"\\\\.\\D:\\site", "", {}},
        {"site:s", "site:s", FileError::CharacterNotAllowed},
        {"D:\\out\\a<b", "a<b", FileError::CharacterNotAllowed},
        {"D:\\out\\CON", "CON", FileError::DeviceName},
        {"aux\\site", "aux", FileError::DeviceName},
        {"out/nul.txt/site", "nul.txt", FileError::DeviceName},
        {"\\\\nas\\web\\com1", "com1", FileError::DeviceName},
        {"\\\\?\\D:\\site.", "site.", FileError::NameNotAllowed},
        {"site \\x", "site ", FileError::NameNotAllowed},
    };
    for (const auto& c : cases) {
        std::filesystem::path name;
        // The refused name is written to the out argument. Where nothing is refused, such as on
        // other systems, it stays empty.
        EXPECT_EQ(PathNameRefusal(Utf8ToPath(c.path), name), kWindows ? c.onWindows : std::error_code())
            << c.path;
        EXPECT_EQ(name, Utf8ToPath(kWindows ? c.name : "")) << c.path;
    }
}

TEST(EntryNamesTest, LetterCaseMakesAnotherNameOnlyWhereTheFileSystemTellsCase) {
    // Full-width letters and an ASCII extension in opposite cases. The keys match only where the
    // file system ignores case.
    const std::string upper = Utf8ToGbk("Ａb中.HTM");
    const std::string lower = Utf8ToGbk("ａB中.htm");
    EXPECT_EQ(EntryNameKey(upper) == EntryNameKey(lower), kWindows);
    EXPECT_NE(EntryNameKey(Utf8ToGbk("中.htm")), EntryNameKey(Utf8ToGbk("文.htm")));
    // Keys are those of the names the links lead to, escaped characters included.
    const std::string escaped = NameToLink(Utf8ToPath("\xC3\xA9\xC2\xA9.htm"));       // é©.htm
    const std::string escapedUpper = NameToLink(Utf8ToPath("\xC3\x89\xC2\xA9.HTM"));  // É©.HTM
    EXPECT_NE(escaped, escapedUpper);
    EXPECT_EQ(EntryNameKey(escaped) == EntryNameKey(escapedUpper), kWindows);
    EXPECT_NE(EntryNameKey(escaped), EntryNameKey(NameToLink(Utf8ToPath("\xC3\xA9\xC2\xAE.htm"))));
    // EntryNameLess is the ordering the map uses for its keys. On Windows "INDEX.HTM" finds
    // "Index.htm" already there, and emplace adds nothing.
    std::map<std::filesystem::path, int, EntryNameLess> names;
    names.emplace(Utf8ToPath("Index.htm"), 1);
    names.emplace(Utf8ToPath("INDEX.HTM"), 2);
    names.emplace(Utf8ToPath("b.htm"), 3);
    EXPECT_EQ(names.size(), kWindows ? 2u : 3u);
    // A lookup in a different case finds the entry only where case is ignored.
    EXPECT_EQ(names.count(Utf8ToPath("index.htm")), kWindows ? 1u : 0u);
}

}  // namespace
}  // namespace tessivane::platform
