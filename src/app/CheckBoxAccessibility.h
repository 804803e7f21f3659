// What a screen reader's action on a check box does: the same click as the mouse's.
#pragma once

namespace tessivane::app {

/// From then on, a check box ticked or unticked through its accessibility action is clicked, so
/// the option rules that listen to clicks run, while a value set from code still runs none. The
/// click comes from the event loop, after the action has returned.
/// Installs once, however often it is called.
void InstallCheckBoxAccessibility();

}  // namespace tessivane::app
