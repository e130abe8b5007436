// CQelSobQZBSkill: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/QelSobQZBSkill.h"

#include "VyrClient/Lib/QelSimulation/QelSobQZBSkillIcon.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/QelSobQZBSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/QZBSetTable.h"

// Ties a skill object to the icon it owns from construction until Destroy. Creation, updates and
// the creation message are passed on to the icon, and the message reaches it only after the slot,
// owner and attribute values are set. After Destroy, GetIcon returns null and Update does nothing.
QEL_DEFINE_FREELIST(CQelSobQZBSkill)

CQelSobQZBSkill::CQelSobQZBSkill() : m_pIcon(std::make_unique<CQelSobQZBSkillIcon>())
{
    m_pIcon->SetSobObj(this);
}

// Defined here because deleting the icon needs its complete type, which the header only forward
// declares.
CQelSobQZBSkill::~CQelSobQZBSkill() = default;

int CQelSobQZBSkill::Create()
{
    SetClassName("Sob_SlotQZBSkill");
    if (!CQelSob::Create())
        return 0;
    // The icon is created only once the base has succeeded; on failure it stays constructed but
    // not created.
    m_pIcon->Create();
    m_pIcon->PostCreate();
    return 1;
}

void CQelSobQZBSkill::Destroy()
{
    // The test lets a repeated call skip the icon, which is released before the base is torn down.
    if (m_pIcon) {
        m_pIcon->Destroy();
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobQZBSkill::Update(float elapsed)
{
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobIcon* CQelSobQZBSkill::GetIcon() const
{
    return m_pIcon.get();
}

void CQelSobQZBSkill::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobQZBSkill::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobQZBSkillCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobQZBSkillAttr*>(m_pSobAttr);
    m_hOwnerSerialId = create.hOwnerSerialId;
    m_bySlot = create.bySlot;
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        attr->m_pQZBSetTbl = SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, create.uiTblidx);
        RWS_ASSERT(attr->m_pQZBSetTbl, "QZBSkill table is null (" << create.uiTblidx << ")");
    }
    m_pIcon->HandleEvents(msg);
}
