// What the window program holds from its start to its end: the disk, the shared objects bound to
// the settings folder, and the clock the window's paces are measured with.
#include "window/StartUp.h"

#include "settings/SettingsFiles.h"

namespace tessivane::window {

StartUp::StartUp() {
    CreateAppObjects(objects_, disk_,
                     settings::DefaultSettingsFolder(disk_).value_or(std::filesystem::path()));
}

StartUp::StartUp(const std::filesystem::path& settingsFolder) {
    CreateAppObjects(objects_, disk_, settingsFolder);
}

StartUp::~StartUp() {
    ShutDown(objects_);
}

}  // namespace tessivane::window
