// The guild page draws into the community window's dialog and hears only what
// the window forwards. The questions about a member carry its character id in
// their data: the answer acts on the member asked about, whoever is chosen by
// then.
#include "VyrClient/Client/Main/ui/community/CCommunityGuild.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildEmblemMakerGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildNoticeGui.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/EIconPopupWork.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "shared/text/VyrTextFormat.h"

namespace {

// Maps a popup work id to the string key of the confirmation to ask. Null means that no question
// belongs to the id, and OnMemberPopupResult then stops, so a new work that needs confirming must
// be added here. PMW_GUILD_POST does not get this far, because the caller handles it first.
const char* MemberQuestion(int work)
{
    switch (work) {
    case PMW_GUILD_CHANGE_MASTER: return "DST_GUILD_ENTRUST_MASTER";
    case PMW_GUILD_APPOINT_SECOND_MASTER: return "DST_GUILD_APPOINT_SECOND_MASTER";
    case PMW_GUILD_DISAPPOINT_SECOND_MASTER: return "DST_GUILD_DISMISS_SECOND_MASTER_REQ";
    case PMW_GUILD_KICK_OUT: return "DST_GUILD_KICK_OUT";
    default: return nullptr;
    }
}

// For clicks and popup results, where an avatar is expected to exist. A missing one raises the
// assert and still returns null, so callers must test the result. Guild() makes the same lookup
// without the assert, for paths that may run with no avatar.
CQelSobAvatar* GuildPageAvatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!avatar)
        RWS_ASSERT(false, "Not exist avatar instance");
    return avatar;
}

gui::CSurfaceManager* GuildPageSurfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

} // namespace

CCommunityGuild::CCommunityGuild() = default;

CCommunityGuild::~CCommunityGuild()
{
    Destroy();
}

// The box becomes a child of the dialog but is owned by m_vecOwnTexts: ShowPageWidgets shows it
// from there and Destroy deletes it from there. Pointers such as m_pGuildName only borrow it. A
// color of 0 leaves the box's own colour, as for the notice title, so black cannot be requested
// this way.
gui::CStaticBox* CCommunityGuild::MakeText(int l, int t, int r, int b, const char* font, unsigned int color,
                                           unsigned int style)
{
    auto* box = new gui::CStaticBox(CRectangle(l, t, r, b), m_pDialog, GuildPageSurfaces(), style, 0);
    box->CreateFontStd(const_cast<char*>(font), 90, 0);
    if (color != 0)
        box->SetTextColor(color, 1);
    box->Enable(false);
    box->Show(false);
    m_vecOwnTexts.push_back(box);
    return box;
}

