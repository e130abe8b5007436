// The boot's download driver: the progress screen, the engine on a thread of
// its own, the costly-network question and the retry loop.
#pragma once
#include <string>

namespace vyr {

// True once the data folder is usable; false off the main thread, when the
// run is asked to end, or when nobody can press retry and the attempts are spent.
// `closedOnFailure`, when given, says whether the player closed the window while
// it showed a failure: the run ends then, and as one that failed.
bool DescargarDatosIos(const std::string& carpeta, bool* closedOnFailure = nullptr);

// Whether the current network path is metered (VYR_LIMITED_NETWORK=1 here).
bool RedCara();

} // namespace vyr
