#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"

#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSQCtrl.h"

void CVyrTSCtrlFactory::RegisterCtrlType()
{
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSTCtrl>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSQCtrl>());
}