// Finds the widgets by name, then makes the texts, frames and rows and connects the signals. It
// returns false if a widget is missing or has another type, since dynamic_cast turns both cases
// into null. The lookup and its test come first because the code below uses the pointers without
// testing them again.
bool CCommunityGuild::Create(CQelPLGui* owner)
{
    m_pOwner = owner;
    // Doubles as the mark that the page exists: Destroy, Clear, ActiveTab and others return at
    // once while it is null.
    m_pDialog = owner->GetComponent("dlgMain");
    auto button = [owner](const char* name) { return dynamic_cast<gui::CButton*>(owner->GetComponent(name)); };
    m_pEmblem = button("GuildEmblemButton");
    m_pEmblemModify = button("GuildEmblemModifyButton");
    m_pLeave = button("GuildLeaveButton");
    m_pGym = button("GuildGhymButton");
    m_pNoticeButton = button("GuildNoticeButton");
    // The index in this array is also the sort type given to CQelGuild::Sort and the index into
    // m_abAscending, so the order must not change on its own.
    m_apHeader = {button("GuildNameButton"), button("GuildLevelButton"), button("GuildAreaButton")};
    m_pNotice = dynamic_cast<gui::COutputBox*>(owner->GetComponent("NoticeContent"));
    m_pScroll = dynamic_cast<gui::CScrollBar*>(owner->GetComponent("scbScroll"));
    if (!m_pDialog || !m_pEmblem || !m_pEmblemModify || !m_pLeave || !m_pGym || !m_pNoticeButton || !m_apHeader[0] ||
        !m_apHeader[1] || !m_apHeader[2] || !m_pNotice || !m_pScroll)
        return false;

    const unsigned int left = gui::CStaticBox::TEXT_STYLE_LEFT;
    m_pGuildName = MakeText(78, 71, 208, 84, "detail", kInfoColor, left);
    m_pMaxPointLabel = MakeText(78, 93, 208, 106, "detail", kInfoColor, left);
    m_pMaxPoint = MakeText(215, 93, 455, 106, "detail", kInfoColor, left);
    m_pCurPointLabel = MakeText(78, 108, 208, 121, "detail", kInfoColor, left);
    m_pCurPoint = MakeText(215, 108, 455, 121, "detail", kInfoColor, left);
    m_pOnline = MakeText(203, 336, 268, 349, "Default", kCountColor, gui::CStaticBox::TEXT_STYLE_RIGHT);
    m_pNoticeTitle = MakeText(31, 348, 154, 361, "Default", 0, left);
    m_pNoticeWriter = MakeText(164, 371, 265, 384, "detail", kWriterColor, left);
    m_pMaxPointLabel->SetText(DisplayText("DST_GUILD_MAX_POINT").c_str());
    m_pCurPointLabel->SetText(DisplayText("DST_GUILD_CURRNET_POINT").c_str());
    m_pNoticeTitle->SetText(DisplayText("DST_GUILD_NOTICE").c_str());
    m_pOnline->SetText("0/0");

    m_pEmblem->SetToolTip(DisplayText("DST_GUILD_EMBLEM_INFO"));
    m_pEmblemModify->SetToolTip(DisplayText("DST_GUILD_EMBLEM_MODIFY_INFO"));
    m_pLeave->SetToolTip(DisplayText("DST_GUILD_LEAVE"));
    m_pGym->SetToolTip(DisplayText("DST_GUILD_GYM"));
    m_pNoticeButton->SetToolTip(DisplayText("DST_GUILD_NOTICE"));
    // Has to stay in the order of m_apHeader, since the loop pairs key and button by index.
    const char* headers[] = {"DST_GUILD_MEMBER", "DST_GUILD_LEVEL", "DST_GUILD_CUR_POS"};
    for (std::size_t i = 0; i < m_apHeader.size(); ++i) {
        gui::CButton* header = m_apHeader[i];
        header->SetTextStyle(gui::CStaticBox::TEXT_STYLE_CENTER);
        header->SetTextUpColor(0xFFFFFF);
        header->SetTextDownColor(0x1DD2FF);
        header->SetTextFont(const_cast<char*>("Default"), 90, 0);
        header->SetText(DisplayText(headers[i]).c_str());
        m_vecSlots.push_back(header->SigClicked().Connect(this, &CCommunityGuild::OnClickedHeader));
    }
    m_pNotice->CreateFontStd(const_cast<char*>("detail"), 90, 0);
    m_pNotice->SetLineSpace(3);
    m_pNotice->SetTextColor(kInfoColor);
    m_pNotice->Show(false);
    m_pScroll->SetMaxValue(0);

    // These pictures are not widgets. Their offsets inside the dialog are fixed here, OnMove adds
    // the dialog's corner on the screen, and OnPaint draws them.
    if (gui::CSurfaceManager* surfaces = GuildPageSurfaces()) {
        m_MemberFrame.SetType(CWindowby3::WT_HORIZONTAL);
        m_MemberFrame.SetSurface(0, surfaces->GetSurface("Community.srf", "srfMemberPanelLeft"));
        m_MemberFrame.SetSurface(1, surfaces->GetSurface("Community.srf", "srfMemberPanelCenter"));
        m_MemberFrame.SetSurface(2, surfaces->GetSurface("Community.srf", "srfMemberPanelRight"));
        m_MemberFrame.SetSize(275, 180);
        m_MemberFrame.SetPositionfromParent(17, 152);
        m_NoticeFrame.SetType(CWindowby3::WT_HORIZONTAL);
        m_NoticeFrame.SetSurface(0, surfaces->GetSurface("Community.srf", "srfNoticePanelLeft"));
        m_NoticeFrame.SetSurface(1, surfaces->GetSurface("Community.srf", "srfNoticePanelCenter"));
        m_NoticeFrame.SetSurface(2, surfaces->GetSurface("Community.srf", "srfNoticePanelRight"));
        m_NoticeFrame.SetSize(290, 90);
        m_NoticeFrame.SetPositionfromParent(16, 365);
        m_HumanShape.SetSurface(surfaces->GetSurface("Community.srf", "srfHumanShape"));
        m_HumanShape.SetPositionfromParent(280, 336);
        m_HeadLine.SetSurface(surfaces->GetSurface("Community.srf", "PartyHeadLine"));
        m_HeadLine.SetPositionfromParent(10, 346);
    }
    for (auto& row : m_apRows)
        row = std::make_unique<CGuildMemberGui>(m_pDialog);

    // Both emblem buttons lead to one handler, which works out from IsHaveEmblem whether an emblem
    // is being set or changed.
    m_vecSlots.push_back(m_pEmblem->SigClicked().Connect(this, &CCommunityGuild::OnClickedEmblem));
    m_vecSlots.push_back(m_pEmblemModify->SigClicked().Connect(this, &CCommunityGuild::OnClickedEmblem));
    m_vecSlots.push_back(m_pNoticeButton->SigClicked().Connect(this, &CCommunityGuild::OnClickedNotice));
    m_vecSlots.push_back(m_pLeave->SigClicked().Connect(this, &CCommunityGuild::OnClickedLeave));
    m_vecSlots.push_back(m_pGym->SigClicked().Connect(this, &CCommunityGuild::OnClickedGym));
    m_vecSlots.push_back(m_pScroll->SigValueChanged().Connect(this, &CCommunityGuild::OnScrollChanged));
    m_vecSlots.push_back(m_pScroll->SigSliderMoved().Connect(this, &CCommunityGuild::OnScrollChanged));
    // This signal comes from the gui manager, not from a widget of the page, so the handler has to
    // find out for itself whether the pointer is over the page.
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager())
        m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CCommunityGuild::OnCaptureWheelMove));
    // The rows and texts must exist by now, because ShowPageWidgets calls into them without a null
    // test.
    ShowPageWidgets(false);
    return true;
}

