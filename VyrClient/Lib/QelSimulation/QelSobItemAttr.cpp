// The class pool of CQelSobItemAttr.
#include "VyrClient/Lib/QelSimulation/QelSobItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobItemAttr)
