/*
 * Fills the UI factory with one maker object for each of five game types. A maker pairs a keyword,
 * taken from its class's type record, with a function that creates a new object of that class.
 */
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTRecv.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSQRecv.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSMain.h"

void CVyrTSUIFactory::RegisterUIType()
{
    // The makers are passed as temporary unique_ptrs, so this class keeps no handle to them.
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSTRecv>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSQRecv>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSTAgency>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSQAgency>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSMain>());
}
