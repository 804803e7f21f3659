// The rules that make option controls usable only while the option they refine is on.
#pragma once

#include <span>

#include "engine/OptionsSource.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// A rule reads one option and enables the controls of others exactly while its test holds; a
/// disabled control keeps its value.
struct EnablingRule {
    settings::OptionId reads;
    std::span<const settings::OptionId> sets;
    bool (*enables)(const engine::OptionValue& read);
};

/// The five rules in the order they are applied after loading the settings: SyncDropFirstLine,
/// SyncCutControls, SyncExtensionBox, SyncRewriteControls, SyncPageSizeBox.
std::span<const EnablingRule> EnablingRules();

/// Whether the option's control is enabled while the options hold these values: the rule that
/// sets it decides; a control that no rule sets is always enabled.
bool Enabled(settings::OptionId id, const settings::GenerationOptions& options);

/// Brings the controls the rule sets in line with the option it reads.
void Apply(const EnablingRule& rule, WindowView& view);

/// The five rules in their order.
void ApplyAll(WindowView& view);

/// What runs when the user changes the option's control: the rules that read it. Values set from
/// code run none.
void ApplyRulesReading(settings::OptionId changed, WindowView& view);

}  // namespace tessivane::window
