// Tests of the article reader: decoders, title sources with their fallbacks, names and first lines.
#include "engine/ArticleReader.h"

#include <gtest/gtest.h>

#include "engine/ArticleMemo.h"
#include "platform/LocalDisk.h"

#include "EngineTestSupport.h"
#include "engine/TitleRewrite.h"
#include "fakes/RecordingOptions.h"
#include "pattern/RegexObject.h"
#include "platform/CodePage.h"

namespace tessivane::engine {
namespace {

using testing::G;
using testing::TempFolder;
using testing::WriteBytes;

class ArticleReaderTest : public ::testing::Test {
protected:
    void SetUp() override { regex_.CreateComponent(); }

    ArticleInfo Read(const std::filesystem::path& path) {
        FixedOptions fixed(options_);
        return ReadArticle(path, fixed, regex_, {}, disk_);
    }

    GenerationOptions options_;
    platform::LocalDisk disk_;
    pattern::RegexObject regex_;
    TempFolder folder_;
};

// FileStem keeps only the last path part and cuts it at its last dot. A dot in a folder name
// ("dir.d") is ignored, and a name that is only an extension (".htm") gives an empty stem. Native
// writes the "/" in each case as the system's separator.
TEST(FileStemTest, CutsBeforeTheLastDotOfTheLastPart) {
    const struct {
        const char* path;
        const char* stem;
    } cases[] = {
        {"notes.txt", "notes"}, {"a.b.txt", "a.b"},     {".htm", ""},
        {"README", "README"},   {"dir/sub/x.htm", "x"}, {"dir.d/noext", "noext"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileStem(testing::Native(c.path)), c.stem) << c.path;
    }
}

// LeftChars counts characters, not bytes. G turns the text into GBK, so each Chinese character is
// two bytes, and taking 2 of "中文字" returns four bytes. A CR LF pair counts as one character.
TEST(LeftCharsTest, CountsDoubleByteCharactersAndCrLfPairsOnce) {
    const std::string chinese = G("中文字");
    const struct {
        std::string text;
        long long n;
        std::string expected;
    } cases[] =
        {
            {"abcdef", 3, "abc"},
            {"ab", 5, "ab"},
            {"abc", 0, ""},
            {chinese, 2, G("中文")},
            {"a" + chinese, 2, G("a中")},
            {"a\r\nb", 2, "a\r\n"},
            {"x\ry", 2, "x\ry"},  // a lone CR is half a unit, so y completes the second character
        };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftChars(c.text, c.n), c.expected) << c.text << " " << c.n;
    }
    // With references, one counts as the character it stands for; without, as its bytes.
    EXPECT_EQ(LeftChars("a&#128512;b", 2, platform::NonGbk::Reference), "a&#128512;");
    EXPECT_EQ(LeftChars("a&#128512;b", 2), "a&");
    // Only a decimal reference closed by ";" counts as one character here. "&#x41;" and "&#;" are
    // counted byte by byte, so 3 characters give "a&#".
    EXPECT_EQ(LeftChars("a&#x41;&#;b", 3, platform::NonGbk::Reference), "a&#");
    // Without its closing ";", "&#169" is counted by bytes even in reference mode.
    EXPECT_EQ(LeftChars("&#169", 2, platform::NonGbk::Reference), "&#");
}

// The title is the first line that is not empty, and a line of spaces counts as not empty. With
// drop set, that line and its CR LF leave the body, while the empty lines before it stay. A title
// line ended by LF alone, or by the 0x1A byte, stays in the body. A 201-character line gives its
// first 200 characters and is not dropped. A body of empty lines only gives an empty title.
TEST(FirstLineTitleTest, TakesTheFirstLineThatIsNotEmptyAndDropsItOnlyWithCrLf) {
    const struct {
        std::string body;
        bool drop;
        std::string title;
        std::string bodyAfter;
    } cases[] = {
        {"Title\r\nText\r\n", true, "Title", "Text\r\n"},
        {"Title\nText\n", true, "Title", "Title\nText\n"},
        {"\r\n\nTitle\r\nText", true, "Title", "\r\n\nText"},
        {"  \r\nText", true, "  ", "Text"},
        {"\r\n\r\n", true, "", "\r\n"},
        {"Title\r\nText", false, "Title", "Title\r\nText"},
        {std::string("A\x1A") + "B", false, "A", std::string("A\x1A") + "B"},
        {"y" + std::string(200, 'x') + "\r\nText", true, "y" + std::string(199, 'x'),
         "y" + std::string(200, 'x') + "\r\nText"},
    };
    for (const auto& c : cases) {
        std::string body = c.body;
        EXPECT_EQ(FirstLineTitle(body, c.drop, {}), c.title) << c.body;
        EXPECT_EQ(body, c.bodyAfter) << c.body;
    }
}

