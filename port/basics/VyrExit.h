// How a Linux run is asked to end: a window close, SIGINT or SIGTERM, or the
// VYR_QUIT_AFTER_MS deadline. Every phase (download, frame loop, the wait
// before a retry) polls it and ends cleanly.
#pragma once

// Clears any earlier request, installs the SIGINT and SIGTERM handlers and starts the deadline's clock.
void VyrExit_Start();
// A quit request: 0 for a window close, else the signal's number.
void VyrExit_Request(int signalNumber);
bool VyrExit_Requested();
// The signal that asked to end, 0 when none did.
int VyrExit_Signal();
// True once VYR_QUIT_AFTER_MS milliseconds have passed since VyrExit_Start.
bool VyrExit_DeadlinePassed();
// Ends the process as the signal would have, once everything is closed.
void VyrExit_ReraiseSignal();
