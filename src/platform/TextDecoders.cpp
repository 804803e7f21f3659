// Decoders of source bytes: plain GBK, UTF-16 little-endian and UTF-8.
#include "platform/TextDecoders.h"

#include <algorithm>

namespace tessivane::platform {
namespace {

// UTF-16 units converted at a time: the copies a long text needs stay this small.
constexpr std::size_t kPieceUnits = std::size_t{1} << 16;
// Marks that wait for more than this are converted without the marks that follow: only a text of
// nothing but marks gets there, and it must not pile up whole.
constexpr std::size_t kMostWaiting = 4 * kPieceUnits;

constexpr bool IsLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Gathers GBK from UTF-16 handed over piece by piece. The last character and the marks after it
// wait for the next piece, since a mark that follows may still compose with it.
class GbkCollector {
public:
    GbkCollector(std::size_t expectedBytes, NonGbk nonGbk) : nonGbk_(nonGbk) { gbk_.reserve(expectedBytes); }

    void Add(std::u16string_view units) {
        waiting_.append(units);
        std::size_t cut = LastCompositionBoundary(waiting_);
        if (cut == 0 && waiting_.size() > kMostWaiting) {
            cut = waiting_.size() - (IsLeadSurrogate(waiting_.back()) ? 1 : 0);
        }
        if (cut > 0) {
            gbk_ += Utf16ToGbk(std::u16string_view(waiting_).substr(0, cut), nonGbk_);
            waiting_.erase(0, cut);
        }
    }

    std::string Finish() && {
        gbk_ += Utf16ToGbk(waiting_, nonGbk_);
        return std::move(gbk_);
    }

    /// What is converted so far, without the character still waiting for its marks.
    std::string Converted() && { return std::move(gbk_); }

private:
    NonGbk nonGbk_;
    std::string gbk_;
    std::u16string waiting_;
};

// UTF-8 is cut only before a byte that starts a character, where decoding the pieces apart gives
// what decoding the whole gives.
std::size_t Utf8PieceEnd(std::string_view bytes, std::size_t from) {
    std::size_t end = std::min(bytes.size(), from + kPieceUnits);
    while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end;
}

// Feeds UTF-16 little-endian units to the collector piece by piece, up to the first NUL; true when
// there was one.
bool AddUtf16(GbkCollector& collector, std::string_view bytes) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size();) {
        units.clear();
        for (; at + 1 < bytes.size() && units.size() < kPieceUnits; at += 2) {
            const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
            if (unit == u'\0') {
                collector.Add(units);
                return true;
            }
            units.push_back(unit);
        }
        collector.Add(units);
    }
    return false;
}

// Feeds UTF-8 to the collector piece by piece.
void AddUtf8(GbkCollector& collector, std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = Utf8PieceEnd(bytes, at);
        collector.Add(Utf8ToUtf16(bytes.substr(at, end - at)));
        at = end;
    }
}

// The bytes without a last character whose sequence the head cut short.
std::string_view WithoutCutUtf8(std::string_view head) {
    std::size_t start = head.size();
    while (start > 0 && head.size() - start < 4 &&
           (static_cast<unsigned char>(head[start - 1]) & 0xC0) == 0x80) {
        --start;
    }
    if (start == 0) {
        return head;
    }
    const auto lead = static_cast<unsigned char>(head[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return head.size() - (start - 1) < length ? head.substr(0, start - 1) : head;
}

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

std::string BytesToText(std::string&& bytes) {
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        bytes.resize(nul);
    }
    return std::move(bytes);
}

std::string Utf16ToText(std::string_view bytes, NonGbk nonGbk) {
    // Each unit gives at most two bytes of GBK, but for references.
    GbkCollector collector(bytes.size() & ~std::size_t{1}, nonGbk);
    AddUtf16(collector, bytes);
    return std::move(collector).Finish();
}

std::string Utf8ToText(std::string_view bytes, NonGbk nonGbk) {
    bytes = bytes.substr(0, bytes.find('\0'));
    // No character takes more bytes in GBK than in UTF-8, but for references.
    GbkCollector collector(bytes.size(), nonGbk);
    AddUtf8(collector, bytes);
    return std::move(collector).Finish();
}

TextHead Utf16HeadToText(std::string_view head, NonGbk nonGbk) {
    GbkCollector collector(head.size() & ~std::size_t{1}, nonGbk);
    if (AddUtf16(collector, head)) {
        return {std::move(collector).Finish(), true};
    }
    return {std::move(collector).Converted(), false};
}

TextHead Utf8HeadToText(std::string_view head, NonGbk nonGbk) {
    if (head.find('\0') != std::string_view::npos) {
        return {Utf8ToText(head, nonGbk), true};
    }
    GbkCollector collector(head.size(), nonGbk);
    AddUtf8(collector, WithoutCutUtf8(head));
    return {std::move(collector).Converted(), false};
}

}  // namespace tessivane::platform
