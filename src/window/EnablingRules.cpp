// The rules that make option controls usable only while the option they refine is on.
#include "window/EnablingRules.h"

#include <algorithm>

#include "window/OptionTransfer.h"

namespace tessivane::window {
namespace {

using settings::OptionId;

// Each array is the set of controls one rule enables and disables together.
constexpr OptionId kDropFirstLine[] = {OptionId::dropFirstLine};
constexpr OptionId kCutControls[] = {OptionId::keepWhenCutEmpty, OptionId::cutLeft, OptionId::cutRight};
constexpr OptionId kExtensionBox[] = {OptionId::extension};
constexpr OptionId kRewriteControls[] = {OptionId::matchText, OptionId::replaceText, OptionId::useRegex};
constexpr OptionId kPageSizeBox[] = {OptionId::pageSize};

// std::get throws if the value holds no TitleSource, so this predicate fits only a rule reading
// titleSource.
bool FirstLineSelected(const engine::OptionValue& titleSource) {
    return std::get<settings::TitleSource>(titleSource) == settings::TitleSource::FirstLine;
}

bool Ticked(const engine::OptionValue& checkBox) {
    return std::get<bool>(checkBox);
}

// Each rule reads one option and enables its set while the predicate holds: ticking cutBetween
// enables keepWhenCutEmpty, cutLeft and cutRight.
constexpr EnablingRule kRules[] = {
    {OptionId::titleSource, kDropFirstLine, FirstLineSelected},
    {OptionId::cutBetween, kCutControls, Ticked},
    {OptionId::useExtension, kExtensionBox, Ticked},
    {OptionId::rewriteTitle, kRewriteControls, Ticked},
    {OptionId::writeIndex, kPageSizeBox, Ticked},
};

}  // namespace

std::span<const EnablingRule> EnablingRules() {
    return kRules;
}

// Decides from the given options, not the view: the first rule whose set holds id answers, and an
// option in no set is always enabled.
bool Enabled(OptionId id, const settings::GenerationOptions& options) {
    for (const EnablingRule& rule : kRules) {
        if (std::find(rule.sets.begin(), rule.sets.end(), id) != rule.sets.end()) {
            return rule.enables(engine::ValueOf(options, rule.reads));
        }
    }
    return true;
}

void Apply(const EnablingRule& rule, WindowView& view) {
    // The option is read back from the view, so the controls follow what is shown now.
    const bool enabled = rule.enables(ReadOption(view, rule.reads));
    for (const OptionId id : rule.sets) {
        view.EnableOption(id, enabled);
    }
}

void ApplyAll(WindowView& view) {
    for (const EnablingRule& rule : kRules) {
        Apply(rule, view);
    }
}

void ApplyRulesReading(OptionId changed, WindowView& view) {
    // Only rules that read the changed option run; a change to any other option touches nothing.
    for (const EnablingRule& rule : kRules) {
        if (rule.reads == changed) {
            Apply(rule, view);
        }
    }
}

}  // namespace tessivane::window
