// An INI file's bytes as the GBK text that is parsed, and the way back to bytes in the file's own
// encoding.
#include "settings/IniFileText.h"

#include <algorithm>
#include <utility>

namespace tessivane::settings {

IniFileText IniFileText::FromBytes(std::string bytes) {
    IniFileText file;
    file.encoding_ = platform::EncodingByMark(bytes);
    if (file.encoding_ == platform::FileEncoding::Gbk) {
        file.text_ = std::move(bytes);
        return file;
    }
    file.bytes_ = std::move(bytes);
    const std::size_t head = platform::ByteOrderMark(file.encoding_).size();
    const std::size_t unit = platform::CodeUnitBytes(file.encoding_);
    std::string_view body = std::string_view(file.bytes_).substr(head);
    file.tail_ = body.size() % unit;
    body.remove_suffix(file.tail_);
    file.text_.reserve(body.size());  // a code unit never gives more GBK bytes than it takes
    file.anchors_.push_back({0, head});
    for (std::size_t begin = 0; begin < body.size();) {
        const platform::EncodedLine line = platform::LineAt(body, begin, file.encoding_);
        std::string content = platform::EncodedToGbk(body.substr(begin, line.content), file.encoding_);
        // No character's GBK form is a line end; were one, the text's lines would stop matching the file's.
        std::replace_if(
            content.begin(), content.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
        file.text_ += content;
        if (content.size() * unit != line.content) {
            file.anchors_.push_back({file.text_.size(), head + begin + line.content});
        }
        file.text_ += line.lineEnd;
        begin += line.length;
    }
    return file;
}

std::string_view IniFileText::Head() const {
    return platform::ByteOrderMark(encoding_);
}

std::string_view IniFileText::Tail() const {
    return std::string_view(bytes_).substr(bytes_.size() - tail_);
}

std::size_t IniFileText::ByteOffset(std::size_t textOffset) const {
    if (encoding_ == platform::FileEncoding::Gbk) {
        return textOffset;
    }
    const auto after =
        std::upper_bound(anchors_.begin(), anchors_.end(), textOffset,
                         [](std::size_t offset, const Anchor& anchor) { return offset < anchor.text; });
    const Anchor& anchor = *(after - 1);
    return anchor.bytes + (textOffset - anchor.text) * platform::CodeUnitBytes(encoding_);
}

void IniFileText::AppendBytesOf(std::string& out, std::size_t begin, std::size_t end) const {
    if (encoding_ == platform::FileEncoding::Gbk) {
        out.append(text_, begin, end - begin);
        return;
    }
    const std::size_t from = ByteOffset(begin);
    out.append(bytes_, from, ByteOffset(end) - from);
}

void IniFileText::AppendAsWritten(std::string& out, std::string_view gbk) const {
    if (encoding_ == platform::FileEncoding::Gbk) {
        out += gbk;
        return;
    }
    out += platform::GbkToEncoded(gbk, encoding_);
}

std::string IniFileText::AsReadBack(std::string_view gbk) const {
    if (encoding_ == platform::FileEncoding::Gbk) {
        return std::string(gbk);
    }
    return platform::EncodedToGbk(platform::GbkToEncoded(gbk, encoding_), encoding_);
}

std::size_t IniFileText::WrittenSizeAtMost(std::size_t gbkBytes) const {
    // A byte that forms no GBK character becomes U+FFFD: 3 bytes of UTF-8, 2 of UTF-16.
    return encoding_ == platform::FileEncoding::Gbk ? gbkBytes : 3 * gbkBytes;
}

}  // namespace tessivane::settings
