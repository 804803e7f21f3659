// Fixed texts of the program, written in the source as UTF-8 and turned into GBK once.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// A text the program shows or writes, such as "没有上一篇了". Declared constinit, it needs no
/// start-up order; its GBK form is made at its first use, from whichever thread comes first.
class GbkText {
public:
    constexpr explicit GbkText(std::u8string_view utf8) : utf8_(utf8) {}
    GbkText(const GbkText&) = delete;
    GbkText& operator=(const GbkText&) = delete;

    /// The GBK bytes.
    const std::string& str() const;
    operator std::string_view() const { return str(); }
    std::size_t size() const { return str().size(); }
    bool operator==(std::string_view other) const { return str() == other; }
    /// The text as written in the source, UTF-8.
    std::string_view utf8() const;

private:
    std::u8string_view utf8_;
    mutable std::once_flag once_;
    // Made once and kept for the life of the program, like the text itself.
    mutable const std::string* gbk_ = nullptr;
};

}  // namespace tessivane::platform
