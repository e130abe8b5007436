// CQelSobEventObject: its pool.
#include "VyrClient/Lib/QelSimulation/objects/QelSobEventObject.h"

QEL_DEFINE_FREELIST(CQelSobEventObject)
