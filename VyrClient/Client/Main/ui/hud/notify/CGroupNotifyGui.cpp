/*
 * Shows one line of party or guild text that appears, stays and fades. A group-notify message sets
 * colour and text, plays the sound and starts the first phase. Update then adds frame time and
 * calls the current phase through m_pCallUpdate; each phase switches that pointer to the next, and
 * the last one clears it, hides the window and leaves the update list. All phases share
 * m_fElapsed, which restarts at zero for each of them.
 */
#include "VyrClient/Client/Main/ui/hud/notify/CGroupNotifyGui.h"

#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cgroupnotify_detail {
// Shorter than a frame at 60 per second, about 0.016 s, so at that rate the first update already
// brings the text to full strength.
constexpr float kFadeIn = 0.01f;
constexpr float kIdle = 5.0f;
constexpr float kFadeOut = 2.0f;
// A fixed rate of the UI configuration, not one its file sets.
constexpr float kYRate = 0.7f;

constexpr unsigned int Rgb(unsigned r, unsigned g, unsigned b)
{
    // Red is in the lowest byte and blue in the third: Rgb(81, 231, 190) gives 0xBEE751.
    return r | g << 8 | b << 16;
}
constexpr unsigned int kPartyColour = Rgb(81, 231, 190);
constexpr unsigned int kGuildColour = Rgb(255, 156, 90);
} // namespace cgroupnotify_detail

CGroupNotifyGui::CGroupNotifyGui(const char* name) : CQelPLGui(name) {}

CGroupNotifyGui::~CGroupNotifyGui() = default;

bool CGroupNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\GroupNotify.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(50000);
    const CRectangle whole(0, 0, m_pRoot->GetWidth(), m_pRoot->GetHeight());
    m_pText = new gui::CStaticBox(whole, m_pRoot, guis->GetSurfaceManager(), gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    char face[] = "Default";
    m_pText->CreateFontStd(face, 140, 0);
    m_pText->SetEffectMode(2, 0);
    m_pText->SetEffectColor(0, 0);
    m_pText->Enable(false);
    Place(Vyr_ClientWidth(), Vyr_ClientHeight());
    // Linked only after the text box exists, since HandleEvents uses m_pText without checking it.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    LinkMsg(g_EventGroupNotify, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

void CGroupNotifyGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        UnLinkMsg(g_EventGroupNotify);
        m_bLinked = false;
    }
    // Only forgotten here, not deleted: the box was made with m_pRoot as its parent, and
    // DestroyComponents follows.
    m_pText = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CGroupNotifyGui::Place(int iWidth, int iHeight)
{
    Vyr_PlaceNotice(*this, iWidth, iHeight, cgroupnotify_detail::kYRate);
}

void CGroupNotifyGui::Update(float fElapsed)
{
    // A null phase means no notice is running.
    if (!IsShow() || !m_pCallUpdate)
        return;
    m_fElapsed += fElapsed;
    (this->*m_pCallUpdate)();
}

void CGroupNotifyGui::Update_FadeIn()
{
    if (m_fElapsed >= cgroupnotify_detail::kFadeIn) {
        m_pCallUpdate = &CGroupNotifyGui::Update_Idle;
        // Set outright, because the frame that ends the phase seldom lands exactly on its length.
        // Time beyond the phase is dropped with the reset below.
        m_pText->SetAlpha(255, 1);
        m_fElapsed = 0.0f;
        return;
    }
    // Halfway, at 0.005 s, this gives 127. The test above keeps the time below kFadeIn, so the
    // value stays within a byte.
    m_pText->SetAlpha(static_cast<unsigned char>(255.0f * m_fElapsed / cgroupnotify_detail::kFadeIn), 1);
}

void CGroupNotifyGui::Update_Idle()
{
    if (m_fElapsed >= cgroupnotify_detail::kIdle) {
        m_fElapsed = 0.0f;
        m_pCallUpdate = &CGroupNotifyGui::Update_FadeOut;
    }
}

void CGroupNotifyGui::Update_FadeOut()
{
    if (m_fElapsed >= cgroupnotify_detail::kFadeOut) {
        m_pCallUpdate = nullptr;
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
        Show(false);
        return;
    }
    // The factor 0.5 is one over kFadeOut and must change with it, or the value could fall below
    // zero before the phase ends. After one second the alpha is 127.
    m_pText->SetAlpha(static_cast<unsigned char>(255.0f - 255.0f * (m_fElapsed * 0.5f)), 1);
}

void CGroupNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cgroupnotify_detail;
    if (!msg.pData)
        return;
    if (msg.Id == g_EventGroupNotify) {
        const auto* p = static_cast<const SVyrEventGroupNotify*>(msg.pData);
        unsigned int colour = 0;
        if (p->byType == 0) {
            colour = kPartyColour;
        } else if (p->byType == 1) {
            colour = kGuildColour;
        } else {
            // An unknown type returns before anything is touched, so a notice already on screen
            // runs on.
            RWS_ASSERT(false, "Invalid group notify type : " << static_cast<char>(p->byType));
            return;
        }
        // Starts invisible, so the new text does not flash up at the old strength before the first
        // update. A notice that comes while another is showing replaces it and starts again from
        // the fade-in.
        m_pText->SetAlpha(0, 1);
        m_pText->SetTextColor(colour, 0);
        m_pText->SetText(p->pwcText ? p->pwcText : L"");
        Logic_PlayGUISound("System\\SYSTEM_NOTICE_PARTY.wav");
        m_fElapsed = 0.0f;
        m_pCallUpdate = &CGroupNotifyGui::Update_FadeIn;
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
        Show(true);
    } else if (msg.Id == g_EventResize) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    }
}
