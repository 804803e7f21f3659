// Occurrence search at character starts: memchr for candidates, a forward-only cursor for boundaries.
#include "text/TextScanner.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessivane::text::detail {

bool EqualBytes(const char* left, const char* right, std::size_t n, bool ignoreCase) {
    if (!ignoreCase) {
        return n == 0 || std::memcmp(left, right, n) == 0;
    }
    return EqualBytesFolded(left, right, n);
}

std::size_t ForwardScanner::ByteFinder::Find(std::string_view text, std::size_t from) {
    if (!searched || (at != kNone && at < from)) {
        searched = true;
        at = kNone;
        if (from < text.size()) {
            const void* hit = std::memchr(text.data() + from, byte, text.size() - from);
            if (hit != nullptr) {
                at = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
            }
        }
    }
    return at;
}

namespace {

// Folding changes letters alone, and only into letters: a needle without one matches folded
// exactly where it matches as it is.
bool HasAsciiLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return FoldAscii(c) != c || (c >= 'a' && c <= 'z'); });
}

// memchr is the fastest search while its candidates are mostly real; after this many that were
// not, the scan looks for the first and last byte together.
constexpr int kFalseCandidatesBeforePairs = 8;

// One needle byte as the text is compared with it: a letter, when case is ignored, in either case.
struct ByteTest {
    char byte = 0;  // lower case when folded
    bool folded = false;
};

ByteTest TestFor(char needleByte, bool ignoreCase) {
    const char folded = FoldAscii(needleByte);
    if (ignoreCase && folded >= 'a' && folded <= 'z') {
        return {folded, true};  // only 'X' and 'x' become 'x' when bit 5 is set
    }
    return {needleByte, false};
}

bool Passes(char byte, ByteTest test) {
    return (test.folded ? static_cast<char>(byte | 0x20) : byte) == test.byte;
}

#if defined(__SSE2__)
__m128i Passes(__m128i bytes, ByteTest test) {
    const __m128i probe = test.folded ? _mm_or_si128(bytes, _mm_set1_epi8(0x20)) : bytes;
    return _mm_cmpeq_epi8(probe, _mm_set1_epi8(test.byte));
}
#endif

// The first p >= from where text[p] passes `first` and text[p + span] passes `last`, or kNone.
std::size_t FindPair(std::string_view text, std::size_t from, ByteTest first, ByteTest last,
                     std::size_t span) {
    if (text.size() <= span) {
        return kNone;
    }
    const std::size_t end = text.size() - span;
    std::size_t at = from;
#if defined(__SSE2__)
    for (; at + 16 <= end; at += 16) {
        const auto* here = reinterpret_cast<const __m128i*>(text.data() + at);
        const auto* there = reinterpret_cast<const __m128i*>(text.data() + at + span);
        const __m128i both =
            _mm_and_si128(Passes(_mm_loadu_si128(here), first), Passes(_mm_loadu_si128(there), last));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(both)); mask != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(mask));
        }
    }
#endif
    for (; at < end; ++at) {
        if (Passes(text[at], first) && Passes(text[at + span], last)) {
            return at;
        }
    }
    return kNone;
}

}  // namespace

ForwardScanner::ForwardScanner(std::string_view text, std::string_view needle, bool ignoreCase,
                               std::size_t start)
    : text_(text),
      needle_(needle),
      ignoreCase_(ignoreCase && HasAsciiLetter(needle)),
      resume_(start),
      knownStart_(start) {
    const char first = needle.front();
    lower_.byte = ignoreCase_ ? FoldAscii(first) : first;
    lower_.active = true;
    // Ignoring case, a letter may stand in either case; both are looked for with memchr.
    if (ignoreCase_ && lower_.byte >= 'a' && lower_.byte <= 'z') {
        upper_.byte = static_cast<char>(lower_.byte - 'a' + 'A');
        upper_.active = true;
    }
}

void ForwardScanner::ResumeAt(std::size_t at) {
    resume_ = at;
    knownStart_ = at;
}

std::size_t ForwardScanner::NextFirstByte(std::size_t from) {
    const std::size_t lower = lower_.Find(text_, from);
    return upper_.active ? std::min(lower, upper_.Find(text_, from)) : lower;
}

std::size_t ForwardScanner::NextPair(std::size_t from) const {
    const std::size_t span = needle_.size() - 1;
    return FindPair(text_, from, TestFor(needle_.front(), ignoreCase_), TestFor(needle_.back(), ignoreCase_),
                    span);
}

// knownStart_ is a character start at or before `at`. Any byte below 0x80 ends a character, so
// only the run of high bytes just before `at` decides: inside it characters come in pairs.
bool ForwardScanner::StartsCharacter(std::size_t at) {
    std::size_t runStart = at;
    while (runStart > knownStart_ && IsLeadByte(text_[runStart - 1])) {
        --runStart;
    }
    const bool starts = (at - runStart) % 2 == 0;
    knownStart_ = starts ? at : at + 1;
    return starts;
}

std::size_t ForwardScanner::Next() {
    const std::size_t length = needle_.size();
    std::size_t from = resume_;
    for (;;) {
        const std::size_t at = byPairs_ ? NextPair(from) : NextFirstByte(from);
        if (at == kNone || text_.size() - at < length) {
            return kNone;
        }
        if (EqualBytes(text_.data() + at + 1, needle_.data() + 1, length - 1, ignoreCase_) &&
            StartsCharacter(at)) {
            // A lead byte with nothing after it ends the scan.
            if (at + 1 == text_.size() && IsLeadByte(text_[at])) {
                return kNone;
            }
            resume_ = at + 1;
            return at;
        }
        byPairs_ = byPairs_ || (length > 1 && ++falseCandidates_ > kFalseCandidatesBeforePairs);
        from = at + 1;
    }
}

namespace {

/// Bytes [start, end) are all 0x80 or more and `start` is a character start. Candidates come
/// in falling order, so a run found once answers every later candidate inside it.
struct HighRun {
    std::size_t start = kNone;
    std::size_t end = 0;
};

bool StartsCharacterFromFront(std::string_view text, std::size_t at, HighRun& run) {
    if (run.start == kNone || at < run.start || at > run.end) {
        std::size_t runStart = at;
        while (runStart > 0 && IsLeadByte(text[runStart - 1])) {
            --runStart;
        }
        run = {runStart, at};
    }
    return (at - run.start) % 2 == 0;
}

}  // namespace

std::size_t FindLastOccurrence(std::string_view text, std::string_view needle, std::size_t windowEnd,
                               bool ignoreCase) {
    const std::size_t length = needle.size();
    windowEnd = std::min(windowEnd, text.size());
    if (length > windowEnd) {
        return kNone;
    }
    const char first = ignoreCase ? FoldAscii(needle.front()) : needle.front();
    HighRun run;
    for (std::size_t at = windowEnd - length + 1; at-- > 0;) {
        const char byte = ignoreCase ? FoldAscii(text[at]) : text[at];
        if (byte != first || !EqualBytes(text.data() + at + 1, needle.data() + 1, length - 1, ignoreCase) ||
            !StartsCharacterFromFront(text, at, run)) {
            continue;
        }
        if (at + 1 == text.size() && IsLeadByte(text[at])) {
            continue;  // a lead byte with nothing after it is where the scan stops
        }
        return at;
    }
    return kNone;
}

}  // namespace tessivane::text::detail
