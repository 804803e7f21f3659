// The window's controls loaded from the settings folder when it opens, and what this copy of the
// program changed saved to it when it closes or is told to save.
#include "window/WindowSettings.h"

#include <algorithm>
#include <utility>

#include "settings/SettingsFiles.h"
#include "window/OptionTransfer.h"

namespace tessivane::window {

void WindowSettings::Load(WindowView& view) {
    settings::GenerationOptions options = settings::DesignedOptions();
    settings::LoadSettings(*objects_.store, objects_.settingsFolder, options);
    ShowOptions(options, view, templates_);
    unshown_ = std::move(options);
    // As the controls hold them, a stored value clamped: only what the user changes differs.
    saved_ = ReadOptions(view, templates_, unshown_);
}

settings::SaveScope WindowSettings::Changes(const settings::GenerationOptions& now) const {
    settings::SaveScope scope;
    for (std::size_t i = 0; i < scope.templates.size(); ++i) {
        scope.templates[i] = now.templates[i] != saved_.templates[i];
    }
    for (const settings::OptionRow& row : settings::kOptionRows) {
        scope.options[static_cast<std::size_t>(row.id)] =
            row.IsSaved() && engine::ValueOf(now, row.id) != engine::ValueOf(saved_, row.id);
    }
    return scope;
}

std::vector<settings::SaveFailure> WindowSettings::Save(WindowView& view) {
    const settings::GenerationOptions now = ReadOptions(view, templates_, unshown_);
    const std::filesystem::path& folder = objects_.settingsFolder;
    std::vector<settings::SaveFailure> failures =
        settings::SaveSettings(*objects_.store, folder, now, Changes(now));
    const auto written = [&](const std::filesystem::path& file) {
        return std::none_of(failures.begin(), failures.end(), [&](const settings::SaveFailure& failure) {
            return failure.file.empty() || failure.file == file;
        });
    };
    if (written(settings::SettingsFilePath(folder))) {
        const auto templates = saved_.templates;
        saved_ = now;
        saved_.templates = templates;
    }
    for (std::size_t i = 0; i < saved_.templates.size(); ++i) {
        if (written(settings::TemplateFilePath(folder, static_cast<int>(i) + 1))) {
            saved_.templates[i] = now.templates[i];
        }
    }
    return failures;
}

bool WindowSettings::Unsaved(WindowView& view) const {
    const settings::SaveScope changes = Changes(ReadOptions(view, templates_, unshown_));
    return std::ranges::any_of(changes.templates, std::identity()) ||
           std::ranges::any_of(changes.options, std::identity());
}

}  // namespace tessivane::window
