// The main window's own title, which it shows whenever no run shows its progress there.
#pragma once

#include <QStringView>

namespace tessivane::app {

inline constexpr QStringView kProductTitle = u"Tessivane v1.3 - 快速搭建单页网站好帮手";

}  // namespace tessivane::app
