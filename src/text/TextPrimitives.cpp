// The seven text primitives: searches, substitution and splitting step by character; the takes count bytes.
#include "text/TextPrimitives.h"

#include <algorithm>

#include "text/TextScanner.h"

namespace tessivane::text {

namespace {

Pos LengthOf(std::string_view text) {
    return static_cast<Pos>(text.size());
}

// Only called with positions already checked to be 0 or more.
std::size_t ToOffset(Pos position) {
    return static_cast<std::size_t>(position);
}

Pos ToPosition(std::size_t offset) {
    // Turns a 0-based offset into a 1-based position, and kNone into -1.
    return offset == detail::kNone ? -1 : static_cast<Pos>(offset) + 1;
}

}  // namespace

Pos FindForward(std::string_view text, std::string_view needle, Pos start, bool ignoreCase) {
    const Pos from = std::max<Pos>(start, 1);
    // A start past the end gives -1 before the empty-needle case, so an empty needle gives 1 on
    // any other start, and -1 on an empty text.
    if (from > LengthOf(text)) {
        return -1;
    }
    if (needle.empty()) {
        return 1;
    }
    detail::ForwardScanner scanner(text, needle, ignoreCase, ToOffset(from - 1));
    return ToPosition(scanner.Next());
}

Pos FindBackward(std::string_view text, std::string_view needle, Pos limit, bool ignoreCase) {
    // A negative limit searches the whole text; otherwise an occurrence must end before position
    // limit. For "abab" with "ab" and limit 4, windowEnd is 3 and the match at offset 0 gives 1. A
    // limit of 0 or 1 leaves nothing.
    const Pos windowEnd = limit < 0 ? LengthOf(text) : std::min(limit - 1, LengthOf(text));
    if (windowEnd <= 0) {
        return -1;
    }
    if (needle.empty()) {
        return 1;
    }
    return ToPosition(detail::FindLastOccurrence(text, needle, ToOffset(windowEnd), ignoreCase));
}

namespace {

// Long replacements are counted in first, so that a whole body is copied once and the result takes
// no more memory than it needs; short ones let the result grow as it goes.
constexpr std::size_t kCountedReplacement = 4096;

std::size_t SubstitutedSize(std::string_view text, std::string_view find, std::string_view replacement,
                            Pos maxCount, bool matchCase) {
    // Only replacements both longer than the find text and of at least kCountedReplacement bytes
    // are counted. The count uses the same scanner settings and maxCount cap as Substitute, so the
    // reserved size is exact.
    if (replacement.size() <= find.size() || replacement.size() < kCountedReplacement) {
        return text.size();
    }
    detail::ForwardScanner scanner(text, find, !matchCase, 0);
    std::size_t size = text.size();
    Pos replaced = 0;
    for (std::size_t at = scanner.Next(); at != detail::kNone; at = scanner.Next()) {
        size += replacement.size() - find.size();
        if (maxCount > 0 && ++replaced == maxCount) {
            break;
        }
        scanner.ResumeAt(at + find.size());
    }
    return size;
}

}  // namespace

std::string Substitute(std::string_view text, std::string_view find, std::string_view replacement,
                       Pos maxCount, bool matchCase) {
    // maxCount 0 replaces nothing, and a negative maxCount replaces every occurrence.
    if (text.empty() || find.empty() || maxCount == 0) {
        return std::string(text);
    }
    std::string result;
    result.reserve(SubstitutedSize(text, find, replacement, maxCount, matchCase));
    detail::ForwardScanner scanner(text, find, !matchCase, 0);
    std::size_t copied = 0;
    Pos replaced = 0;
    for (std::size_t at = scanner.Next(); at != detail::kNone; at = scanner.Next()) {
        result.append(text.substr(copied, at - copied));
        result.append(replacement);
        // The scan resumes after the replaced occurrence, so a replacement never matches text it
        // just covered.
        copied = at + find.size();
        if (maxCount > 0 && ++replaced == maxCount) {
            break;
        }
        scanner.ResumeAt(copied);
    }
    // Bytes after the last occurrence, or the whole text when none was found.
    result.append(text.substr(copied));
    return result;
}

TextList SplitBy(std::string_view text, std::string_view separator) {
    // An empty text gives no items, not one empty item.
    if (text.empty()) {
        return {};
    }
    if (separator.empty()) {
        return {std::string(text)};
    }
    TextList items;
    // Separators are always matched with case as it stands.
    detail::ForwardScanner scanner(text, separator, false, 0);
    std::size_t itemStart = 0;
    for (std::size_t at = scanner.Next(); at != detail::kNone; at = scanner.Next()) {
        items.emplace_back(text.substr(itemStart, at - itemStart));
        itemStart = at + separator.size();
        scanner.ResumeAt(itemStart);
    }
    // A trailing separator adds no empty last item: "a|b|" gives "a" and "b". A leading or doubled
    // separator still yields an empty item, as in "|a".
    if (itemStart < text.size()) {
        items.emplace_back(text.substr(itemStart));
    }
    return items;
}

std::string TakeMiddle(std::string_view text, Pos start, Pos count) {
    // Positions and counts are bytes, 1-based, and the count is cut to what remains: "abcdef" from
    // 5 for 10 gives "ef".
    if (start < 1 || start > LengthOf(text) || count <= 0) {
        return {};
    }
    const Pos available = LengthOf(text) - start + 1;
    return std::string(text.substr(ToOffset(start - 1), ToOffset(std::min(count, available))));
}

std::string TakeLeft(std::string_view text, Pos count) {
    if (count <= 0) {
        return {};
    }
    // Counting bytes, a take may cut a double-byte character in two; TakeRight below does the
    // same.
    return std::string(text.substr(0, ToOffset(std::min(count, LengthOf(text)))));
}

std::string TakeRight(std::string_view text, Pos count) {
    if (count <= 0) {
        return {};
    }
    return std::string(text.substr(text.size() - ToOffset(std::min(count, LengthOf(text)))));
}

}  // namespace tessivane::text
