// The class pool of CQelSobDynamicObjectAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobDynamicObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobDynamicObjectAttr)
