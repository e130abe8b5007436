// Past the 30th drawn balloon the frame stops: the rest wait unupdated and the
// order stays unsorted, so the cost of a frame has a bound.
#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonManager.h"

#include <cmath>
#include <cstdlib>

#include "VyrClient/Client/Main/ui/framework/BalloonLayer.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSpectatorBalloonGui.h"
#include "engine/RwCamera.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"

CQelPLBalloonManager* CQelPLBalloonManager::m_pInstance = nullptr;
gui::CStaticBox* CQelPLBalloonManager::m_pTestText = nullptr;

CQelPLBalloonManager::~CQelPLBalloonManager() = default;

int CQelPLBalloonManager::CreateInstance()
{
    if (m_pInstance)
        return 1;
    auto* manager = new CQelPLBalloonManager();
    m_pInstance = manager;
    // The layer must exist before anything is connected: the paint slot hangs on its root, and a
    // failure returns before the update list and the messages know the manager.
    manager->m_pRoot = vyr_balloon::CreateBalloonLayer(*manager, 200, m_pTestText);
    if (!manager->m_pRoot)
        return 0;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    bridge->AddUpdateFunc(manager);
    manager->m_slotPaint = manager->m_pRoot->SigPaint().Connect(manager, &CQelPLBalloonManager::OnPaint);
    manager->LinkMsg(g_EventShowSpectatorBalloon, nullptr, 0x8000);
    manager->LinkMsg(g_EventHideAllSpectatorBalloon, nullptr, 0x8000);
    manager->m_bLinked = true;
    return 1;
}

void CQelPLBalloonManager::DeleteInstance()
{
    CQelPLBalloonManager* manager = m_pInstance;
    if (!manager)
        return;
    // The list owns its balloons. The draw count is zeroed with it, since m_aDraw still holds
    // pointers to the deleted ones.
    for (CQelPLBalloonGui* balloon : manager->m_listBalloon)
        delete balloon;
    manager->m_listBalloon.clear();
    manager->m_iDrawCount = 0;
    delete m_pTestText;
    m_pTestText = nullptr;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    bridge->RemoveUpdateFunc(manager);
    // An empty slot takes the place of the paint connection before the components are destroyed.
    manager->m_slotPaint = gui::CSlot();
    if (manager->m_bLinked) {
        manager->UnLinkMsg(g_EventShowSpectatorBalloon);
        manager->UnLinkMsg(g_EventHideAllSpectatorBalloon);
    }
    manager->DestroyComponents();
    manager->Destroy();
    bridge->RemoveGui(manager);
    delete manager;
    m_pInstance = nullptr;
}

int CQelPLBalloonManager::Compare(const void* a, const void* b)
{
    // The qsort callback: the farther balloon sorts first, so nearer ones are painted later and
    // lie on top.
    return vyr_balloon::FartherFirst(static_cast<const SDrawEntry*>(a)->fDistance,
                                     static_cast<const SDrawEntry*>(b)->fDistance);
}

float CQelPLBalloonManager::DistanceFromCamera(CQelPLBalloonGui* balloon) const
{
    // Without a camera every distance is 0, and the order among the balloons is then whatever
    // qsort leaves.
    const RwCamera* camera = CQelPLGlobal::m_RwCamera;
    if (!camera)
        return 0.0f;
    const RwV3d& eye = camera->viewMatrix.pos;
    const RwV3d* at = balloon->GetPosition();
    const float dx = at->x - eye.x, dy = at->y - eye.y, dz = at->z - eye.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CQelPLBalloonManager::Update(float fElapsed)
{
    // Reset before the early return, so that an emptied list paints nothing instead of last
    // frame's pointers.
    m_iDrawCount = 0;
    if (m_listBalloon.empty())
        return;
    for (SDrawEntry& entry : m_aDraw)
        entry = SDrawEntry{};
    for (auto it = m_listBalloon.begin(); it != m_listBalloon.end();) {
        // Tested before each balloon, not after the last. Exactly 30 drawn balloons end the loop
        // normally and are sorted; with a 31st in the list the frame returns here. Off-screen and
        // masked balloons don't count toward the limit.
        if (m_iDrawCount == kMaxDraw)
            return;
        CQelPLBalloonGui* balloon = *it;
        const int result = balloon->Update(fElapsed);
        if (result == 2) {
            // The finished balloon is deleted first, then its node is erased; erase returns the
            // next node, so the loop must not step on as well.
            delete balloon;
            it = m_listBalloon.erase(it);
            continue;
        }
        // A balloon without a type bit in m_uiVisibleMask has still been updated above, so it ages
        // and can finish while it stays undrawn.
        if (result == 0 && (static_cast<std::uint32_t>(balloon->GetTypeFlags()) & m_uiVisibleMask)) {
            m_aDraw[m_iDrawCount] = SDrawEntry{balloon, DistanceFromCamera(balloon)};
            ++m_iDrawCount;
        }
        ++it;
    }
    std::qsort(m_aDraw, static_cast<size_t>(m_iDrawCount), sizeof(SDrawEntry), &CQelPLBalloonManager::Compare);
}

void CQelPLBalloonManager::OnPaint()
{
    // Relies on the last Update: a balloon it deleted never entered m_aDraw in that pass, and
    // DeleteInstance zeroes the count.
    for (int i = 0; i < m_iDrawCount; ++i)
        m_aDraw[i].pBalloon->Paint();
}

void CQelPLBalloonManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventShowSpectatorBalloon.GetRegisteredMsgs()) {
        auto* show = static_cast<SQelEventShowSpectatorBalloon*>(msg.pData);
        // The list takes ownership; the balloon is first updated, and can first be drawn, in the
        // next Update that reaches it.
        m_listBalloon.push_back(new CSpectatorBalloonGui(show->vPos, show->pText, show->fShowTime, show->fFadeTime,
                                                         0x2004, show->byBalloonType));
    } else if (msg.Id == g_EventHideAllSpectatorBalloon.GetRegisteredMsgs()) {
        // Only starts the fade. The balloons stay in the list until their own Update returns 2.
        for (CQelPLBalloonGui* balloon : m_listBalloon)
            balloon->FadeoutMessage();
    }
}