// The order matters. Clear and the two calls that close the child windows still use the page's
// widgets, so they run before anything is deleted. Setting m_pDialog to null at the end makes a
// second call, such as the one from the destructor, return at once.
void CCommunityGuild::Destroy()
{
    if (!m_pDialog)
        return;
    Clear();
    ClearNoticeGui();
    ClearEmblemGui();
    ReleaseEmblemTexture();
    m_vecSlots.clear();
    // The rows and the texts the page made go before the dialog that holds them.
    for (auto& row : m_apRows)
        row.reset();
    for (gui::CStaticBox* box : m_vecOwnTexts)
        delete box;
    m_vecOwnTexts.clear();
    m_pDialog = nullptr;
}

// Looked up anew on each call, so the page never holds on to the guild of an earlier avatar. A
// non-null result does not mean that the player has joined a guild; the click handlers ask
// IsHaveGroup for that.
CQelGuild* CCommunityGuild::Guild() const
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar ? avatar->GetGuild() : nullptr;
}

// Tests the page type, not whether the window is open, which is why SwitchDialog combines it with
// its own flag. An owner that is null or of another class gives false through the dynamic_cast.
bool CCommunityGuild::ThePageShows() const
{
    auto* window = dynamic_cast<CCommunityGui*>(m_pOwner);
    return window && window->GetPageType() == CCommunityGui::kPageGuild;
}

// The two emblem buttons are left out, since which of them may show depends on the guild having an
// emblem; ActiveTab decides that.
void CCommunityGuild::ShowPageWidgets(bool show)
{
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pLeave), static_cast<gui::CComponent*>(m_pGym),
          static_cast<gui::CComponent*>(m_apHeader[0]), static_cast<gui::CComponent*>(m_apHeader[1]),
          static_cast<gui::CComponent*>(m_apHeader[2]), static_cast<gui::CComponent*>(m_pNoticeButton),
          static_cast<gui::CComponent*>(m_pNotice), static_cast<gui::CComponent*>(m_pScroll)})
        c->Show(show);
    for (gui::CStaticBox* box : m_vecOwnTexts)
        box->Show(show);
    for (auto& row : m_apRows)
        row->Show(show);
}

void CCommunityGuild::ActiveTab(bool active)
{
    if (!m_pDialog)
        return;
    if (active) {
        // One of the two buttons shows at a time. OnPaint relies on this: it draws the emblem
        // picture only while the modify button is visible.
        const bool emblem = CQelGuild::IsHaveEmblem();
        m_pEmblem->Show(!emblem);
        m_pEmblemModify->Show(emblem);
    } else {
        // The tooltip is taken down only while ThePageShows is still true, so this has to run
        // before the page type changes.
        CheckInfoWindow();
        m_pEmblem->Show(false);
        m_pEmblemModify->Show(false);
    }
    ShowPageWidgets(active);
    if (m_pNoticeGui)
        m_pNoticeGui->Active(active);
    if (m_pEmblemGui)
        m_pEmblemGui->Active(active);
}

void CCommunityGuild::SwitchDialog(bool open)
{
    if (!m_pDialog)
        return;
    // The page test keeps the guild rows hidden when the window opens on another page.
    for (auto& row : m_apRows)
        row->Show(open && ThePageShows());
    if (!open)
        CheckInfoWindow();
    if (m_pNoticeGui)
        m_pNoticeGui->Active(open && ThePageShows());
    if (m_pEmblemGui)
        m_pEmblemGui->Active(open && ThePageShows());
}

