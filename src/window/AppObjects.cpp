// The objects that live as long as the program: the settings store, the regex object, the stop flag.
#include "window/AppObjects.h"

#include "settings/SavedSettings.h"

namespace tessivane::window {

void CreateAppObjects(AppObjects& objects, platform::FileSystem& files,
                      const std::filesystem::path& settingsFolder) {
    objects.files = &files;
    objects.store = std::make_unique<settings::SettingsStore>(files);
    objects.regex = std::make_unique<pattern::RegexObject>();
    objects.regex->CreateComponent();
    objects.settingsFolder = settingsFolder;
    if (!settingsFolder.empty()) {
        objects.store->BindFile(settings::SettingsFilePath(settingsFolder));
    }
    objects.stopRequested = false;
}

void ShutDown(AppObjects& objects) {
    objects.store.reset();
    objects.regex.reset();
}

}  // namespace tessivane::window
