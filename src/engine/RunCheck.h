// What must hold before a run starts, decided here for both front ends; each words the cause in
// its own language.
#pragma once

#include <filesystem>
#include <string>

#include "engine/OptionsSource.h"
#include "engine/RunGeneration.h"
#include "pattern/PatternError.h"
#include "pattern/RegexObject.h"

namespace tessivane::engine {

enum class RunCause {
    None,                 // the run may start
    PatternEmpty,         // the title rewrite in regular-expression mode has no pattern to take
    PatternInvalid,       // the pattern it would take does not compile
    OutputHoldsSources,   // the output folder holds a source, which its page would replace
    OutputHoldsSettings,  // the output folder holds the settings file or a template in use
};

struct RunCheck {
    RunCause cause = RunCause::None;
    std::string pattern;                 // GBK: the title pattern judged
    bool patternInForce = false;         // 匹配式 was empty, so the pattern in force was judged
    pattern::PatternError patternError;  // with PatternInvalid: why, and where
    std::filesystem::path outputFolder;  // the output folder judged

    bool MayRun() const { return cause == RunCause::None; }
};

/// The title pattern a run would take, with the title rewrite on in regular-expression mode: one
/// that is empty or does not compile would empty every title. List mode takes 匹配式 as plain
/// text, and is not checked. An empty 匹配式 keeps the pattern in force, the previous run's,
/// which is judged instead. inForce keeps its pattern.
RunCheck CheckRun(OptionsSource& options, const pattern::RegexObject& inForce);

/// The same for a run of the list that is about to write, then its output folder, which is made
/// and opened into context.output, once, for the run to take: a folder that holds one of the
/// sources, or of the settings files, would have it replaced by a page.
RunCheck CheckRun(const ArticleList& articles, RunContext& context);

}  // namespace tessivane::engine