// The callback runs once per line read: three empty lines plus the title line make 4. The reader
// stops at the title, so "More" adds no event.
TEST(FirstLineTitleTest, HandsOverEventsAfterEachLineRead) {
    std::string body = "\n\n\nTitle\nMore\n";
    int events = 0;
    FirstLineTitle(body, false, [&events] { ++events; });
    EXPECT_EQ(events, 4);
}

// Source 0 takes the stem. Source 1 reads a title element whose tags match in any case, and falls
// back to the stem when the element is empty, absent or the file is missing. Source 2 takes the
// first line, and a missing file gives an empty title. An out-of-range source (-1) reads as the
// first line here.
TEST_F(ArticleReaderTest, TitleSourcesFallBackWhenTheirTextIsMissing) {
    const auto withTitle = folder_.Write("page_site.htm", "<html><TITLE>Real Title</Title>\r\nbody");
    const auto emptyTitle = folder_.Write("empty.htm", "<title></title>body");
    const auto noTitle = folder_.Write("none.htm", "\r\nFirst line\r\nrest");
    const auto missing = folder_.path() / "missing.htm";
    const struct {
        int titleSource;
        std::filesystem::path path;
        std::string title;
    } cases[] = {
        {0, withTitle, "page_site"},
        {1, withTitle, "Real Title"},
        {1, emptyTitle, "empty"},
        {1, noTitle, "none"},
        {1, missing, "missing"},
        {2, noTitle, "First line"},
        {2, missing, ""},
        {-1, noTitle, "First line"},
    };
    for (const auto& c : cases) {
        options_.titleSource = static_cast<TitleSource>(c.titleSource);
        EXPECT_EQ(Read(c.path).title, c.title) << c.titleSource << " " << c.path;
    }
}

// The first line "name_site" is removed from the body, CR LF included, before the rewrite turns it
// into "name". SetTitlePattern stores the compiled pattern in regex_, so it carries over to the
// FixedOptions that Read builds.
TEST_F(ArticleReaderTest, FirstLineTitleRemovesTheLineFromTheBodyBeforeTheRewrite) {
    options_.titleSource = TitleSource::FirstLine;
    options_.rewriteTitle = true;  // "(.+)[_-].*" -> "$1"
    FixedOptions fixed(options_);
    SetTitlePattern(regex_, fixed);
    const ArticleInfo info = Read(folder_.Write("a.txt", "name_site\r\nbody"));
    EXPECT_EQ(info.title, "name");
    EXPECT_EQ(info.body, "body");
}

// Encoding 0 keeps the GBK bytes up to the first NUL, which is why the UTF-16 text gives only "A".
// An out-of-range encoding (-1) reads as GBK. UTF-8 (1) keeps the byte-order mark. Characters with
// no GBK form become decimal references, or "?" when references are off.
TEST_F(ArticleReaderTest, DecodesTheBodyInTheChosenEncoding) {
    const std::string utf16 = std::string("A\0\x2D\x4E", 4);  // "A中" in UTF-16 LE
    const struct {
        int encoding;
        std::string bytes;
        std::string body;
        bool references = true;
    } cases[] = {
        {0, G("中文") + std::string("\0tail", 5), G("中文")},
        {0, utf16, "A"},
        {-1, G("文"), G("文")},
        {1,
         "\xEF\xBB\xBF"
         "abc\xE4\xB8\xAD",
         "&#65279;abc" + G("中")},  // the byte-order mark has no GBK form
        {1,
         "\xEF\xBB\xBF"
         "abc\xE4\xB8\xAD",
         "?abc" + G("中"), false},
        {2, utf16 + "x", "A" + G("中")},  // an odd last byte is ignored
        {2, std::string("\xA9\0", 2), "&#169;"},
        {2, std::string("\xA9\0", 2), "?", false},
    };
    // Each case overwrites in.txt, so every read sees only that case's bytes.
    for (const auto& c : cases) {
        options_.encoding = static_cast<Encoding>(c.encoding);
        options_.nonGbkAsReferences = c.references;
        EXPECT_EQ(Read(folder_.Write("in.txt", c.bytes)).body, c.body) << c.encoding;
    }
}

