// State changes become notices of their own: raised as the server's notice
// would be, they come back through the same message and open the view.
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideIconGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/text/VyrTournamentText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "shared/text/VyrTextFormat.h"

namespace ctolvarsideicon_detail {
constexpr int kNewsDialog = 79;
// The notice type whose text travels with the notice; CTolvarSideViewGui tests for the same value,
// so the two must change together.
constexpr std::uint8_t kGivenText = 2;
constexpr std::size_t kMaxText = 256;
// Create and Destroy both walk this list, so whatever is linked is also unlinked.
RWS::CEventId* const kMessages[] = {&g_EventTolvarNoticeNfy, &g_EventTolvarStateInfoNfy, &g_EventTolvarUpdateStateNfy,
                                    &g_EventTolvarUpdateMatchStateNfy};

// One match state's notice: the format's key and, where the format also names a round, the key of
// that round's text. A null stage means the format gets two arguments instead of three.
struct SMatchText {
    const char* key;
    const char* stage;
};
// Indexed by the match state, 0 to 13, so the order is part of the meaning. Formats are shared
// between rounds: states 3, 5 and 7 use the same waiting format and differ only in the stage text,
// 32, 16 or 8.
constexpr SMatchText kMatchTexts[] = {
    {"DST_TOLVAR_NOTICE_REGISTER", nullptr},
    {"DST_TOLVAR_NOTICE_WAIT_MINOR_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_MINOR_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_WAIT_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_32"},
    {"DST_TOLVAR_NOTICE_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_32"},
    {"DST_TOLVAR_NOTICE_WAIT_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_16"},
    {"DST_TOLVAR_NOTICE_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_16"},
    {"DST_TOLVAR_NOTICE_WAIT_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_8"},
    {"DST_TOLVAR_NOTICE_MAJOR_MATCH", "DST_TOLVAR_PROGRESS_MESSAGE_8"},
    {"DST_TOLVAR_NOTICE_WAIT_SEMIFINAL_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_SEMIFINAL_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_WAIT_FINAL_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_FINAL_MATCH", nullptr},
    {"DST_TOLVAR_NOTICE_END", nullptr},
};

// The key's format with the texts as arguments, cut to the notice's room.
void RaiseNotice(const char* key, std::initializer_list<std::wstring> texts)
{
    // The arguments are made from the buffers of the caller's strings, which live until this
    // function returns.
    std::vector<SVyrFormatArg> args;
    for (const std::wstring& text : texts)
        args.emplace_back(text.c_str());
    std::wstring notice;
    // Text beyond 256 characters is cut here, before the notice is raised.
    VyrFormatText(CDisplayStringManager::GetInstance()->GetString(key), args, notice, {.uiMaxLength = kMaxText});
    CQelSLEventGenerator::TolvarNoticeNfy(kGivenText, 0, notice.c_str());
}

// The avatar's own tournament record comes first; without an avatar or record the global state
// block answers, and without a global object the result is 0.
unsigned char MainState()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (avatar && Avatar_Tolvar())
        return Avatar_Tolvar()->GetStateInfo().byState;
    return global ? global->GetTolvarStateBlock()->sStateInfo.byState : 0;
}
} // namespace ctolvarsideicon_detail

CTolvarSideIconGui::CTolvarSideIconGui(const char* name) : CSideIconBase(name) {}

CTolvarSideIconGui::~CTolvarSideIconGui() = default;

bool CTolvarSideIconGui::Create()
{
    m_pIcon = LoadIcon("", "gui\\TolvarSideIcon.srf", "gui\\TolvarSideIcon.frm");
    if (!m_pIcon)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CTolvarSideIconGui::OnIconButtonClicked);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CTolvarSideIconGui::OnMove);
    m_Pulse.Create(m_pIcon, m_pRoot, guis->GetSurfaceManager()->GetSurface("TolvarSideIcon.srf", "srfTolvarPulse"));
    for (RWS::CEventId* id : ctolvarsideicon_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Lets Destroy tell whether there is anything to unlink, and keeps a second Destroy from
    // unlinking again.
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    return true;
}

void CTolvarSideIconGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : ctolvarsideicon_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_slotClick = gui::CSlot();
    m_slotMove = gui::CSlot();
    // The pulse listens to the button and the root, so it lets go of them before they are
    // destroyed.
    m_Pulse.Destroy();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CTolvarSideIconGui::Update(float fElapsed)
{
    m_Pulse.Update(fElapsed);
}

void CTolvarSideIconGui::OnMove(int, int)
{
    // Sent as the icon moves, because the view re-places itself when lines arrive or run out and
    // needs the icon's rectangle then. The rectangle is a local, and the view's OnSideViewReceive
    // copies it rather than keeping the pointer.
    CRectangle screen = m_pRoot->GetScreenRect();
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OnSideViewSend(SIDEVIEW_TOLVAR, &screen);
}

void CTolvarSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    // The click ends the pulse first, whether or not there is a dialog manager to switch the news
    // dialog.
    m_Pulse.Stop();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(ctolvarsideicon_detail::kNewsDialog);
}

void CTolvarSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace ctolvarsideicon_detail;
    // Each branch below reads the payload or hands it on, so a message without one is dropped for
    // all of them.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTolvarNoticeNfy) {
        // The payload goes to the view unchanged, where OnSideViewOpen reads it as a notice. The
        // view is opened even when the news dialog is open; only the pulse is held back then.
        if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
            column->OpenSideView(this, SIDEVIEW_TOLVAR, msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // Departure [tolvar-pulse-not-restarted]: a pulse already running goes on, where each notice would start
        // it again from invisible and a burst of notices would keep the icon flickering from nothing.
        if (!(dialogs && dialogs->IsOpenDialog(kNewsDialog)) && !m_Pulse.IsRunning())
            m_Pulse.Start();
    } else if (msg.Id == g_EventTolvarUpdateStateNfy) {
        OnUpdateState(static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData)->byState);
    } else if (msg.Id == g_EventTolvarUpdateMatchStateNfy) {
        // Match type and match state are passed on raw; OnUpdateMatchState checks their ranges.
        const auto* match = static_cast<const SQelEventTolvarUpdateMatchStateNfy*>(msg.pData);
        OnUpdateMatchState(match->byMatchType, match->sMatchStateInfo.byMatchState);
    }
}

// States 1 and 6 raise the opening notice for everyone. States 2 and 7 raise the recommendation
// notice only for a guild leader, so another member sees nothing at state 7. Other states raise
// none.
void CTolvarSideIconGui::OnUpdateState(unsigned char mainState)
{
    using namespace ctolvarsideicon_detail;
    const std::wstring title = Logic_GetQVTTypeString(mainState);
    if (mainState == 1 || mainState == 6)
        RaiseNotice("DST_TOLVAR_NOTICE_OPEN_NOTICE", {title});
    else if ((mainState == 2 || mainState == 7) && Logic_I_am_GuildLeader())
        RaiseNotice("DST_TOLVAR_NOTICE_DOJO_RECOMMEND", {title});
}

void CTolvarSideIconGui::OnUpdateMatchState(unsigned char matchType, unsigned char matchState)
{
    using namespace ctolvarsideicon_detail;
    // Guards the table lookup below: only types 0 (solo) and 1 (party) and states 0 to 13 pass,
    // anything else raises no notice.
    if (matchType > 1 || matchState >= std::size(kMatchTexts))
        return;
    const std::wstring word = CDisplayStringManager::GetInstance()->GetString(
        matchType == 0 ? "DST_TOLVAR_NOTICE_SOLO" : "DST_TOLVAR_NOTICE_PARTY");
    // The title comes from the tournament's present main state, not from the match message.
    const std::wstring title = Logic_GetQVTTypeString(MainState());
    const SMatchText& text = kMatchTexts[matchState];
    // Type 1 with state 5 passes the title, the party word and the round of 16 text; type 1 with
    // state 9 has no stage and passes only the first two. The argument order must fit the format
    // strings.
    if (text.stage)
        RaiseNotice(text.key, {title, word, CDisplayStringManager::GetInstance()->GetString(text.stage)});
    else
        RaiseNotice(text.key, {title, word});
}
