// Whether a run may start with the title pattern 匹配式 holds: with the title rewrite on in
// regular-expression mode, a pattern that cannot be used would empty every title.
#pragma once

#include <QString>
#include <optional>

#include "app/OptionControls.h"
#include "pattern/RegexObject.h"

namespace tessivane::app {

/// Why the run must not start, in the words of the message that says so; none when it may. Only
/// the rewrite in regular-expression mode is checked: list mode takes 匹配式 as plain text. An
/// empty 匹配式 keeps the pattern in force, the previous run's, which is checked instead; with
/// none yet, the run is refused too. inForce is not changed.
std::optional<QString> TitlePatternRefusal(const OptionControls& c, pattern::RegexObject& inForce);

}  // namespace tessivane::app
