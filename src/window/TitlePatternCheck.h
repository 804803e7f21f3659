// Whether a run may start with the title pattern 匹配式 holds: with the title rewrite on in
// regular-expression mode, a pattern that cannot be used would empty every title.
#pragma once

#include <optional>
#include <string>

#include "engine/OptionsSource.h"
#include "pattern/RegexObject.h"

namespace tessivane::window {

/// Why the run must not start, in the words of the message that says so (UTF-8); none when it
/// may. Only the rewrite in regular-expression mode is checked: list mode takes 匹配式 as plain
/// text. An empty 匹配式 keeps the pattern in force, the previous run's, which is checked instead;
/// with none yet, the run is refused too. inForce is not changed.
std::optional<std::string> TitlePatternRefusal(engine::OptionsSource& options, pattern::RegexObject& inForce);

}  // namespace tessivane::window