// Empties what is displayed and leaves the guild's own data untouched. The fixed labels set in
// Create keep their text.
void CCommunityGuild::Clear()
{
    if (!m_pDialog)
        return;
    m_pGuildName->Clear();
    m_pMaxPoint->Clear();
    m_pCurPoint->Clear();
    m_pOnline->SetText("0/0");
    m_pNoticeWriter->Clear();
    m_pNotice->Clear();
    // With the directions back at false, the next click on any header passes 1 to Sort.
    m_abAscending = {};
    for (auto& row : m_apRows)
        row->Clear();
    m_iStart = 0;
    m_pScroll->SetMaxValue(0);
}

// Fills the rows with the members from index start on, then clears and hides the rows left over.
// With 10 members and a start of 2, members 2 to 9 fill rows 0 to 7; with 3 members and a start of
// 0, rows 3 to 7 are hidden. A null guild hides all of them.
void CCommunityGuild::RefreshList(int start)
{
    // Remembered so that later refreshes can pass it back and keep the scrolled position. It is
    // stored even when there is no dialog yet.
    m_iStart = start;
    if (!m_pDialog)
        return;
    CQelGuild* guild = Guild();
    const bool shows = ThePageShows();
    std::size_t row = 0;
    if (guild) {
        int position = 0;
        for (auto it = guild->Begin(); it != guild->End() && row < m_apRows.size(); ++it, ++position) {
            if (position < start)
                continue;
            m_apRows[row]->SetMember(static_cast<const sGuildMember*>(it->get()));
            // A row gets its member even when another page is active; only its display waits,
            // until ActiveTab or SwitchDialog shows it.
            m_apRows[row]->Show(shows);
            ++row;
        }
    }
    for (; row < m_apRows.size(); ++row) {
        m_apRows[row]->Clear();
        m_apRows[row]->Show(false);
    }
}

// With 3 of 12 members online the text is "3/12". A null guild raises the assert and leaves the
// old text standing.
void CCommunityGuild::SetOnlineMemberCount(CQelGuild* guild)
{
    if (!guild) {
        RWS_ASSERT(false, "Invalid pointer");
        return;
    }
    std::wstring text;
    const SVyrFormatArg args[] = {SVyrFormatArg(guild->GetOnlineMemberCount()), SVyrFormatArg(guild->GetMemberCount())};
    VyrFormatText(L"%d/%d", args, text);
    m_pOnline->SetText(text.c_str());
}

// The maximum is the highest useful start index: 11 members give 11 - 8 = 3, and a start of 3
// shows members 3 to 10 in full rows. OnCaptureWheelMove also depends on the value never being
// negative, as it is the upper bound of its clamp.
void CCommunityGuild::SetScrollMax(CQelGuild* guild)
{
    // Fewer than eight members: the bar stays at its minimum and the list does not scroll.
    const int most = static_cast<int>(guild->GetMemberCount()) - kRows;
    m_pScroll->SetMaxValue(std::max(most, 0));
}

void CCommunityGuild::ShowPoints(CQelGuild* guild)
{
    m_pMaxPoint->SetText(guild->GetReputationEver());
    m_pCurPoint->SetText(guild->GetReputation());
}

void CCommunityGuild::ShowNotice(CQelGuild* guild)
{
    const sGuildNotice* notice = guild->GetNotice();
    m_pNoticeWriter->SetText(notice->awchCharName);
    m_pNotice->Clear();
    m_pNotice->AddText(notice->awchNotice);
    // Starts the text at its top, wherever the wheel had left the previous one.
    m_pNotice->FirstLine();
}

// Writes into the box that also holds the guild notice, so whichever of the two is shown last
// replaces the other. The writer's name beside it is not changed here.
void CCommunityGuild::ShowDissolve(CQelGuild* guild)
{
    sDetailTime when;
    Logic_timeToDetailTime(guild->GetTimeToDisband(), when);
    std::wstring weekday;
    if (!when.strDay.empty())
        weekday = when.strDay;
    std::wstring text;
    // The order year, month, day, weekday, hour, minute is what the display string has to expect;
    // changing it here means changing the string too.
    const SVyrFormatArg args[] = {SVyrFormatArg(when.uiYear),           SVyrFormatArg(unsigned{when.byMonth}),
                                  SVyrFormatArg(unsigned{when.byDay}),  SVyrFormatArg(weekday),
                                  SVyrFormatArg(unsigned{when.byHour}), SVyrFormatArg(unsigned{when.byMinute})};
    VyrFormatText(DisplayText("DST_GUILD_NOTICE_DISSOLVE"), args, text);
    m_pNotice->Clear();
    m_pNotice->AddText(text.c_str());
    m_pNotice->FirstLine();
}

