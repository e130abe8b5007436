// The controller's pool.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerSyncController.h"

QEL_DEFINE_FREELIST(CQelFSMPlayerSyncController)
