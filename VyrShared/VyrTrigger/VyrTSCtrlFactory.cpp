/*
 * Fills the control factory with one maker object per mapper or controller class. RegisterCtrlType
 * creates each maker and moves it into RegisterType, so this code keeps no pointer to it
 * afterwards. No name is passed along: a maker carries its own, as the trigger and quest
 * controller makers do through GetKeyword, and it builds the control object later through
 * CreateObj. A new control class therefore needs a maker type, its include here and one line in
 * the list.
 */
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"

#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMBindStone.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMColRgn.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMDialogOpen.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMFLink.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMFreeBattle.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMItem.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMItemIdentity.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMItemUpgrade.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMLevelCheck.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMMob.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMNPC.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMObject.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMParty.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMPrivateShop.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMQuest.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMQuiboMix.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMRB.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMSearchQuest.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMSideIcon.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMSkill.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMSlotMachine.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMSvrEvt.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMTeleport.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMTolvar.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSControlFactoryType_CVyrTSEMUseMail.h"

// The 25 event mappers, then the trigger and quest controllers.
void CVyrTSCtrlFactory::RegisterCtrlType()
{
    // The mappers cannot be paired line by line with eEVENT_GEN_TYPE. That enum has 29 valid
    // kinds, 0 to 29 without 12, against 25 mappers here, so look a kind up by its mapper and not
    // by its position in this list.
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMObject>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMNPC>());
    // Item use, get and equip are separate event kinds, 3, 4 and 5, yet the list holds a single
    // mapper with the plain item name.
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMItem>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMSvrEvt>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMSkill>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMColRgn>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMRB>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMMob>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMBindStone>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMSearchQuest>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMItemUpgrade>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMTeleport>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMTolvar>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMSlotMachine>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMQuiboMix>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMPrivateShop>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMFreeBattle>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMItemIdentity>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMUseMail>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMParty>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMFLink>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMSideIcon>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMLevelCheck>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMQuest>());
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSEMDialogOpen>());
    // The quest controller's maker derives from this one, but neither stands in for the other.
    // Each reports the keyword of its own class, so both have to be registered for both
    // controllers to be made by name.
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSTCtrl>());
    // This maker overrides CreateObj as well as GetKeyword. Without the second override it would
    // repeat the trigger controller's keyword.
    RegisterType(std::make_unique<CVyrTSControlFactoryType_CVyrTSQCtrl>());
}