// The full refresh, which also returns the list to the top. The notice text is not loaded here
// unless the guild is being disbanded; otherwise it comes with its own notification, kind 22.
void CCommunityGuild::ShowGuildInfo(CQelGuild* guild)
{
    m_pGuildName->SetText(guild->GetGuildName());
    ShowPoints(guild);
    SetScrollMax(guild);
    RefreshList(0);
    SetOnlineMemberCount(guild);
    if (guild->IsBeingDisband())
        ShowDissolve(guild);
    if (CQelGuild::IsHaveEmblem())
        EmblemButton_Change();
}

// The texture is detached before the maker destroys it, so m_EmblemTexture never points at a
// destroyed one. With nothing loaded the call has no effect.
void CCommunityGuild::ReleaseEmblemTexture()
{
    if (RwTexture* texture = m_EmblemTexture.GetTexture()) {
        m_EmblemTexture.UnsetTexture();
        if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
            maker->DestoyEmblem(texture);
    }
}

// Rebuilds the emblem picture from the avatar's emblem factors. The old texture goes first, so if
// the maker, the factors or the new texture are not to be had, the page ends up with no picture
// instead of an outdated one.
void CCommunityGuild::EmblemButton_Change()
{
    if (!m_pDialog)
        return;
    ReleaseEmblemTexture();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    sEmblemFactor factor{255, 255, 255, 0, 0, 0};
    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    if (maker && global && Logic_GetEmblemFactor(&factor, global->GetSobAvatar()))
        if (RwTexture* texture = maker->CreateEmblem(&factor, 64, nullptr)) {
            // Size and place are taken from the set button, while the picture is painted when the
            // modify button is visible. The layout has to keep both buttons in one place for the
            // picture to fit.
            const CRectangle at = m_pEmblem->GetPosition();
            m_EmblemTexture.SetTexture(texture);
            m_EmblemTexture.SetSize(at.GetWidth(), at.GetHeight());
            m_EmblemTexture.SetPositionfromParent(at.left, at.top);
            // The new picture needs the dialog's screen corner at once; otherwise it would lack it
            // until the next OnMove.
            const CRectangle s = m_pDialog->GetScreenRect();
            m_EmblemTexture.SetPositionbyParent(s.left, s.top);
        }
    // Running ActiveTab again swaps the set and modify buttons to match the guild's present state.
    if (ThePageShows())
        ActiveTab(true);
}

// The guild has already taken the member in or out; the page only shows the count it now has.
void CCommunityGuild::AddMember(unsigned int)
{
    FollowMemberCount();
}

void CCommunityGuild::DelMember(unsigned int)
{
    FollowMemberCount();
}

// Reuses m_iStart, so the list stays where the player scrolled it when somebody joins or leaves,
// unlike ShowGuildInfo, which goes back to the top.
void CCommunityGuild::FollowMemberCount()
{
    CQelGuild* guild = Guild();
    if (!guild || !m_pDialog)
        return;
    SetScrollMax(guild);
    RefreshList(m_iStart);
    SetOnlineMemberCount(guild);
}

// Gives each kind the smallest refresh that covers it; kinds without a case are ignored. Without a
// guild object or a created page the notification is dropped, kind 9 included, whereas a change of
// game server reaches GuildLeave without this test.
void CCommunityGuild::OnNotifyGuild(int kind, std::uint32_t charId)
{
    CQelGuild* guild = Guild();
    if (!guild || !m_pDialog)
        return;
    switch (kind) {
    case 0: ShowGuildInfo(guild); break;
    case 1: AddMember(charId); break;
    case 2: DelMember(charId); break;
    // These kinds only reread the rows; the online count and the scroll range stay as they are.
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 14: RefreshList(m_iStart); break;
    case 7: ShowDissolve(guild); break;
    case 8:
        m_pNotice->Clear();
        m_pNotice->AddText(DisplayText("DST_GUILD_CANCELED_DISSOLVE").c_str());
        m_pNotice->FirstLine();
        break;
    case 9: GuildLeave(); break;
    case 15:
    case 16:
        RefreshList(m_iStart);
        SetOnlineMemberCount(guild);
        break;
    case 17: m_pGuildName->SetText(guild->GetGuildName()); break;
    case 20: ShowPoints(guild); break;
    case 18: EmblemButton_Change(); break;
    case 22: ShowNotice(guild); break;
    default: break;
    }
}

