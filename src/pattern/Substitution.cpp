// The replacement text of one match, with ECMAScript's "$" substitutions expanded.
#include "pattern/Substitution.h"

#include <cstddef>

namespace tessivane::pattern {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A group that did not take part in the match (span not set) expands to empty text, not to a slice
// of the subject.
std::u16string_view SpanText(std::u16string_view subject, const Span& span) {
    return span.set ? subject.substr(span.start, span.end - span.start) : std::u16string_view{};
}

// At text[i] == '$' followed by a digit: appends the group or the literal reference and
// returns how many code units were used.
std::size_t ExpandGroupReference(std::u16string_view text, std::size_t i, std::u16string_view subject,
                                 const MatchSpans& match, std::u16string& out) {
    // Entry 0 of the match is the whole match, so the numbered groups are 1 to size - 1.
    std::size_t groups = match.size() - 1;
    // A two-digit reference is tried first: with 12 groups, "$12" takes group 12.
    std::size_t digits = i + 2 < text.size() && IsDigit(text[i + 2]) ? 2 : 1;
    std::size_t index = static_cast<std::size_t>(text[i + 1] - u'0');
    if (digits == 2) {
        index = index * 10 + static_cast<std::size_t>(text[i + 2] - u'0');
    }
    // With only 5 groups, "$12" falls back to "$1": group 1 is appended, 2 units are used, and the
    // main loop copies the "2" as text.
    if (digits == 2 && index > groups) {
        digits = 1;
        index = static_cast<std::size_t>(text[i + 1] - u'0');
    }
    // Index 0 or one past the last group stays literal: with 3 groups, "$7" and "$0" are copied as
    // they are.
    if (index >= 1 && index <= groups) {
        out += SpanText(subject, match[index]);
    } else {
        out += text.substr(i, 1 + digits);
    }
    return 1 + digits;
}

}  // namespace

std::u16string ExpandReplacement(std::u16string_view replacement, std::u16string_view subject,
                                 const MatchSpans& match) {
    std::u16string out;
    const Span& whole = match[0];
    for (std::size_t i = 0; i < replacement.size();) {
        char16_t c = replacement[i];
        char16_t next = i + 1 < replacement.size() ? replacement[i + 1] : u'\0';
        // A "$" that is the last unit has nothing to expand and is copied as itself.
        if (c != u'$' || i + 1 >= replacement.size()) {
            out += c;
            ++i;
        } else if (next == u'$') {
            out += u'$';
            i += 2;
        } else if (next == u'&') {
            out += SpanText(subject, whole);
            i += 2;
        } else if (next == u'`') {
            // "$`" gives the subject before the match, and "$'" below gives the subject after it.
            out += subject.substr(0, whole.start);
            i += 2;
        } else if (next == u'\'') {
            out += subject.substr(whole.end);
            i += 2;
        } else if (IsDigit(next)) {
            i += ExpandGroupReference(replacement, i, subject, match, out);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace tessivane::pattern
