// The class pool of CQelSobTriggerObjectAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobTriggerObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobTriggerObjectAttr)
