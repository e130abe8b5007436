/*
 * Holds the free-list definition that the class's declaration in the header needs.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleSyncController.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleSyncController)
