// The --titles listing: one line per article, its page name and its title.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/RunGeneration.h"

namespace tessivane::cli {

/// The text with a backslash and every control character written as an escape ("\\", "\t",
/// "\n", "\r", "\xHH"), so that it holds no TAB and no line break.
std::string EscapeControls(std::string_view utf8);

/// Prints "page name TAB title" for each article as the run would name and title it, each field
/// escaped, and names on err what a run would name (sources that cannot be read, two sources of
/// one page name, a pattern that gave up); writes nothing. The exit status a run would give.
int PrintTitles(const engine::ArticleList& list, engine::RunContext& context, std::ostream& out,
                std::ostream& err);

}  // namespace tessivane::cli
