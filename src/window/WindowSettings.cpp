// The window's controls loaded from the settings folder when it opens and saved to it when it
// closes or is told to save.
#include "window/WindowSettings.h"

#include <utility>

#include "window/OptionTransfer.h"

namespace tessivane::window {

settings::TemplateWrites TemplatesToWrite(const settings::SettingsLoad& loaded, WindowView& view) {
    settings::TemplateWrites writes;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        writes[i] = loaded.templates[i].whole || view.TemplateEdited(static_cast<int>(i));
    }
    return writes;
}

void WindowSettings::Load(WindowView& view) {
    settings::GenerationOptions options = settings::DesignedOptions();
    loaded_ = settings::LoadSettings(*objects_.store, objects_.settingsFolder, options);
    ShowOptions(options, view, templates_);
    unshown_ = std::move(options);
}

void WindowSettings::Save(WindowView& view) {
    settings::SaveSettings(*objects_.store, objects_.settingsFolder, ReadOptions(view, templates_, unshown_),
                           TemplatesToWrite(loaded_, view));
}

}  // namespace tessivane::window
