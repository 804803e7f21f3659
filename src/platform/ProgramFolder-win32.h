// The Windows side of where the settings go: the portable rule's decision on a folder's access
// list as Windows reports it, apart from the folder, so that any access list can be put to it.
#pragma once

#include <windows.h>

namespace tessivane::platform {

/// Whether the holder of the token may add files to a folder that has this security descriptor;
/// a descriptor without an access list (a FAT or exFAT stick) lets everyone.
bool MayAddFiles(PSECURITY_DESCRIPTOR folder, HANDLE token);

/// What the portable rule looks at in the program's folder.
struct PortablePlace {
    bool marked = false;        // the portable zip's marker file lies in it
    bool systemFolder = false;  // Program Files or the Windows folder
    bool readOnlyVolume = false;
    PSECURITY_DESCRIPTOR access = nullptr;  // none: the file system keeps no access lists
};

/// Whether the settings stay beside the program, for the user of the token.
bool KeepsSettingsBeside(const PortablePlace& place, HANDLE token);

}  // namespace tessivane::platform
