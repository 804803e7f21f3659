// Differential fuzzer: the text toolkit's fast operations against the plain character-stepping version.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ReferenceText.h"
#include "text/GbkChars.h"
#include "text/TextOperations.h"
#include "text/TextPrimitives.h"

namespace {

namespace ref = tessivane::fuzz::reference;
namespace text = tessivane::text;
using Pos = text::Pos;

/// Texts drawn from few bytes meet each other often: letters of both cases, the separators,
/// apostrophes, lead bytes (0x81, 0xCD) and second bytes that look like ASCII ("\\", "|").
constexpr std::string_view kAlphabet = "aAbB'|\\#\x81\xCD\xB7\xCE\xB2<>L";

// With smallAlphabet, each byte becomes the kAlphabet entry at byte mod 16, e.g. byte 8 becomes
// 0x81, so lead bytes, separators and cases collide often.
std::string Draw(FuzzedDataProvider& data, bool smallAlphabet, std::size_t maxLength) {
    std::string drawn = data.ConsumeRandomLengthString(maxLength);
    if (smallAlphabet) {
        for (char& byte : drawn) {
            byte = kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
        }
    }
    return drawn;
}

/// The case in hand, printed when the two versions differ.
struct Case {
    // One fuzz case's inputs; current is assigned before any check, so Expect can print it.
    std::string subject, needle, other;
    Pos startAt = 0, limitAt = 0, positionAt = 0, startShift = 0, endTrim = 0, maxCount = 0;
    bool backward = false, foldQuotes = false;
} current;

// Prints the name, the byte count in parentheses, then each byte in hex.
void PrintBytes(const char* name, std::string_view bytes) {
    std::fprintf(stderr, "  %s (%zu):", name, bytes.size());
    for (const char byte : bytes) {
        std::fprintf(stderr, " %02X", static_cast<unsigned char>(byte));
    }
    std::fprintf(stderr, "\n");
}

// On a mismatch, prints the operation, the three texts and every number and flag of the case, then
// aborts so the fuzzer keeps the input.
void Expect(bool holds, const char* operation) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "text operation differs from the reference: %s\n", operation);
    PrintBytes("subject", current.subject);
    PrintBytes("needle/left", current.needle);
    PrintBytes("other/right", current.other);
    std::fprintf(stderr,
                 "  start %lld limit %lld position %lld shift %lld trim %lld max %lld back %d fold %d\n",
                 current.startAt, current.limitAt, current.positionAt, current.startShift, current.endTrim,
                 current.maxCount, current.backward, current.foldQuotes);
    std::abort();
}

void CheckSearches(std::string_view subject, std::string_view needle, Pos start, Pos limit) {
    // Each search is compared with case folding off and on, at the mapped start and limit, so
    // negative, zero and past-the-end positions are covered.
    for (const bool ignoreCase : {false, true}) {
        Expect(text::FindForward(subject, needle, start, ignoreCase) ==
                   ref::FindForward(subject, needle, start, ignoreCase),
               "FindForward");
        Expect(text::FindBackward(subject, needle, limit, ignoreCase) ==
                   ref::FindBackward(subject, needle, limit, ignoreCase),
               "FindBackward");
        // Counts are compared only for a non-empty needle.
        if (!needle.empty()) {
            Expect(text::CountOccurrences(subject, needle, ignoreCase) ==
                       ref::CountOccurrences(subject, needle, ignoreCase),
                   "CountOccurrences");
        }
    }
    // The short forms must agree with the reference given start 1 and limit -1, which fixes their
    // defaults.
    Expect(text::FindForward(subject, needle) == ref::FindForward(subject, needle, 1, false), "FindForward");
    Expect(text::FindBackward(subject, needle) == ref::FindBackward(subject, needle, -1, false),
           "FindBackward");
}

void CheckRewrites(std::string_view subject, std::string_view find, std::string_view replacement,
                   Pos maxCount) {
    // The replacement is the other drawn text; maxCount ranges from -2 to 4, so negative and zero
    // counts reach Substitute in both case modes.
    for (const bool matchCase : {false, true}) {
        Expect(text::Substitute(subject, find, replacement, maxCount, matchCase) ==
                   ref::Substitute(subject, find, replacement, maxCount, matchCase),
               "Substitute");
    }
    // SplitBy and FoldQuotes take no flags and are checked once.
    Expect(text::SplitBy(subject, find) == ref::SplitBy(subject, find), "SplitBy");
    Expect(text::FoldQuotes(subject) == ref::FoldQuotes(subject), "FoldQuotes");
}

void CheckExtraction(std::string_view subject, const ref::Extraction& in, Pos startShift, Pos endTrim,
                     bool backward, bool foldQuotes) {
    // The reference takes the whole extraction with the sentinels and returns its updated fields;
    // the fast version returns the result and writes the position through a pointer.
    const ref::Extraction expected = ref::ExtractBetween(
        subject, in, startShift, endTrim, backward, foldQuotes, text::kHeadSentinel, text::kTailSentinel);
    ref::Extraction actual = in;
    actual.result = text::ExtractBetween(subject, actual.leftMarker, actual.rightMarker, startShift, endTrim,
                                         &actual.position, backward, foldQuotes);
    // Result, both markers and the position are each compared, so the two versions must agree on
    // every field the reference returns.
    Expect(actual.result == expected.result, "ExtractBetween result");
    Expect(actual.leftMarker == expected.leftMarker, "ExtractBetween leftMarker");
    Expect(actual.rightMarker == expected.rightMarker, "ExtractBetween rightMarker");
    Expect(actual.position == expected.position, "ExtractBetween position");

    // The three-argument form must equal the reference run from position 0 with no shift or trim,
    // forward and without quote folding.
    ref::Extraction fromStart = in;
    fromStart.position = 0;
    Expect(text::ExtractBetween(subject, in.leftMarker, in.rightMarker) ==
               ref::ExtractBetween(subject, fromStart, 0, 0, false, false, text::kHeadSentinel,
                                   text::kTailSentinel)
                   .result,
           "ExtractBetween (markers only)");
}

