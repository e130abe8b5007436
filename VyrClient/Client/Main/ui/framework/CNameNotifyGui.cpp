// The name notice banner.
#include "VyrClient/Client/Main/ui/framework/CNameNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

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

// Runs the name notice as a small state machine: an event starts it, and a member function pointer
// holds the phase that each update executes. Create builds the hidden text box and links the
// resize and notice events. A notice then sets the text, restarts the clock and registers for
// updates. Update adds the frame time and calls the phase, which passes from fade-in to idle to
// fade-out; the fade-out finally deregisters and hides the banner.
CNameNotifyGui::CNameNotifyGui(const char* name) : CQelPLGui(name) {}

CNameNotifyGui::~CNameNotifyGui() = default;

bool CNameNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\NameNotify.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(50000);
    CScreenRoom::Register(m_pRoot, CScreenRoom::RANK_NAME);
    m_pText = new gui::CStaticBox(CRectangle(0, 0, m_pRoot->GetWidth(), m_pRoot->GetHeight()), m_pRoot,
                                  m_pRoot->GetSurfaceManager(), 0x08, 0);
    char face[] = "Default";
    m_pText->CreateFontStd(face, 120, 0);
    m_pText->SetTextColor(0x47DBFF, 0);
    m_pText->SetEffectMode(2, 0);
    m_pText->SetEffectColor(0, 1);
    m_pText->Enable(false);
    Place(Vyr_ClientWidth(), Vyr_ClientHeight());
    LinkMsg(g_EventResize, nullptr, 0x8000);
    LinkMsg(g_EventNameNotify, nullptr, 0x8000);
    // Set only once both links exist, so Destroy unlinks nothing after a Create that failed
    // earlier, or when it runs a second time.
    m_bLinked = true;
    Show(false);
    return true;
}

void CNameNotifyGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        UnLinkMsg(g_EventNameNotify);
        m_bLinked = false;
    }
    CScreenRoom::Unregister(m_pRoot);
    DestroyComponents();
    m_pText = nullptr;
    CQelPLGui::Destroy();
}

void CNameNotifyGui::Place(int width, int height)
{
    // Centres horizontally: a banner 400 wide on a client 1920 wide starts at 760. The vertical
    // position is a configured fraction of the height.
    SetPosition((width - GetWidth()) / 2,
                static_cast<int>(Vyr_NoticeRate(&SUIConfigNotify::fNameNotify_YPosRate) * static_cast<float>(height)));
}

void CNameNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    } else if (msg.Id == g_EventNameNotify.GetRegisteredMsgs() && m_pText) {
        const auto* p = static_cast<const SVyrEventNameNotify*>(msg.pData);
        // A notice that arrives during another one replaces it: clock, text and phase start over,
        // whichever phase was running.
        m_fElapsed = 0.0f;
        // The fade-out ends without writing a last alpha, so the text is made transparent here
        // before Show can reveal the old value.
        m_pText->SetAlpha(0, 1);
        m_pText->SetText(p->pwcText ? p->pwcText : L"");
        m_pfnPhase = &CNameNotifyGui::Update_FadeIn;
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
        Logic_PlayGUISound("System\\SYSTEM_NOTICE.wav");
        Show(true);
    }
}

void CNameNotifyGui::Update(float elapsedSeconds)
{
    if (!IsShow() || !m_pfnPhase)
        return;
    m_fElapsed += elapsedSeconds;
    (this->*m_pfnPhase)();
    Vyr_PlaceNoticeClear(*this, Vyr_NoticeRate(&SUIConfigNotify::fNameNotify_YPosRate), CScreenRoom::RANK_NAME);
}

void CNameNotifyGui::Update_FadeIn()
{
    // Computed before the clock is reset below, so the update that ends this phase still writes
    // full alpha. A first frame of 16 ms already gives 255.
    float t = m_fElapsed / 0.01f;
    if (m_fElapsed >= 0.01f) {
        t = 1.0f;
        m_pfnPhase = &CNameNotifyGui::Update_Idle;
        m_fElapsed = 0.0f;
    }
    m_pText->SetAlpha(static_cast<unsigned char>(255.0f * t), 1);
}

void CNameNotifyGui::Update_Idle()
{
    // Time beyond the five seconds is dropped; the fade-out counts from 0 at the next update.
    if (m_fElapsed >= 5.0f) {
        m_fElapsed = 0.0f;
        m_pfnPhase = &CNameNotifyGui::Update_FadeOut;
    }
}

void CNameNotifyGui::Update_FadeOut()
{
    if (m_fElapsed >= 2.0f) {
        m_pfnPhase = nullptr;
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        Show(false);
        return;
    }
    // The check above keeps the elapsed time under 2, so the result fits a byte: 1 second gives
    // 127.
    m_pText->SetAlpha(static_cast<unsigned char>(255.0f - 255.0f * (m_fElapsed * 0.5f)), 1);
}
