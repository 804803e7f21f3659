// An INI file's bytes as the GBK text that is parsed, and the way back to bytes in the file's own
// encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EncodedText.h"

namespace tessivane::settings {

/// The text of an INI file as read. A GBK file is its own text. A file that Notepad saved as
/// "Unicode" (UTF-16 with its byte-order mark) or "UTF-8 with BOM" is read as Windows' profile
/// functions read it, its lines turned into GBK one by one, and what is written into it goes back
/// in its encoding, while the lines nobody writes keep their bytes, characters GBK lacks included.
class IniFileText {
public:
    IniFileText() = default;

    static IniFileText FromBytes(std::string bytes);

    /// The GBK text to parse.
    std::string_view Text() const { return text_; }
    platform::FileEncoding Encoding() const { return encoding_; }

    /// What comes before the text's bytes (the mark) and after them (the odd last byte of a UTF-16 file).
    std::string_view Head() const;
    std::string_view Tail() const;

    /// Appends the bytes that the text from begin to end came from. Both lie where a line or its
    /// line end starts or ends, as every offset the parse keeps does.
    void AppendBytesOf(std::string& out, std::size_t begin, std::size_t end) const;
    /// Appends GBK text as the file holds it.
    void AppendAsWritten(std::string& out, std::string_view gbk) const;
    /// What GBK text written into the file reads back as: itself, but for bytes that form no GBK
    /// character in a UTF-8 or UTF-16 file.
    std::string AsReadBack(std::string_view gbk) const;

    /// The bytes read, and the most bytes that GBK text of this length takes in the file.
    std::size_t ByteSize() const {
        return encoding_ == platform::FileEncoding::Gbk ? text_.size() : bytes_.size();
    }
    std::size_t WrittenSizeAtMost(std::size_t gbkBytes) const;

private:
    /// An offset of the text and of the bytes that stand for each other. From one anchor to the
    /// next, every character of the text takes one code unit of the bytes where a line or its
    /// line end starts or ends; an anchor follows each line whose content does not.
    struct Anchor {
        std::size_t text = 0;
        std::size_t bytes = 0;
    };

    std::size_t ByteOffset(std::size_t textOffset) const;

    platform::FileEncoding encoding_ = platform::FileEncoding::Gbk;
    std::string bytes_;  // the file's bytes; empty for GBK, whose text they are
    std::string text_;
    std::vector<Anchor> anchors_;
    std::size_t tail_ = 0;
};

}  // namespace tessivane::settings
