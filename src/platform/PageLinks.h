// A page's file name as a link in a GBK page, and the file name such a link leads to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessivane::platform {

/// The name as a link that a browser follows to exactly this file. A character with a GBK form of
/// its own stays as its GBK bytes, but for "%", "?", "#" and ":", which a URL reads otherwise; those,
/// every other character and each byte of a name that is no UTF-8 (Linux) are percent-encoded as
/// the name's own bytes in UTF-8: "a©b.htm" gives "a%C2%A9b.htm". Browsers send a link's path as
/// UTF-8 whatever the page's charset, and web servers map it to the file's name; a name of GBK
/// characters alone is its own link.
std::string NameToLink(const std::filesystem::path& name);

/// A GBK text that becomes part of a link (a page's extension): "%", "?", "#" and ":"
/// percent-encoded, all else as it is.
std::string TextToLink(std::string_view gbk);

/// The file name a link leads to, as a browser and a web server take it: the GBK characters, then
/// the percent escapes as bytes of UTF-8. NameToLink's inverse; a link holding a "/" gives a path
/// of more than one name.
std::filesystem::path LinkToName(std::string_view link);

/// LinkToName as UTF-8 text, for a terminal or a message: the name as it is on the disk.
std::string LinkToUtf8(std::string_view link);

}  // namespace tessivane::platform
