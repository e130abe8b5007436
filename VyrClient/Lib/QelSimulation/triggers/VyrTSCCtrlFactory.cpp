#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCCtrlFactory.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSControlFactoryType_CVyrTSCQCtrl.h"

void CVyrTSCCtrlFactory::RegisterCtrlType()
{
    CVyrTSCtrlFactory::RegisterCtrlType();
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSCQCtrl>());
}
