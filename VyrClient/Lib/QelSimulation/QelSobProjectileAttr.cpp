// The class pool of CQelSobProjectileAttr.
#include "VyrClient/Lib/QelSimulation/QelSobProjectileAttr.h"

QEL_DEFINE_FREELIST(CQelSobProjectileAttr)
