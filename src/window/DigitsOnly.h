// What a digits-only box (分页) takes, by whatever way its text comes: the digits and "-".
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace tessivane::window {

constexpr bool IsDigitsOnlyCharacter(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'-';
}

/// The text without the characters such a box refuses.
inline std::u16string KeptDigits(std::u16string_view text) {
    std::u16string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsDigitsOnlyCharacter);
    return kept;
}

}  // namespace tessivane::window
