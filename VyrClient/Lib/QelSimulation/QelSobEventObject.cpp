// CQelSobEventObject: its pool.
#include "VyrClient/Lib/QelSimulation/QelSobEventObject.h"

QEL_DEFINE_FREELIST(CQelSobEventObject)
