// Settings files that Notepad saved as "Unicode" (UTF-16 behind its byte-order mark) or "UTF-8 with
// BOM": read as Windows' profile functions read them, and written back in their own encoding with
// every line that a save does not change kept byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "SettingsTestSupport.h"
#include "platform/CodePage.h"
#include "platform/EncodedText.h"
#include "settings/IniDocument.h"
#include "settings/SavedSettings.h"

namespace tessivane::settings {
namespace {

using platform::FileEncoding;
using testing::G;

constexpr FileEncoding kEncodings[] = {FileEncoding::Utf8, FileEncoding::Utf16Le, FileEncoding::Utf16Be};

// The text as Notepad saves it in the encoding, its mark first; made from UTF-16 units here, apart
// from the conversions under test.
std::string Saved(std::u8string_view utf8, FileEncoding encoding) {
    const std::string_view text(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    if (encoding == FileEncoding::Utf8) {
        return "\xEF\xBB\xBF" + std::string(text);
    }
    const bool littleEndian = encoding == FileEncoding::Utf16Le;
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : platform::Utf8ToUtf16(text)) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes.append(littleEndian ? std::string{low, high} : std::string{high, low});
    }
    return bytes;
}

std::string Named(FileEncoding encoding) {
    return encoding == FileEncoding::Utf8      ? "UTF-8"
           : encoding == FileEncoding::Utf16Le ? "UTF-16 LE"
                                               : "UTF-16 BE";
}

// A comment and a value with a character GBK lacks, blanks around "=", a second section, LF at the end.
constexpr std::u8string_view kFile =
    u8"; 记事本保存的 😀\r\n[基本配置]\r\n去掉首行 = 假\r\n扩展名=html\r\n替换式=$1 "
    u8"😀\r\n\r\n[其他]\r\n键=值\n";

TEST(EncodedSettingsFileTest, IsReadAsItsCharactersSay) {
    for (const FileEncoding encoding : kEncodings) {
        const IniDocument document(Saved(kFile, encoding));
        EXPECT_EQ(document.Encoding(), encoding) << Named(encoding);
        EXPECT_EQ(document.Find(G("基本配置"), G("去掉首行")), G("假")) << Named(encoding);
        EXPECT_EQ(document.Find(G("基本配置"), G("扩展名")), "html") << Named(encoding);
        EXPECT_EQ(document.Find(G("其他"), G("键")), G("值")) << Named(encoding);
        // As Windows gives it to a program of code page 936, and as --set would take the same text.
        EXPECT_EQ(document.Find(G("基本配置"), G("替换式")), "$1 ?") << Named(encoding);
    }
    // Without a mark the bytes are GBK, as Windows takes them.
    const std::string_view unmarked(reinterpret_cast<const char*>(kFile.data()), kFile.size());
    EXPECT_EQ(IniDocument(unmarked).Encoding(), FileEncoding::Gbk);
}

TEST(EncodedSettingsFileTest, KeepsItsEncodingAndEveryLineItDoesNotChange) {
    for (const FileEncoding encoding : kEncodings) {
        IniDocument document(Saved(kFile, encoding));
        EXPECT_EQ(document.Bytes(), Saved(kFile, encoding)) << Named(encoding);
        ASSERT_TRUE(document.Set(G("基本配置"), G("去掉首行"), G("真")));
        // What the window shows for the value and saves back unchanged: the line keeps its 😀.
        ASSERT_TRUE(document.Set(G("基本配置"), G("替换式"), "$1 ?"));
        ASSERT_TRUE(document.Set(G("基本配置"), G("匹配式"), G("(.+)：")));
        ASSERT_TRUE(document.Set(G("新节"), "k", "v"));
        EXPECT_EQ(document.Bytes(),
                  Saved(u8"; 记事本保存的 😀\r\n[基本配置]\r\n去掉首行=真\r\n扩展名=html\r\n"
                        u8"替换式=$1 😀\r\n匹配式=(.+)：\r\n\r\n[其他]\r\n键=值\n[新节]\r\nk=v\r\n",
                        encoding))
            << Named(encoding);
    }
}

TEST(EncodedSettingsFileTest, AMarkAloneOrAnOddLastByteStaysInPlace) {
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {Saved(u8"", FileEncoding::Utf16Le), Saved(u8"[s]\r\nk=v\r\n", FileEncoding::Utf16Le)},
        {Saved(u8"", FileEncoding::Utf8), Saved(u8"[s]\r\nk=v\r\n", FileEncoding::Utf8)},
        // Half a code unit is no character: it stays last, and what is added stays whole.
        {Saved(u8"[s]\r\nj=1", FileEncoding::Utf16Le) + "x",
         Saved(u8"[s]\r\nj=1\r\nk=v\r\n", FileEncoding::Utf16Le) + "x"},
        {Saved(u8"[s]\rj=中", FileEncoding::Utf16Be) + "x",
         Saved(u8"[s]\rj=中\r\nk=v\r\n", FileEncoding::Utf16Be) + "x"},
    };
    for (const auto& c : cases) {
        IniDocument document(c.before);
        ASSERT_TRUE(document.Set("s", "k", "v"));
        EXPECT_EQ(document.Bytes(), c.after);
        EXPECT_EQ(IniDocument(document.Bytes()).Find("s", "k"), "v");
    }
}

class EncodedSettingsSavingTest : public testing::ScratchFolder {
protected:
    void SetUp() override { store_.Bind(platform::PathToGbk(SettingsFilePath(folder_))); }

    SettingsStore store_{disk_};
};

// The window's and the command line's road: a Notepad file loads every option it holds, and a save
// leaves it in its encoding.
TEST_F(EncodedSettingsSavingTest, NotepadsFilesLoadTheirOptionsAndStayInTheirEncoding) {
    for (const FileEncoding encoding : kEncodings) {
        Write(SettingsFilePath(folder_).filename(),
              Saved(u8"[基本配置]\r\n分页=20\r\n去掉首行=假\r\n扩展名=html\r\n; 😀\r\n", encoding));
        GenerationOptions options = DesignedOptions();
        ASSERT_FALSE(LoadSettings(store_, folder_, options).settingsFile) << Named(encoding);
        EXPECT_EQ(options.pageSize, "20") << Named(encoding);
        EXPECT_FALSE(options.dropFirstLine) << Named(encoding);
        EXPECT_EQ(options.extension, "html") << Named(encoding);

        options.pageSize = "30";
        ASSERT_TRUE(SaveSettings(store_, folder_, options)) << Named(encoding);
        const std::string saved = Read(SettingsFilePath(folder_).filename());
        EXPECT_TRUE(saved.starts_with(Saved(
            u8"[基本配置]\r\n分页=30\r\n去掉首行=假\r\n扩展名=html\r\n; 😀\r\n模板序号=0\r\n", encoding)))
            << Named(encoding);
        GenerationOptions reloaded = DesignedOptions();
        ASSERT_FALSE(LoadSettings(store_, folder_, reloaded).settingsFile) << Named(encoding);
        EXPECT_EQ(reloaded.pageSize, "30") << Named(encoding);
        EXPECT_FALSE(reloaded.dropFirstLine) << Named(encoding);
    }
}

}  // namespace
}  // namespace tessivane::settings