// The payload is cast according to the message id, so each id has to be tested before msg.pData is
// read as that event's type.
void CCommunityGuild::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventNotifyGuild.GetRegisteredMsgs()) {
        const auto* notify = static_cast<const SQelEventNotifyGuild*>(msg.pData);
        OnNotifyGuild(notify->iType, notify->uiKey);
        return;
    }
    if (msg.Id == g_EventGameServerChangeOut.GetRegisteredMsgs()) {
        GuildLeave();
        return;
    }
    if (msg.Id == g_EventPostDialog.GetRegisteredMsgs()) {
        // Missing data becomes -1, which matches neither child window. Type 12 drops the notice
        // window and type 10 the emblem maker.
        const int type = msg.pData ? static_cast<const SVyrEventDialog*>(msg.pData)->iType : -1;
        if (type == 12)
            ClearNoticeGui();
        else if (type == 10)
            ClearEmblemGui();
        return;
    }
    if (msg.Id != g_EventIconPopupResult.GetRegisteredMsgs())
        return;
    const auto* result = static_cast<const SVyrEventIconPopupResult*>(msg.pData);
    // Popup results from other places are not for this page. For kMemberPlace the serial holds the
    // member's character id.
    if (result->nSrcPlace == kMemberPlace)
        OnMemberPopupResult(result->uiSerial, result->nWorkId);
}

// Mail opens directly, the works known to MemberQuestion ask for confirmation first, and any other
// work ends without effect. Nothing about the member is changed here.
void CCommunityGuild::OnMemberPopupResult(std::uint32_t charId, int work)
{
    // Set before the member is looked up, so the window reports this id as selected even when the
    // lookup then fails.
    m_uiSelectedID = charId;
    CQelSobAvatar* avatar = GuildPageAvatar();
    const sGuildMember* member = avatar ? avatar->GetGuild()->GetMemberbyKey(charId) : nullptr;
    if (!member) {
        RWS_ASSERT(false, "g_EventIconPopupResult, Not exist guild member of charID : " << charId);
        return;
    }
    if (work == PMW_GUILD_POST) {
        CVyrEventGenerator::OpenSendMail(member->wszMemberName);
        return;
    }
    const char* question = MemberQuestion(work);
    if (!question)
        return;
    sMsgBoxData data;
    sMsgBoxMemberView{charId}.Write(data);
    CAlarmManager::GetInstance()->FormattedAlarmMessage(question, 0, &data, member->wszMemberName);
}

// Brings the page back to its state without a guild: no texts or rows, no child windows and no
// emblem picture. It serves both the leave notification and the change of game server.
void CCommunityGuild::GuildLeave()
{
    Clear();
    ClearNoticeGui();
    ClearEmblemGui();
    ReleaseEmblemTexture();
    // Without this test the emblem button would appear on top of another active page.
    if (ThePageShows() && m_pDialog) {
        m_pEmblem->Show(true);
        m_pEmblemModify->Show(false);
    }
}

// The scroll bar's value is the index of the first member shown.
void CCommunityGuild::OnScrollChanged(int value)
{
    RefreshList(value);
}

// Each column keeps its own direction: the first click on a header passes 1 to Sort, the second 0,
// and clicks on other headers do not disturb it. A component that is not one of the headers is
// ignored.
void CCommunityGuild::OnClickedHeader(gui::CComponent* header)
{
    CQelGuild* guild = Guild();
    if (!guild)
        return;
    for (std::size_t type = 0; type < m_apHeader.size(); ++type) {
        if (m_apHeader[type] != header)
            continue;
        m_abAscending[type] = !m_abAscending[type];
        guild->Sort(static_cast<std::uint8_t>(type), m_abAscending[type] ? 1 : 0);
        RefreshList(0);
        return;
    }
}

void CCommunityGuild::OnClickedEmblem(gui::CComponent*)
{
    CQelSobAvatar* avatar = GuildPageAvatar();
    if (!avatar)
        return;
    CQelGuild* guild = avatar->GetGuild();
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!guild->IsHaveGroup()) {
        alarms->AlarmMessage("DST_GUILD_NOT_JOIN");
        return;
    }
    const bool emblem = CQelGuild::IsHaveEmblem();
    // Only the guild leader gets past this, and only with the function that fits:
    // kFunctionChangeEmblem when an emblem exists, kFunctionSetEmblem when there is none. Having
    // just the other one is not enough.
    if (!Logic_I_am_GuildLeader() || (emblem && !guild->IsExistFunction(kFunctionChangeEmblem)) ||
        (!emblem && !guild->IsExistFunction(kFunctionSetEmblem))) {
        alarms->AlarmMessage("COMMUNITY_GUILD_FUNCTION_NOT_FOUND", 1);
        return;
    }
    // A click while the maker is already open does nothing, so there is never a second one to lose
    // track of.
    if (m_pEmblemGui)
        return;
    auto* maker = new CGuildEmblemMakerGui("GuildEmblemMakerGui");
    // A failed window is destroyed before it was linked or registered, and m_pEmblemGui stays
    // null, so the next click can try again.
    if (!maker->Create()) {
        maker->Destroy();
        delete maker;
        return;
    }
    // Centred over the community window, and moving with it.
    const CRectangle at = m_pDialog->GetScreenRect();
    // For a window at left 100 that is 500 wide and a maker 300 wide, left becomes 100 + (500 -
    // 300) / 2 = 200. The vertical place is not centred but lies a fixed 128 below the top.
    maker->SetPosition(at.left + (at.GetWidth() - maker->GetWidth()) / 2, at.top + 128);
    m_pOwner->Link(dynamic_cast<gui::CDialog*>(maker->GetRoot()));
    CQelPLGuiManager::GetInstance()->AddGui(maker);
    // Holds the notice window back while the maker is open; ClearEmblemGui enables the button
    // again. OnClickedNotice does the same to the emblem buttons, so only one of the two windows
    // is open at a time.
    m_pNoticeButton->Enable(false);
    m_pEmblemGui = maker;
}

