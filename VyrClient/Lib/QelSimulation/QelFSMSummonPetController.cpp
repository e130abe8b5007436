// The controller's pool.
#include "VyrClient/Lib/QelSimulation/QelFSMSummonPetController.h"

QEL_DEFINE_FREELIST(CQelFSMSummonPetController)
