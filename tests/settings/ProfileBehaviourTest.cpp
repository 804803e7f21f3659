// The INI service against what Windows' profile functions were seen to do (Wine's conformance tests of
// GetPrivateProfileStringA and WritePrivateProfileStringA), and against files edited by hand or by other
// tools.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "SettingsTestSupport.h"
#include "settings/IniFile.h"

namespace tessivane::settings {
namespace {

using testing::G;

// Checks IniDocument reading and writing against expected profile-function behaviour: one fixed
// file read with CRLF, CR and LF line ends, table-driven reads covering blanks, quotes, zero bytes
// and keyless lines, and writes that build sections in order or change a single line of an
// existing file. WithLineEnds turns a '\n'-separated text into any line-end style, so one text
// serves all three. Write cases also re-parse the written bytes to prove that the value reads
// back.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    for (const char c : text) {
        // Every '\n' becomes the whole line end, so with "\r\n" the text "[a]\nk=v" becomes
        // "[a]\r\nk=v"; other bytes are copied one by one.
        out += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    }
    return out;
}

struct Lookup {
    std::string_view section;
    std::string_view key;
    std::optional<std::string> value;  // nothing: the default comes back
};

// name2's quotes are stripped, name3 has no '=' and so is no key, key lookups ignore case, and
// section2 exists but holds nothing.
TEST(ProfileBehaviourTest, TheConformanceFileReadsAlikeWithEveryLineEnd) {
    constexpr std::string_view kFile = "[section1]\nname1=val1\nname2=\"val2\"\nname3\nname4=a\n[section2]\n";
    const Lookup lookups[] = {
        {"section1", "name1", "val1"},
        {"section1", "NaMe1", "val1"},
        {"section1", "name2", "val2"},
        {"section1", "name4", "a"},
        {"section1", "notakey", std::nullopt},
        {"notasection", "name1", std::nullopt},
        {"section2", "DoesntExist", std::nullopt},
    };
    for (const std::string_view lineEnd : {"\r\n", "\r", "\n"}) {
        const IniDocument document(WithLineEnds(kFile, lineEnd));
        for (const Lookup& lookup : lookups) {
            EXPECT_EQ(document.Find(lookup.section, lookup.key), lookup.value)
                << lookup.section << "/" << lookup.key << " with line ends of " << lineEnd.size() << " bytes";
        }
    }
}

