// The three builders that turn wildcards and literal text into patterns.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::pattern {

/// "*" becomes ".*" and "?" ".?" once the pattern's special characters (the backslash, "^", "$",
/// "+", ".", "{", "}", "[", "]", "=", "(", ")" and the double quote) are escaped.
std::string WildcardToPattern(std::string_view text);

/// The text as a pattern that matches it literally: every special character escaped, "?", "*"
/// and "|" included.
std::string EscapeLiteral(std::string_view text);

/// As EscapeLiteral, but "|" keeps separating alternatives.
std::string EscapeAlternatives(std::string_view text);

}  // namespace tessivane::pattern
