// What an output folder remembers of the runs into it, in a small file of the program's own: the
// seed of its kept random links and the pages the program made there.
#include "engine/SiteState.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "engine/KeptLinkPicker.h"
#include "platform/CodePage.h"

namespace tessivane::engine {
namespace {

// The first line, with the form's version: a reader that meets a higher one reads nothing of it.
constexpr std::string_view kMagic = "tessivane-site ";
constexpr int kVersion = 1;
constexpr std::string_view kSeed = "seed ";
constexpr std::string_view kPage = "page ";
constexpr std::uint64_t kStateCap = std::uint64_t{256} << 20;

// A name goes last on its line, with "%", control bytes and DEL as %XX: a file name may hold a
// line break.
std::string Escape(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// A whole number in the given base, and the text after it and one blank.
std::optional<std::uint64_t> TakeNumber(std::string_view& text, int base) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Hex(std::uint64_t value) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, 16);
    return std::string(digits, end);
}

std::optional<RecordedPage> ParsePage(std::string_view line) {
    const std::optional<std::uint64_t> size = TakeNumber(line, 10);
    const std::optional<std::uint64_t> hash = size ? TakeNumber(line, 16) : std::nullopt;
    std::optional<std::string> name = hash ? Unescape(line) : std::nullopt;
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return RecordedPage{std::move(*name), *size, *hash};
}

}  // namespace

std::uint64_t PageHash(std::string_view bytes) {
    // Eight bytes a step, as little-endian words on every system the program is built for: a page
    // hashes at memory speed, and the same page to the same number everywhere.
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t hash = 0x9E3779B97F4A7C15U ^ bytes.size();
    const auto take = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDU;
        hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        take(word);
    }
    std::uint64_t last = 0;
    if (at < bytes.size()) {
        std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    }
    take(last);
    return StableHash({}, hash);
}

std::string FormatSiteState(const SiteState& state) {
    std::string text = std::string(kMagic) + std::to_string(kVersion) + "\n";
    if (state.seed) {
        text += std::string(kSeed) + std::to_string(*state.seed) + "\n";
    }
    for (const RecordedPage& page : state.pages) {
        text += std::string(kPage) + std::to_string(page.size) + " " + Hex(page.hash) + " " +
                Escape(page.name) + "\n";
    }
    return text;
}

SiteState ParseSiteState(std::string_view text, StateTrouble& trouble) {
    trouble = StateTrouble::Corrupt;
    SiteState state;
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            return {};  // cut short: the last line has no end
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            first = false;
            if (!line.starts_with(kMagic)) {
                return {};
            }
            line.remove_prefix(kMagic.size());
            const std::optional<std::uint64_t> version = TakeNumber(line, 10);
            if (!version || (!line.empty() && *version <= kVersion)) {
                return {};
            }
            if (*version > kVersion) {
                trouble = StateTrouble::Newer;
                return {};
            }
        } else if (line.starts_with(kSeed)) {
            line.remove_prefix(kSeed.size());
            state.seed = TakeNumber(line, 10);
            if (!state.seed || !line.empty()) {
                return {};
            }
        } else if (line.starts_with(kPage)) {
            std::optional<RecordedPage> page = ParsePage(line.substr(kPage.size()));
            if (!page) {
                return {};
            }
            state.pages.push_back(std::move(*page));
        } else {
            return {};
        }
    }
    if (first) {
        return {};
    }
    trouble = StateTrouble::None;
    return state;
}

StateRead ReadSiteState(platform::Folder& folder) {
    const platform::FileRead read = folder.ReadFile(platform::Utf8ToPath(kSiteStateName), kStateCap);
    if (read.Missing()) {
        return {};
    }
    if (!read.Ok()) {
        return {true, {}, StateTrouble::Unreadable, read.error};
    }
    StateRead result;
    result.found = true;
    result.state = ParseSiteState(read.bytes, result.trouble);
    return result;
}

std::error_code WriteSiteState(platform::Folder& folder, const SiteState& state) {
    return folder.WriteFile(platform::Utf8ToPath(kSiteStateName), FormatSiteState(state),
                            platform::kPagePolicy);
}

}  // namespace tessivane::engine
