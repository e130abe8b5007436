/*
 * Adds a creator for the client's receivers, agencies and trigger main to the list the shared
 * factory builds, handing each over as a unique_ptr.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCUIFactory.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCQRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCTRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCObjAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSUIFactoryType_CVyrTSCMain.h"

void CVyrTSCUIFactory::RegisterUIType()
{
    // The base call brings in the game's own types; without it only the client creators below
    // would be registered by this override.
    CVyrTSUIFactory::RegisterUIType();
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCQRecv>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCQAgency>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCTRecv>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCTAgency>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCObjAgency>());
    RegisterType(std::make_unique<CVyrTSUIFactoryType_CVyrTSCMain>());
}
