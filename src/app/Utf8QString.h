// The window model's UTF-8 texts as Qt shows them.
#pragma once

#include <QString>
#include <string_view>

namespace tessivane::app {

inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString FromUtf8(std::u8string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tessivane::app
