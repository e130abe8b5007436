// The controller's pool.
#include "VyrClient/Lib/QelSimulation/QelFSMServerController.h"

QEL_DEFINE_FREELIST(CQelFSMServerController)
