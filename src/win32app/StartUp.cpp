// The Windows program from its start to its end: shared objects, the window, the message loop,
// shutdown.
#include "win32app/StartUp.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "win32app/MainWindow.h"
#include "win32app/Win32Dialogs.h"
#include "window/StartUp.h"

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
    window::StartUp program;
    Win32Dialogs dialogs;
    MainWindow window(program.objects(), dialogs, program.clock());
    return window.Run(show);
}

}  // namespace tessivane::win32app
