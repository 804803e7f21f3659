// The window's controls loaded from the settings folder when it opens and saved to it when it
// closes or is told to save.
#pragma once

#include "settings/SavedSettings.h"
#include "window/AppObjects.h"
#include "window/TemplateTexts.h"
#include "window/WindowView.h"

namespace tessivane::window {

/// Which template files a save writes: a file the window could not take whole when it loaded it
/// (a pipe, one over the size cap, a UTF-16 file cut at its first zero byte) is replaced only when
/// its box was edited; the user never lost it otherwise.
settings::TemplateWrites TemplatesToWrite(const settings::SettingsLoad& loaded, WindowView& view);

class WindowSettings {
public:
    WindowSettings(AppObjects& objects, TemplateTexts& templates)
        : objects_(objects), templates_(templates) {}

    /// Shows the designed options and templates with the saved ones over them; no rule runs.
    void Load(WindowView& view);
    /// Writes what the controls hold, and the options without a control as they were loaded;
    /// failures pass in silence.
    void Save(WindowView& view);

    /// The options as loaded: those without a control are read from here.
    const settings::GenerationOptions& Unshown() const { return unshown_; }

private:
    AppObjects& objects_;
    TemplateTexts& templates_;
    settings::SettingsLoad loaded_;  // how the folder's files were read when the window opened
    settings::GenerationOptions unshown_;
};

}  // namespace tessivane::window
