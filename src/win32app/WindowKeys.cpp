// The keys that work anywhere in the window, as WM_COMMAND identifiers of their own: F1 the help,
// Ctrl+S the save link's command, Ctrl+PageDown and Ctrl+PageUp the next and previous template.
#include "win32app/WindowKeys.h"

#include <iterator>

namespace tessivane::win32app {

HACCEL CreateWindowKeys() {
    ACCEL keys[] = {
        {FVIRTKEY, VK_F1, kHelpKey},
        {FVIRTKEY | FCONTROL, 'S', kSaveKey},
        {FVIRTKEY | FCONTROL, VK_NEXT, kNextTabKey},
        {FVIRTKEY | FCONTROL, VK_PRIOR, kPreviousTabKey},
    };
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace tessivane::win32app
