// The controller's pool.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"

QEL_DEFINE_FREELIST(CQelFSMPlayerController)
