// The class pool of CQelSobTriggerObjectAttr.
#include "VyrClient/Lib/QelSimulation/QelSobTriggerObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobTriggerObjectAttr)
