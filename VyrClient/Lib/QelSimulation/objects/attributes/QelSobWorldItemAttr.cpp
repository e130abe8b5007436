// The class pool of CQelSobWorldItemAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobWorldItemAttr)
