// The class pool of CQelSobTriggerObjectAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobTriggerObjectAttr)
