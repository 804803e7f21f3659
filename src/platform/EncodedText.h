// Text files in UTF-8 or UTF-16 behind a byte-order mark, as Notepad saves them: their lines, and
// their characters as GBK and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// How a text file holds its characters: GBK bytes, or the form of Unicode its byte-order mark names.
enum class FileEncoding { Gbk, Utf8, Utf16Le, Utf16Be };

/// The encoding that the byte-order mark at the start of the bytes names (EF BB BF, FF FE, FE FF),
/// as Windows' profile functions tell it; GBK without one.
FileEncoding EncodingByMark(std::string_view bytes);

/// The byte-order mark of the encoding; empty for GBK.
std::string_view ByteOrderMark(FileEncoding encoding);

/// The bytes of one code unit: 2 for UTF-16, 1 otherwise.
std::size_t CodeUnitBytes(FileEncoding encoding);

/// One line of a text: how many bytes its content takes and how many all of it, its line end
/// (CR LF, LF or a lone CR, none at the text's end) included, and that line end as GBK.
struct EncodedLine {
    std::size_t content = 0;
    std::size_t length = 0;
    std::string_view lineEnd;
};

/// The line that starts at `begin` of a text of whole code units in the encoding, without its mark.
EncodedLine LineAt(std::string_view text, std::size_t begin, FileEncoding encoding);

/// Text of whole code units in the encoding, without its mark, as GBK: a character without a GBK
/// form as Windows writes it for code page 936 (its near form, mostly "?"), an invalid sequence
/// as "?". CR and LF stay themselves, so a line of the result stands for a line of the text.
std::string EncodedToGbk(std::string_view text, FileEncoding encoding);

/// GBK text in the encoding, without a mark; bytes that form no GBK character become U+FFFD.
std::string GbkToEncoded(std::string_view gbk, FileEncoding encoding);

}  // namespace tessivane::platform
