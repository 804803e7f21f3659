// The window's typeface: SimSun where the system has it, a CJK font of the same cut otherwise.
#pragma once

#include <QFont>

#include "window/ControlRow.h"

namespace tessivane::app {

QFont UiFont(int pixelSize = window::kNormalPixels, bool bold = false);

}  // namespace tessivane::app
