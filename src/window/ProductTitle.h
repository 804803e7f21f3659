// The main window's own title, which it shows whenever no run shows its progress there.
#pragma once

#include <string_view>

namespace tessivane::window {

inline constexpr std::u8string_view kProductTitle = u8"Tessivane v1.3 - 快速搭建单页网站好帮手";

}  // namespace tessivane::window
