// The class pool of CQelSobWorldItemAttr.
#include "VyrClient/Lib/QelSimulation/QelSobWorldItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobWorldItemAttr)
