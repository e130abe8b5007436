// The caution dialog runs its countdowns and its own fade from the update list.
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <span>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

namespace ccautionnotify_detail {
constexpr float kDisplayTime = 4.0f;
// Update scales the fade by a fixed 0.5, which is 1 / kFadeTime; changing this value means
// changing that factor as well.
constexpr float kFadeTime = 2.0f;
constexpr float kFreePvpSeconds = 10.0f;

} // namespace ccautionnotify_detail

CCautionNotifyGui::CCautionNotifyGui(const char* name) : CQelPLGui(name) {}

CCautionNotifyGui::~CCautionNotifyGui() = default;

int CCautionNotifyGui::Create()
{
    if (!CQelPLGui::Create("", "", "gui\\CautionNotify.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pOut = dynamic_cast<gui::CStaticBox*>(GetComponent("sttOut"));
    // Both components are used without further checks after this point, so a frame lacking either
    // one fails here, before anything is registered or linked.
    if (!m_pRoot || !m_pOut)
        return 0;
    m_pRoot->SetPriority(50000);
    CScreenRoom::Register(m_pRoot, CScreenRoom::RANK_CAUTION);
    Enable(false);
    Show(false);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    LinkMsg(g_EventTimeFixedNotify, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    // A key in this map is handled by its own method instead of being shown with the text the
    // event carries.
    m_mapHandler["DST_FREEPVP_OUTSIDE_STAGE"] = &CCautionNotifyGui::FreePvpOutSideHandler;
    return 1;
}

void CCautionNotifyGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventTimeFixedNotify);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // The countdowns hold a plain pointer back to this dialog, so they are dropped before its
    // components go.
    m_listContinuance.clear();
    m_mapHandler.clear();
    DestroyComponents();
    m_pOut = nullptr;
    CQelPLGui::Destroy();
}

void CCautionNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTimeFixedNotify) {
        const auto* p = static_cast<const SVyrEventTimeFixedNotify*>(msg.pData);
        // A std::string must not be built from a null pointer, hence the fallback.
        const std::string key = p->pcKey ? p->pcKey : "";
        // A key with a handler returns early: the event's text is not used and the warning sound
        // is not played.
        if (auto it = m_mapHandler.find(key); it != m_mapHandler.end()) {
            (this->*it->second)(p->bActive, key);
            return;
        }
        ShowCautionNotify(p->bActive, key, p->pwcText);
        Logic_PlayGUISound("System\\SYSTEM_NOTICE_WARNING.wav");
    } else if (msg.Id == g_EventResize) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        Place(p->iWidth, p->iHeight);
    }
}

void CCautionNotifyGui::Place(int iWidth, int iHeight)
{
    Vyr_PlaceNotice(*this, iWidth, iHeight, Vyr_NoticeRate(&SUIConfigNotify::fCautionNotifiy_YPosRate));
}

void CCautionNotifyGui::ShowCautionNotify(int bShow, const std::string& key, const wchar_t* pwcText)
{
    if (bShow) {
        if (!m_bIdle) {
            // The caution on display goes on in the side view for the time it had left.
            const std::wstring shown = m_pOut->GetText();
            CVyrEventGenerator::CautionSideNotify(1, key, shown.c_str(), m_fDisplayTime - m_fShown);
        }
        // Comes after the side view call, because it overwrites the text and times that call
        // reads. A caution replaced after 1.5 seconds is passed on with 4.0 - 1.5 = 2.5 seconds.
        SetCurrentCautionNotify(key, pwcText);
        return;
    }
    // A request to hide counts only for the caution on display, so a late end for one key cannot
    // take down another that has replaced it.
    if (m_bIdle || m_strKey != key)
        return;
    m_fDisplayTime = m_fShown = m_fFaded = 0.0f;
    m_strKey.clear();
    m_pOut->SetAlpha(255, 1);
    m_pOut->Clear();
    m_bIdle = true;
    Show(false);
}

// Restarts the display from nothing, whatever state it was in. The alpha goes back to 255 because
// the previous caution may have been caught halfway through its fade, and a null text shows as
// empty.
void CCautionNotifyGui::SetCurrentCautionNotify(const std::string& key, const wchar_t* pwcText)
{
    m_fFaded = 0.0f;
    m_fDisplayTime = ccautionnotify_detail::kDisplayTime;
    m_fShown = 0.0f;
    m_strKey = key;
    m_pOut->SetText(pwcText ? pwcText : L"");
    m_pOut->SetAlpha(255, 1);
    Place(Vyr_ClientWidth(), Vyr_ClientHeight());
    m_bIdle = false;
    m_bFading = false;
    Show(true);
}

// Does not look for an entry with the same key; the caller removes the old one first if only one
// countdown should run.
void CCautionNotifyGui::AddContinuance(const std::string& key, float fSeconds, float fInterval)
{
    m_listContinuance.push_back(std::make_unique<CCautionNotifyContinuance>(this, key, fSeconds, fInterval));
}

void CCautionNotifyGui::DeleteContinuance(const std::string& key)
{
    m_listContinuance.remove_if([&](const auto& c) { return c->GetKey() == key; });
}

void CCautionNotifyGui::FreePvpOutSideHandler(int bShow, std::string key)
{
    using namespace ccautionnotify_detail;
    // Runs for both start and stop. On a start it keeps a repeated event from leaving two
    // countdowns for one key; on a stop it ends the countdown, while a caution already on display
    // runs out its own time.
    DeleteContinuance(key);
    if (!bShow)
        return;
    AddContinuance(key, kFreePvpSeconds, 1.0f);
    const SVyrFormatArg args[] = {static_cast<int>(kFreePvpSeconds)};
    std::wstring text;
    VyrFormatText(CDisplayStringManager::GetInstance()->GetString("DST_FREEPVP_OUTSIDE_STAGE"), args, text,
                  {.uiMaxLength = 255});
    // The timer's first tick comes an interval later, so the full 10 is shown from here and the
    // ticks carry on from 9.
    ShowCautionNotify(1, key, text.c_str());
}

void CCautionNotifyGui::Update(float fElapsed)
{
    using namespace ccautionnotify_detail;
    // A tick may show the caution again, which never touches this list.
    for (const auto& continuance : m_listContinuance)
        continuance->Update(fElapsed);
    // Entries are removed after the loop so that it never walks a changing list. With ticks of 1
    // second, the countdown from 10 shows 1 as its last number and is dropped in that same frame.
    m_listContinuance.remove_if([](const auto& c) { return c->GetSecondsLeft() <= 1.0f; });
    Vyr_PlaceNoticeClear(*this, Vyr_NoticeRate(&SUIConfigNotify::fCautionNotifiy_YPosRate), CScreenRoom::RANK_CAUTION);
    // The countdowns above run even while nothing is on display, so a tick can bring the caution
    // back. Each tick also restarts the four seconds, so with one-second ticks the fade begins
    // only after the last one.
    if (m_bIdle)
        return;
    m_fShown += fElapsed;
    if (m_fShown > m_fDisplayTime)
        m_bFading = true;
    if (!m_bFading)
        return;
    m_fFaded += fElapsed;
    if (m_fFaded < kFadeTime) {
        // Half a second into the fade gives (2.0 - 0.5) * 255 * 0.5 = 191.25, cut to 191.
        m_pOut->SetAlpha(static_cast<unsigned char>((kFadeTime - m_fFaded) * 255.0f * 0.5f), 1);
        return;
    }
    // m_strKey and m_bFading keep their values here; the idle flag makes a later hide request do
    // nothing, and the next caution resets both.
    m_bIdle = true;
    m_fShown = 0.0f;
    Show(false);
}
