// UTF-8 texts written in the source (u8 literals) as the plain characters the views take.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::window {

/// The same bytes as chars: a view converts UTF-8 from std::string_view.
inline std::string_view Chars(std::u8string_view utf8) {
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

/// The same bytes as a string to build on.
inline std::string Utf8(std::u8string_view utf8) {
    return std::string(Chars(utf8));
}

}  // namespace tessivane::window
