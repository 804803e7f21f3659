// The disk the program runs on, behind the file-system seam.
#pragma once

#include "platform/FileSystem.h"

namespace tessivane::platform {

/// The one real file system; tests put a fake of FileSystem in its place.
FileSystem& LocalDisk();

}  // namespace tessivane::platform
