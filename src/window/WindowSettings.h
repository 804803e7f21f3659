// The window's controls loaded from the settings folder when it opens, and what this copy of the
// program changed saved to it when it closes or is told to save.
#pragma once

#include <vector>

#include "settings/SavedSettings.h"
#include "window/AppObjects.h"
#include "window/TemplateTexts.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Only what this copy changed goes to the files: another copy open beside it, which saved its own
/// changes meanwhile, keeps them.
class WindowSettings {
public:
    WindowSettings(AppObjects& objects, TemplateTexts& templates)
        : objects_(objects), templates_(templates) {}

    /// Shows the designed options and templates with the saved ones over them; no rule runs.
    void Load(WindowView& view);
    /// Writes the templates and options that differ from what was loaded or last saved, and what
    /// the folder lacks (a template file, a key); each file that could not be written comes back
    /// with its cause, and what it was to hold stays unsaved.
    std::vector<settings::SaveFailure> Save(WindowView& view);
    /// Whether the controls hold a template or a saved option that is not saved yet.
    bool Unsaved(WindowView& view) const;

    /// The options as loaded: those without a control are read from here.
    const settings::GenerationOptions& Unshown() const { return unshown_; }

private:
    settings::SaveScope Changes(const settings::GenerationOptions& now) const;

    AppObjects& objects_;
    TemplateTexts& templates_;
    settings::GenerationOptions saved_;  // as this copy loaded or last wrote them, as the controls show them
    settings::GenerationOptions unshown_;  // as loaded: the options without a control are read from here
};

}  // namespace tessivane::window