// Undoes OnClickedEmblem. Unlinking needs the maker's root and so comes before Destroy, and the
// manager lets go of the window before it is deleted. The null pointer at the end allows a new one
// to be opened.
void CCommunityGuild::ClearEmblemGui()
{
    if (!m_pEmblemGui)
        return;
    if (m_pNoticeButton)
        m_pNoticeButton->Enable(true);
    if (m_pOwner)
        m_pOwner->UnLink(dynamic_cast<gui::CDialog*>(m_pEmblemGui->GetRoot()));
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pEmblemGui);
    m_pEmblemGui->Destroy();
    delete m_pEmblemGui;
    m_pEmblemGui = nullptr;
}

// Asks for membership and leadership but, unlike the emblem, for no guild function.
void CCommunityGuild::OnClickedNotice(gui::CComponent*)
{
    CQelSobAvatar* avatar = GuildPageAvatar();
    if (!avatar)
        return;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!avatar->GetGuild()->IsHaveGroup()) {
        alarms->AlarmMessage("DST_GUILD_NOT_JOIN");
        return;
    }
    if (!Logic_I_am_GuildLeader()) {
        alarms->AlarmMessage("COMMUNITY_GUILD_FUNCTION_NOT_FOUND", 1);
        return;
    }
    if (m_pNoticeGui)
        return;
    auto* notice = new CGuildNoticeGui("GuildNoticeGui");
    if (!notice->Create(CGuildNoticeGui::NOTICE_TYPE_GUILD)) {
        notice->Destroy();
        delete notice;
        return;
    }
    // Centred over the community window, and moving with it.
    const CRectangle at = m_pDialog->GetScreenRect();
    notice->SetPosition(at.left + (at.GetWidth() - notice->GetWidth()) / 2, at.top + 128);
    m_pOwner->Link(dynamic_cast<gui::CDialog*>(notice->GetRoot()));
    CQelPLGuiManager::GetInstance()->AddGui(notice);
    notice->SetInputFocus();
    // Both are disabled although only one is visible, because a notification may swap them while
    // the notice window is open.
    m_pEmblem->Enable(false);
    m_pEmblemModify->Enable(false);
    m_pNoticeGui = notice;
}

// Keeps the same order as ClearEmblemGui: unlink, remove from the manager, destroy, delete. Both
// emblem buttons are enabled again, matching what OnClickedNotice disabled.
void CCommunityGuild::ClearNoticeGui()
{
    if (!m_pNoticeGui)
        return;
    if (m_pEmblem)
        m_pEmblem->Enable(true);
    if (m_pEmblemModify)
        m_pEmblemModify->Enable(true);
    if (m_pOwner)
        m_pOwner->UnLink(dynamic_cast<gui::CDialog*>(m_pNoticeGui->GetRoot()));
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pNoticeGui);
    m_pNoticeGui->Destroy();
    delete m_pNoticeGui;
    m_pNoticeGui = nullptr;
}

// Only puts the question or reports that there is no guild. The page itself is emptied later, when
// an event leads to GuildLeave.
void CCommunityGuild::OnClickedLeave(gui::CComponent*)
{
    CQelSobAvatar* avatar = GuildPageAvatar();
    if (!avatar)
        return;
    CAlarmManager::GetInstance()->AlarmMessage(avatar->GetGuild()->IsHaveGroup() ? "DST_GUILD_LEAVE_ASK"
                                                                                 : "DST_GUILD_NOT_JOIN");
}

void CCommunityGuild::OnClickedGym(gui::CComponent*)
{
    CQelSobAvatar* avatar = GuildPageAvatar();
    if (avatar && !avatar->GetGuild()->IsHaveGroup())
        CAlarmManager::GetInstance()->AlarmMessage("DST_GUILD_NOT_JOIN");
}

