// An option's value as its Qt control holds it, read and shown by the option table's row.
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

}  // namespace tessivane::app
