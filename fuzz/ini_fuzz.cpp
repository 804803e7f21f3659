// Fuzzer of the INI layer: no file crashes the reader, and what is written reads back.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/EncodedText.h"
#include "platform/LocalDisk.h"
#include "settings/DateText.h"
#include "settings/IniFile.h"
#include "settings/NumberText.h"
#include "settings/SettingsStore.h"

namespace {

namespace platform = tessivane::platform;
namespace settings = tessivane::settings;

/// The texts in hand, printed when a property fails.
std::string currentCase;

// Appends one line with the name and each byte as two hex digits, e.g. a key "a=" becomes "  key:
// 61 3D", which prints the same whatever the encoding.
void Describe(const char* name, std::string_view bytes) {
    currentCase += std::string("  ") + name + ":";
    for (const char byte : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(byte));
        currentCase += hex;
    }
    currentCase += "\n";
}

// When a property breaks, prints its name and every described input to stderr, then aborts so the
// fuzzer records the input that caused it.
void Expect(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "INI property does not hold: %s\n%s", property, currentCase.c_str());
        std::abort();
    }
}

/// Names and values drawn from few bytes meet the file's own names often.
std::string Draw(FuzzedDataProvider& data, std::size_t maxLength) {
    // When the drawn bool is true, each byte is replaced by the entry at byte mod 16 of this
    // 16-byte alphabet, e.g. 0x61 becomes 'A', so short names match each other and the file's
    // brackets, equals signs and line breaks often.
    static constexpr std::string_view kAlphabet = "aAbB =[]\r\n\t;\x81\xD5\xE6\x5D";
    std::string drawn = data.ConsumeRandomLengthString(maxLength);
    if (data.ConsumeBool()) {
        for (char& byte : drawn) {
            byte = kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
        }
    }
    return drawn;
}

// The three-byte view keeps the NUL, which a plain literal would drop; the value is cut at the
// first CR, LF or NUL, or kept whole if none occurs, e.g. "ab\r\ncd" gives "ab".
std::string CutAtLineBreak(std::string_view value) {
    return std::string(value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3))));
}

/// What a value written into a file with these bytes reads back as: itself in a GBK file; in a
/// UTF-8 or UTF-16 one, which holds characters, bytes that form none come back as "?".
std::string ReadBack(const std::string& value, std::string_view fileBytes) {
    // The encoding comes from EncodingByMark over the file's bytes; for anything but GBK the value
    // makes a round trip through that encoding, so the expectation matches what such a file can
    // hold.
    const platform::FileEncoding encoding = platform::EncodingByMark(fileBytes);
    if (encoding == platform::FileEncoding::Gbk) {
        return value;
    }
    return platform::EncodedToGbk(platform::GbkToEncoded(value, encoding), encoding);
}

struct Entry {
    std::string section;
    std::string key;
    std::string value;
};

void CheckDocument(std::string_view fileBytes, const Entry& written, const Entry& probe) {
    settings::IniDocument document(fileBytes);
    // Reading alone must reproduce the input bytes exactly, before any change is made.
    Expect(document.Bytes() == fileBytes, "a document keeps every byte it read");
    // The probe is read before Set so it can be compared afterwards; it may name the very entry
    // that is written, in which case it may equal expected.
    const auto probeBefore = document.Find(probe.section, probe.key);
    if (!document.Set(written.section, written.key, written.value)) {
        Expect(document.Bytes() == fileBytes, "a refused Set changes nothing");
        return;
    }
    // Only the part of the value before a line break is expected back, converted as the file's
    // encoding would return it.
    const std::string expected = ReadBack(CutAtLineBreak(written.value), fileBytes);
    Expect(document.Find(written.section, written.key) == expected, "Set reads back");
    // Parsing the written bytes afresh checks that Set's in-memory view and its bytes agree.
    const settings::IniDocument reread(document.Bytes());
    Expect(reread.Find(written.section, written.key) == expected, "Set reads back from the bytes");
    const auto probeAfter = reread.Find(probe.section, probe.key);
    Expect(probeAfter == probeBefore || probeAfter == expected, "Set changes no other entry");
}

