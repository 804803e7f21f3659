// Rewrites an ECMAScript pattern into PCRE2 syntax with the same meaning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivane::pattern {

/// An ECMAScript pattern rewritten for PCRE2, and where each of its parts came from.
struct TranslatedPattern {
    std::optional<std::u16string> pattern;  // none when the source was refused
    std::size_t refusedAt = 0;              // with no pattern: where in the source
    std::vector<std::size_t> origins;       // for each unit of the pattern, its place in the source
    std::size_t sourceLength = 0;

    /// The place in the source that a place in the translated pattern comes from.
    std::size_t SourceOffset(std::size_t offset) const;
};

/// The pattern for PCRE2 (compiled with UTF, ALT_BSUX, ALLOW_EMPTY_CLASS, DOLLAR_ENDONLY,
/// MATCH_UNSET_BACKREF), or none when the text is not a valid ECMAScript pattern in a way
/// PCRE2 would accept with another meaning: "(*VERB)", "(?flags)" and other PCRE2-only
/// groups, possessive quantifiers, a lone backslash at the end.
TranslatedPattern TranslatePattern(std::u16string_view pattern);

}  // namespace tessivane::pattern
