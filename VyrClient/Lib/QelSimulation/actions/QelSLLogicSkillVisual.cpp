// What the player sees at once when the avatar starts a skill, before the
// server answers.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsMsg.h"

CQelPLEntity* Logic_SkillUseVisualEffect(CQelSobActor* actor, unsigned int skill)
{
    CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
    if (!proxy)
        return nullptr;
    RwV3d point = actor->GetPosition();
    // The effect sits at nine tenths of the entity's height: for one 2 units high it appears 1.8
    // above the actor's position.
    point.y += 0.9f * proxy->GetPLEntityHeight();
    // The skill is an object serial; one that finds no skill is not a master skill and so gets the
    // normal effect.
    return proxy->CreatePLEffect(Logic_IsMasterSkill(skill) ? "GME_Special_Skill" : "GME_Normal_Skill", &point, 0);
}

void Logic_VisualAttackSelect(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    // A serial without an object, or an object without a proxy, is passed over quietly. The event
    // goes to this one proxy directly.
    if (!proxy)
        return;
    SQelEventSobAttackSelect select{};
    select.hSerialId = handle;
    RWS::CMsg msg(g_EventSobAttackSelect, &select);
    proxy->HandleEvents(msg);
}
