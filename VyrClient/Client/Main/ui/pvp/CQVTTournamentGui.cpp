/*
 * Shows the tournament board: four bracket pages (group A, group B, the final and the party
 * bracket), each drawn by a Flash movie with text boxes laid over it. Create builds the widgets
 * and the fight trees, then links the messages; Destroy undoes this. Turning to a page through
 * SetPage also asks the server for that bracket's list, and the answers come back through
 * HandleEvents, which fills the groups and the static caches. Detail records for a pair of
 * entrants take the same route and are passed on to the match info dialog. The running result
 * counts tie the two directions together: list messages update them and the next request sends
 * them.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"

#include "VyrClient/Client/Main/base/events/VyrTournamentEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <string>

// The four caches are static, so they are shared by the whole class and keyed by entry id. The
// list messages fill these first two, which FindEntryInfo reads.
std::map<std::uint16_t, sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> CQVTTournamentGui::m_mapIndividualEntryInfo;
std::map<std::uint16_t, sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO> CQVTTournamentGui::m_mapTeamEntryInfo;
// The info messages fill these two. The match info dialog is given addresses of the stored
// records, which works because std::map keeps its elements in place when others are inserted; a
// container that moves its elements would break it.
std::map<std::uint16_t, sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA> CQVTTournamentGui::m_mapIndividualEntryData;
std::map<std::uint16_t, sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA> CQVTTournamentGui::m_mapTeamEntryData;

namespace cqvttournamentgui_detail {

constexpr unsigned int kPriority = 0x8000;
// Has to be the id the match info dialog is registered under. With a wrong id MatchInfo yields
// null, and detail records are cached but shown nowhere.
constexpr int kMatchInfoDialog = 82;
constexpr std::uint8_t kFinalMatchFinish = 7;

// Create links and Destroy unlinks from this one array, which keeps the two in step. A message
// added here also needs its branch in HandleEvents.
RWS::CEventId* const kMessages[] = {&g_EventTolvarTournamentIndividualList, &g_EventTolvarTournamentIndividualInfo,
                                    &g_EventTolvarTournamentTeamList,       &g_EventTolvarTournamentTeamInfo,
                                    &g_EventFinalMatchStateUpdate,          &g_EventResize};

CChatPacketGenerator* Chat()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetChatPacketGenerator() : nullptr;
}

// The avatar's own record comes first; without an avatar tolvar the copy in the simulation's state
// block is used. The result is null when neither exists, so callers have to test it.
const sTOLVAR_JOIN_INFO* JoinInfo()
{
    if (Avatar_Tolvar())
        return &Avatar_Tolvar()->GetJoinInfo();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global && global->GetTolvarStateBlock() ? &global->GetTolvarStateBlock()->sJoinInfo : nullptr;
}

CQVTTournamentMatchInfoGui* MatchInfo()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The cast gives null both when no dialog is found and when the dialog has another type, so
    // callers need a single test.
    return dialogs ? dynamic_cast<CQVTTournamentMatchInfoGui*>(dialogs->GetDialog(kMatchInfoDialog)) : nullptr;
}

void CloseDialog(int id)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(id);
}

// One group's movie with its two winner boxes, on the board's main dialog.
struct SMovie {
    gui::CFlash* flash = nullptr;
    gui::CStaticBox* name = nullptr;
    gui::CStaticBox* subText = nullptr;
};

SMovie MakeMovie(gui::CComponent* parent, const char* file)
{
    SMovie movie;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Created with a one-pixel rectangle and given its real size of 760 by 400 further down, once
    // the text boxes have been added as its children.
    movie.flash = new gui::CFlash(CRectangle(19, 110, 20, 111), parent, surfaces, file, 0, 1, 0);
    movie.name = new gui::CStaticBox(CRectangle(273, 67, 491, 113), movie.flash, surfaces, 8, 0);
    movie.name->CreateFontStd(const_cast<char*>("Default"), 120, 0);
    movie.subText = new gui::CStaticBox(CRectangle(273, 55, 491, 67), movie.flash, surfaces, 8, 0);
    movie.subText->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    // The movie takes the size of its bracket picture.
    movie.flash->SetPosition(CRectangle(19, 110, 19 + 760, 110 + 400));
    movie.flash->SetPriority(20480);
    movie.flash->PlayMovie(1);
    return movie;
}

// The first round's sixteen name boxes along the foot of a 16-entrant movie.
std::vector<gui::CStaticBox*> EntryBoxes(gui::CFlash* flash)
{
    std::vector<gui::CStaticBox*> boxes;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int i = 0; i < 16; ++i) {
        // Boxes are 46 wide on a pitch of 47, which leaves one pixel between neighbours: the first
        // spans 4 to 50 and the last 709 to 755, inside the movie's 760. Their lower edge, 400, is
        // the movie's own height.
        const int x = 4 + 47 * i;
        auto* box = new gui::CStaticBox(CRectangle(x, 384, x + 46, 400), flash, surfaces, 8, 0);
        box->CreateFontStd(const_cast<char*>("Default"), 80, 0);
        box->SetTextColor(0xFEFEFE, 0);
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace cqvttournamentgui_detail

namespace qtb = cqvttournamentgui_detail;

CQVTTournamentGui::CQVTTournamentGui(const char* name) : CQelPLGui(name) {}

CQVTTournamentGui::~CQVTTournamentGui() = default;

// Returns 1 on success and 0 when the form fails to load or a required widget is missing. Both
// failures return before any message is linked, so m_bLinked stays false and Destroy then has
// nothing to unlink.
int CQVTTournamentGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\TolvarTournament.srf", "gui\\TolvarTournament.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pstbInfo = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfo"));
    m_pstbType = dynamic_cast<gui::CStaticBox*>(GetComponent("stbType"));
    m_pbtnLeft = dynamic_cast<gui::CButton*>(GetComponent("btnLeft"));
    m_pbtnRight = dynamic_cast<gui::CButton*>(GetComponent("btnRight"));
    m_pbtnIndivisual = dynamic_cast<gui::CButton*>(GetComponent("btnIndivisual"));
    m_pbtnParty = dynamic_cast<gui::CButton*>(GetComponent("btnParty"));
    // The one widget the check below leaves out, so it may be null even after a successful Create.
    m_pbtnNextInfo = GetComponent("btnNextInfo");
    m_pbtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pstbTitle || !m_pstbInfo || !m_pstbType || !m_pbtnLeft || !m_pbtnRight || !m_pbtnIndivisual ||
        !m_pbtnParty || !m_pbtnClose)
        return 0;
    m_pRoot->SetPriority(46600);
    m_pstbTitle->SetText(qvt_text::Format("DST_TOLVAR_NEWS_TITLE", {1}, 128).c_str());
    m_pstbInfo->SetText(DisplayText("DST_TOLVAR_TOURNAMENT_INFO_1").c_str());
    m_pbtnIndivisual->SetText(DisplayText("DST_TOLVAR_NOTICE_SOLO").c_str());
    m_pbtnParty->SetText(DisplayText("DST_TOLVAR_NOTICE_PARTY").c_str());
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CQVTTournamentGui::OnClickClose));
    m_vecSlots.push_back(m_pbtnRight->SigClicked().Connect(this, &CQVTTournamentGui::OnClickRightArrow));
    m_vecSlots.push_back(m_pbtnLeft->SigClicked().Connect(this, &CQVTTournamentGui::OnClickLeftArrow));
    m_vecSlots.push_back(m_pbtnParty->SigClicked().Connect(this, &CQVTTournamentGui::OnClickPartyBtn));
    m_vecSlots.push_back(m_pbtnIndivisual->SigClicked().Connect(this, &CQVTTournamentGui::OnClickIndividualBtn));
    // Has to come before the messages are linked, because the list handlers use the group pointers
    // without testing them.
    CreateFightDataGroup(m_pRoot);
    Show(false);
    for (RWS::CEventId* id : qtb::kMessages)
        LinkMsg(*id, nullptr, qtb::kPriority);
    m_bLinked = true;
    return 1;
}

// Builds the four groups and their fight trees. With a null parent the trees are still built, but
// the groups get null movies and boxes, and no entry boxes or fight buttons are made.
void CQVTTournamentGui::CreateFightDataGroup(gui::CComponent* parent)
{
    qtb::SMovie movies[4];
    if (parent) {
        const char* files[4] = {"QVT_Tournament_Table.swf", "QVT_Tournament_Table.swf",
                                "QVT_SemiFinal_Tournament_Table.swf", "QVT_Tournament_Table.swf"};
        for (int i = 0; i < 4; ++i)
            movies[i] = qtb::MakeMovie(parent, files[i]);
        // The semi-final movie has its own layout, so its winner name gets a smaller box, 155 by
        // 36 instead of 218 by 46.
        movies[2].name->SetPosition(CRectangle(306, 72, 461, 108));
    }
    // The third and fourth arguments of each group are the same depth range that build receives
    // for it below, 1 to 4 here. Change them together.
    m_pGroupA =
        std::make_unique<CQVTTournamentInfoGroup>(0, 16, 1, 4, 0, movies[0].flash, movies[0].name, movies[0].subText);
    m_pGroupB =
        std::make_unique<CQVTTournamentInfoGroup>(16, 16, 1, 4, 0, movies[1].flash, movies[1].name, movies[1].subText);
    m_pFinalGroup = std::make_unique<CQVTTournamentFinalInfoGroup>(0, 4, 0, 1, 0, movies[2].flash, movies[2].name,
                                                                   movies[2].subText);
    m_pPartyGroup =
        std::make_unique<CQVTTournamentInfoGroup>(0, 16, 0, 3, 1, movies[3].flash, movies[3].name, movies[3].subText);
    // Each group's tree, its top first: fight (depth, number)'s parent is (depth - 1, number / 2).
    auto build = [](CQVTTournamentInfoGroup& group, int topDepth, int bottomDepth, int firstNumberAtTop) {
        // Numbers the fights from 0 in creation order across the whole group: depths 1 to 4 give 1
        // + 2 + 4 + 8 = 15 fights, so indices 0 to 14.
        int index = 0;
        for (int depth = topDepth; depth <= bottomDepth; ++depth) {
            const int count = 1 << (depth - topDepth);
            // The first fight number doubles with each depth. Group B starts at fight 1 of depth
            // 1, so depth 2 holds fights 2 and 3 and depth 4 holds 8 to 15, while group A has 0 to
            // 7 there.
            const int first = firstNumberAtTop << (depth - topDepth);
            for (int i = 0; i < count; ++i) {
                const int number = first + i;
                // The parent is looked up in the group itself, so it must have been created
                // already; this is why the depths run from the top down. The top fight has no
                // parent within its group.
                CQVTTournamentFightInfo* parent =
                    depth == topDepth
                        ? nullptr
                        : group.GetFight(static_cast<std::uint8_t>(depth - 1), static_cast<std::uint8_t>(number / 2));
                group.CreateFightData(static_cast<std::uint8_t>(index++), parent, static_cast<std::uint8_t>(depth),
                                      static_cast<std::uint8_t>(number));
            }
        }
    };
    build(*m_pGroupA, 1, 4, 0);
    build(*m_pGroupB, 1, 4, 1);
    // Depth 1 of the final group holds fights 0 and 1, which are also the top fights of groups A
    // and B. Those two fights therefore exist twice, once on each page.
    build(*m_pFinalGroup, 0, 1, 0);
    build(*m_pPartyGroup, 0, 3, 0);
    if (parent) {
        // Sixteen boxes match the eight fights of the lowest depth with two entrants each. The
        // final group has only two fights there and gets neither entry boxes nor fight buttons.
        m_pGroupA->SetEntryBoxes(qtb::EntryBoxes(movies[0].flash));
        m_pGroupB->SetEntryBoxes(qtb::EntryBoxes(movies[1].flash));
        m_pPartyGroup->SetEntryBoxes(qtb::EntryBoxes(movies[3].flash));
        for (CQVTTournamentInfoGroup* group : {m_pGroupA.get(), m_pGroupB.get(), m_pPartyGroup.get()})
            group->MakeFightButtons();
    }
}

void CQVTTournamentGui::Destroy()
{
    // The dialog is closed first, while its groups and widgets still exist.
    qtb::CloseDialog(kDialogId);
    m_pGroupA.reset();
    m_pGroupB.reset();
    m_pFinalGroup.reset();
    m_pPartyGroup.reset();
    ClearCaches();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    // The flag lets Destroy run after a failed Create, or a second time, without unlinking
    // messages that were not linked.
    if (m_bLinked)
        for (RWS::CEventId* id : qtb::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Ends the life of every record in the caches, so pointers obtained from FindEntryInfo or handed
// to the match info dialog must not be used afterwards.
void CQVTTournamentGui::ClearCaches()
{
    m_mapIndividualEntryInfo.clear();
    m_mapTeamEntryInfo.clear();
    m_mapIndividualEntryData.clear();
    m_mapTeamEntryData.clear();
}

// Advances only a movie that is visible, and SetPage shows one at a time. It is registered as an
// update function when the dialog opens and removed when it closes.
void CQVTTournamentGui::Update(float elapsed)
{
    for (CQVTTournamentInfoGroup* group :
         {m_pGroupA.get(), m_pGroupB.get(), static_cast<CQVTTournamentInfoGroup*>(m_pFinalGroup.get()),
          m_pPartyGroup.get()})
        if (group && group->GetFlash() && group->GetFlash()->IsVisible())
            group->GetFlash()->Update(elapsed);
}

// Returns the avatar's entry number for the kind asked for, or kNoEntry when there is no join
// record or the avatar joined as the other kind.
std::uint16_t CQVTTournamentGui::AvatarEntryNumber(bool party)
{
    const sTOLVAR_JOIN_INFO* join = qtb::JoinInfo();
    if (!join)
        return qvt_bracket::kNoEntry;
    // The individual entry starts with its dojo flag; the team entry with its number.
    const std::size_t at = party ? 0 : 1;
    std::uint16_t number = 0;
    // A single fighter's number lies in bytes 1 and 2 of the registration, a team's in bytes 0 and
    // 1. Copying the bytes avoids reading a 16-bit value from an odd address.
    std::memcpy(&number, join->abyRegistration + at, sizeof number);
    // Join kind 0 is a single entry and 1 a team. The bytes copied above mean something else for
    // the other kind, so the number is dropped unless the kind matches.
    if (party ? join->byJoinKind != 1 : join->byJoinKind != 0)
        return qvt_bracket::kNoEntry;
    return number;
}

// Picks the page that shows the avatar's own entry. The fallback is returned when there is no
// entry, and also when no group holds it, as before the first list has arrived.
CQVTTournamentGui::ePage CQVTTournamentGui::EntryPage(ePage fallback) const
{
    const sTOLVAR_JOIN_INFO* join = qtb::JoinInfo();
    if (!join)
        return fallback;
    if (join->byJoinKind == 1)
        return PAGE_PARTY;
    const std::uint16_t entry = AvatarEntryNumber(false);
    if (join->byJoinKind != 0 || entry == qvt_bracket::kNoEntry)
        return fallback;
    // The final is asked before groups A and B, so an entry held by both the final and its group
    // opens on the final.
    if (m_pFinalGroup && m_pFinalGroup->HoldsEntry(entry))
        return PAGE_FINAL;
    if (m_pGroupA && m_pGroupA->HoldsEntry(entry))
        return PAGE_INDIVIDUAL_A;
    if (m_pGroupB && m_pGroupB->HoldsEntry(entry))
        return PAGE_INDIVIDUAL_B;
    return fallback;
}

void CQVTTournamentGui::Centre(int width, int height)
{
    // A client 1024 wide and a dialog 800 wide give a left edge of 112. A dialog larger than the
    // client gets a negative position and hangs over both sides equally.
    SetPosition((width - GetWidth()) / 2, (height - GetHeight()) / 2);
}

int CQVTTournamentGui::SwitchDialog(bool open)
{
    Show(open);
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (!open) {
        CInfoWndManager* info = CInfoWndManager::GetInstance();
        // The info window is shared between dialogs, so it is hidden only if this one asked for
        // it.
        if (info && info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr, 255);
        if (guis)
            guis->RemoveUpdateFunc(this);
        // The match info dialog goes down together with the board.
        qtb::CloseDialog(qtb::kMatchInfoDialog);
        return 1;
    }
    Centre(Vyr_ClientWidth(), Vyr_ClientHeight());
    // Opens on the avatar's own bracket, or else on the page shown last. Since SetPage sends a
    // list request, each opening also asks for news from the server.
    SetPage(EntryPage(m_ePage));
    if (guis)
        guis->AddUpdateFunc(this);
    return 1;
}

// Switches the visible movie, the buttons and the group label, then requests the list for that
// page. A page out of range is ignored and leaves everything as it was.
void CQVTTournamentGui::SetPage(ePage page)
{
    if (page < PAGE_INDIVIDUAL_A || page > PAGE_PARTY)
        return;
    // Indexed by the page value, as is kTypes below, so the enum has to run A, B, final, party
    // from 0.
    CQVTTournamentInfoGroup* groups[4] = {m_pGroupA.get(), m_pGroupB.get(), m_pFinalGroup.get(), m_pPartyGroup.get()};
    for (CQVTTournamentInfoGroup* group : groups)
        if (group && group->GetFlash())
            group->GetFlash()->Show(false);
    const bool party = page == PAGE_PARTY;
    // One test covers the other widgets too, since Create succeeds only when they all exist.
    if (m_pbtnRight) {
        m_pbtnRight->Show(!party);
        m_pbtnLeft->Show(!party);
        m_pstbType->Show(!party);
        // The button of the kind on show is disabled and the other enabled. The arrows and the
        // group label belong to the individual pages only.
        m_pbtnParty->ClickEnable(party ? 0 : 1);
        m_pbtnIndivisual->ClickEnable(party ? 1 : 0);
        if (!party) {
            static const char* const kTypes[] = {"DST_TOLVAR_TOURNAMENT_A_GROUP", "DST_TOLVAR_TOURNAMENT_B_GROUP",
                                                 "DST_TOLVAR_TOURNAMENT_FINAL"};
            m_pstbType->SetText(DisplayText(kTypes[page]).c_str());
        }
    }
    if (CQVTTournamentInfoGroup* shown = groups[page]; shown && shown->GetFlash())
        shown->GetFlash()->Show(true);
    // The request carries the number of results received so far for this kind of bracket, as
    // counted by OnIndividualList and OnTeamList.
    if (CChatPacketGenerator* chat = qtb::Chat()) {
        if (party)
            chat->SendTolvarTournamentTeamListReq(m_byPartyResultCount);
        else
            chat->SendTolvarTournamentIndividualListReq(m_byIndividualResultCount);
    }
    m_ePage = page;
}

// Steps A, B, final and back to A; the left arrow runs the other way round. The party page is not
// in the cycle and hides both arrows.
void CQVTTournamentGui::OnClickRightArrow(gui::CComponent*)
{
    SetPage(m_ePage == PAGE_INDIVIDUAL_A   ? PAGE_INDIVIDUAL_B
            : m_ePage == PAGE_INDIVIDUAL_B ? PAGE_FINAL
                                           : PAGE_INDIVIDUAL_A);
}

void CQVTTournamentGui::OnClickLeftArrow(gui::CComponent*)
{
    SetPage(m_ePage == PAGE_INDIVIDUAL_A   ? PAGE_FINAL
            : m_ePage == PAGE_INDIVIDUAL_B ? PAGE_INDIVIDUAL_A
                                           : PAGE_INDIVIDUAL_B);
}

void CQVTTournamentGui::OnClickPartyBtn(gui::CComponent*)
{
    SetPage(PAGE_PARTY);
}

// Goes to the avatar's own individual page, the final first. Group A needs no test of its own, as
// it is also the page for an avatar without an entry.
void CQVTTournamentGui::OnClickIndividualBtn(gui::CComponent*)
{
    const std::uint16_t entry = AvatarEntryNumber(false);
    if (entry == qvt_bracket::kNoEntry)
        SetPage(PAGE_INDIVIDUAL_A);
    else if (m_pFinalGroup && m_pFinalGroup->HoldsEntry(entry))
        SetPage(PAGE_FINAL);
    else if (m_pGroupB && m_pGroupB->HoldsEntry(entry))
        SetPage(PAGE_INDIVIDUAL_B);
    else
        SetPage(PAGE_INDIVIDUAL_A);
}

void CQVTTournamentGui::OnClickClose(gui::CComponent*)
{
    qtb::CloseDialog(kDialogId);
}

// Returns null for an id no list has brought yet. The pointer leads into the cache: a later list
// with the same id overwrites the record in place, and ClearCaches ends its life.
const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* CQVTTournamentGui::FindEntryInfo(bool party, std::uint16_t entryId)
{
    auto& cache = party ? m_mapTeamEntryInfo : m_mapIndividualEntryInfo;
    auto it = cache.find(entryId);
    return it == cache.end() ? nullptr : &it->second;
}

void CQVTTournamentGui::SendIndividualInfoReq(std::uint16_t first, std::uint16_t second)
{
    if (CChatPacketGenerator* chat = qtb::Chat())
        chat->SendTolvarTournamentIndividualInfoReq(first, second);
}

void CQVTTournamentGui::SendTeamInfoReq(std::uint16_t first, std::uint16_t second)
{
    if (CChatPacketGenerator* chat = qtb::Chat())
        chat->SendTolvarTournamentTeamInfoReq(first, second);
}

// Despite its name, wResultCode is the position of the entry table in the data block, or
// kNoPosition when the message brings results only. wValue and byValue are the position and number
// of the results.
void CQVTTournamentGui::OnIndividualList(const SVyrEventTournamentList& list)
{
    const qvt_bracket::CBlock block(list.pData);
    if (list.wResultCode != qvt_bracket::kNoPosition) {
        const auto entries = qvt_bracket::ReadEntries(block, list.wResultCode, qvt_bracket::kIndividualEntries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::uint16_t id = entries[i].wEntryId;
            m_mapIndividualEntryInfo[id] = entries[i];
            // Both groups are given the same list index i, not one relative to the group.
            m_pGroupA->SetEntryData(static_cast<std::uint8_t>(i), id);
            m_pGroupB->SetEntryData(static_cast<std::uint8_t>(i), id);
        }
        // A new entry table restarts the count, and this must happen before the results of the
        // same message are added. A table with 6 results gives 6; a later message with 2 results
        // and no table makes it 8.
        m_byIndividualResultCount = 0;
    }
    const auto results = qvt_bracket::ReadResults(block, list.wValue, list.byValue);
    // Each result is offered to all three groups, because the fights at depth 1 belong both to a
    // group and to the final.
    for (const qvt_bracket::SFightResult& r : results)
        for (CQVTTournamentInfoGroup* group :
             {m_pGroupA.get(), m_pGroupB.get(), static_cast<CQVTTournamentInfoGroup*>(m_pFinalGroup.get())})
            group->SetFightResultData(r.byDepth, r.byNumber, r.wSlot0, r.wSlot1, r.byResult, r.wWinner, r.byScore0,
                                      r.byScore1);
    m_byIndividualResultCount = static_cast<std::uint8_t>(m_byIndividualResultCount + results.size());
}

// Works like OnIndividualList, but with the party cache, the single party group and a count of its
// own.
void CQVTTournamentGui::OnTeamList(const SVyrEventTournamentList& list)
{
    const qvt_bracket::CBlock block(list.pData);
    if (list.wResultCode != qvt_bracket::kNoPosition) {
        const auto entries = qvt_bracket::ReadEntries(block, list.wResultCode, qvt_bracket::kPartyEntries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::uint16_t id = entries[i].wEntryId;
            m_mapTeamEntryInfo[id] = entries[i];
            m_pPartyGroup->SetEntryData(static_cast<std::uint8_t>(i), id);
        }
        m_byPartyResultCount = 0;
    }
    const auto results = qvt_bracket::ReadResults(block, list.wValue, list.byValue);
    for (const qvt_bracket::SFightResult& r : results)
        m_pPartyGroup->SetFightResultData(r.byDepth, r.byNumber, r.wSlot0, r.wSlot1, r.byResult, r.wWinner, r.byScore0,
                                          r.byScore1);
    m_byPartyResultCount = static_cast<std::uint8_t>(m_byPartyResultCount + results.size());
}

// Takes the detail records of up to two entrants, one per side. A side without a position, or
// whose record cannot be read, is skipped and leaves the dialog's data for that side untouched.
void CQVTTournamentGui::OnIndividualInfo(const SVyrEventTournamentInfo& info)
{
    const qvt_bracket::CBlock block(info.pData);
    for (std::uint16_t side = 0; side < 2; ++side) {
        if (info.awValue[side] == qvt_bracket::kNoPosition)
            continue;
        sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA data{};
        if (!qvt_bracket::ReadIndividualData(block, info.awValue[side], data))
            continue;
        const std::uint16_t id = data.wEntryId;
        // The reference is to the record inside the map, not to the local data, which is gone
        // after this pass of the loop; the dialog receives the address of the stored one.
        auto& stored = m_mapIndividualEntryData[id] = data;
        if (CQVTTournamentMatchInfoGui* dialog = qtb::MatchInfo())
            dialog->SetIndividualData(&stored, side);
    }
}

void CQVTTournamentGui::OnTeamInfo(const SVyrEventTournamentInfo& info)
{
    const qvt_bracket::CBlock block(info.pData);
    for (std::uint16_t side = 0; side < 2; ++side) {
        if (info.awValue[side] == qvt_bracket::kNoPosition)
            continue;
        sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA data{};
        if (!qvt_bracket::ReadTeamData(block, info.awValue[side], data))
            continue;
        const std::uint16_t id = data.wEntryId;
        // Stored before the dialog is looked up, so the record is kept even when there is no match
        // info dialog to show it.
        auto& stored = m_mapTeamEntryData[id] = data;
        if (CQVTTournamentMatchInfoGui* dialog = qtb::MatchInfo())
            dialog->SetTeamData(&stored, side);
    }
}

// The id decides which structure pData is cast to, so each branch must match what the sender of
// that message passes. Messages without data are dropped, since every branch reads it.
void CQVTTournamentGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTolvarTournamentIndividualList)
        OnIndividualList(*static_cast<const SVyrEventTournamentList*>(msg.pData));
    else if (msg.Id == g_EventTolvarTournamentTeamList)
        OnTeamList(*static_cast<const SVyrEventTournamentList*>(msg.pData));
    else if (msg.Id == g_EventTolvarTournamentIndividualInfo)
        OnIndividualInfo(*static_cast<const SVyrEventTournamentInfo*>(msg.pData));
    else if (msg.Id == g_EventTolvarTournamentTeamInfo)
        OnTeamInfo(*static_cast<const SVyrEventTournamentInfo*>(msg.pData));
    else if (msg.Id == g_EventFinalMatchStateUpdate) {
        const auto* state = static_cast<const SQelFinalMatchStateUpdate*>(msg.pData);
        // The board closes itself only when the finish state arrives with a flag of 0; with
        // another flag value it stays open.
        if (state->byMatchState == qtb::kFinalMatchFinish && state->bFlag == 0)
            qtb::CloseDialog(kDialogId);
    } else if (msg.Id == g_EventResize) {
        // Uses the size carried by the message to keep the dialog centred when the client area
        // changes.
        const auto* size = static_cast<const SQelPLEventResize*>(msg.pData);
        Centre(size->iWidth, size->iHeight);
    }
}
