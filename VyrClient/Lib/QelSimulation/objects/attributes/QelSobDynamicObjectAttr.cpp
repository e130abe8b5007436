// The class pool of CQelSobDynamicObjectAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobDynamicObjectAttr)
