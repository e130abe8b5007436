/*
 * Fills the factory with the shared types through the base call, then adds the two client
 * controllers; without the base call only those two would be registered here.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCCtrlFactory.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSControlFactoryType_CVyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSControlFactoryType_CVyrTSCTCtrl.h"

void CVyrTSCCtrlFactory::RegisterCtrlType()
{
    CVyrTSCtrlFactory::RegisterCtrlType();
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSCQCtrl>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSCTCtrl>());
}
