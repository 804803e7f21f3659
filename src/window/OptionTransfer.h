// The options and templates between the view's controls and a plain GenerationOptions, row by
// row of the option table.
#pragma once

#include "settings/OptionTable.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Every option and the five templates as the controls hold them now.
settings::GenerationOptions ReadOptions(WindowView& view);

/// Puts every option and the five templates into the controls; no enabling rule runs.
void ShowOptions(const settings::GenerationOptions& options, WindowView& view);

}  // namespace tessivane::window
