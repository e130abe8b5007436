// The controller's pool.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMSummonPetController.h"

QEL_DEFINE_FREELIST(CQelFSMSummonPetController)