// The character stepping and folding that every layer shares, against the reference's stepping.
void CheckCharacters(std::string_view subject, std::string_view other) {
    // Reference positions are 1-based; offset is the matching 0-based index for the fast version.
    Pos at = 1;
    for (; at <= ref::Length(subject); at += ref::CharacterWidth(subject, at)) {
        const auto offset = static_cast<std::size_t>(at - 1);
        // At a cut character, a first byte with too few bytes left after it, the fast CharLength
        // must report 1 where the reference's width runs past the end.
        Expect(text::CharLength(subject, offset) ==
                   (ref::IsCutCharacter(subject, at)
                        ? 1u
                        : static_cast<std::size_t>(ref::CharacterWidth(subject, at))),
               "CharLength");
    }
    // The loop overshoots the end by more than one only when its last step was a cut character's
    // full width; e.g. at length 2 with a two-byte width at position 2, at becomes 4, which is
    // more than 3.
    Expect(text::EndsInCutCharacter(subject) == (at > ref::Length(subject) + 1), "EndsInCutCharacter");
    // The backslash and bar can be second bytes of a two-byte character, so the fast search must
    // skip those and find what the reference finds, its 1-based result minus one, or npos when
    // nothing is found.
    for (const char c : {'\\', '|', 'a'}) {
        const Pos found = ref::FindForward(subject, std::string_view(&c, 1), 1, false);
        const std::size_t expected = found < 0 ? std::string_view::npos : static_cast<std::size_t>(found - 1);
        Expect(text::FindCharacter(subject, c) == expected, "FindCharacter");
    }
    // Byte-level folding must equal the reference matching the whole of other at position 1 with
    // case ignored, and cannot hold for texts of different lengths.
    const bool sameLength = subject.size() == other.size();
    Expect(text::EqualFoldingBytes(subject, other) ==
               (sameLength && ref::OccursAt(subject, other, 1, ref::Length(subject), true)),
           "EqualFoldingBytes");
    // The character-level expectation walks subject's characters, clipping a cut last character to
    // the bytes left, and folds case only for single-byte characters, so two-byte characters must
    // match byte for byte.
    bool charactersEqual = sameLength;
    for (Pos p = 1; charactersEqual && p <= ref::Length(subject); p += ref::CharacterWidth(subject, p)) {
        const Pos width = std::min(ref::CharacterWidth(subject, p), ref::Length(subject) - p + 1);
        charactersEqual =
            ref::OccursAt(subject.substr(static_cast<std::size_t>(p - 1), width),
                          other.substr(static_cast<std::size_t>(p - 1), width), 1, width, width == 1);
    }
    Expect(text::EqualFoldingCharacters(subject, other) == charactersEqual, "EqualFoldingCharacters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // One choice of alphabet serves all three texts of the case.
    const bool smallAlphabet = data.ConsumeBool();
    const std::string needle = Draw(data, smallAlphabet, 12);
    const std::string other = Draw(data, smallAlphabet, 12);
    // Shift and trim range from -12 to 12, as far as the longest needle or other text reaches.
    const Pos startShift = data.ConsumeIntegralInRange<Pos>(-12, 12);
    const Pos endTrim = data.ConsumeIntegralInRange<Pos>(-12, 12);
    const Pos maxCount = data.ConsumeIntegralInRange<Pos>(-2, 4);
    const std::uint8_t start = data.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t limit = data.ConsumeIntegral<std::uint8_t>();
    const bool backward = data.ConsumeBool();
    const bool foldQuotes = data.ConsumeBool();
    // The subject is drawn last of the texts and may take up to 600 bytes.
    const std::string subject = Draw(data, smallAlphabet, 600);

    // Positions around the text's ends matter most: map the bytes to -3 .. length + 4.
    const Pos length = static_cast<Pos>(subject.size());
    // E.g. with a subject of 10 bytes and a start byte of 200, 200 mod 18 is 2, giving -1.
    const Pos startAt = static_cast<Pos>(start) % (length + 8) - 3;
    const Pos limitAt = static_cast<Pos>(limit) % (length + 8) - 3;
    // The same start byte over a wider modulus reaches up to length + 26, further past the end.
    const Pos positionAt = static_cast<Pos>(start) % (length + 30) - 3;

    current = Case{subject,    needle,  other,    startAt,  limitAt,   positionAt,
                   startShift, endTrim, maxCount, backward, foldQuotes};
    CheckSearches(subject, needle, startAt, limitAt);
    CheckRewrites(subject, needle, other, maxCount);
    // The character checks run on both the subject and the needle against other, so short texts
    // are stepped as well.
    CheckCharacters(subject, other);
    CheckCharacters(needle, other);
    // The extraction is built from needle, other and positionAt, with the shift, trim and both
    // flags drawn above.
    CheckExtraction(subject, ref::Extraction{{}, needle, other, positionAt}, startShift, endTrim, backward,
                    foldQuotes);
    return 0;
}
