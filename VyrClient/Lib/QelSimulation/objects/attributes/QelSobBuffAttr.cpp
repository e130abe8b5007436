// The class pool of CQelSobBuffAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"

QEL_DEFINE_FREELIST(CQelSobBuffAttr)
