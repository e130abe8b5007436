// Feeling actors: the buffs, the pets and the looks of a living character.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"

#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobInfluence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobOwnedPart.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <algorithm>
#include <memory>

namespace feelingactor_detail {

// Gives living characters their buffs, pets and behavior data, and decides who hears a message and
// in what order. Buff messages end at the buff container; looks messages go to the proxy and then
// on to the base actor. A creation message fills the attributes, then the proxy, then place and
// direction, since each step builds on the one before. Buffs and pets are dropped when the
// character leaves a server and made anew when it enters one, while the behavior data lasts from
// Create to Destroy.
constexpr std::uint32_t kPlayerClass = 2;

using qel_actor::DestroyAndDelete;

// Buff messages go to the buff container only.
bool IsBuffMessage(const RWS::CMsg& msg)
{
    for (RWS::CEventId* id : {&g_EventSobBuffAdd, &g_EventSobBuffDrop, &g_EventSobBuffRefreshAll,
                              &g_EventSobBuffActivate, &g_EventSobBuffAutoRecover})
        if (msg.Id == *id)
            return true;
    return false;
}

// Messages that change a living actor's looks reach its presentation first.
bool IsLooksMessage(const RWS::CMsg& msg)
{
    for (RWS::CEventId* id : {&g_EventSobFainting, &g_EventSobEquipChange, &g_EventSubWeaponActive,
                              &g_EventSubWeaponDeActive, &g_EventAnimPostEffect, &g_EventAnimColorChange})
        if (msg.Id == *id)
            return true;
    return false;
}

} // namespace feelingactor_detail

void CQelSobFeelingActor::HandleEvents(RWS::CMsg& msg)
{
    // A message without an id goes straight to the base, before any comparison with the known ids.
    if (msg.Id == nullptr) {
        CQelSobActor::HandleEvents(msg);
        return;
    }
    if (feelingactor_detail::IsBuffMessage(msg)) {
        if (m_pBuffContainer)
            m_pBuffContainer->HandleEvents(msg);
        // Returns even without a container, so the base actor does not see buff messages.
        return;
    }
    if (feelingactor_detail::IsLooksMessage(msg))
        ToProxy(msg);
    // Characters carry the server's state in their creation payload.
    if (msg.Id == g_EventSobCreate && msg.pData && m_uiClassId >= 2 && m_uiClassId <= 4)
        if (const sCHARSTATE* state = static_cast<SQelEventSobCharacterCreate*>(msg.pData)->pCharState)
            SetServerFullState(*state);
    // Characters other than the avatar build their presentation and take their place.
    // The values first, so that the presentation knows the model; then the
    // place, on the ground beneath the server's point.
    if (msg.Id == g_EventSobCreate && msg.pData && m_uiClassId >= 2 && m_uiClassId <= 5) {
        // The proxy and the scale below both depend on the values this stores, so it has to come
        // first.
        if (m_pSobAttr)
            m_pSobAttr->HandleEvents(msg);
        ToProxy(msg);
        const auto& create = *static_cast<SQelEventSobCharacterCreate*>(msg.pData);
        RwV3d at = create.vLoc;
        // Another player stands where the server says, in the air too; the others on the ground there.
        float height = at.y;
        if (m_uiClassId != feelingactor_detail::kPlayerClass && Logic_GetWorldHeight(&at, height, nullptr))
            at.y = height;
        // Goes through this class's SetPosition, so a hovering character gets its flying height on
        // top of the ground found here: ground 10 and height 3 place it at 13.
        SetPosition(&at);
        SetDirection(&create.vDir);
        // Monsters and NPCs take the size their record gives them.
        const auto* moving = dynamic_cast<const CQelSobMoveableAttr*>(m_pSobAttr);
        if ((m_uiClassId == 3 || m_uiClassId == 4) && moving && m_pSobProxy)
            m_pSobProxy->SetScale(moving->m_fScale);
    }
    CQelSobActor::HandleEvents(msg);
}

bool CQelSobFeelingActor::MakeBuffsAndPets()
{
    // Overwrites both pointers, so an earlier pair must have been dropped before this is called.
    m_pBuffContainer = new CQelBuffContainer;
    m_pBuffContainer->SetObj(this);
    // The result is kept rather than returned at once, so the pet buffer is made even if the buffs
    // fail.
    const bool buffs = m_pBuffContainer->Create();
    m_pPetBuffer = new CQelPetBuffer;
    const bool pets = m_pPetBuffer->Create();
    return buffs && pets;
}

void CQelSobFeelingActor::DropBuffsAndPets()
{
    feelingactor_detail::DestroyAndDelete(m_pBuffContainer);
    feelingactor_detail::DestroyAndDelete(m_pPetBuffer);
}

int CQelSobFeelingActor::Create()
{
    // Made before the base creates its parts, so GetBehaviorData already has an answer for them.
    m_pBeData = std::make_unique<CQelBeCharData>();
    if (!MakeBuffsAndPets())
        return 0;
    return CQelSobActor::Create();
}

void CQelSobFeelingActor::Destroy()
{
    // The reverse of Create: buffs and pets go first, and the behavior data outlasts the base
    // clean-up, which may still ask for it.
    DropBuffsAndPets();
    CQelSobActor::Destroy();
    m_pBeData.reset();
}

CQelSobActionLayer* CQelSobFeelingActor::CreateFSM()
{
    const SQelSobActionLink& actions = API_GetSobActions();
    // The layer is made through a linked function; until one is linked, the character gets no
    // layer and the result is null.
    return actions.pfnCreateCharLayer ? actions.pfnCreateCharLayer(this, FSMCONTROLLER_SERVER) : nullptr;
}

void CQelSobFeelingActor::ServerChangeOut()
{
    DropBuffsAndPets();
    CQelSobActor::ServerChangeOut();
}

void CQelSobFeelingActor::ServerChangeIn()
{
    // Ready before the base enters the new server; both containers are new ones, so nothing
    // carries over from the old server.
    MakeBuffsAndPets();
    CQelSobActor::ServerChangeIn();
}

void CQelSobFeelingActor::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    // Works on a copy, so the caller's point stays as it was. Pass the ground point: the height is
    // added on each call, so giving back a raised 13 with height 3 would make 16.
    RwV3d at = *pos;
    // The cast below is unchecked and relies on SLATTR_MOVE to tell that the attributes are of the
    // moveable kind.
    if ((m_uiFlags & SLFLAG_GROUND_FLY) && (m_uiAttrKindFlags & SLATTR_MOVE) && m_pSobAttr)
        at.y += static_cast<CQelSobMoveableAttr*>(m_pSobAttr)->m_fGroundFlyHeight;
    CQelSobActor::SetPosition(&at);
}

CQelSobInfluence* CQelSobFeelingActor::CreateSobInfluence()
{
    auto* influence = new CQelSobInfluence;
    influence->Create();
    influence->PostCreate();
    return influence;
}
