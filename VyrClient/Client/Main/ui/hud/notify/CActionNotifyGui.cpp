// The toasts ask the live instance where its lowest line ends.
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cactionnotify_detail {
// Lets the static MovilBordeInferior reach the dialog without being handed a pointer. Create sets
// it only after every component has been found.
CActionNotifyGui* g_pLive = nullptr;

} // namespace cactionnotify_detail

CActionNotifyGui::CActionNotifyGui(const char* name) : CQelPLGui(name) {}

CActionNotifyGui::~CActionNotifyGui() = default;

int CActionNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\ActionNotify.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    for (int i = 0; i < kLines; ++i) {
        // The frame numbers its boxes from 1, so item 0 gets stbText1 and item 2 gets stbText3.
        // Raising kLines needs more boxes in the frame, or Create fails.
        auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent("stbText" + std::to_string(i + 1)));
        if (!box)
            return 0;
        box->Show(false);
        m_aItem[i].SetBox(box);
    }
    m_pRoot->SetPriority(50000);
    CScreenRoom::Register(m_pRoot, CScreenRoom::RANK_ACTION);
    Place(Vyr_ClientWidth(), Vyr_ClientHeight());
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    cactionnotify_detail::g_pLive = this;
    LinkMsg(g_EventNotify, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Set only once both messages are linked, so Destroy after a failed Create does not unlink
    // what was never linked.
    m_bLinked = true;
    return 1;
}

void CActionNotifyGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventNotify);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // Cleared only if it still points here, so ending an older instance does not hide a newer one.
    if (cactionnotify_detail::g_pLive == this)
        cactionnotify_detail::g_pLive = nullptr;
    // Has to come before DestroyComponents, while m_pRoot still names a living component.
    CScreenRoom::Unregister(m_pRoot);
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CActionNotifyGui::Place(int iWidth, int iHeight)
{
    Vyr_PlaceNotice(*this, iWidth, iHeight, Vyr_NoticeRate(&SUIConfigNotify::fActionNotify_YPosRate));
}

void CActionNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    // The id decides which struct the untyped payload is cast to, so each branch must match what
    // the sender of that event passes.
    if (msg.Id == g_EventNotify) {
        const auto* p = static_cast<const SVyrEventNotify*>(msg.pData);
        if (p->iType == NOTIFY_ACTION)
            Notify(p->pwcText);
    } else if (msg.Id == g_EventResize) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    }
}

void CActionNotifyGui::Notify(const wchar_t* pwcText)
{
    int used = 0;
    for (const CActionNotifyItem& item : m_aItem)
        used += item.GetState() != CActionNotifyItem::STATE_NONE;
    if (used < kLines) {
        // The free item nearest the end of the list takes the next line.
        for (int i = kLines - 1; i >= 0; --i)
            if (m_aItem[i].GetState() == CActionNotifyItem::STATE_NONE) {
                m_aItem[i].Start(pwcText, static_cast<unsigned char>(used));
                break;
            }
    } else {
        // The top line's item comes back at the bottom; the others go up one.
        for (CActionNotifyItem& item : m_aItem) {
            if (item.GetLine() == 0)
                item.Start(pwcText, kLines - 1);
            else
                item.MoveUp();
        }
    }
    Logic_PlayGUISound("System\\SYSTEM_NOTICE_ACTION.wav");
}

void CActionNotifyGui::Update(float fElapsed)
{
    for (CActionNotifyItem& ended : m_aItem) {
        if (ended.Update(fElapsed))
            continue;
        for (CActionNotifyItem& other : m_aItem)
            if (&other != &ended && other.GetLine() > ended.GetLine())
                other.MoveUp();
    }
    Vyr_PlaceNoticeClear(*this, Vyr_NoticeRate(&SUIConfigNotify::fActionNotify_YPosRate), CScreenRoom::RANK_ACTION);
}

int CActionNotifyGui::MovilBordeInferior()
{
    CActionNotifyGui* live = cactionnotify_detail::g_pLive;
    if (!live || !live->m_pRoot)
        return -1;
    int lowest = -1;
    for (const CActionNotifyItem& item : live->m_aItem)
        if (item.GetState() != CActionNotifyItem::STATE_NONE && item.GetLine() > lowest)
            lowest = item.GetLine();
    if (lowest < 0)
        return -1;
    return live->m_pRoot->GetScreenRect().top + lowest * CActionNotifyItem::kLineHeight + 34;
}
