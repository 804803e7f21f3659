// Whether a text is an absolute http or https URL, by the grammar of RFC 3986.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessivane::cli {

/// Why the text is no absolute http or https URL without query or fragment, as RFC 3986 writes
/// one (a host, a port up to 65535, only the characters each part may hold, "%" only before two
/// hexadecimal digits); nothing when it is one.
std::optional<std::string> HttpUrlProblem(std::string_view url);

}  // namespace tessivane::cli
