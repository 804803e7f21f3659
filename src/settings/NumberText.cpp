// Formatting and reading stored numbers without regard to the process's locale.
#include "settings/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/GbkChars.h"

namespace tessivane::settings {
namespace {

/// The folded byte of a double-byte character, or 0 when it has none.
char FoldedPair(unsigned char lead, unsigned char trail) {
    // Trails 0xA1..0xFE map by subtracting 0x80 onto 0x21..0x7E; for example 0xA3 0xB1 gives 0x31,
    // the byte '1'.
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail - 0x80);
    }
    // Of lead 0xA1, only four trails fold, two of them to the same '*'; every other pair with this
    // lead stays as it was.
    if (lead == 0xA1) {
        switch (trail) {
            case 0xA1:
                return ' ';
            case 0xAB:
                return '~';
            case 0xEE:
            case 0xEF:
                return '*';
            default:
                break;
        }
    }
    // Zero means no fold, so no pair may fold to a zero byte.
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

/// The longest prefix after leading white space that forms a decimal number; strtod alone
/// would also take hexadecimal numbers and the spellings of infinity and NaN.
std::string_view DecimalPrefix(std::string_view text) {
    // Leading white space is the set isspace gives in the C locale; text that is all white space
    // reads as no number.
    std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) {
        return {};
    }
    std::size_t at = start;
    if (text[at] == '+' || text[at] == '-') {
        ++at;
    }
    const std::size_t integerStart = at;
    at = SkipDigits(text, at);
    // A digit on either side of the point is enough: ".5" and "5." are numbers, while "." or "-"
    // alone give an empty prefix.
    bool hasDigits = at > integerStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        hasDigits = hasDigits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!hasDigits) {
        return {};
    }
    // An exponent counts only with digits after it: in "2e+" the prefix stops at "2".
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) {
            at = exponentEnd;
        }
    }
    return text.substr(start, at - start);
}

/// Whether a decimal number that a double cannot hold is too small for one rather than too large:
/// the power of ten of its first significant digit is negative.
bool TooSmall(std::string_view number) {
    // point is where the integer digits end (the '.' or, without one, the exponent letter), and
    // digits is where the mantissa ends. For "0.00123e2": point 1, first 4, power -(4-1) = -3,
    // plus 2 gives -1, so too small. For "123e400": point 3, first 0, power 2, plus 400, so too
    // large.
    const std::size_t point = std::min(number.find('.'), number.find_first_of("eE"));
    const std::size_t digits = std::min(number.find_first_of("eE"), number.size());
    const std::size_t first = number.find_first_of("123456789");
    // A mantissa without a nonzero digit is zero whatever its exponent.
    if (first == std::string_view::npos || first >= digits) {
        return true;
    }
    long long power = first < point ? static_cast<long long>(std::min(point, digits) - first) - 1
                                    : -static_cast<long long>(first - point);
    if (digits < number.size()) {
        long long exponent = 0;
        std::string_view text = number.substr(digits + 1);
        const bool negativeExponent = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            text.remove_prefix(1);
        }
        for (const char c : text) {
            // Capping at 10^9 keeps exponent*10 inside long long however many digits follow.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        power += negativeExponent ? -exponent : exponent;
    }
    return power < 0;
}

}  // namespace

// General format with 13 significant digits: 0.1 gives "0.1" and 1e20 gives "1e+20"; 64 bytes hold
// any such result.
std::string NumberText(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 13);
    return std::string(buffer.data(), result.ptr);
}

std::string FoldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A pair is looked up only when CharLength counts two bytes; any other character, or a
        // pair that does not fold, is copied unchanged.
        const std::size_t length = text::CharLength(text, at);
        const char ascii = length == 2 ? FoldedPair(static_cast<unsigned char>(text[at]),
                                                    static_cast<unsigned char>(text[at + 1]))
                                       : 0;
        if (ascii != 0) {
            folded += ascii;
        } else {
            folded.append(text.substr(at, length));
        }
        at += length;
    }
    return folded;
}

double ParseNumberText(std::string_view text) {
    const std::string folded = FoldFullWidth(text);
    std::string_view number = DecimalPrefix(folded);
    const bool negative = !number.empty() && number.front() == '-';
    // from_chars takes no '+', so either sign is stripped here and applied after; negating last
    // also turns an overflowing negative into minus infinity. An empty prefix leaves value at 0.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    // from_chars reads the C locale's form whatever the process's locale is, as a stored number must.
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out of range, from_chars leaves value untouched, so it is set here: 0 for an underflow,
    // infinity for an overflow.
    if (error == std::errc::result_out_of_range) {
        value = TooSmall(number) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Casting a double outside int's range is undefined, so such values saturate at the limits;
    // inside the range, the cast truncates toward zero (-3.9 gives -3).
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

}  // namespace tessivane::settings