// The extension is joined to the stem with one dot, exactly as given: an empty extension leaves a
// trailing dot and a leading dot is doubled. The source files are never written, so the name is
// computed without the file existing.
TEST_F(ArticleReaderTest, OutputFileNameTakesTheExtensionUnchanged) {
    options_.useExtension = true;
    const struct {
        const char* source;
        const char* extension;
        const char* fileName;
    } cases[] = {
        {"notes.txt", "htm", "notes.htm"},
        {"README", "htm", "README.htm"},
        {"notes.txt", "", "notes."},
        {"notes.txt", ".htm", "notes..htm"},
    };
    for (const auto& c : cases) {
        options_.extension = c.extension;
        EXPECT_EQ(Read(folder_.path() / c.source).fileName, c.fileName) << c.source;
    }
    options_.useExtension = false;
    EXPECT_EQ(Read(folder_.path() / "notes.txt").fileName, "notes.txt");
}

// The page's link leads to the source's own name; the title has what GBK lacks as the text has it.
TEST_F(ArticleReaderTest, NameWithoutGbkFormLinksToItselfAndTitlesAsTheTextDoes) {
    // The file name holds the UTF-8 bytes of "café_😀". In the link, é is written in GBK and the
    // emoji's bytes are percent-encoded. The title writes the emoji as a reference or "?".
    options_.titleSource = TitleSource::FileName;
    const std::filesystem::path source = folder_.Write("caf\xC3\xA9_\xF0\x9F\x98\x80.txt", "x");
    ArticleInfo info = Read(source);
    EXPECT_EQ(info.fileName, "caf" + G("é") + "_%F0%9F%98%80.txt");
    EXPECT_EQ(info.title, "caf" + G("é") + "_&#128512;");
    // Turning references off changes only the title; the link's percent-encoding stays the same.
    options_.nonGbkAsReferences = false;
    info = Read(source);
    EXPECT_EQ(info.fileName, "caf" + G("é") + "_%F0%9F%98%80.txt");
    EXPECT_EQ(info.title, "caf" + G("é") + "_?");
    options_.titleSource = TitleSource::TitleElement;  // no element: the stem
    options_.useExtension = true;
    // "#" in the extension is percent-encoded as %23, like the name's bytes without a GBK form.
    options_.extension = "h#m";
    options_.nonGbkAsReferences = true;
    info = Read(source);
    EXPECT_EQ(info.fileName, "caf" + G("é") + "_%F0%9F%98%80.h%23m");
    EXPECT_EQ(info.title, "caf" + G("é") + "_&#128512;");
}

// RecordingOptions logs every option read in order, so reading an option earlier, later or twice
// fails here. matchText and replaceText are read even though useRegex is off.
TEST_F(ArticleReaderTest, ReadsEachOptionAtItsMoment) {
    options_.titleSource = TitleSource::FirstLine;
    options_.useExtension = true;
    options_.rewriteTitle = true;
    options_.useRegex = false;
    fakes::RecordingOptions recording(options_);
    ReadArticle(folder_.Write("a.txt", "x\r\n"), recording, regex_, {}, disk_);
    const std::vector<std::string> expected = {
        "encoding",  "nonGbkAsReferences", "titleSource", "dropFirstLine", "useExtension",
        "extension", "rewriteTitle",       "useRegex",    "matchText",     "replaceText"};
    EXPECT_EQ(recording.reads, expected);
}

