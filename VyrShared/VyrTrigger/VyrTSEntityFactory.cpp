#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"

#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContEnd.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContGAct.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContGCond.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContReward.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactoryType_CVyrTSContStart.h"

void CVyrTSEntityFactory::RegisterEntityType()
{
    CQelTSEntityFactory::RegisterEntityType();
    // The catalogue's types, actions before containers.
    RegisterType(CVyrTSActETimerS::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSActETimerS>());
    RegisterType(CVyrTSContGCond::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSContGCond>());
    RegisterType(CVyrTSContStart::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSContStart>());
    RegisterType(CVyrTSContGAct::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSContGAct>());
    RegisterType(CVyrTSContReward::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSContReward>());
    RegisterType(CVyrTSContEnd::s_RTTI.GetClassName(), std::make_unique<CVyrTSEntityFactoryType_CVyrTSContEnd>());
}
