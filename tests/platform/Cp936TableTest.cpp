// Every BMP character through the UTF-16 and UTF-8 readers, and every GBK sequence back, against
// Microsoft's published table of code page 936 (tests/platform/data/cp936).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/TextDecoders.h"

namespace tessivane::platform {
namespace {

// One line of a table file, split at its first tab. Both halves are kept as hex text.
struct Row {
    std::string left;
    std::string right;
};

// TESSIVANE_CP936_DATA names the folder that holds the tables. Lines that are empty, start with
// '#' or have no tab are skipped. A file that cannot be opened yields no rows, which the callers'
// row-count assertions then catch.
std::vector<Row> ReadTable(const char* name) {
    std::ifstream in(std::string(TESSIVANE_CP936_DATA) + "/" + name);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (!line.empty() && line.front() != '#' && tab != std::string::npos) {
            rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return rows;
}

// Turns hex text into bytes two digits at a time: "d6d0" becomes 0xD6 0xD0. A trailing odd digit
// is skipped.
std::string HexBytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

// Lower-case hex of each byte, high nibble first: 0xD6 gives "d6". It is the form the table's
// right-hand column is compared in.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        hex += kDigits[static_cast<unsigned char>(byte) >> 4U];
        hex += kDigits[static_cast<unsigned char>(byte) & 0xFU];
    }
    return hex;
}

// Encodes a BMP code point as UTF-8 in one, two or three bytes. U+00A9 gives 0xC2 0xA9. No
// four-byte form is needed below U+10000.
std::string Utf8Of(char32_t c) {
    if (c < 0x80) {
        return std::string(1, static_cast<char>(c));
    }
    if (c < 0x800) {
        return {static_cast<char>(0xC0 | (c >> 6U)), static_cast<char>(0x80 | (c & 0x3FU))};
    }
    return {static_cast<char>(0xE0 | (c >> 12U)), static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)),
            static_cast<char>(0x80 | (c & 0x3FU))};
}

// Surrogates have no UTF-8 form, and in the reference mode they read as U+FFFD.
constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

/// Up to 20 differences spelled out, then their number.
class Differences {
public:
    explicit Differences(const char* what) : what_(what) {}
    ~Differences() { EXPECT_EQ(count_, 0) << what_; }
    Differences(const Differences&) = delete;
    Differences& operator=(const Differences&) = delete;

    // count_ goes up only when got differs from want, because the && stops early otherwise. Past
    // 20 mismatches nothing more is printed.
    void Check(const std::string& input, const std::string& got, const std::string& want) {
        if (got != want && ++count_ <= 20) {
            ADD_FAILURE() << what_ << ": " << input << " gave " << got << ", the table " << want;
        }
    }

private:
    // Label placed in front of every message.
    const char* what_;
    // The destructor's EXPECT reports a non-zero count, so mismatches beyond the twentieth still
    // fail the test.
    int count_ = 0;
};

// Each BMP code unit except U+0000 goes through both readers, and the hex of the GBK output is
// compared with the table's.
TEST(Cp936TableTest, EveryBmpCharacterReadsAsWindowsWritesIt) {
    std::array<std::string, 0x10000> expected;
    expected.fill("3f");  // a character without a row becomes the default character
    const std::vector<Row> rows = ReadTable("wctable.tsv");
    // The row count guards against a missing or truncated table file, which would otherwise make
    // almost every character expect the default.
    ASSERT_EQ(rows.size(), 24482u);
    for (const Row& row : rows) {
        expected[static_cast<std::size_t>(std::stoul(row.left, nullptr, 16))] = row.right;
    }
    Differences utf16("UTF-16 reader");
    Differences utf8("UTF-8 reader");
    // U+0000 is left out: the readers end the text at the first NUL character.
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        const std::string want = expected[c];
        // The name is "U+" and four hex digits, high byte first: 0x4E2D gives "U+4e2d".
        const std::string name = "U+" + Hex(std::string{static_cast<char>(c >> 8U), static_cast<char>(c)});
        // The code unit as little-endian UTF-16, the byte order Utf16ToText reads.
        const std::string units{static_cast<char>(c & 0xFFU), static_cast<char>(c >> 8U)};
        utf16.Check(name, Hex(Utf16ToText(units)), want);
        if (!IsSurrogate(c)) {  // a surrogate has no UTF-8 form
            utf8.Check(name, Hex(Utf8ToText(Utf8Of(c))), want);
        }
    }
}

// With references, a character is its GBK bytes where the table takes it there and back as itself,
// and its reference anywhere else: a best fit of the table is no form of its own.
TEST(Cp936TableTest, EveryBmpCharacterWithoutAGbkFormOfItsOwnReadsAsItsReference) {
    // Maps each GBK sequence in mbtable to the code unit it reads as. It decides which wctable
    // rows are true round trips.
    std::map<std::string, char32_t> back;
    for (const Row& row : ReadTable("mbtable.tsv")) {
        back[row.left] = static_cast<char32_t>(std::stoul(row.right, nullptr, 16));
    }
    std::array<std::string, 0x10000> expected;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // The default expectation is a reference. A surrogate reads as 65533, so U+D800 expects
        // "&#65533;".
        expected[c] = Hex("&#" + std::to_string(IsSurrogate(c) ? 0xFFFD : c) + ";");
    }
    for (const Row& row : ReadTable("wctable.tsv")) {
        const auto c = static_cast<char32_t>(std::stoul(row.left, nullptr, 16));
        // A row counts as the character's own form only when its bytes read back as the same
        // character. A best-fit row maps elsewhere and keeps the reference.
        if (c != 0 && back.contains(row.right) && back[row.right] == c) {
            expected[c] = row.right;
        }
    }
    Differences utf16("UTF-16 reader with references");
    Differences utf8("UTF-8 reader with references");
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        const std::string name = "U+" + Hex(std::string{static_cast<char>(c >> 8U), static_cast<char>(c)});
        const std::string units{static_cast<char>(c & 0xFFU), static_cast<char>(c >> 8U)};
        utf16.Check(name, Hex(Utf16ToText(units, NonGbk::Reference)), expected[c]);
        if (!IsSurrogate(c)) {
            utf8.Check(name, Hex(Utf8ToText(Utf8Of(c), NonGbk::Reference)), expected[c]);
        }
    }
}

// Every GBK sequence of the table goes through GbkToUtf16. Its code units, as hex, are compared
// with the table's single unit.
TEST(Cp936TableTest, EveryGbkSequenceReadsAsWindowsReadsIt) {
    const std::vector<Row> rows = ReadTable("mbtable.tsv");
    ASSERT_EQ(rows.size(), 24070u);
    Differences differences("GBK to UTF-16");
    for (const Row& row : rows) {
        const std::u16string got = GbkToUtf16(HexBytes(row.left));
        const auto want = static_cast<char16_t>(std::stoul(row.right, nullptr, 16));
        std::string gotHex;
        // If the reader splits a sequence into two units, the hex doubles in length and no longer
        // matches.
        for (const char16_t unit : got) {
            gotHex += Hex(std::string{static_cast<char>(unit >> 8U), static_cast<char>(unit)});
        }
        differences.Check(row.left, gotHex,
                          Hex(std::string{static_cast<char>(want >> 8U), static_cast<char>(want)}));
    }
}

}  // namespace
}  // namespace tessivane::platform
