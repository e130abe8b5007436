// The class pool of CQelSobDynamicObjectAttr.
#include "VyrClient/Lib/QelSimulation/QelSobDynamicObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobDynamicObjectAttr)
