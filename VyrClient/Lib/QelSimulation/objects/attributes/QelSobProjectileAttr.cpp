// The class pool of CQelSobProjectileAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobProjectileAttr.h"

QEL_DEFINE_FREELIST(CQelSobProjectileAttr)
