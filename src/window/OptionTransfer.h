// The options and templates between the view's controls and a plain GenerationOptions, row by
// row of the option table: each option's value read from and shown in its kind of control.
#pragma once

#include "engine/OptionsSource.h"
#include "settings/OptionTable.h"
#include "window/TemplateTexts.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// The value of an option with a control as the control holds it now: the current tab, a list's
/// selected item (None for none), a check box's state or an edit box's text.
engine::OptionValue ReadOption(WindowView& view, settings::OptionId id);

/// The option's value: from its control, or for an option without one as `unshown` holds it.
engine::OptionValue ReadOption(WindowView& view, const settings::GenerationOptions& unshown,
                               settings::OptionId id);

/// Puts the value into the option's control, clamped as the control would (a tab outside 0..4 the
/// nearest, a list item below -1 none, above the last the last). No enabling rule runs.
void ShowOption(WindowView& view, settings::OptionId id, const engine::OptionValue& value);

/// Every option and the five templates as the controls hold them now; an option without a control
/// as `unshown` holds it.
settings::GenerationOptions ReadOptions(WindowView& view, const TemplateTexts& templates,
                                        const settings::GenerationOptions& unshown);

/// Puts every option with a control and the five templates into the controls, and tells the view
/// how its template boxes take what GBK lacks; no enabling rule runs.
void ShowOptions(const settings::GenerationOptions& options, WindowView& view, TemplateTexts& templates);

/// How the template boxes take a character without a GBK form, by the option 非GBK字符转为实体.
platform::NonGbk TemplateInput(const settings::GenerationOptions& options);

}  // namespace tessivane::window