/// A file of this process's own, rewritten for every input.
const std::string& StorePath() {
    // A static path built once per process with its pid, so fuzzing processes running side by side
    // do not overwrite each other's file.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("tessivane-fuzz-" + std::to_string(getpid()) + ".ini"))
            .string();
    return path;
}

void CheckStore(std::string_view fileBytes, const Entry& written, double number, bool held) {
    // The file is truncated and rewritten for each input, so no state carries over from the
    // previous one.
    std::ofstream(StorePath(), std::ios::binary | std::ios::trunc)
        .write(fileBytes.data(), static_cast<std::streamsize>(fileBytes.size()));
    tessivane::platform::LocalDisk disk;
    settings::SettingsStore store(disk);
    store.Bind(StorePath(), written.section);
    // When held, the writes happen between BeginUpdate and CommitUpdate, so both the held and the
    // unheld path are exercised.
    if (held) {
        store.BeginUpdate();
    }
    // A value that still holds CR, LF or NUL after FoldLineBreaks is not checked for read-back,
    // even when WriteText accepts it.
    const std::string stored = settings::FoldLineBreaks(written.value);
    const bool storable = stored.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    if (store.WriteText(written.key, written.value) && storable) {
        Expect(store.ReadText(written.key) == settings::TextAsRead(ReadBack(stored, fileBytes)),
               "WriteText reads back");
    }
    // The flag is number > 0, so NaN, zero and negative numbers all write false.
    if (store.WriteFlag(written.key, number > 0)) {
        Expect(store.ReadFlag(written.key) == (number > 0), "WriteFlag reads back");
    }
    // Only finite numbers are written, and the comparison goes through NumberText, so values that
    // format to the same text pass.
    if (std::isfinite(number) && store.WriteNumber(written.key, number)) {
        Expect(settings::NumberText(store.ReadNumber(written.key)) == settings::NumberText(number),
               "WriteNumber reads back");
    }
    if (held) {
        store.CommitUpdate();
    }
}

// Parse results are dropped, since the only demand on them is not to crash; a parsed date must
// also survive formatting and parsing again unchanged.
void CheckParsers(std::string_view text) {
    (void)settings::ParseNumberText(text);
    (void)settings::FoldFullWidth(text);
    if (const auto date = settings::ParseDateTimeText(text)) {
        Expect(settings::ParseDateTimeText(settings::DateTimeText(*date)) == date, "a read date writes back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // FuzzedDataProvider takes strings from the front of the input and integers, bools and floats
    // from its end, so reordering these draws changes what each saved corpus file means.
    FuzzedDataProvider data(bytes, size);
    Entry written;
    written.section = Draw(data, 16);
    written.key = Draw(data, 16);
    written.value = Draw(data, 64);
    Entry probe;
    // Half the time the probe shares the written section, so Set's effect on another key of the
    // same section is checked.
    probe.section = data.ConsumeBool() ? written.section : Draw(data, 16);
    probe.key = Draw(data, 16);
    const double number = data.ConsumeFloatingPoint<double>();
    // The disk-backed check runs for roughly one input in eight: values 0 to 7 are drawn and only
    // 0 selects it.
    const bool touchFile = data.ConsumeIntegralInRange<int>(0, 7) == 0;
    const bool held = data.ConsumeBool();
    // Whatever bytes remain become the file.
    const std::string fileBytes = data.ConsumeRemainingBytesAsString();

    // currentCase is global, so it is cleared before each input is described.
    currentCase.clear();
    Describe("section", written.section);
    Describe("key", written.key);
    Describe("value", written.value);
    Describe("probe section", probe.section);
    Describe("probe key", probe.key);
    Describe("file", fileBytes);
    CheckDocument(fileBytes, written, probe);
    // The parsers get both the drawn value and the whole file.
    CheckParsers(written.value);
    CheckParsers(fileBytes);
    if (touchFile) {
        CheckStore(fileBytes, written, number, held);
    }
    return 0;
}
