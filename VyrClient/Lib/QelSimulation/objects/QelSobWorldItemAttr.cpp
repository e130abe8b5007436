// The class pool of CQelSobWorldItemAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobWorldItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobWorldItemAttr)