// A neighbour or a draw reads only the file's head, and more only while the title's end is not in
// it: titles and events handed over are those of reading the whole text, wherever the head is cut.
TEST_F(ArticleReaderTest, TitleOnlyReadsGiveTheTitleOfTheWholeText) {
    const auto utf8 = [](const std::string& text) { return text; };
    const auto gbk = [](const std::string& text) { return G(text); };
    // Writes each UTF-16 unit as two bytes, low byte first.
    const auto utf16 = [](const std::string& text) {
        const std::u16string units = platform::Utf8ToUtf16(text);
        std::string bytes;
        for (const char16_t unit : units) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        return bytes;
    };
    const struct {
        Encoding encoding;
        std::string (*encode)(const std::string&);
    } encodings[] = {{Encoding::Gbk, +gbk}, {Encoding::Utf8, +utf8}, {Encoding::Utf16, +utf16}};
    // Texts whose title ends near or beyond the first and the second head, with a character or a
    // base and its combining mark cut by the head's end.
    constexpr std::size_t kHead = ArticleReader::kTitleHead;
    std::vector<std::string> texts;
    // Fillers put the title's end just before, at and past the first head (kHead), around 4 ×
    // kHead, and far beyond at 20 × kHead. There are four kinds of text: a title element with a
    // combining acute after "e"; a first line after two empty lines; filler / 2 empty lines, each
    // handing over an event; and a title element that never closes.
    for (const std::size_t filler : {kHead - 16, kHead - 8, kHead - 4, kHead - 3, kHead - 2, kHead - 1, kHead,
                                     4 * kHead - 16, 4 * kHead - 3, 4 * kHead - 1, 4 * kHead, 20 * kHead}) {
        texts.push_back(std::string(filler, 'x') + "<title>te\u0301中</title>rest");
        texts.push_back("\r\n\r\n" + std::string(filler, 'y') + "e\u0301中\r\nrest");
        texts.push_back(std::string(filler / 2, '\n') + "line");
        texts.push_back(std::string(filler, 'z') + "<title>" + std::string(20, 'w'));
    }
    // A combining mark right after the head's end turns the ">" before it into another character.
    for (const std::size_t filler : {kHead - 16, kHead / 2 - 16, 4 * kHead - 16}) {
        texts.push_back(std::string(filler, 'x') + "<title>t</title>\u0338rest</title>");
    }
    // An empty title element followed by a long text. In the second text the title sits after a
    // NUL, which ends the decoded text.
    texts.push_back("<title></title>" + std::string(5 * kHead, 'v'));
    texts.push_back(std::string(5 * kHead, 'v') + std::string(1, '\0') + "<title>after NUL</title>");
    for (const auto& encoding : encodings) {
        options_.encoding = encoding.encoding;
        for (const TitleSource source : {TitleSource::TitleElement, TitleSource::FirstLine}) {
            options_.titleSource = source;
            for (const std::string& text : texts) {
                const auto path = folder_.Write("a.txt", encoding.encode(text));
                FixedOptions fixed(options_);
                int wholePumps = 0;
                int headPumps = 0;
                // KeepingNothing keeps one reader from reusing what the other read. Each reader
                // counts its own events.
                ArticleMemo none = ArticleMemo::KeepingNothing();
                ArticleReader whole(
                    disk_, fixed, regex_, [&wholePumps] { ++wholePumps; }, none);
                ArticleReader head(
                    disk_, fixed, regex_, [&headPumps] { ++headPumps; }, none);
                // Need::Body reads the whole text, and Need::TitleAndName reads the head and grows
                // it only while needed. The titles and the event counts must agree.
                const std::string expected = whole.Read(0, path, Need::Body).title;
                EXPECT_EQ(head.Read(0, path, Need::TitleAndName).title, expected)
                    << static_cast<int>(encoding.encoding) << " " << static_cast<int>(source) << " "
                    << text.size();
                EXPECT_EQ(headPumps, wholePumps);
            }
        }
    }
}

}  // namespace
}  // namespace tessivane::engine
