// Extraction between markers, list replacement, occurrence counting and quote folding.
#include "text/TextOperations.h"

#include "text/TextScanner.h"

namespace tessivane::text {

namespace {

// Pos is signed, so marker arithmetic can mix lengths with the -1 that the searches return for
// none.
Pos LengthOf(std::string_view text) {
    return static_cast<Pos>(text.size());
}

/// Both markers searched left to right from position; position moves past the right marker.
bool FindMarkersForward(std::string_view work, std::string_view leftMarker, std::string_view rightMarker,
                        Pos& position, Pos& left, Pos& right) {
    // Positions are 1-based and start below 1 is read as 1. The right marker is searched only
    // after the whole left marker, so they never overlap: in "a[b]c", "[" is at 2, "]" is searched
    // from 3 and found at 4, and position becomes 5.
    left = FindForward(work, leftMarker, position, true);
    if (left == -1) {
        return false;
    }
    right = FindForward(work, rightMarker, left + LengthOf(leftMarker), true);
    if (right == -1) {
        return false;
    }
    position = right + LengthOf(rightMarker);
    return true;
}

/// Both markers searched right to left before position; position moves to the left marker.
bool FindMarkersBackward(std::string_view work, std::string_view leftMarker, std::string_view rightMarker,
                         Pos& position, Pos& left, Pos& right) {
    // A position below 1 means the whole text; otherwise the right marker must end before
    // position. The left marker is then searched with limit right, so it ends before the right
    // marker starts, and position moves back to the left marker so a repeated call finds an
    // earlier pair.
    right = FindBackward(work, rightMarker, position >= 1 ? position : -1, true);
    if (right == -1) {
        return false;
    }
    left = FindBackward(work, leftMarker, right, true);
    if (left == -1) {
        return false;
    }
    position = left;
    return true;
}

}  // namespace

std::string ExtractBetween(std::string_view text, std::string& leftMarker, std::string& rightMarker,
                           Pos startShift, Pos endTrim, Pos* position, bool backward, bool foldQuotes) {
    if (foldQuotes) {
        // The folded markers are written back into the caller's variables.
        leftMarker = FoldQuotes(leftMarker);
        rightMarker = FoldQuotes(rightMarker);
    }
    // An empty marker stands for an end of the text: the sentinel is put there and searched for.
    std::string withSentinels;
    std::string_view work = text;
    // With a sentinel, searching and positions run on the copy, so a caller's position then counts
    // the head sentinel's bytes as well.
    if (leftMarker.empty() || rightMarker.empty()) {
        if (leftMarker.empty()) {
            leftMarker = kHeadSentinel.str();
            withSentinels = kHeadSentinel.str();
        }
        withSentinels.append(text);
        if (rightMarker.empty()) {
            rightMarker = kTailSentinel.str();
            withSentinels.append(kTailSentinel.str());
        }
        work = withSentinels;
    }
    // Without a position the search starts at 0: forward that is read as 1, backward as the whole
    // text.
    Pos searchPosition = position != nullptr ? *position : 0;
    Pos left = -1;
    Pos right = -1;
    const bool found = backward
                           ? FindMarkersBackward(work, leftMarker, rightMarker, searchPosition, left, right)
                           : FindMarkersForward(work, leftMarker, rightMarker, searchPosition, left, right);
    if (!found) {
        return {};
    }
    if (position != nullptr) {
        *position = searchPosition;
    }
    // start is the first byte after the left marker moved by startShift. In "a[bc]d", left is 2
    // and right is 5, so start is 3 and the count is 2, giving "bc"; endTrim 1 gives "b". A count
    // at or below 0 yields the empty text.
    const Pos start = left + LengthOf(leftMarker) + startShift;
    return TakeMiddle(work, start, right - start - endTrim);
}

std::string ExtractBetween(std::string_view text, std::string_view leftMarker, std::string_view rightMarker) {
    // The other overload rewrites its markers, so the views are copied into strings it may change.
    std::string left(leftMarker);
    std::string right(rightMarker);
    return ExtractBetween(text, left, right);
}

std::string ReplaceList(std::string& text, std::string_view searchList, std::string_view replacementList,
                        bool matchCase, bool emptyTakesFirst, std::string* separator, Pos maxCount) {
    std::string ownSeparator;
    // The caller's separator string is used and, when empty, set to "|", so the caller sees the
    // default that was applied.
    std::string& itemSeparator = separator != nullptr ? *separator : ownSeparator;
    if (itemSeparator.empty()) {
        itemSeparator = "|";
    }
    // maxCount below 1 lifts the limit; otherwise each item is replaced at most maxCount times.
    const Pos perItemCount = maxCount < 1 ? -1 : maxCount;
    const TextList searches = SplitBy(searchList, itemSeparator);
    TextList replacements = SplitBy(replacementList, itemSeparator);
    // Missing replacements become empty texts, so their search items are deleted, and surplus
    // replacements are dropped.
    replacements.resize(searches.size());
    for (std::size_t i = 0; i < searches.size(); ++i) {
        if (emptyTakesFirst && replacements[i].empty()) {
            // front is the first replacement, which may itself be empty; for the first item this
            // changes nothing.
            replacements[i] = replacements.front();
        }
        // Items are applied in list order, so a later search item also matches text that an
        // earlier replacement produced.
        text = Substitute(text, searches[i], replacements[i], perItemCount, matchCase);
    }
    return text;
}

Pos CountOccurrences(std::string_view text, std::string_view needle, bool ignoreCase, const EventPump& pump) {
    if (needle.empty()) {
        return 0;
    }
    // One scanner for the whole count, so that each step continues where the last one ended.
    detail::ForwardScanner scanner(text, needle, ignoreCase, 0);
    Pos count = 0;
    for (;;) {
        const std::size_t at = scanner.Next();
        if (pump) {
            // The pump runs before the end test, so it also runs once for the final step that
            // finds nothing.
            pump();
        }
        if (at == detail::kNone) {
            return count;
        }
        ++count;
        scanner.ResumeAt(at + needle.size());
    }
}

std::string FoldQuotes(std::string_view text) {
    // Pairs are taken left to right without overlap, so "'''" becomes a double quote followed by
    // one apostrophe.
    return Substitute(text, "''", "\"", -1, true);
}

}  // namespace tessivane::text
