// The options' values as the window's controls hold them, read and shown row by row of the table.
#pragma once

#include "app/OptionControls.h"
#include "engine/OptionsSource.h"
#include "settings/OptionTable.h"

namespace tessivane::app {

/// The option's value as its control holds it now; texts as GBK.
engine::OptionValue ReadOption(const OptionControls& c, settings::OptionId id);

/// Puts the value into the option's control, clamped as the control would (a tab outside 0..4 the
/// nearest, a list item below -1 none, above the last the last). No enabling rule runs.
void ShowOption(const OptionControls& c, settings::OptionId id, const engine::OptionValue& value);

/// Every option and the five templates as the controls hold them now.
settings::GenerationOptions ReadOptions(const OptionControls& c);

/// Puts every option and the five templates into the controls.
void ShowOptions(const settings::GenerationOptions& options, const OptionControls& c);

}  // namespace tessivane::app
