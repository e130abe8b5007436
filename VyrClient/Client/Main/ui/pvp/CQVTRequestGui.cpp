/*
 * Runs the tournament entry dialog, which is a request form or, once the entry is registered, a
 * ticket, for either a solo or a team entry. UpdateInterface reads the join state afresh, sets
 * m_byMode from it and shows one of four panes; m_byRequestType picks between solo and team. The
 * accept button sends a join request from the form and raises the cancel message from the ticket.
 * Server answers come back through HandleEvents, which redraws, fills the member rows or closes
 * the dialog. The entry number and guild emblem are drawn by hand in OnPaint, so OnMove has to
 * keep them in step with the root.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTRequestGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/pvp/QVTNewsText.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "shared/text/VyrText.h"

#include <cstring>
#include <string>

namespace cqvtrequestgui_detail {

constexpr unsigned int kPriority = 0x8000;

// Create links and Destroy unlinks from this one list, so the two cannot drift apart. A message
// added here also needs its own branch in HandleEvents, which ignores ids it doesn't test for.
RWS::CEventId* const kMessages[] = {
    &g_EventTolvarUpdateStateNfy,     &g_EventTolvarUpdateMatchStateNfy, &g_EventTolvarJoinIndividualRes,
    &g_EventTolvarJoinTeamRes,        &g_EventTolvarJoinTeamNfy,         &g_EventTolvarJoinTeamInfoRes,
    &g_EventTolvarLeaveIndividualRes, &g_EventTolvarLeaveTeamRes,        &g_EventTolvarLeaveTeamMemberRes,
    &g_EventTolvarLeaveTeamNfy,       &g_EventTolvarLeaveTeamMemberNfy,  &g_EventTolvarJoinStateNfy};

// The avatar's own join record comes first; the global state block stands in while there is no
// avatar or it has no tournament part. The pointer leads into the owner's live data, so callers
// fetch it anew for each refresh instead of keeping it. Null comes back only when the global
// object is missing too.
const sTOLVAR_JOIN_INFO* Join()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (avatar && avatar->GetTolvar())
        return &avatar->GetTolvar()->GetJoinInfo();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? &global->GetTolvarStateBlock()->sJoinInfo : nullptr;
}

// Reads two bytes, low byte first, so the record needs no alignment: bytes 0x34 0x12 give 0x1234,
// which is 4660.
std::uint16_t U16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

// A UTF-16 field of the kept entry as text.
std::wstring Text(const std::uint8_t* at, std::size_t units)
{
    // The last unit is forced to zero, so a field that arrives without a terminator still ends.
    // With units = 17, 34 bytes are copied and field[16] is cleared, leaving at most 16
    // characters. The caller must pass from 1 to 21 units, the size of the local buffer.
    char16_t field[21] = {};
    std::memcpy(field, at, 2 * std::min<std::size_t>(units, 21));
    field[std::min<std::size_t>(units, 21) - 1] = 0;
    return vyr_text::a_wstring(field, units);
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// May be null, so a caller tests the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

} // namespace cqvtrequestgui_detail

namespace qrq = cqvtrequestgui_detail;

CQVTRequestGui::CQVTRequestGui(const char* name) : CQelPLGui(name) {}

CQVTRequestGui::~CQVTRequestGui() = default;

// Null both for an unknown name and for a component of another type; callers with optional boxes
// test for it.
gui::CStaticBox* CQVTRequestGui::Box(const std::string& name)
{
    return dynamic_cast<gui::CStaticBox*>(GetComponent(name));
}

// Returns 0 as soon as the form, a required component or the number display is missing. Messages
// are linked last, so HandleEvents can use the member pointers without testing them again.
int CQVTRequestGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QVTRequestGui.srf", "gui\\QVTRequestGui.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pstbTitle = Box("stbTitle");
    m_pbtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pbtnAccept = dynamic_cast<gui::CButton*>(GetComponent("btnAccept"));
    m_pdlgIndividual = GetComponent("dlgIndividual");
    m_pdlgTeam = GetComponent("dlgTeam");
    m_pdlgIndiTicket = GetComponent("dlgIndiTicket");
    m_pdlgTeamTicket = GetComponent("dlgTeamTicket");
    m_pipbTeamName = dynamic_cast<gui::CInputBox*>(GetComponent("ipbTeamName"));
    m_pstbTicketNumber = Box("stbTicketNumber");
    m_pstbTicketTeamNumber = Box("stbTicketTeamNumber");
    if (!m_pRoot || !m_pstbTitle || !m_pbtnClose || !m_pbtnAccept || !m_pdlgIndividual || !m_pdlgTeam ||
        !m_pdlgIndiTicket || !m_pdlgTeamTicket || !m_pipbTeamName || !m_pstbTicketNumber || !m_pstbTicketTeamNumber)
        return 0;
    m_pRoot->SetPriority(46500);
    if (!m_numEntry.Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_VCENTER, 0, 0, 1))
        return 0;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Glyph index and surface suffix are the same digit: glyph 7 takes srfQVT_7.
    for (int digit = 0; digit < 10; ++digit)
        m_numEntry.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber.srf", "srfQVT_" + std::to_string(digit)));
    const std::pair<const char*, const char*> captions[] = {{"stbIndiName", "DST_TOLVAR_INDI_REQ_NAME"},
                                                            {"stbIndiLevel", "DST_TOLVAR_INDI_REQ_LEVEL"},
                                                            {"stbIndiClass", "DST_TOLVAR_INDI_REQ_CLASS"},
                                                            {"stbIndiRecord", "DST_TOLVAR_INDI_REQ_RECORD"},
                                                            {"stbIndiRankingPoint", "DST_TOLVAR_INDI_REQ_RANKING"},
                                                            {"stbIndiGuild", "DST_TOLVAR_INDI_REQ_GUILD"},
                                                            {"stbTeamName", "DST_TOLVAR_TEAM_REQ_TEAMNAME"},
                                                            {"stbTicketTeamMember", "DST_TOLVAR_SUCCESS_MEMBER"}};
    // These captions are optional: a box missing from the form is skipped, unlike the components
    // checked above.
    for (const auto& [name, key] : captions)
        if (gui::CStaticBox* box = Box(name))
            box->SetText(DisplayText(key).c_str());
    m_pbtnAccept->SetText(DisplayText("DST_TOLVAR_REQ_BUTTON_ACCEPT").c_str());
    // The upper limit for the typed name; the lower one, four characters, is tested only when
    // accept is clicked.
    m_pipbTeamName->SetMaxLength(8);
    m_pipbTeamName->SetCaretSize(2, 12);
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CQVTRequestGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pbtnAccept->SigClicked().Connect(this, &CQVTRequestGui::OnClickedBtnAccept));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTRequestGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQVTRequestGui::OnPaint));
    m_surEmblem.SetSize(kEmblemSize, kEmblemSize);
    m_surEmblem.SetPositionfromParent(kEmblemX, kEmblemY);
    // Gives the emblem and the number their first position from the root's current rectangle,
    // before any move signal has come.
    OnMove(0, 0);
    Show(false);
    for (RWS::CEventId* id : qrq::kMessages)
        LinkMsg(*id, nullptr, qrq::kPriority);
    // Tells Destroy that the links exist; after a Create that failed earlier it stays false and
    // nothing is unlinked.
    m_bLinked = true;
    return 1;
}

// Undoes Create from the outside in: the emblem goes back to its maker, messages stop, and the
// signal slots are dropped while the widgets they are connected to still exist. Only then are the
// components destroyed.
void CQVTRequestGui::Destroy()
{
    ReleaseEmblem();
    if (m_bLinked)
        for (RWS::CEventId* id : qrq::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    m_numEntry.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening always rebuilds the content, so changes made while the dialog was closed show up.
// Closing only hides it and keeps the fields as they are.
int CQVTRequestGui::SwitchDialog(bool open)
{
    Show(open);
    if (open)
        UpdateInterface();
    return 1;
}

// Sets mode, title and entry number from the join record. State 255 selects the form and 0 the
// ticket; any other state, or no record, leaves the previous mode and title standing. The form's
// title follows the requested type, the ticket's follows the kind stored in the entry.
void CQVTRequestGui::UpdateJoinInfo()
{
    const sTOLVAR_JOIN_INFO* join = qrq::Join();
    if (!join)
        return;
    if (join->byJoinState == 255) {
        m_byMode = 0;
        m_pstbTitle->SetText((DisplayText(m_byRequestType == 1 ? "DST_TOLVAR_NOTICE_PARTY" : "DST_TOLVAR_NOTICE_SOLO") +
                              L" " + DisplayText("DST_TOLVAR_REQUEST_TITLE"))
                                 .c_str());
    } else if (join->byJoinState == 0) {
        m_byMode = 1;
        const bool team = join->byJoinKind == 1;
        m_pstbTitle->SetText((DisplayText(team ? "DST_TOLVAR_NOTICE_PARTY" : "DST_TOLVAR_NOTICE_SOLO") + L" " +
                              DisplayText("DST_TOLVAR_TICKET_TITLE"))
                                 .c_str());
        // The two kinds lay out the registration bytes differently. A team entry starts with its
        // number, while a solo entry has a flag in byte 0, read later for the dojo line, and its
        // number in bytes 1 and 2. Solo bytes 1, 0x2A, 0x01 thus give 0x012A, entry 298.
        const std::uint16_t number = team ? qrq::U16(join->abyRegistration) : qrq::U16(join->abyRegistration + 1);
        m_numEntry.SetNumber(number);
    }
}

// Blanks the member rows before new data is asked for, so rows the answer doesn't cover don't keep
// an earlier party's members.
void CQVTRequestGui::ClearRequestMemberInfo()
{
    for (int k = 0; k < kMembers; ++k) {
        const std::string n = std::to_string(k);
        if (auto* panel = dynamic_cast<gui::CPanel*>(GetComponent("pnlMemberClass" + n)))
            panel->ClearSurface();
        for (const char* row : {"stbMemberName", "stbMemberLevel", "stbMemberRankingPoint"})
            if (gui::CStaticBox* box = Box(row + n))
                box->Clear();
    }
}

// Rebuilds the whole dialog from current state; SwitchDialog calls it on opening and HandleEvents
// after a join message, even if the dialog is hidden. UpdateJoinInfo must run before the branches,
// because they depend on the m_byMode it sets.
void CQVTRequestGui::UpdateInterface()
{
    // Centres the dialog in the client area: a width of 400 in a 1024-pixel window gives x = (1024
    // - 400) / 2 = 312.
    SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
    // With all four hidden first, the one shown below is the only one visible, whichever was open
    // before.
    for (gui::CComponent* pane : {m_pdlgIndividual, m_pdlgTeam, m_pdlgIndiTicket, m_pdlgTeamTicket})
        pane->Show(false);
    UpdateJoinInfo();
    // The number sits at a different height on the two tickets, 140 for a team and 192 for solo,
    // so the offset is chosen again on each refresh.
    m_numEntry.SetParentOffset(215, m_byRequestType == 1 ? 140 : 192);
    OnMove(0, 0);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const sTOLVAR_JOIN_INFO* join = qrq::Join();
    const qvt_news::SState state = qvt_news::ReadState();
    if (m_byMode == 1) {
        if (m_byRequestType == 1) {
            m_pdlgTeamTicket->Show(true);
            if (!avatar || !join || join->byJoinKind != 1)
                return;
            if (gui::CStaticBox* guide = Box("stbTicketTeamGuide"))
                guide->SetText(
                    qvt_text::Format("DST_TOLVAR_SUCCESS_APPLICATION", {DisplayText("DST_TOLVAR_NOTICE_PARTY")}, 512)
                        .c_str());
            // A team's registration holds the number in bytes 0 and 1 and the name from byte 2.
            // Its 21 units take 42 bytes, so the member records start at byte 44.
            const std::wstring team = qrq::Text(join->abyRegistration + 2, 21);
            m_pstbTicketTeamNumber->SetText(qvt_text::Format("DST_TOLVAR_SUCCESS_GUIDE", {team}, 512).c_str());
            for (int k = 0; k < kMembers; ++k) {
                gui::CStaticBox* line = Box("stbTicketTeamMember" + std::to_string(k));
                if (!line)
                    continue;
                line->Clear();
                // Member records are 40 bytes apart: member 2 starts at 44 + 80 = 124. Byte 0 is
                // 255 for an unused place and the name follows from byte 1; the line was cleared
                // first, so an unused place stays blank.
                const std::uint8_t* member = join->abyRegistration + 44 + 40 * k;
                const std::wstring name = qrq::Text(member + 1, 17);
                if (member[0] != 255 && !name.empty())
                    line->SetText(name.c_str());
            }
            // Cancelling is offered only while the team match state, index 1, is still 0; the solo
            // ticket tests index 0 in the same way.
            m_pbtnAccept->Show(state.abyMatchState[1] == 0);
        } else {
            m_pdlgIndiTicket->Show(true);
            if (gui::CStaticBox* guide = Box("stbTicketGuide"))
                guide->SetText(
                    qvt_text::Format("DST_TOLVAR_SUCCESS_APPLICATION", {DisplayText("DST_TOLVAR_NOTICE_SOLO")}, 512)
                        .c_str());
            m_pstbTicketNumber->SetText(
                qvt_text::Format("DST_TOLVAR_SUCCESS_GUIDE", {Logic_GetAvatarName()}, 512).c_str());
            // Hidden first, so the button stays away when there is no avatar or join record to
            // decide by.
            m_pbtnAccept->Show(false);
            if (avatar && join) {
                gui::CStaticBox* dojo = Box("stbDojoRecommend");
                // A non-zero flag in byte 0 brings up both the guild emblem and the recommendation
                // text; zero removes both, so nothing remains from an earlier entry.
                if (join->abyRegistration[0]) {
                    ShowEmblem();
                    if (dojo)
                        dojo->SetText(DisplayText("DST_TOLVAR_INDI_DOJO_RECOMMNED").c_str());
                } else {
                    ReleaseEmblem();
                    if (dojo)
                        dojo->Clear();
                }
                m_pbtnAccept->Show(state.abyMatchState[0] == 0);
            }
        }
        // The same button serves both modes, so its caption is set on every refresh;
        // OnClickedBtnAccept tests m_byMode to match.
        m_pbtnAccept->SetText(DisplayText("DST_TOLVAR_REQ_BUTTON_CANCEL").c_str());
        return;
    }
    if (m_byRequestType == 1) {
        m_pdlgTeam->Show(true);
        // The party's name is offered as the team name, and the player can overwrite it before
        // accepting.
        m_pipbTeamName->Clear();
        if (avatar && avatar->GetParty())
            m_pipbTeamName->SetText(avatar->GetParty()->GetPartyName());
        ClearRequestMemberInfo();
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        // The member rows stay empty until the answer arrives as g_EventTolvarJoinTeamInfoRes,
        // which HandleEvents writes into them.
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendTolvarJoinTeamInfoReq();
    } else {
        m_pdlgIndividual->Show(true);
        if (!avatar)
            return;
        // The same record the status window's honour tab shows.
        const CQelRankBattle::SRecord record = CQelRankBattle::AvatarRecord();
        // Draws have no figure of their own in the text and count only towards the total: 5 won, 2
        // drawn and 3 lost are passed as 10, 5 and 3.
        const unsigned int won = record.counts[0], drawn = record.counts[1], lost = record.counts[2];
        const float points = record.points;
        // Values and the row names below are paired by index, so a new row needs an entry at the
        // same place in both and a higher loop limit. Points lose their fraction: 1234.9 shows as
        // 1234.
        const std::wstring values[] = {
            Logic_GetAvatarName() ? Logic_GetAvatarName() : L"",
            std::to_wstring(Logic_GetLevel(avatar)),
            Logic_GetClassName(Logic_GetPlayerClass(avatar)),
            qvt_text::Format("DST_TOLVAR_INDI_REQ_RECORD_DATA", {won + drawn + lost, won, lost}, 256),
            std::to_wstring(static_cast<int>(points)),
            avatar->GetGuild() && avatar->GetGuild()->IsHaveGroup() ? avatar->GetGuild()->GetGuildName()
                                                                    : DisplayText("DST_TOLVAR_TEAMINFO_NOT_IN_GUILD")};
        const char* rows[] = {"Name", "Level", "Class", "Record", "RankingPoint", "Guild"};
        for (int i = 0; i < 6; ++i)
            if (gui::CStaticBox* box = Box(std::string("stbIndi") + rows[i] + "Display"))
                box->SetText(values[i].c_str());
    }
    m_pbtnAccept->Show(true);
    m_pbtnAccept->SetText(DisplayText("DST_TOLVAR_REQ_BUTTON_ACCEPT").c_str());
}

// The avatar's guild emblem from the one emblem maker; the dialog holds one reference to it at a time.
void CQVTRequestGui::ShowEmblem()
{
    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    sEmblemFactor factor{255, 255, 255, 0, 0, 0};
    RwTexture* texture = maker && avatar && Logic_GetEmblemFactor(&factor, avatar)
                             ? maker->CreateEmblem(&factor, static_cast<unsigned char>(kEmblemSize), nullptr)
                             : nullptr;
    // The old emblem's reference goes only after the new one is taken, so an unchanged emblem stays made.
    ReleaseEmblem();
    // Without a guild emblem the old one has already been released, so the ticket simply shows
    // none.
    if (!texture)
        return;
    const char* name = RwTextureGetName(texture);
    // The maker takes an emblem back by name, so the name is kept for ReleaseEmblem.
    m_strEmblemName = name ? name : "";
    m_EmblemTexture.Load(texture);
    m_surEmblem.SetTexture(&m_EmblemTexture, 0);
}

void CQVTRequestGui::ReleaseEmblem()
{
    // A set texture marks a held emblem, so calling this twice in a row, or before any emblem was
    // made, does nothing.
    if (!m_surEmblem.GetTexture())
        return;
    // The surface lets go of the texture before the maker gets it back, so it never points at one
    // the maker has destroyed.
    m_surEmblem.UnsetTexture();
    if (!m_strEmblemName.empty())
        if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
            maker->DestoyEmblem(m_strEmblemName.c_str());
    m_strEmblemName.clear();
}

// Ignores the distances passed in and reads the root's screen rectangle, which is why other
// methods can call it with zeros just to realign the emblem and number.
void CQVTRequestGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    m_surEmblem.SetPositionbyParent(at.left, at.top);
    m_numEntry.SetPosition(at.left, at.top);
}

void CQVTRequestGui::OnPaint()
{
    if (m_byMode == 1)
        m_numEntry.Render();
    // The emblem may still be held when the dialog switches to a team ticket or the form, so mode
    // and type are tested as well as the texture.
    if (m_byMode == 1 && m_byRequestType == 0 && m_surEmblem.GetTexture())
        m_surEmblem.Render();
}

void CQVTRequestGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

// On a ticket it raises the cancel message and sends nothing itself. On the form it sends the join
// request, and the dialog changes only when the answer reaches HandleEvents.
void CQVTRequestGui::OnClickedBtnAccept(gui::CComponent*)
{
    if (m_byMode == 1) {
        qrq::Alarm(m_byRequestType == 1 ? "DST_TOLVAR_TEAM_REQ_CANCEL" : "DST_TOLVAR_INDI_REQ_CANCEL");
        return;
    }
    CGamePacketGenerator* game = qrq::Game();
    if (m_byRequestType == 1) {
        // Only the party leader may enter a team; other members get a message and no request goes
        // out.
        if (!Logic_I_am_PartyLeader()) {
            qrq::Alarm("DST_TOLVAR_NEWS_CAN_ONLY_LEADER");
            return;
        }
        const wchar_t* typed = m_pipbTeamName->GetText();
        const std::wstring name = typed ? std::wstring(typed).substr(0, 255) : std::wstring();
        // A name under four characters sends nothing: "abc" is dropped, "abcd" goes out.
        if (name.size() >= 4 && game)
            game->SendTolvarJoinTeamReq(name.c_str());
        return;
    }
    if (game)
        game->SendTolvarJoinIndividualReq();
}

// Messages also arrive while the dialog is closed, so the manager is asked first and CloseDialog
// is called only for an open one.
void CQVTRequestGui::CloseIfOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(kDialogId))
        dialogs->CloseDialog(kDialogId);
}

void CQVTRequestGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventTolvarUpdateStateNfy) {
        const auto* info = static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData);
        // A missing payload becomes 0xFF, which matches none of the closing states, so the dialog
        // stays open.
        const std::uint8_t state = info ? info->byState : 0xFF;
        if (state == 0 || state == 4 || state == 5 || state == 9)
            CloseIfOpen();
    } else if (msg.Id == g_EventTolvarUpdateMatchStateNfy) {
        const auto* match = static_cast<const SQelEventTolvarUpdateMatchStateNfy*>(msg.pData);
        // Closes only an unsent form, and only for its own type: with the solo form open, a solo
        // match state of 1 closes it, while a team message doesn't. Tickets stay open here.
        if (match && m_byMode == 0 && m_byRequestType <= 1 && m_byRequestType == match->byMatchType &&
            match->sMatchStateInfo.byMatchState != 0)
            CloseIfOpen();
    } else if (msg.Id == g_EventTolvarJoinIndividualRes || msg.Id == g_EventTolvarJoinTeamRes ||
               msg.Id == g_EventTolvarJoinTeamNfy) {
        UpdateInterface();
    } else if (msg.Id == g_EventTolvarJoinTeamInfoRes) {
        const auto* info = static_cast<const SQelEventTolvarJoinTeamInfoRes*>(msg.pData);
        // A failed or empty answer leaves the rows as UpdateInterface cleared them.
        if (!info || info->wResultCode != kVyrResultOk || info->byCount == 0)
            return;
        // The count comes from the message, so it is capped at the rows the dialog has; further
        // members are not shown.
        const int count = std::min<int>(info->byCount, kMembers);
        for (int i = 0; i < count; ++i) {
            STolvarTeamMember m;
            Vyr_ReadRecord(m, info->asMember[i].abyData, sizeof info->asMember[i].abyData);
            const std::string n = std::to_string(i);
            if (auto* panel = dynamic_cast<gui::CPanel*>(GetComponent("pnlMemberClass" + n))) {
                panel->ClearSurface();
                panel->AddSurface(Logic_GetPCClassIconSurface(m.byClass, false));
            }
            if (gui::CStaticBox* box = Box("stbMemberName" + n))
                box->SetText(qrq::Text(m.wszName.Bytes().data(), vyr_tolvar::kMemberNameUnits).c_str());
            if (gui::CStaticBox* box = Box("stbMemberLevel" + n))
                box->SetText(
                    qvt_text::Format("DST_TOLVAR_TEAM_REQ_TEAMLEVEL", {static_cast<unsigned int>(m.byLevel)}, 32)
                        .c_str());
            if (gui::CStaticBox* box = Box("stbMemberRankingPoint" + n))
                box->SetText(static_cast<int>(m.fPoints));
        }
    } else if (msg.Id == g_EventTolvarLeaveIndividualRes || msg.Id == g_EventTolvarLeaveTeamRes ||
               msg.Id == g_EventTolvarLeaveTeamMemberRes) {
        // All three leave answers are read only for the result code in their first two bytes, so
        // one branch serves them. A refusal keeps the ticket open.
        const auto* bytes = static_cast<const std::uint8_t*>(msg.pData);
        if (bytes && qrq::U16(bytes) == kVyrResultOk)
            CloseIfOpen();
    } else if (msg.Id == g_EventTolvarLeaveTeamNfy) {
        CloseIfOpen();
    } else if (msg.Id == g_EventTolvarLeaveTeamMemberNfy) {
        const auto* leaving = static_cast<const SQelEventTolvarLeaveTeamMemberNfy*>(msg.pData);
        // Without a name there is no line to look for. Otherwise only the matching member's line
        // is blanked, and the ticket stays open for the rest of the team.
        if (!leaving || !leaving->pwcMemberName)
            return;
        for (int k = 0; k < kMembers; ++k)
            if (gui::CStaticBox* line = Box("stbTicketTeamMember" + std::to_string(k));
                line && line->GetText() == leaving->pwcMemberName)
                line->Clear();
    } else if (msg.Id == g_EventTolvarJoinStateNfy) {
        const auto* state = static_cast<const SQelEventTolvarJoinStateNfy*>(msg.pData);
        if (state && state->byValue2 == 1)
            CloseIfOpen();
    }
}
