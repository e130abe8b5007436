// The class pool of CQelSobVehicleAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobVehicleAttr.h"

QEL_DEFINE_FREELIST(CQelSobVehicleAttr)
