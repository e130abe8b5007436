// The public notice stays on the update list for its whole life; it runs only while active.
#include "VyrClient/Client/Main/ui/framework/notify/CPublicNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

// Fades a line of public notice text in and out over the scene. HandleEvents starts it: a public
// notice fills the text box, resets the clock and selects the fade-in step. Update then adds the
// frame time and calls the step held in m_pfnUpdate, which leads to Advance. Advance hands state,
// clock and text to the shared fade helper and picks the next step from the state. m_bActive gates
// the whole run, so the clock stands still between notices.
CPublicNotifyGui::CPublicNotifyGui(const char* name) : CQelPLGui(name) {}

CPublicNotifyGui::~CPublicNotifyGui() = default;

int CPublicNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\PublicNotify.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPublic"));
    if (!m_pRoot || !m_pText)
        return 0;
    m_pRoot->SetPriority(50000);
    m_pText->Show(false);
    Place(Vyr_ClientWidth(), Vyr_ClientHeight());
    guis->AddUpdateFunc(this);
    LinkMsg(g_EventNotify, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CPublicNotifyGui::Destroy()
{
    // The flag is set at the very end of Create, so a Create that returned early has no links to
    // undo here.
    if (m_bLinked) {
        UnLinkMsg(g_EventNotify);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    DestroyComponents();
    m_pText = nullptr;
    CQelPLGui::Destroy();
}

void CPublicNotifyGui::Place(int width, int height)
{
    Vyr_PlaceNotice(*this, width, height, Vyr_NoticeRate(&SUIConfigNotify::fPublicNotify_YPosRate));
}

void CPublicNotifyGui::Update(float fElapsed)
{
    if (!m_bActive)
        return;
    m_fElapsed += fElapsed;
    (this->*m_pfnUpdate)();
}

void CPublicNotifyGui::Advance()
{
    const bool ended = Vyr_NoticeFadeText(m_eState, m_fElapsed, m_pText);
    static constexpr void (CPublicNotifyGui::*kSteps[])() = {
        &CPublicNotifyGui::PublicUpdate_None, &CPublicNotifyGui::PublicUpdate_FadeIn,
        &CPublicNotifyGui::PublicUpdate_Show, &CPublicNotifyGui::PublicUpdate_FadeOut};
    // The state is the index into kSteps, so the table must keep the order none, fade in, show,
    // fade out of the state values.
    m_pfnUpdate = kSteps[m_eState];
    if (ended) {
        m_pText->Show(false);
        m_bActive = 0;
    }
}

void CPublicNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventResize) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    } else if (msg.Id == g_EventNotify && m_pText) {
        const auto* p = static_cast<const SVyrEventNotify*>(msg.pData);
        if (p->iType != NOTIFY_PUBLIC)
            return;
        // A notice that arrives during another replaces its text and starts the fade over from
        // zero; notices are not queued.
        m_pText->SetText(p->pwcText);
        m_pText->Show(true);
        // Alpha goes to zero before the first step runs, so the text does not flash at the
        // strength the last fade left.
        m_pText->SetAlpha(0, 1);
        m_fElapsed = 0.0f;
        m_bActive = 1;
        m_eState = NOTICE_STATE_FADE_IN;
        m_pfnUpdate = &CPublicNotifyGui::PublicUpdate_FadeIn;
        Logic_PlayGUISound("System\\SYSTEM_NOTICE.wav");
    }
}
