// What the window program holds from its start to its end: the disk, the shared objects bound to
// the settings folder, and the clock the window's paces are measured with.
#pragma once

#include <filesystem>

#include "platform/LocalDisk.h"
#include "window/AppObjects.h"
#include "window/Clock.h"

namespace tessivane::window {

/// Made before the window and ended after it: the shared objects are shut down last.
class StartUp {
public:
    /// The user's own settings folder; without one the window starts from its designed values and
    /// saves nothing.
    StartUp();
    /// Another settings folder: a test's, or the screenshot's empty one.
    explicit StartUp(const std::filesystem::path& settingsFolder);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    AppObjects& objects() { return objects_; }
    Clock& clock() { return clock_; }

private:
    platform::LocalDisk disk_;
    AppObjects objects_;
    SteadyClock clock_;
};

}  // namespace tessivane::window
