// How a Linux run is asked to end: a window close, SIGINT or SIGTERM, or the
// VYR_SALIR_TRAS_MS deadline. Every phase (download, frame loop, the wait
// before a retry) polls it and ends cleanly.
#pragma once

// Clears any earlier request, installs the SIGINT and SIGTERM handlers and starts the deadline's clock.
void VyrSalida_Iniciar();
// A quit request: 0 for a window close, else the signal's number.
void VyrSalida_Pedir(int senal);
bool VyrSalida_Pedida();
// The signal that asked to end, 0 when none did.
int VyrSalida_Signal();
// True once VYR_SALIR_TRAS_MS milliseconds have passed since VyrSalida_Iniciar.
bool VyrSalida_PlazoVencido();
// Ends the process as the signal would have, once everything is closed.
void VyrSalida_TerminarComoLaSenal();
