// CQelSobWorldItem: what it reads of its creation, how it comes to lie on the
// ground, and when it may be looted.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"

#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobWorldItemProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"

#include <cstdlib>
#include <cstring>
#include <utility>

// Runs a dropped item or money through a small state machine, driven once per Update. The create
// event finds the ground, builds the visible item through the proxy and picks a path: a fresh drop
// goes from appear to drop to lootable, anything already lying there from settle to lootable.
// Enter installs the member function that Update calls and restarts the state clock m_fTime, which
// times the spin, the curve and the end of the state. Both paths end in BecomeLootable, which
// clears that function and leaves the update queue.
QEL_DEFINE_FREELIST(CQelSobWorldItem)

namespace sobworlditem_detail {
constexpr std::uint32_t kInitialFlags = 0x10000;
constexpr float kSettleTime = 1.5f;
constexpr unsigned int kIdleAnimation = 1;
// A rise, a fall to the ground at 0.67 s and one bounce ending at 1.0 s.
constexpr std::pair<float, float> kDropCurve[] = {{0.1f, 1.06f},  {0.2f, 1.40f},  {0.3f, 1.52f},   {0.4f, 1.49f},
                                                  {0.5f, 1.285f}, {0.6f, 0.82f},  {0.67f, 0.0f},   {0.733f, 0.388f},
                                                  {0.8f, 0.5f},   {0.867f, 0.5f}, {0.933f, 0.39f}, {1.0f, 0.0f}};

// The remainder runs from 0 to 540, so the speed lies between 360 and 900; a remainder of 90 gives
// 450, which is an angle of 225 after half a second.
float RandomSpin()
{
    return 360.0f + static_cast<float>(std::rand() % 541);
}

// The type behind pSecond depends on the drop kind, and whatever is not money is read as an item,
// so the caller rules out other kinds first. Money is fresh only when its byte equals 1, while an
// item needs just its lowest bit: flags of 3 still count as fresh.
bool FreshDrop(const SQelEventSobWorldItemCreate& create)
{
    if (!create.pSecond)
        return false;
    if (create.iDropKind == kWorldDropMoney) {
        sMONEY_DROP_INFO info{};
        std::memcpy(&info, create.pSecond, sizeof info);
        return info.byNewDrop == 1;
    }
    sITEM_DROP_INFO info{};
    std::memcpy(&info, create.pSecond, sizeof info);
    return (info.byFlags & 1) != 0;
}
} // namespace sobworlditem_detail

CQelSobWorldItem::CQelSobWorldItem()
{
    m_uiFlags = sobworlditem_detail::kInitialFlags;
}

CQelSobWorldItem::~CQelSobWorldItem()
{
    FreeDropCurve();
}

int CQelSobWorldItem::Create()
{
    if (!CQelSobActor::Create())
        return 0;
    AdoptNewSobProxy<CQelSobWorldItemProxy>(1);
    SetClassName("Sob_WorldItem");
    return 1;
}

// An item deleted while it still drops takes its curve with it.
void CQelSobWorldItem::Destroy()
{
    FreeDropCurve();
    CQelSobActor::Destroy();
}

const CQelSobWorldItemAttr* CQelSobWorldItem::GetWorldItemAttr() const
{
    // Null both when there is no attribute and when it is of another class, so callers must test
    // the result.
    return dynamic_cast<const CQelSobWorldItemAttr*>(m_pSobAttr);
}

void CQelSobWorldItem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSobActor::HandleEvents(msg);
}

