// The class pool of CQelSobVehicleAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobVehicleAttr.h"

QEL_DEFINE_FREELIST(CQelSobVehicleAttr)
