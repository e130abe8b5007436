// The controller's pool.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMServerController.h"

QEL_DEFINE_FREELIST(CQelFSMServerController)
