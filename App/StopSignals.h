#pragma once

namespace tavik {

/// From now on SIGINT and SIGTERM ask the program to stop, rather than end it at once: its loop sees it at
/// the next frame and ends as quitting does, with everything let go of in order.
void CatchStopSignals();
/// Whether SIGINT or SIGTERM has come.
bool StopSignalled();

}  // namespace tavik
