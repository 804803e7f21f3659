// The program from its start to its end: shared objects, the window, the message loop, shutdown.
#include "app/StartUp.h"

#include <QApplication>

#include "app/MainWindow.h"
#include "app/QtDialogs.h"
#include "platform/LocalDisk.h"
#include "settings/SavedSettings.h"
#include "window/AppObjects.h"
#include "window/Clock.h"

namespace tessivane::app {

int StartUp(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallChineseQtTexts();
    platform::LocalDisk disk;
    window::AppObjects objects;
    // Without a settings folder of this user's own, the window starts from its designed values and
    // saves nothing.
    CreateAppObjects(objects, disk, settings::DefaultSettingsFolder(disk).value_or(std::filesystem::path()));
    const window::ShutDownAtEnd shutDown(objects);
    QtDialogs dialogs;
    window::SteadyClock clock;
    MainWindow window(objects, dialogs, clock);
    window.show();
    application.exec();
    return 0;
}

}  // namespace tessivane::app
