// The window's texts between the system's UTF-16 and the model's UTF-8 and GBK, through the
// platform's code pages only.
#pragma once

#include <string>
#include <string_view>

namespace tessivane::win32app {

std::wstring FromUtf8(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

std::wstring FromGbk(std::string_view gbk);
std::string ToGbk(std::wstring_view wide);

/// The text as its GBK form gives it back: what saving it and loading it again would show.
std::wstring GbkForm(std::wstring_view wide);

}  // namespace tessivane::win32app
