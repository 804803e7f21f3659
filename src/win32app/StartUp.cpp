// The Windows program from its start to its end: shared objects, the window, the message loop,
// shutdown.
#include "win32app/StartUp.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "platform/LocalDisk.h"
#include "settings/SettingsFiles.h"
#include "win32app/MainWindow.h"
#include "win32app/Win32Dialogs.h"
#include "window/AppObjects.h"
#include "window/Clock.h"

namespace tessivane::win32app {
namespace {

// The folder browser and the imaging component are COM objects of this thread.
class ComApartment {
public:
    ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

}  // namespace

int StartUp(int show) {
    const ComApartment apartment;
    const INITCOMMONCONTROLSEX classes{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                       .dwICC = ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    platform::LocalDisk disk;
    window::AppObjects objects;
    // Without a settings folder of this user's own, the window starts from its designed values and
    // saves nothing.
    CreateAppObjects(objects, disk, settings::DefaultSettingsFolder(disk).value_or(std::filesystem::path()));
    const window::ShutDownAtEnd shutDown(objects);
    Win32Dialogs dialogs;
    window::SteadyClock clock;
    MainWindow window(objects, dialogs, clock);
    return window.Run(show);
}

}  // namespace tessivane::win32app
