// The text the help link shows: how the options fit the two kinds of article files.
#pragma once

#include <string>

namespace tessivane::window {

/// The help's lines joined by CR LF, as the message box takes every text; UTF-8.
std::string HelpText();

}  // namespace tessivane::window
