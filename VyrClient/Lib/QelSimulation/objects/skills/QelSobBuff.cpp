// CQelSobBuff: its pool, its creation and its effects.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

QEL_DEFINE_FREELIST(CQelSobBuff)

CQelSobBuff::CQelSobBuff() : CQelSobIconOwner(MakeIcon(EIcon::Buff)) {}

// Deletes no effect entities; Destroy has to run before the object goes.
CQelSobBuff::~CQelSobBuff() = default;

int CQelSobBuff::Create()
{
    return CreateNamed("Sob_SlotBuff");
}

// The effects go first and the base class is torn down last. Without a scene manager no entity is
// deleted, but the pointers are dropped all the same.
void CQelSobBuff::Destroy()
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        for (CQelPLEntity* effect : m_listEffect)
            scene->DeleteEntity(effect);
    m_listEffect.clear();
    CQelSobIconOwner::Destroy();
}

// The creation message must carry the buff's own creation data here, though CQelBuffContainer
// receives the same id for the avatar. The attribute gets it before the icon.
void CQelSobBuff::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        const auto& create = *static_cast<const SQelEventSobBuffCreate*>(msg.pData);
        m_byBuffIndex = create.byBuffIndex;
        m_bySourceType = create.bySourceType;
        m_uiSourceTblidx = create.uiSourceTblidx;
        if (m_pSobAttr)
            m_pSobAttr->HandleEvents(msg);
        m_pIcon->HandleEvents(msg);
    } else if (msg.Id == g_EventSobBuffActivate || msg.Id == g_EventSobBuffAutoRecover) {
        // Only the icon needs telling: CQelBuffContainer has already written the new values into
        // the attribute before passing the message on.
        m_pIcon->HandleEvents(msg);
    }
}
