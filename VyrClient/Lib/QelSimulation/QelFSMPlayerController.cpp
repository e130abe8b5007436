// The controller's pool.
#include "VyrClient/Lib/QelSimulation/QelFSMPlayerController.h"

QEL_DEFINE_FREELIST(CQelFSMPlayerController)
