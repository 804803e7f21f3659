// What must hold before a run starts, decided here for both front ends.
#include "engine/RunCheck.h"

#include <optional>

namespace tessivane::engine {

RunCheck CheckRun(OptionsSource& options, const pattern::RegexObject& inForce) {
    RunCheck check;
    // With the rewrite off, or in list mode, nothing is judged: the check stays at None with an
    // empty pattern.
    if (!options.rewriteTitle() || !options.useRegex()) {
        return check;
    }
    const std::string typed = options.matchText();
    check.patternInForce = typed.empty();
    check.pattern = typed.empty() ? inForce.GetPattern() : typed;
    if (check.pattern.empty()) {
        check.cause = RunCause::PatternEmpty;
        return check;
    }
    // A probe of the run's own kind, so that the object in force keeps its pattern.
    pattern::RegexObject probe;
    probe.CreateComponent();
    probe.SetPattern(check.pattern);
    // The probe's error, with its position, is kept only when the pattern does not compile.
    if (const std::optional<pattern::PatternError> error = probe.CheckPattern()) {
        check.cause = RunCause::PatternInvalid;
        check.patternError = *error;
    }
    return check;
}

RunCheck CheckRun(const ArticleList& articles, RunContext& context) {
    RunCheck check = CheckRun(context.options, context.regex);
    if (!check.MayRun()) {
        return check;
    }
    check.outputFolder = OutputFolderFor(articles, context);
    // The folder is made and opened here even when the check below then refuses the run.
    context.output = MakeOutputFolder(check.outputFolder, context.files, articles, context.settingsFiles);
    bool sources = false;
    bool settings = false;
    // A kept name that holds a source outweighs one that holds a settings file: when both occur,
    // the cause names the sources.
    for (const auto& [name, refusal] : context.output->keptNames) {
        sources = sources || refusal == PageRefusal::HoldsSource;
        settings = settings || refusal == PageRefusal::HoldsSettings;
    }
    if (sources) {
        check.cause = RunCause::OutputHoldsSources;
    } else if (settings) {
        check.cause = RunCause::OutputHoldsSettings;
    }
    return check;
}

}  // namespace tessivane::engine
