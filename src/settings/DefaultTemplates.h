// The two templates the window is designed with; the other three boxes start empty.
#pragma once

#include <string>

namespace tessivane::settings {

/// A whole page: head, search frame, the article with its own link, neighbours and five random
/// links. GBK, lines joined by CR LF.
const std::string& DefaultTemplate1();

/// Title and body only.
const std::string& DefaultTemplate2();

}  // namespace tessivane::settings
