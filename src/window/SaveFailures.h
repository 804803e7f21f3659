// The window's words for a save that could not write every file: each file with its cause, and
// the question a close asks before it drops what could not be saved.
#pragma once

#include <span>
#include <string>

#include "settings/SavedSettings.h"

namespace tessivane::window {

/// The message naming each file that was not written and why, UTF-8; it says the window still
/// holds everything.
std::string SaveFailureText(std::span<const settings::SaveFailure> failures);

/// The close's question after such a save: Yes goes back to the window, No closes it unsaved.
std::string CloseQuestion(std::span<const settings::SaveFailure> failures);

}  // namespace tessivane::window
