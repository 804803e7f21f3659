// The rows of the window model's key table as Qt's keys.
#pragma once

#include <QKeyCombination>

#include "window/KeyTable.h"

class QKeyEvent;

namespace tessivane::app {

QKeyCombination QtKey(const window::KeyRow& row);

/// The template-box row of the key table the event presses, or none. Shift+Tab arrives as Backtab.
const window::KeyRow* TemplateBoxKey(const QKeyEvent& event);

}  // namespace tessivane::app
