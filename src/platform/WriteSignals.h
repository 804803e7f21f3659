// The signals a failed write may raise, taken so that the write fails with its cause instead.
#pragma once

namespace tessivane::platform {

/// A write beyond the file-size limit (`ulimit -f`, systemd's LimitFSIZE) fails with "File too
/// large" from now on, instead of ending the process at once: the page is named and the run goes
/// on, as on a full disk. Windows has no such limit.
void LetFileSizeLimitFailWrites();

/// Whether a reader of standard output that went away ends the program quietly, as the closed
/// pipe's signal does under its default disposition (`git log | head`). Not when that signal is
/// ignored: the write then fails like any other and is named. Windows has no such signal: quietly.
bool ClosedPipeEndsQuietly();

}  // namespace tessivane::platform
