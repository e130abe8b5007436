// The class pool of CQelSobProjectileAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobProjectileAttr.h"

QEL_DEFINE_FREELIST(CQelSobProjectileAttr)
