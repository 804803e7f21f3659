// What a screen reader makes of the header's links: links it can press, as a click does.
#pragma once

namespace tessivane::app {

/// From then on the header's links are links to assistive tools, named by their captions, with
/// a press action that does what a click does, from the event loop once the action has returned.
/// Installs once, however often it is called.
void InstallLinkAccessibility();

}  // namespace tessivane::app
