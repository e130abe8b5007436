// The object factory and the two client serial counters.
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDynamicObject.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobEventObject.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"

// Advance adds one before it returns, so the first serials handed out are 0x9000001 and 0x1000001.
// The start values themselves come out only after a wrap.
std::uint32_t CQelSobFactory::m_uiSerialId = CQelSobFactory::kClientSerialStart;
std::uint32_t CQelSobFactory::m_uiTriggerSerialId = CQelSobFactory::kTriggerSerialStart;

CQelSob* CQelSobFactory::CreateSobFactroy(std::uint32_t classId)
{
    // The object is only constructed here. The caller still has to set its class id and serial,
    // add it to the manager and call Create, as SobCreateEventHandler does. The manager casts by
    // class id, so a number must keep its type. Ids without a case, such as 0, 10 or 15 to 22,
    // give null.
    switch (classId) {
    case 1: return new CQelSobAvatar;
    case 2: return new CQelSobPlayer;
    case 3: return new CQelSobNpc;
    case 4: return new CQelSobMonster;
    case 5: return new CQelSobPet;
    case 6: return new CQelSobWorldItem;
    case 7: return new CQelSobItem;
    case 8: return new CQelSobQuestItem;
    case 9: return new CQelSobProjectile;
    case 11: return new CQelSobBuff;
    case 12: return new CQelSobSkill;
    case 13: return new CQelSobQZBSkill;
    case 14: return new CQelSobActionSkill;
    case 23: return new CQelSobTriggerObject;
    case 24: return new CQelSobEventObject;
    case 25: return new CQelSobVehicle;
    case 26: return new CQelSobDynamicObject;
    default: return nullptr;
    }
}

void CQelSobFactory::DeleteSobFactory(CQelSob* sob)
{
    // The virtual destructor of CQelSob lets a base pointer delete the full type. The manager
    // calls Destroy first, because this does not.
    delete sob;
}

namespace {
// 0xFFFFFFFF, the invalid serial, is never handed out.
std::uint32_t Advance(std::uint32_t& counter, std::uint32_t start)
{
    // After 0xFFFFFFFE the next serial is the start value again. Nothing here checks whether an
    // object still holds a serial that comes round a second time.
    counter = counter == 0xFFFFFFFE ? start : counter + 1;
    return counter;
}
} // namespace

std::uint32_t CQelSobFactory::AcquireSerailId()
{
    return Advance(m_uiSerialId, kClientSerialStart);
}

std::uint32_t CQelSobFactory::AcquireTriggerSerialId()
{
    return Advance(m_uiTriggerSerialId, kTriggerSerialStart);
}
