// Characters of a GBK text: where each one starts, and how ASCII letters fold. Every layer steps
// through GBK texts with these, so a second byte is never taken for a character of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessivane::text {

/// A byte of 0x80 or more starts a double-byte character (in GBK its second byte may equal "\\",
/// "|", "[" or an ASCII letter).
constexpr bool IsLeadByte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

/// "A".."Z" folded to "a".."z"; every other byte unchanged.
constexpr char FoldAscii(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

/// Bytes of the character that starts at `at`: two for a lead byte with a byte after it, else one.
std::size_t CharLength(std::string_view text, std::size_t at);

/// Whether the last character is cut: a lead byte with nothing after it.
bool EndsInCutCharacter(std::string_view text);

/// Offset of the first single-byte character c, or npos; double-byte characters are stepped over.
std::size_t FindCharacter(std::string_view text, char c);

/// n bytes compared with ASCII letters folded at every byte, second bytes included, as the text
/// toolkit's searches compare when they ignore case.
bool EqualBytesFolded(const char* left, const char* right, std::size_t n);

/// Texts equal with ASCII letters folded at every byte.
bool EqualFoldingBytes(std::string_view a, std::string_view b);

/// Texts equal with single-byte letters folded and double-byte characters compared exactly, as
/// the settings file compares section and key names.
bool EqualFoldingCharacters(std::string_view a, std::string_view b);

}  // namespace tessivane::text
