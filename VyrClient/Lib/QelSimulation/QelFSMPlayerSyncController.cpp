// The controller's pool.
#include "VyrClient/Lib/QelSimulation/QelFSMPlayerSyncController.h"

QEL_DEFINE_FREELIST(CQelFSMPlayerSyncController)
