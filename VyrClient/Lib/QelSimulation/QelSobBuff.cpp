// CQelSobBuff: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/QelSobBuff.h"

#include "VyrClient/Lib/QelSimulation/QelSobBuffIcon.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"

// Ties a buff object to the icon it owns. The constructor makes the icon, Create() and Destroy()
// carry it through its life, and the creation message fills the buff and is then handed to the
// icon.
QEL_DEFINE_FREELIST(CQelSobBuff)

CQelSobBuff::CQelSobBuff() : m_pIcon(std::make_unique<CQelSobBuffIcon>())
{
    m_pIcon->SetSobObj(this);
}

// Defined here because unique_ptr needs the complete CQelSobBuffIcon type to delete it.
CQelSobBuff::~CQelSobBuff() = default;

int CQelSobBuff::Create()
{
    SetClassName("Sob_SlotBuff");
    if (!CQelSob::Create())
        return 0;
    m_pIcon->Create();
    m_pIcon->PostCreate();
    return 1;
}

void CQelSobBuff::Destroy()
{
    if (m_pIcon) {
        m_pIcon->Destroy();
        // After this GetIcon() returns null, and pointers it gave out earlier are no longer valid.
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobBuff::Update(float elapsed)
{
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobIcon* CQelSobBuff::GetIcon() const
{
    return m_pIcon.get();
}

void CQelSobBuff::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobBuff::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobBuffCreate*>(msg.pData);
    m_byBuffIndex = create.byBuffIndex;
    m_bySourceType = create.bySourceType;
    m_uiSourceTblidx = create.uiSourceTblidx;
    // Uses the icon without a check, so the creation message must come before Destroy().
    m_pIcon->HandleEvents(msg);
}
