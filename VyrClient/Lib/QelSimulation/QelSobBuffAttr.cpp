// The class pool of CQelSobBuffAttr.
#include "VyrClient/Lib/QelSimulation/QelSobBuffAttr.h"

QEL_DEFINE_FREELIST(CQelSobBuffAttr)
