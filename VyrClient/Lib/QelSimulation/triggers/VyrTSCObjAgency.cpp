/*
 * Gives the object agency its type record and deletes its controllers at destruction.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCObjAgency.h"

constinit const CQelTSRTTI CVyrTSCObjAgency::s_RTTI("CVyrTSCObjAgency", &CVyrTSTAgency::s_RTTI);

CVyrTSCObjAgency::~CVyrTSCObjAgency()
{
    DeleteAllControllers();
}
