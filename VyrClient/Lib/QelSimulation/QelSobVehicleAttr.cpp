// The class pool of CQelSobVehicleAttr.
#include "VyrClient/Lib/QelSimulation/QelSobVehicleAttr.h"

QEL_DEFINE_FREELIST(CQelSobVehicleAttr)