struct ReadCase {
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// Reading trims blanks and tabs around keys, values and section names. It drops one pair of double
// quotes only when they enclose the whole value, and it cuts the value at a zero byte along with
// the blanks before it. CR, LF and CRLF all end lines, so CR CR LF leaves an empty line rather
// than a CR in the value.
TEST(ProfileBehaviourTest, ValuesReadWithoutTheirBlanksQuotesAndWhatFollowsAZeroByte) {
    const ReadCase cases[] = {
        {"blanks around key and value", G("[基本配置]\r\n去掉首行 = 真\r\n"), G("基本配置"), G("去掉首行"),
         G("真")},
        {"tabs around key and value", "[s]\r\n\tk\t=\tv w\t\r\n", "s", "k", "v w"},
        {"blanks around the section name", "[ section1 ]\r\nk=v\r\n", "section1", "k", "v"},
        {"double quotes enclosing the value", G("[s]\r\n扩展名=\"html\"\r\n"), "s", G("扩展名"), "html"},
        {"blanks inside the quotes stay", "[s]\r\nk = \" a \" \r\n", "s", "k", " a "},
        {"only one pair of quotes goes", "[s]\r\nk=\"\"a\"\"\r\n", "s", "k", "\"a\""},
        {"an empty pair of quotes", "[s]\r\nk=\"\"\r\n", "s", "k", ""},
        {"a lone quote stays", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        {"a quote at one end only stays", "[s]\r\nk=\"a\r\n", "s", "k", "\"a"},
        {"single quotes stay", "[s]\r\nk='a'\r\n", "s", "k", "'a'"},
        {"CR CR LF leaves no CR in the value", "[s]\r\nk=a.html\r\r\nj=b\r\r\n", "s", "k", "a.html"},
        {"a lone CR ends a line", "[s]\rk=a\rj=b", "s", "j", "b"},
        {"the value ends at a zero byte", G("[s]\r\n扩展名=htm") + std::string(1, '\0') + "zz\r\n", "s",
         G("扩展名"), "htm"},
        {"blanks before a zero byte go too", "[s]\r\nk=v " + std::string(1, '\0') + "\r\n", "s", "k", "v"},
        {"a line without = is no key", "[s]\r\nname3\r\n", "s", "name3", std::nullopt},
        {"a key after a zero byte is no key", "[s]\r\nk" + std::string(1, '\0') + "=v\r\n", "s", "k",
         std::nullopt},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(IniDocument(c.file).Find(c.section, c.key), c.value) << c.what;
    }
}

// Set on an empty document appends each new key after its section's last key and each new section
// at the end, in call order.
TEST(ProfileBehaviourTest, WritesBuildUpSectionsInTheOrderTheyCome) {
    IniDocument document;
    ASSERT_TRUE(document.Set("App1", "key1", "string1"));
    ASSERT_TRUE(document.Set("App1", "key2", "string2"));
    ASSERT_TRUE(document.Set("App1", "key3", "string3"));
    ASSERT_TRUE(document.Set("App2", "key4", "string4"));
    ASSERT_TRUE(document.Set("App3", "key5", "string5"));
    EXPECT_EQ(document.Bytes(),
              "[App1]\r\nkey1=string1\r\nkey2=string2\r\nkey3=string3\r\n[App2]\r\nkey4=string4\r\n"
              "[App3]\r\nkey5=string5\r\n");
}

struct WriteCase {
    const char* what;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

// Replacing writes key=value with the line end the file already uses (CR stays CR), while added
// lines use CRLF. A value with blanks at its ends, or already wrapped in quotes, is written inside
// one more pair of quotes, so reading, which strips one pair, gives it back. A lone quote is left
// bare because it reads back as itself.
TEST(ProfileBehaviourTest, WritesIntoAnExistingFileChangeOnlyTheirLine) {
    const std::string zero(1, '\0');
    const WriteCase cases[] = {
        {"an empty value", "", "key", "", "[App]\r\nkey=\r\n"},
        {"zero bytes before the first section are kept",
         "Data " + zero + " before " + zero + " first " + zero + " section", "key1", "string1",
         "Data " + zero + " before " + zero + " first " + zero + " section\r\n[App]\r\nkey1=string1\r\n"},
        {"a CR-only file keeps its line ends", "[App]\rk=1\rj=2\r", "k", "5", "[App]\rk=5\rj=2\r"},
        {"a key after a CR-only last line", "[App]\rk=1", "j", "2", "[App]\rk=1\r\nj=2\r\n"},
        {"a line with blanks is rewritten without them", G("[App]\r\n去掉首行 = 真\r\n"), G("去掉首行"),
         G("假"), G("[App]\r\n去掉首行=假\r\n")},
        {"a line that reads as the value stays as it is", "[App]\r\nK = \"v\"\r\n", "k", "v",
         "[App]\r\nK = \"v\"\r\n"},
        {"a value with a zero byte is replaced whole", "[App]\r\nk=htm" + zero + "zz\r\n", "k", "html",
         "[App]\r\nk=html\r\n"},
        {"a value with blanks at its ends is quoted", "", "k", " a ", "[App]\r\nk=\" a \"\r\n"},
        {"a value in quotes of its own is quoted again", "", "k", "\"a\"", "[App]\r\nk=\"\"a\"\"\r\n"},
        {"a lone quote needs none", "", "k", "\"", "[App]\r\nk=\"\r\n"},
    };
    for (const WriteCase& c : cases) {
        IniDocument document(c.before);
        ASSERT_TRUE(document.Set("App", c.key, c.value)) << c.what;
        EXPECT_EQ(document.Bytes(), c.after) << c.what;
        EXPECT_EQ(document.Find("App", c.key), c.value) << c.what;
        // Parsing the written bytes anew must give the value too, not only the document that was
        // edited.
        EXPECT_EQ(IniDocument(document.Bytes()).Find("App", c.key), c.value) << c.what;
    }
}

}  // namespace
}  // namespace tessivane::settings
