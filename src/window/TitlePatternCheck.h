// The window's words for a title pattern the engine's check refuses: with the title rewrite on in
// regular-expression mode, a pattern that cannot be used would empty every title.
#pragma once

#include <optional>
#include <string>

#include "engine/OptionsSource.h"
#include "pattern/RegexObject.h"

namespace tessivane::window {

/// Why the run must not start, in the words of the message that says so (UTF-8); none when it
/// may (engine::CheckRun judges the pattern). An empty 匹配式 keeps the pattern in force, the
/// previous run's, which is judged instead; with none yet, the run is refused too. The output
/// folder is left to the run, which refuses each page that would replace a file to keep.
std::optional<std::string> TitlePatternRefusal(engine::OptionsSource& options,
                                               const pattern::RegexObject& inForce);

}  // namespace tessivane::window