void CQelSobWorldItem::CreateEventHandler(RWS::CMsg& msg)
{
    using namespace sobworlditem_detail;
    const auto& create = *static_cast<const SQelEventSobWorldItemCreate*>(msg.pData);
    // The attribute takes its values from the event first, because the proxy below builds the
    // visible item from them.
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    m_vBasePos = create.vLoc;
    float height = m_vBasePos.y;
    // If no ground is found, the height sent with the event stays in use.
    if (Logic_GetWorldHeight(&create.vLoc, height, nullptr))
        m_vBasePos.y = height;
    if (auto* proxy = dynamic_cast<CQelSobWorldItemProxy*>(m_pSobProxy); proxy && GetWorldItemAttr())
        proxy->CreatePLWorldItem(*GetWorldItemAttr(), m_vBasePos);
    SetPosition(&m_vBasePos);
    // Any other kind is placed but stays in STATE_NONE: it is not queued for updates and
    // IsEnableLoot stays false.
    if (create.iDropKind != kWorldDropMoney && create.iDropKind != kWorldDropItem)
        return;
    if (FreshDrop(create)) {
        if (m_pSobProxy)
            m_pSobProxy->EnableVisible(0);
        // The item waits unseen for 1.0 to 1.4 seconds, since the remainder adds 0 to 400
        // thousandths; this also keeps drops created together from popping up at the same moment.
        Enter(STATE_APPEAR, 1.0f + static_cast<float>(std::rand() % 401) / 1000.0f, &CQelSobWorldItem::UpdateAppear);
    } else {
        m_fSpinSpeed = RandomSpin();
        Enter(STATE_SETTLE, kSettleTime, &CQelSobWorldItem::UpdateSettle);
    }
    Sob_AddUpdate(this);
}

void CQelSobWorldItem::Enter(EState state, float duration, StateUpdate update)
{
    m_iState = state;
    m_fStateTime = duration;
    m_fTime = 0.0f;
    m_pfnStateUpdate = update;
}

void CQelSobWorldItem::Update(float elapsed)
{
    CQelSobActor::Update(elapsed);
    if (!m_pfnStateUpdate)
        return;
    m_fTime += elapsed;
    (this->*m_pfnStateUpdate)();
}

void CQelSobWorldItem::UpdateAppear()
{
    if (m_fTime <= m_fStateTime)
        return;
    // The drop reuses the appear delay as its length. That is at least 1.0 second, the end of
    // kDropCurve, so the bounce can finish; a delay of 1.25 leaves the item spinning on the ground
    // for the last quarter second.
    Enter(STATE_DROP, m_fStateTime, &CQelSobWorldItem::UpdateDrop);
    Logic_PlayGUISound("System\\SYSTEM_DROP_NORMAL.wav");
    m_fSpinSpeed = sobworlditem_detail::RandomSpin();
    if (m_pSobProxy)
        m_pSobProxy->EnableVisible(1);
    FreeDropCurve();
    m_pDropCurve = CQelDistTimeSequence::CreateChain(sobworlditem_detail::kDropCurve);
}

void CQelSobWorldItem::UpdateDrop()
{
    if (!m_bAppearEffect) {
        m_bAppearEffect = 1;
        if (m_pSobProxy)
            m_pSobProxy->CreatePLEffect("I_DRP_APR_001", &m_vPos, 0);
    }
    RwV3d at = m_vBasePos;
    // The position was preset to the ground, so the last frame lands there exactly. BecomeLootable
    // also resets m_fTime, which makes the SetAngleY below turn the item back to angle 0.
    if (m_fTime > m_fStateTime) {
        FreeDropCurve();
        BecomeLootable();
    } else if (m_pDropCurve) {
        // Curve values are heights above the ground position, not world heights: at 0.3 seconds
        // the item is 1.52 above m_vBasePos.
        at.y += *static_cast<const float*>(m_pDropCurve->GetData(m_fTime));
    }
    SetPosition(&at);
    if (m_pSobProxy)
        m_pSobProxy->SetAngleY(m_fTime * m_fSpinSpeed);
}

void CQelSobWorldItem::UpdateSettle()
{
    if (m_fTime > sobworlditem_detail::kSettleTime) {
        // Returning at once keeps the angle of the previous frame, unlike the end of a drop.
        BecomeLootable();
        return;
    }
    SetPosition(&m_vBasePos);
    if (m_pSobProxy)
        m_pSobProxy->SetAngleY(m_fTime * m_fSpinSpeed);
}

void CQelSobWorldItem::BecomeLootable()
{
    Enter(STATE_LOOTABLE, 0.0f, nullptr);
    Sob_RemoveUpdate(this);
    if (m_pSobProxy)
        m_pSobProxy->SetBaseAnimation(sobworlditem_detail::kIdleAnimation, 1, 0.0f);
}

// Clearing the pointer lets the end of the drop, Destroy and the destructor all call this without
// freeing the chain twice.
void CQelSobWorldItem::FreeDropCurve()
{
    if (m_pDropCurve)
        CQelDistTimeSequence::DestroyChain(m_pDropCurve);
    m_pDropCurve = nullptr;
}
