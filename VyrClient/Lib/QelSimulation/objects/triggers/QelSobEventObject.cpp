// CQelSobEventObject: its pool.
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobEventObject.h"

QEL_DEFINE_FREELIST(CQelSobEventObject)
