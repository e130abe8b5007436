/*
 * Presents the tournament's current stage as a news dialog with a headline, picture, page, four
 * notice lines, a two-line ticker and buttons to the request and bracket dialogs. The stage is not
 * kept here: the methods read it afresh through qvt_news::ReadState and fill the widgets from it
 * and the settings table. Opening the dialog fills everything, and most messages lead to Refresh,
 * which works only while it is open. Update moves the ticker, whose two boxes take turns showing
 * three kinds of text. Winner names are requested while the notices are being built and come back
 * later as a message.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTNewsGui.h"

#include "VyrClient/Client/Main/base/text/VyrTournamentText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTRequestGui.h"
#include "VyrClient/Client/Main/ui/pvp/QVTNewsText.h"
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelVariableDataReader.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TolvarTable.h"
#include "shared/text/VyrText.h"

#include <cstring>
#include <ctime>
#include <string>

// The ticker's speed in pixels per second, used by Update.
int g_nTestVal = 75;

namespace cqvtnewsgui_detail {

constexpr unsigned int kPriority = 0x8000;
constexpr int kRequestDialog = 80;
constexpr int kBracketDialog = 81;
// Passed to OpenDialog where an NPC would be named, since these dialogs are opened from a button.
constexpr std::uint32_t kNoNpc = 0xFFFFFFFF;
constexpr const char* kPage = "QVTNewsGui.srf";

// HandleEvents gives four of these their own branch; the others fall through to a plain Refresh.
// Create and Destroy share the list, so links and unlinks stay matched.
RWS::CEventId* const kMessages[] = {
    &g_EventTolvarUpdateStateNfy,     &g_EventTolvarUpdateMatchStateNfy, &g_EventTolvarJoinIndividualRes,
    &g_EventTolvarLeaveIndividualRes, &g_EventTolvarJoinTeamRes,         &g_EventTolvarJoinTeamNfy,
    &g_EventTolvarLeaveTeamRes,       &g_EventTolvarLeaveTeamMemberRes,  &g_EventTolvarLeaveTeamNfy,
    &g_EventTolvarLeaveTeamMemberNfy, &g_EventTolvarPrizeWinnerName};

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

gui::CSurface Surface(const char* name)
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface(kPage, name);
}

constexpr const char* kRangeLabel = "UpdateInterface - ";

// The label serves only the assert, which reports it together with a time that localtime_r could
// not convert.
std::tm Local(std::int64_t when, const char* what)
{
    std::tm out{};
    const std::time_t t = static_cast<std::time_t>(when);
    if (!localtime_r(&t, &out))
        RWS_ASSERT(false, what << when);
    return out;
}

// Both ends are turned into local time before formatting, so the dates follow the player's own
// time zone.
std::wstring Range(std::int64_t from, std::int64_t to, const char* fromWhat, const char* toWhat = kRangeLabel)
{
    return Logic_GetQVTDateToDateString(Local(from, fromWhat), Local(to, toWhat));
}

// Null while there is no global object, so callers test the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

} // namespace cqvtnewsgui_detail

namespace qnw = cqvtnewsgui_detail;

CQVTNewsGui::CQVTNewsGui(const char* name) : CQelPLGui(name) {}

CQVTNewsGui::~CQVTNewsGui() = default;

// The components are all checked before anything is connected or registered, so a failed Create
// leaves no update function or message link behind.
int CQVTNewsGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QVTNewsGui.srf", "gui\\QVTNewsGui.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNewsTitle"));
    m_pstbSubTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNewsSubTitle"));
    m_pstbMark = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNewsMark"));
    m_ppnlImage = dynamic_cast<gui::CPanel*>(GetComponent("pnlNewsImage"));
    m_phtmlNews = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlNews"));
    m_pbtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pbtnSoloRequest = dynamic_cast<gui::CButton*>(GetComponent("btnSoloRequest"));
    m_pbtnPartyRequest = dynamic_cast<gui::CButton*>(GetComponent("btnPartyRequest"));
    m_pbtnLicense = dynamic_cast<gui::CButton*>(GetComponent("btnLicense"));
    m_pbtnTournement = dynamic_cast<gui::CButton*>(GetComponent("btnTournement"));
    // The notice names count from 1 while the array counts from 0, so stbNoticeText_1 is
    // m_apstbNotice[0]. The info boxes below count from 0 in both.
    for (int i = 0; i < 4; ++i)
        m_apstbNotice[static_cast<std::size_t>(i)] =
            dynamic_cast<gui::CStaticBox*>(GetComponent("stbNoticeText_" + std::to_string(i + 1)));
    m_pdlgInfo = GetComponent("dlgInfo");
    m_apstbInfo[0] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfo0"));
    m_apstbInfo[1] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfo1"));
    if (!m_pRoot || !m_pstbTitle || !m_pstbSubTitle || !m_pstbMark || !m_ppnlImage || !m_phtmlNews || !m_pbtnClose ||
        !m_pbtnSoloRequest || !m_pbtnPartyRequest || !m_pbtnLicense || !m_pbtnTournement || !m_pdlgInfo ||
        !m_apstbInfo[0] || !m_apstbInfo[1])
        return 0;
    for (gui::CStaticBox* notice : m_apstbNotice)
        if (!notice)
            return 0;
    m_pRoot->SetPriority(46400);
    // The ticker's lines run through its frame and are cut at its edges.
    for (gui::CStaticBox* line : m_apstbInfo)
        line->SetClippingMode(true);
    m_pbtnSoloRequest->SetText(DisplayText("DST_TOLVAR_NEWS_BUTTON_INDIREQ").c_str());
    m_pbtnPartyRequest->SetText(DisplayText("DST_TOLVAR_NEWS_BUTTON_TEAMREQ").c_str());
    m_pbtnLicense->SetText(DisplayText("DST_TOLVAR_NEWS_BUTTON_TICKET").c_str());
    m_pbtnTournement->SetText(DisplayText("DST_TOLVAR_NEWS_BUTTON_TOURNAMENT").c_str());
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CQVTNewsGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pbtnSoloRequest->SigClicked().Connect(this, &CQVTNewsGui::OnClickedBtnSoloRequest));
    m_vecSlots.push_back(m_pbtnPartyRequest->SigClicked().Connect(this, &CQVTNewsGui::OnClickedBtnPartyRequest));
    m_vecSlots.push_back(m_pbtnLicense->SigClicked().Connect(this, &CQVTNewsGui::OnClickedBtnLicense));
    m_vecSlots.push_back(m_pbtnTournement->SigClicked().Connect(this, &CQVTNewsGui::OnClickedBtnTournenment));
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    Show(false);
    for (RWS::CEventId* id : qnw::kMessages)
        LinkMsg(*id, nullptr, qnw::kPriority);
    m_bLinked = true;
    // The ticker starts with kinds 0 and 1; kind 2 comes in when the first line has left the
    // frame.
    m_abyInfoType = {0, 1};
    SetInfoBox(m_abyInfoType[0], m_apstbInfo[0]);
    SetInfoBox(m_abyInfoType[1], m_apstbInfo[1]);
    // The boxes need their texts first, because the second line's start depends on the first
    // line's width.
    InitInfoBox();
    return 1;
}

// The update function and the button connections are removed before the components go, so neither
// can reach a destroyed widget.
void CQVTNewsGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : qnw::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Refresh does nothing while the dialog is closed, so opening has to bring the page, the buttons
// and the ticker up to date. Closing takes the request dialog with it if that is open.
int CQVTNewsGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        UpdateInterface();
        UpdateButtons();
        UpdateInstanceInfo();
    } else if (CDialogManager* dialogs = qnw::Dialogs(); dialogs && dialogs->IsOpenDialog(qnw::kRequestDialog)) {
        dialogs->CloseDialog(qnw::kRequestDialog);
    }
    return 1;
}

void CQVTNewsGui::SetPicture(const char* surface)
{
    // AddSurface adds to what the panel holds, so the old picture is cleared first.
    m_ppnlImage->ClearSurface();
    m_ppnlImage->AddSurface(qnw::Surface(surface));
}

// An empty or refused name leaves the page that is already shown.
void CQVTNewsGui::SetPage(const char16_t* name)
{
    // Departure [path-climb-refused]: the table's page name is a bare name; one with a
    // separator or ".." would leave the folder, so it loads nothing.
    const std::wstring file = vyr_text::a_wstring(name, 64);
    if (file.empty() || file.find_first_of(L"/\\") != std::wstring::npos || file.find(L"..") != std::wstring::npos)
        return;
    m_phtmlNews->SetHtmlFromFile((L"script\\oskarutolvar\\" + file).c_str());
}

// Recentres the dialog, then fills it for the main state. States 6 to 9 repeat 1 to 4 for the
// adult tournament, which is why the cases come in pairs. A state without a case keeps the earlier
// headline and notices and changes only the title and the tab.
void CQVTNewsGui::UpdateInterface()
{
    SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
    const qvt_news::SState s = qvt_news::ReadState();
    m_pstbTitle->SetText(
        qvt_text::Format("DST_TOLVAR_NEWS_TITLE", {static_cast<unsigned int>(s.wNumber)}, 128).c_str());
    const sTOLVAR_SETTINGS* table = qvt_news::Table();
    if (!table) {
        RWS_ASSERT(false, "CQVTNewsGui::SetUserInterface - Must valid tolvar table");
        return;
    }
    const std::int64_t t = s.nMainTime, d = table->dwDojoRecommendTime, r = table->dwRegisterTime;
    switch (s.byMainState) {
    case 3:
    case 4:
    case 8:
    case 9:
        // In these states the two matches move on separately, so the page follows their own
        // states, individual first and team second.
        SetNews(s.abyMatchState[0], s.abyMatchState[1]);
        SetMatchNotice(s.abyMatchState[0], s.abyMatchState[1]);
        break;
    case 1:
    case 6:
        UpdateNoticeImage(NOTICE_ONE);
        m_pstbSubTitle->SetText(DisplayText("DST_TOLVAR_NEWS_HEADLINE_OPENNOTICE").c_str());
        SetPicture("srfQVTNewsOpenNotice");
        SetPage(table->wszOpenNotice);
        m_apstbNotice[0]->SetText(DisplayText("DST_TOLVAR_NEWS_NOTICE_GUIDE_DOJO_TITLE").c_str());
        // In this state t is the start of the dojo period, and the preliminary's registration
        // follows it. With t = 1000, d = 200 and r = 500 the two lines run from 1000 to 1200 and
        // from 1200 to 1700.
        m_apstbNotice[1]->SetText(qnw::Range(t, t + d, qnw::kRangeLabel).c_str());
        m_apstbNotice[2]->SetText(DisplayText("DST_TOLVAR_NEWS_NOTICE_GUIDE_MINOR_TITLE").c_str());
        m_apstbNotice[3]->SetText(qnw::Range(t + d, t + d + r, "UpdateuserInterface - ").c_str());
        break;
    case 2:
    case 7:
        UpdateNoticeImage(NOTICE_ONE);
        m_pstbSubTitle->SetText(DisplayText("DST_TOLVAR_NEWS_HEADLINE_DOJORECOMMEND").c_str());
        SetPicture("srfQVTNewsDojoRecommend");
        SetPage(table->wszDojoRecommend);
        m_apstbNotice[0]->SetText(DisplayText("DST_TOLVAR_NEWS_NOTICE_GUIDE_DOJO_TITLE").c_str());
        // Here t is the end of the dojo period, so its start is found by going back: t = 1200 and
        // d = 200 give 1000 to 1200, the same span the open notice announced.
        m_apstbNotice[1]->SetText(qnw::Range(t - d, t, qnw::kRangeLabel).c_str());
        m_apstbNotice[2]->SetText(DisplayText("DST_TOLVAR_NEWS_NOTICE_GUIDE_MINOR_TITLE").c_str());
        m_apstbNotice[3]->SetText(qnw::Range(t, t - d + r, qnw::kRangeLabel).c_str());
        break;
    default: break;
    }
    // The old tab image has to go first, or the new one would be added on top of it.
    m_pstbMark->Clear();
    m_pstbMark->GetSurface().clear();
    // State 5 has no case above but still counts as adult for the tab.
    const bool adult = s.byMainState >= 5 && s.byMainState <= 9;
    m_pstbMark->AddSurface(qnw::Surface(adult ? "srfQVTNewsAdultTab" : "srfQVTNewsChildTab"));
}

// Award news needs both matches at state 13. Otherwise the individual state alone decides: (13, 7)
// gives the major-match news and (0, 7) the registration news.
void CQVTNewsGui::SetNews(std::uint8_t individualState, std::uint8_t teamState)
{
    const sTOLVAR_SETTINGS* table = qvt_news::Table();
    if (!table) {
        RWS_ASSERT(false, "CQVTNewsGui::SetNews - Must valid tolvar table");
        return;
    }
    if (individualState == 13 && teamState == 13) {
        m_pstbSubTitle->SetText(DisplayText("DST_TOLVAR_NEWS_HEADLINE_AWARD").c_str());
        SetPicture("srfQVTNewsAward");
        SetPage(table->wszAward);
    } else if (individualState != 0) {
        m_pstbSubTitle->SetText(DisplayText("DST_TOLVAR_NEWS_HEADLINE_MAJOR").c_str());
        // n runs from 0 to 4 and picks both picture and page, so the two belong together: n = 2
        // takes srfQVTNewsRandom_3 and awszNewsRandom[2]. Each call draws again, so a refresh can
        // change the story.
        const int n = std::rand() % 5;
        SetPicture(("srfQVTNewsRandom_" + std::to_string(n + 1)).c_str());
        SetPage(table->awszNewsRandom[n]);
    } else {
        m_pstbSubTitle->SetText(DisplayText("DST_TOLVAR_NEWS_HEADLINE_REGISTER").c_str());
        SetPicture("srfQVTNewsRequest");
        SetPage(table->wszRequest);
    }
}

// Builds the notice for the two states passed in, which replace the ones just read; the rest of
// the state stays as read.
void CQVTNewsGui::SetMatchNotice(std::uint8_t individualState, std::uint8_t teamState)
{
    const sTOLVAR_SETTINGS* table = qvt_news::Table();
    if (!table) {
        RWS_ASSERT(false, "CQVTNewsGui::SetNews - Must valid tolvar table");
        return;
    }
    qvt_news::SState s = qvt_news::ReadState();
    s.abyMatchState = {individualState, teamState};
    const qvt_news::SNotice notice = qvt_news::MatchNotice(*table, s);
    // A negative type means the lines keep their present look, and a line without a value keeps
    // its present text.
    if (notice.iNoticeType >= 0)
        UpdateNoticeImage(notice.iNoticeType);
    for (std::size_t i = 0; i < 4; ++i)
        if (notice.lines[i])
            m_apstbNotice[i]->SetText(notice.lines[i]->c_str());
    // The names are not known yet at this point. The answers arrive as
    // g_EventTolvarPrizeWinnerName, and HandleEvents writes them into the notice lines.
    if (CGamePacketGenerator* game = qnw::Game()) {
        if (notice.bAskIndividualPrize)
            game->SendTolvarPrizeWinnerNameReq();
        if (notice.bAskTeamPrize)
            game->SendTolvarPrizeTeamWinnerNameReq();
    }
}

// Sets backs and colours but no text. The old backs are removed even for a type that is not
// handled, so such a type leaves plain lines.
void CQVTNewsGui::UpdateNoticeImage(int type)
{
    for (gui::CStaticBox* line : m_apstbNotice)
        line->GetSurface().clear();
    // The red component sits in the lowest byte, so 255 is pure red.
    constexpr unsigned int kRed = 255, kBlack = 0, kWhite = 0xFFFFFF;
    const bool back[2][4] = {{true, false, true, false}, {true, true, false, false}};
    const unsigned int colour[2][4] = {{kRed, kBlack, kRed, kBlack}, {kWhite, kWhite, kBlack, kBlack}};
    if (type != NOTICE_ONE && type != NOTICE_PRIZE)
        return;
    for (std::size_t i = 0; i < 4; ++i) {
        gui::CStaticBox* line = m_apstbNotice[i];
        if (back[type][i])
            line->AddSurface(qnw::Surface("srfQVTNewsNoticeCategoryBack"));
        line->SetTextColor(colour[type][i], 0);
        line->SetTextStyle(8, 1);
    }
}

// A null name is treated as an empty one. When PrizeText gives no line, the box keeps its text.
void CQVTNewsGui::SetPrizeText(eNoticeType type, std::uint8_t matchType, gui::CStaticBox* box, const wchar_t* winner,
                               const wchar_t* runnerUp)
{
    if (!box)
        return;
    if (const std::optional<std::wstring> line =
            qvt_news::PrizeText(type, matchType, winner ? winner : L"", runnerUp ? runnerUp : L""))
        box->SetText(line->c_str());
}

// The returned pointer refers to m_strNextStep and holds until the next call, so the text must be
// used at once. The previous text is handed to NextStepString as well, and the result is cut to
// 255 characters.
const wchar_t* CQVTNewsGui::GetNextStepString(std::uint8_t matchType)
{
    m_strNextStep = qvt_news::NextStepString(qvt_news::ReadState(), matchType, m_strNextStep);
    if (m_strNextStep.size() > 255)
        m_strNextStep.resize(255);
    return m_strNextStep.c_str();
}

void CQVTNewsGui::UpdateButtons()
{
    // Without an avatar the buttons stay as they are.
    if (!CQelSLGlobal::FindAvatar())
        return;
    // Everything is hidden first, so the branches below only have to name what should appear, and
    // a tournament that is not open shows no button.
    m_pbtnSoloRequest->Show(false);
    m_pbtnPartyRequest->Show(false);
    m_pbtnLicense->Show(false);
    m_pbtnTournement->Show(false);
    const qvt_news::SState s = qvt_news::ReadState();
    if (!qvt_news::IsOpen(s.byMainState))
        return;
    // 255 means the player has not entered. With match states {0, 5} such a player gets the solo
    // request, not the party request, and also the tournament button, because 5 counts as running.
    if (s.byEntryState == 255) {
        m_pbtnSoloRequest->Show(s.abyMatchState[0] == 0);
        m_pbtnPartyRequest->Show(s.abyMatchState[1] == 0);
    } else if (s.byEntryState == 0) {
        // The licence button needs both matches to be short of state 13; one finished match is
        // enough to hide it.
        m_pbtnLicense->Show(s.abyMatchState[0] != 13 && s.abyMatchState[1] != 13);
    }
    // State 13, the finished match, is included, so the bracket can still be opened after the end.
    const auto running = [](std::uint8_t st) { return st >= 4 && st <= 13; };
    m_pbtnTournement->Show(running(s.abyMatchState[0]) || running(s.abyMatchState[1]));
}

// Kind 0 tells the player's own entry state, and kinds 1 and 2 tell the next step of the
// individual and the team match. Other kinds leave the box untouched. The width may change here,
// so a caller may have to move the line that follows.
void CQVTNewsGui::SetInfoBox(std::uint8_t type, gui::CStaticBox* box)
{
    if (!box)
        return;
    if (type == 0) {
        const qvt_news::SState s = qvt_news::ReadState();
        if (s.byEntryState == 255)
            box->SetText(DisplayText("DST_TOLVAR_NEWS_YOU_ARE_NOT_ENTRANT").c_str());
        else
            box->SetText(qvt_text::Format(s.byEntryKind != 0 ? "DST_TOLVAR_NEWS_INFO_TEAM_STATE"
                                                             : "DST_TOLVAR_NEWS_INFO_INDI_STATE",
                                          {Logic_GetAvatarQVTJoinState()}, 256)
                             .c_str());
    } else if (type == 1 || type == 2) {
        // The kinds count from 1 and the match types from 0, hence the subtraction.
        box->SetText(GetNextStepString(static_cast<std::uint8_t>(type - 1)));
    } else {
        return;
    }
    const int fit = box->GetFitWidthToString();
    const CRectangle r = box->GetPosition();
    // A line is as wide as its text but at least 225, plus a gap of 20: a text of 180 gives 245
    // and one of 300 gives 320. The left edge stays, so a scrolling line does not jump.
    box->SetPosition(CRectangle(r.left, r.top, r.left + (fit > 225 ? fit : 225) + 20, r.bottom));
}

// Both lines start beyond the frame's right edge, one behind the other. With a frame of 400 and a
// first line of 245 they begin at 400 and 645.
void CQVTNewsGui::InitInfoBox()
{
    const int frame = m_pdlgInfo->GetWidth();
    m_afInfoX[0] = static_cast<float>(frame);
    m_afInfoX[1] = static_cast<float>(frame + m_apstbInfo[0]->GetWidth());
    for (std::size_t i = 0; i < 2; ++i)
        m_apstbInfo[i]->SetPosition(static_cast<int>(m_afInfoX[i]), 0);
}

// Line `moved` goes just behind line `leader`.
void CQVTNewsGui::FollowBehind(int moved, int leader)
{
    const CRectangle frame = m_pdlgInfo->GetScreenRect();
    const CRectangle ahead = m_apstbInfo[static_cast<std::size_t>(leader)]->GetScreenRect();
    // The leader's screen position is turned into a frame position and its width added. With the
    // frame at 100 and the leader from 150 to 395, the follower goes to 50 + 245 = 295.
    m_afInfoX[static_cast<std::size_t>(moved)] =
        static_cast<float>(ahead.left - frame.left + (ahead.right - ahead.left));
    m_apstbInfo[static_cast<std::size_t>(moved)]->SetPosition(
        static_cast<int>(m_afInfoX[static_cast<std::size_t>(moved)]), 0);
}

// Renews both texts without restarting the ticker. The other line is moved only if this one
// changed its width and runs ahead of it; otherwise a longer text would overlap its follower or a
// shorter one leave a gap.
void CQVTNewsGui::UpdateInstanceInfo()
{
    for (int i = 0; i < 2; ++i) {
        gui::CStaticBox* line = m_apstbInfo[static_cast<std::size_t>(i)];
        const int before = line->GetWidth();
        SetInfoBox(m_abyInfoType[static_cast<std::size_t>(i)], line);
        const int other = 1 - i;
        if (line->GetWidth() != before &&
            line->GetScreenRect().left < m_apstbInfo[static_cast<std::size_t>(other)]->GetScreenRect().left)
            FollowBehind(other, i);
    }
}

void CQVTNewsGui::Update(float seconds)
{
    if (!IsShow())
        return;
    m_phtmlNews->Update(seconds);
    // The step is cut to whole pixels: 0.1 second gives 7.5, so both lines move 7. Using one step
    // for both keeps the distance between them.
    const int step = static_cast<int>(static_cast<float>(g_nTestVal) * seconds);
    for (std::size_t i = 0; i < 2; ++i) {
        m_afInfoX[i] -= static_cast<float>(step);
        m_apstbInfo[i]->SetPosition(static_cast<int>(m_afInfoX[i]), 0);
    }
    const CRectangle frame = m_pdlgInfo->GetScreenRect();
    for (int i = 0; i < 2; ++i) {
        const int other = 1 - i;
        // A line counts as gone once its right edge has passed the frame's left edge. It then
        // joins the end of the queue behind the line still in view.
        if (m_apstbInfo[static_cast<std::size_t>(i)]->GetScreenRect().right < frame.left) {
            FollowBehind(i, other);
            // The next kind follows the one on the other line, modulo 3. Starting from {0, 1} the
            // pair becomes {2, 1}, then {2, 0}, then {1, 0}, so the texts appear in the order 0,
            // 1, 2.
            m_abyInfoType[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>((m_abyInfoType[static_cast<std::size_t>(other)] + 1) % 3);
            SetInfoBox(m_abyInfoType[static_cast<std::size_t>(i)], m_apstbInfo[static_cast<std::size_t>(i)]);
        }
    }
    const qvt_news::SState s = qvt_news::ReadState();
    // Once both matches have finished, the last notice line is a countdown, rewritten on each
    // update while the dialog is shown. It uses the longer of the two remaining times: 40 and 90
    // show 90.
    if (s.abyMatchState[0] == 13 && s.abyMatchState[1] == 13 && qvt_news::IsOpen(s.byMainState)) {
        const std::uint32_t left = s.adwRemain[0] > s.adwRemain[1] ? s.adwRemain[0] : s.adwRemain[1];
        m_apstbNotice[3]->SetText(
            qvt_text::Format("DST_TOLVAR_NEWS_TREVIK_ENTER_LEFT_TIME", {Logic_GetQVTRemainTimeString(left)}, 128)
                .c_str());
    }
}

// A closed dialog needs no work, since SwitchDialog fills it on opening. The ticker is left out:
// its texts are renewed when the dialog opens or a line wraps round.
void CQVTNewsGui::Refresh()
{
    CDialogManager* dialogs = qnw::Dialogs();
    if (!dialogs || !dialogs->IsOpenDialog(kDialogId))
        return;
    UpdateInterface();
    UpdateButtons();
}

void CQVTNewsGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventTolvarUpdateStateNfy) {
        const auto* info = static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData);
        // A main state that counts as open is not refreshed from this message. The match state
        // message, which falls to the last branch, does that.
        if (info && qvt_news::IsOpen(info->byState))
            return;
        Refresh();
    } else if (msg.Id == g_EventTolvarLeaveTeamNfy) {
        // The alarm is given even when the dialog is closed; the Refresh after it acts only on an
        // open one.
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TOLVAR_TEAM_LEAVE_NOTIFY");
        Refresh();
    } else if (msg.Id == g_EventTolvarLeaveTeamMemberNfy) {
        // A single member's leaving only raises an alarm and changes nothing on the page.
        const auto* leaving = static_cast<const SQelEventTolvarLeaveTeamMemberNfy*>(msg.pData);
        if (CAlarmManager* alarms = CAlarmManager::GetInstance(); alarms && leaving && leaving->pwcMemberName)
            alarms->FormattedAlarmMessage("DST_TOLVAR_TEAM_MEMBER_LEAVE_NOTIFY", 4, nullptr,
                                          std::wstring(leaving->pwcMemberName));
    } else if (msg.Id == g_EventTolvarPrizeWinnerName) {
        // The names are written straight into the notice lines. Refresh is avoided here because it
        // goes through SetMatchNotice, which could ask for the same names again.
        if (!IsShow() || !msg.pData)
            return;
        const auto* prize = static_cast<const SVyrEventTolvarPrizeWinnerName*>(msg.pData);
        const qvt_bracket::CBlock block(static_cast<const sVARIABLE_DATA*>(prize->pData));
        // A name the block lacks is empty: its element has no bytes.
        wchar_t winner[17], second[17];
        const std::span<const std::uint8_t> w = block.Element(prize->wValue1), r = block.Element(prize->wValue2);
        vyr_text::copiar_bytes(winner, reinterpret_cast<const char16_t*>(w.data()), w.size());
        vyr_text::copiar_bytes(second, reinterpret_cast<const char16_t*>(r.data()), r.size());
        // The state is read again because it may have changed since the request; a prize whose
        // match is no longer at 13 is dropped.
        const qvt_news::SState s = qvt_news::ReadState();
        const bool indiEnded = s.abyMatchState[0] == 13, teamEnded = s.abyMatchState[1] == 13;
        if (prize->byType == 0 && indiEnded)
            SetPrizeText(teamEnded ? NOTICE_PRIZE : NOTICE_ONE, 0, m_apstbNotice[teamEnded ? 0 : 1], winner, second);
        else if (prize->byType != 0 && teamEnded)
            SetPrizeText(indiEnded ? NOTICE_PRIZE : NOTICE_ONE, 1, m_apstbNotice[indiEnded ? 1 : 3], winner, second);
    } else {
        Refresh();
    }
}

void CQVTNewsGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = qnw::Dialogs())
        dialogs->CloseDialog(kDialogId);
}

// The request type is set before the dialog opens, so it is already in place when the dialog
// builds its content. Without the dialog or an avatar the click does nothing.
void CQVTNewsGui::OnClickedBtnSoloRequest(gui::CComponent*)
{
    CDialogManager* dialogs = qnw::Dialogs();
    auto* request = dialogs ? dynamic_cast<CQVTRequestGui*>(dialogs->GetDialog(qnw::kRequestDialog)) : nullptr;
    if (!request || !CQelSLGlobal::FindAvatar())
        return;
    request->SetRequestType(0);
    dialogs->OpenDialog(qnw::kRequestDialog, qnw::kNoNpc, 1);
}

void CQVTNewsGui::OnClickedBtnPartyRequest(gui::CComponent*)
{
    // Only the party's leader may enter a team; others get an alarm and the request dialog stays
    // as it was.
    if (!Logic_I_am_PartyLeader()) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TOLVAR_NEWS_CAN_ONLY_LEADER");
        return;
    }
    CDialogManager* dialogs = qnw::Dialogs();
    auto* request = dialogs ? dynamic_cast<CQVTRequestGui*>(dialogs->GetDialog(qnw::kRequestDialog)) : nullptr;
    if (!request || !CQelSLGlobal::FindAvatar())
        return;
    request->SetRequestType(1);
    dialogs->OpenDialog(qnw::kRequestDialog, qnw::kNoNpc, 1);
}

// Reopens the request dialog with the kind the player entered under, taken from the current state
// rather than from the button. A kind of 255 means there is no entry, so nothing opens.
void CQVTNewsGui::OnClickedBtnLicense(gui::CComponent*)
{
    CDialogManager* dialogs = qnw::Dialogs();
    auto* request = dialogs ? dynamic_cast<CQVTRequestGui*>(dialogs->GetDialog(qnw::kRequestDialog)) : nullptr;
    const qvt_news::SState s = qvt_news::ReadState();
    if (!request || !CQelSLGlobal::FindAvatar() || s.byEntryKind == 255)
        return;
    request->SetRequestType(s.byEntryKind);
    dialogs->OpenDialog(qnw::kRequestDialog, qnw::kNoNpc, 1);
}

void CQVTNewsGui::OnClickedBtnTournenment(gui::CComponent*)
{
    if (CDialogManager* dialogs = qnw::Dialogs())
        dialogs->OpenDialog(qnw::kBracketDialog, qnw::kNoNpc, 1);
}