void CCommunityGuild::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!m_pOwner || !m_pOwner->IsShow() || !m_pDialog)
        return;
    const CRectangle screen = m_pDialog->GetScreenRect();
    gui::CComponent* parent = m_pDialog->GetParent();
    // The component found under the pointer must be this very dialog, so the wheel does not scroll
    // the page through another window lying over it.
    if (!parent || parent->GetChildComponentReverseAt(pos.x, pos.y) != m_pDialog || !screen.PtInRect(pos.x, pos.y))
        return;
    if (m_MemberFrame.PtInRect(pos.x, pos.y)) {
        // Each wheel event moves one member, whatever the size of delta: negative goes down the
        // list, anything else up. At value 3 with a maximum of 3, a further step down gives 4 and
        // is clamped back to 3.
        const int value = std::clamp(m_pScroll->GetValue() + (delta < 0 ? 1 : -1), 0, m_pScroll->GetMaxValue());
        m_pScroll->SetValue(value, 1);
    } else if (m_NoticeFrame.PtInRect(pos.x, pos.y)) {
        if (delta < 0)
            m_pNotice->NextLine();
        else
            m_pNotice->PrevLine();
    }
}

// The old position is not needed, as everything is placed again from the dialog's current screen
// rectangle.
void CCommunityGuild::OnMove(int, int)
{
    if (!m_pDialog)
        return;
    const CRectangle s = m_pDialog->GetScreenRect();
    m_MemberFrame.SetPositionbyParent(s.left, s.top);
    m_NoticeFrame.SetPositionbyParent(s.left, s.top);
    m_HumanShape.SetPositionbyParent(s.left, s.top);
    m_HeadLine.SetPositionbyParent(s.left, s.top);
    m_EmblemTexture.SetPositionbyParent(s.left, s.top);
    // Row 0 starts at 152, the top given to the member frame in Create, and each next row lies
    // kRowStep lower. Moving the frame means changing this number too.
    for (int i = 0; i < kRows; ++i)
        m_apRows[static_cast<std::size_t>(i)]->SetPosition(18, 152 + kRowStep * i);
    // The tooltip was placed in screen coordinates and would stay behind at the old spot.
    CheckInfoWindow();
}

// Over a member's row, the place the member is in shows as a tooltip.
void CCommunityGuild::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!m_pDialog || !info)
        return;
    for (std::size_t r = 0; r < m_apRows.size(); ++r) {
        const CGuildMemberGui& row = *m_apRows[r];
        if (row.GetCharID() == CGuildMemberGui::kNoMember || !row.GetRect().PtInRect(x, y))
            continue;
        // Leaves the display alone if a text tooltip is already up, if this dialog has another
        // info window open, or if the pointer is still on the row last handled. This keeps the
        // tooltip from being shown anew at every mouse move.
        const int shown = info->GetInfoWndState();
        if (shown == CInfoWndManager::INFOWND_STATE_JUST_WTEXT ||
            (shown != CInfoWndManager::INFOWND_NOTSHOW && info->GetRequestGui() == CCommunityGui::kDialogId) ||
            m_byHoverRow == r)
            return;
        CQelGuild* guild = Guild();
        const sGuildMember* member = guild ? guild->GetMemberbyKey(row.GetCharID()) : nullptr;
        if (!member) {
            RWS_ASSERT(false, "Not exist guild member of charID : " << row.GetCharID());
            return;
        }
        if (member->wstrAreaName.empty()) {
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
            m_byHoverRow = 255;
            return;
        }
        const CRectangle screen = m_pDialog->GetScreenRect();
        // The row's rectangle is relative to the dialog, so the dialog's corner is added: a row
        // top of 152 in a dialog at screen top 200 puts the tooltip at 352.
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, screen.left + 20,
                             screen.top + row.GetRect().top, const_cast<wchar_t*>(member->wstrAreaName.c_str()),
                             CCommunityGui::kDialogId);
        m_byHoverRow = static_cast<unsigned char>(r);
        return;
    }
    info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    // 255 stands for no row; real row indices end at 7.
    m_byHoverRow = 255;
}

void CCommunityGuild::OnMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    m_byHoverRow = 255;
}

// Closes the info window only if it is a text tooltip requested by this dialog while the guild
// page is active, so those of other windows stay. The hover row is reset in either case, which
// lets the next mouse move open a tooltip for the same row again.
void CCommunityGuild::CheckInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == CCommunityGui::kDialogId && ThePageShows() &&
        info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_JUST_WTEXT)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    m_byHoverRow = 255;
}

// Draws the pictures that are not widgets. Nothing here tests the page type, so a call while
// another page is active would paint the guild frames there.
void CCommunityGuild::OnPaint()
{
    if (!m_pDialog)
        return;
    if (m_pEmblemModify->IsVisible() && m_EmblemTexture.GetTexture())
        m_EmblemTexture.Render();
    m_MemberFrame.Render(false);
    m_HumanShape.Render(false);
    m_HeadLine.Render(false);
    m_NoticeFrame.Render(false);
}
