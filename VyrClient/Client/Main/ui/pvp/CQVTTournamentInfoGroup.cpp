/*
 * Holds one section of the tournament bracket as a tree of fights and drives the Flash movie that
 * draws it. Entries go into the bottom round and results are recorded per fight; where the movie
 * animates a result, the winner climbs when the movie answers with DrawEnd, which fills the
 * parent's slot and may start the parent's line, so the rounds unfold one after another. Fights
 * are known by bracket depth and number, which are converted to and from the movie's own
 * numbering. Clicks and roll-overs open the match dialog and the info window, fed from the board's
 * static caches.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentInfoGroup.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentMatchInfoGui.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace cqvttournamentinfogroup_detail {

constexpr int kBoardDialog = 81;
constexpr int kMatchInfoDialog = 82;
constexpr std::uint32_t kNoNpc = 0xFFFFFFFF;

// Result codes 2 and 5 are the ones the movie animates with a line. They hold the winner back
// until DrawEnd, while other codes send the winner up at once.
bool IsDrawnResult(std::uint8_t result)
{
    return result == 2 || result == 5;
}

// The decimals of a movie's argument, comma-separated; a missing comma is logged and the rest read as it is.
void ParseArgs(const char* args, int* values, int count)
{
    // A null argument string is read like an empty one and gives all zeros.
    const char* at = args ? args : "";
    for (int i = 0; i < count; ++i) {
        values[i] = std::atoi(at);
        if (i + 1 == count)
            break;
        const char* comma = std::strchr(at, ',');
        if (!comma) {
            RWS_ASSERT(false, "CQVTTournamentFightInfo::OnFSCallBack : Flash Argument is wrong");
            // Values after the missing comma become 0: "3,5" read for three values gives 3, 5, 0.
            for (int j = i + 1; j < count; ++j)
                values[j] = 0;
            return;
        }
        at = comma + 1;
    }
}

} // namespace cqvttournamentinfogroup_detail

namespace qtg = cqvttournamentinfogroup_detail;

// Marks the slot filled even when the id is kNoEntry. DrawLine can therefore tell a slot settled
// as empty from one that the lower round has not reached yet.
void CQVTTournamentFightInfo::SetEntryData(std::uint8_t slot, std::uint16_t entryId)
{
    if (slot > 1) {
        RWS_ASSERT(false, "CQVTTournamentFightInfo::SetEntryData : Invalid Index");
        return;
    }
    m_aSlot[slot].m_wEntryId = entryId;
    m_aSlot[slot].m_bFilled = 1;
}

// Unused slots hold kNoEntry, so asking for kNoEntry matches a fight with an open slot.
bool CQVTTournamentFightInfo::HasEntry(std::uint16_t entryId) const
{
    return m_aSlot[0].m_wEntryId == entryId || m_aSlot[1].m_wEntryId == entryId;
}

// Opens the match dialog with what the caches already hold and asks the server for the rest. The
// requests go out even if the dialog is not found.
void CQVTTournamentFightInfo::ClickFightInfo()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* info =
        dialogs ? dynamic_cast<CQVTTournamentMatchInfoGui*>(dialogs->GetDialog(qtg::kMatchInfoDialog)) : nullptr;
    if (info) {
        // This has to come before the entry data below, because SetMatchData blanks both sides of
        // the dialog.
        info->SetMatchData(m_byDepth, m_byNumber, m_aSlot[0].m_byScore, m_aSlot[1].m_byScore);
        dialogs->OpenDialog(qtg::kMatchInfoDialog, qtg::kNoNpc, 1);
    }
    std::uint16_t ask[2] = {m_aSlot[0].m_wEntryId, m_aSlot[1].m_wEntryId};
    bool missing = false;
    for (std::uint16_t slot = 0; slot < 2; ++slot) {
        const std::uint16_t id = ask[slot];
        if (id == qvt_bracket::kNoEntry)
            continue;
        if (m_bParty) {
            auto& cache = CQVTTournamentGui::m_mapTeamEntryData;
            if (auto it = cache.find(id); it != cache.end()) {
                if (info)
                    info->SetTeamData(&it->second, slot);
                // A cached team is struck from the request, so only a missing one is asked for.
                // With both cached, both ids end as kNoEntry and nothing is sent.
                ask[slot] = qvt_bracket::kNoEntry;
            }
        } else {
            auto& cache = CQVTTournamentGui::m_mapIndividualEntryData;
            if (auto it = cache.find(id); it != cache.end()) {
                if (info)
                    info->SetIndividualData(&it->second, slot);
            } else {
                missing = true;
            }
        }
    }
    if (m_bParty) {
        if (ask[0] != qvt_bracket::kNoEntry || ask[1] != qvt_bracket::kNoEntry)
            CQVTTournamentGui::SendTeamInfoReq(ask[0], ask[1]);
    } else if (missing) {
        // Individual requests carry both ids even if one is cached: with entries 7 and 12 and only
        // 7 known, 7 and 12 are both sent.
        CQVTTournamentGui::SendIndividualInfoReq(m_aSlot[0].m_wEntryId, m_aSlot[1].m_wEntryId);
    }
}

// Shows the entry's name at the mouse position. An entry that is not in the cache, or has an empty
// name, opens no window.
void CQVTTournamentFightInfo::ShowNameToInfoWnd(std::uint8_t slot)
{
    if (slot > 1)
        return;
    const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* entry =
        CQVTTournamentGui::FindEntryInfo(m_bParty != 0, m_aSlot[slot].m_wEntryId);
    if (!entry || qvt_bracket::Name(entry->awchName, 21).empty())
        return;
    std::wstring text = qvt_bracket::Name(entry->awchName, 21);
    // The separator is a backslash followed by the letter n, two characters of text rather than a
    // line feed.
    if (entry->byDojoRecommended)
        text = DisplayText("DST_TOLVAR_TEAMINFO_DOJO_RECOMMAND") + L"\\n" + text;
    if (text.size() > 1024)
        text.resize(1024);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info)
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, CMouse::m_nX, CMouse::m_nY, text.data(),
                             qtg::kBoardDialog);
}

// A knockout of n entries takes n - 1 fights, so 16 entries reserve 15 places, and one entry or
// fewer reserves none. The places stay null until CreateFightData fills them, which is why the
// lookups test each pointer. Without a movie the group still keeps its data but receives no
// callbacks.
CQVTTournamentInfoGroup::CQVTTournamentInfoGroup(std::uint8_t firstEntry, int entryCount, std::uint8_t topDepth,
                                                 std::uint8_t bottomDepth, int party, gui::CFlash* flash,
                                                 gui::CStaticBox* name, gui::CStaticBox* subText)
    : m_ppFightInfo(static_cast<std::size_t>(entryCount > 1 ? entryCount - 1 : 0)),
      m_nFightCount(entryCount > 1 ? entryCount - 1 : 0), m_nEntryCount(entryCount), m_byFirstEntry(firstEntry),
      m_byBottomDepth(bottomDepth), m_byTopDepth(topDepth), m_bParty(party), m_pFlash(flash), m_pstbName(name),
      m_pstbSubText(subText)
{
    if (m_pFlash)
        m_slotFSCallBack = m_pFlash->SigFSCallBack().Connect(this, &CQVTTournamentInfoGroup::OnFSCallBack);
}

CQVTTournamentInfoGroup::~CQVTTournamentInfoGroup() = default;

// Puts a fight into a free place; an index out of range or already taken is logged and changes
// nothing.
void CQVTTournamentInfoGroup::CreateFightData(std::uint8_t index, CQVTTournamentFightInfo* parent, std::uint8_t depth,
                                              std::uint8_t number)
{
    if (index >= m_nFightCount) {
        RWS_ASSERT(false, "CQVTTournamentInfoGroup::CreateFightData : Invalid Index");
        return;
    }
    if (m_ppFightInfo[index]) {
        RWS_ASSERT(false, "CQVTTournamentInfoGroup::CreateFightData : No Allowed Complexed Index");
        return;
    }
    // The group owns the fight, while the fight keeps a plain pointer to its parent. Parents
    // therefore have to be created before their children and must live as long as they do.
    m_ppFightInfo[index] = std::make_unique<CQVTTournamentFightInfo>(depth, number, parent, m_bParty);
}

// Linear search by bracket depth and number, independent of the index a fight was created under.
// Returns null for a fight outside this group, which callers use to ignore foreign data.
CQVTTournamentFightInfo* CQVTTournamentInfoGroup::GetFight(std::uint8_t depth, std::uint8_t number) const
{
    for (const auto& fight : m_ppFightInfo)
        if (fight && fight->m_byDepth == depth && fight->m_byNumber == number)
            return fight.get();
    return nullptr;
}

CQVTTournamentFightInfo* CQVTTournamentInfoGroup::GetFightAt(int index) const
{
    return index >= 0 && index < m_nFightCount ? m_ppFightInfo[static_cast<std::size_t>(index)].get() : nullptr;
}

bool CQVTTournamentInfoGroup::HoldsEntry(std::uint16_t entryId) const
{
    for (const auto& fight : m_ppFightInfo)
        if (fight && fight->HasEntry(entryId))
            return true;
    return false;
}

// Lays one button over each bottom-round fight, in a strip 752 wide. At movie depth 4 the round
// has (1 << 4) >> 1 = 8 fights of width 94, so the first button spans x 4 to 97 and the second
// starts at 98.
void CQVTTournamentInfoGroup::MakeFightButtons()
{
    if (!m_pFlash)
        return;
    const int fights = 1 << MovieDepth(m_byBottomDepth) >> 1;
    const int width = 752 / fights;
    for (int k = 0; k < fights; ++k) {
        auto* button = new gui::CButton(CRectangle(4 + width * k, 330, 4 + width * (k + 1) - 1, 382), m_pFlash,
                                        CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
        m_vecFightSlots.push_back(button->SigClicked().Connect(this, &CQVTTournamentInfoGroup::OnFightButton, k));
    }
}

// Builds the same text the movie would send, such as "4,2", so both ways of pressing share one
// path. The number is already in movie terms and is converted back there.
void CQVTTournamentInfoGroup::OnFightButton(gui::CComponent*, int movieNumber)
{
    const std::string args = std::to_string(MovieDepth(m_byBottomDepth)) + "," + std::to_string(movieNumber);
    OnFSCallBack("InfoButtonPress", args.c_str());
}

// A group whose first entry is not 0 covers the right half of the bracket, while its movie counts
// from 0. At movie depth 4, bracket fight 10 becomes 10 - 16 / 2 = 2; a group starting at entry 0
// keeps its numbers.
int CQVTTournamentInfoGroup::MovieNumber(std::uint8_t depth, std::uint8_t number) const
{
    const int movieDepth = MovieDepth(depth);
    return m_byFirstEntry ? number - (1 << movieDepth) / 2 : number;
}

// Places an entry in the bottom round. The index counts over the whole bracket, two entries to a
// fight, so an index belonging to another group finds no fight and is ignored.
void CQVTTournamentInfoGroup::SetEntryData(std::uint8_t entryIndex, std::uint16_t entryId)
{
    CQVTTournamentFightInfo* fight = GetFight(m_byBottomDepth, static_cast<std::uint8_t>(entryIndex / 2));
    if (!fight)
        return;
    const std::uint8_t slot = entryIndex % 2;
    fight->SetEntryData(slot, entryId);
    // The first round's name boxes run left to right over the group's slots.
    const int local = 2 * MovieNumber(m_byBottomDepth, fight->m_byNumber) + slot;
    // Index 21 in a right-half group with bottom depth 4 is bracket fight 10, slot 1; its movie
    // fight is 2, so its name goes in box 2 * 2 + 1 = 5. An entry missing from the cache, or
    // kNoEntry, blanks the box.
    if (local >= 0 && static_cast<std::size_t>(local) < m_vecEntryBox.size() && m_vecEntryBox[local]) {
        const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* entry = FindEntryInfo(entryId);
        m_vecEntryBox[local]->SetText(
            entry && entryId != qvt_bracket::kNoEntry ? qvt_bracket::Name(entry->awchName, 21).c_str() : L"");
    }
    // The kNoEntry test keeps an empty slot from being highlighted as the player's own.
    if (entryId == qvt_bracket::kNoEntry || entryId != CQVTTournamentGui::AvatarEntryNumber(m_bParty != 0))
        return;
    const int depth = m_byBottomDepth + (m_bParty ? 1 : 0);
    // Same shift as in MovieNumber: index 21 at depth 4 in the right half sends "4,2,1".
    const int shift = m_byFirstEntry ? (1 << depth) / 2 : 0;
    if (m_pFlash)
        m_pFlash->Invoke("Select_Focus", "%d,%d,%d", depth, entryIndex / 2 - shift, entryIndex % 2);
}

// Asks the movie to draw the winner's line once both slots are filled and the result is an
// animated one. It may be called early or repeatedly on the way; until the conditions hold it does
// nothing.
void CQVTTournamentInfoGroup::DrawLine(CQVTTournamentFightInfo& fight)
{
    if (!fight.m_aSlot[0].m_bFilled || !fight.m_aSlot[1].m_bFilled || !qtg::IsDrawnResult(fight.m_byMatchResult))
        return;
    // A winner who stands in neither slot leaves this at -1, and no line is requested.
    int slot = -1;
    if (fight.m_wWinnerId == fight.m_aSlot[0].m_wEntryId)
        slot = 0;
    else if (fight.m_wWinnerId == fight.m_aSlot[1].m_wEntryId)
        slot = 1;
    if (slot < 0 || !m_pFlash)
        return;
    m_pFlash->Invoke("Draw_Line", "%d,%d,%d", MovieDepth(fight.m_byDepth),
                     MovieNumber(fight.m_byDepth, fight.m_byNumber), slot);
}

// Stores a result and starts its display. Returns 0 if the fight is not in this group, 1
// otherwise.
int CQVTTournamentInfoGroup::SetFightResultData(std::uint8_t depth, std::uint8_t number, std::uint16_t slot0Entry,
                                                std::uint16_t slot1Entry, std::uint8_t result, std::uint16_t winner,
                                                std::uint8_t slot0Score, std::uint8_t slot1Score)
{
    CQVTTournamentFightInfo* fight = GetFight(depth, number);
    if (!fight)
        return 0;
    fight->m_byMatchResult = result;
    fight->m_wWinnerId = winner;
    // The ids are overwritten but the filled marks are not. A result that arrives before the lower
    // round has finished drawing is kept here, and its line starts when DrawEnd fills the last
    // slot.
    fight->m_aSlot[0].m_wEntryId = slot0Entry;
    fight->m_aSlot[1].m_wEntryId = slot1Entry;
    fight->m_aSlot[0].m_byScore = slot0Score;
    fight->m_aSlot[1].m_byScore = slot1Score;
    // Even fights feed the parent's slot 0 and odd ones slot 1, so the winner of fight 5 goes to
    // slot 1. An animated result skips this step and leaves it to DrawEnd.
    if (!qtg::IsDrawnResult(result) && fight->m_pParent)
        fight->m_pParent->SetEntryData(fight->m_byNumber % 2, winner);
    DrawLine(*fight);
    return 1;
}

// Turns the movie's "depth,number" back into bracket terms, the reverse of MovieDepth and
// MovieNumber. In a right-half individual group "4,2" becomes depth 4, number 2 + 8 = 10; a party
// group first takes 1 off the depth.
CQVTTournamentFightInfo* CQVTTournamentInfoGroup::GetDepthNumberFromFlashArgs(const char* args, std::uint8_t* depth,
                                                                              std::uint8_t* number)
{
    int v[2] = {};
    qtg::ParseArgs(args, v, 2);
    int d = v[0] - (m_bParty ? 1 : 0);
    int n = v[1] + (m_byFirstEntry && d >= 0 ? (1 << d) / 2 : 0);
    // Checked before narrowing to 8 bits, where a number of 256 would turn into 0 and pick the
    // wrong fight. On this return the output values are left unwritten.
    if (d < 0 || d > 7 || n < 0 || n > 255)
        return nullptr;
    if (depth)
        *depth = static_cast<std::uint8_t>(d);
    if (number)
        *number = static_cast<std::uint8_t>(n);
    return GetFight(static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(n));
}

// Reads "depth,number,slot" and hands the first two on as a pair. The slot is written even when no
// fight is found, so callers must test the returned pointer.
CQVTTournamentFightInfo* CQVTTournamentInfoGroup::GetDepthNumberTeamFromFlashArgs(const char* args, std::uint8_t* depth,
                                                                                  std::uint8_t* number,
                                                                                  std::uint8_t* slot)
{
    int v[3] = {};
    qtg::ParseArgs(args, v, 3);
    if (v[2] != 0 && v[2] != 1)
        RWS_ASSERT(false, "CQVTTournamentInfoGroup::GetDepthNumberTeamFromFlashArgs : Invalid Team");
    if (slot)
        *slot = static_cast<std::uint8_t>(v[2] & 0xFF);
    const std::string pair = std::to_string(v[0]) + "," + std::to_string(v[1]);
    return GetDepthNumberFromFlashArgs(pair.c_str(), depth, number);
}

const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* CQVTTournamentInfoGroup::FindEntryInfo(std::uint16_t entryId) const
{
    return CQVTTournamentGui::FindEntryInfo(m_bParty != 0, entryId);
}

// Writes a winner's name and recommendation mark into the given boxes, either of which may be
// null. An entry not in the cache leaves both as they were.
void CQVTTournamentInfoGroup::ShowWinner(std::uint16_t entryId, gui::CStaticBox* name, gui::CStaticBox* subText) const
{
    const sTOLVAR_TOURNAMENT_ENTRY_TEAM_INFO* entry = FindEntryInfo(entryId);
    if (!entry)
        return;
    if (name)
        name->SetText(qvt_bracket::Name(entry->awchName, 21).c_str());
    if (subText) {
        if (entry->byDojoRecommended)
            subText->SetText(DisplayText("DST_TOLVAR_TEAMINFO_DOJO_RECOMMAND").c_str());
        else
            subText->Clear();
    }
}

// Dispatches the movie's commands; MakeFightButtons' buttons arrive here too. Unknown commands are
// ignored.
void CQVTTournamentInfoGroup::OnFSCallBack(const char* command, const char* args)
{
    const std::string cmd = command ? command : "";
    if (cmd == "InfoButtonPress") {
        if (CQVTTournamentFightInfo* fight = GetDepthNumberFromFlashArgs(args, nullptr, nullptr))
            fight->ClickFightInfo();
    } else if (cmd == "EntryInfoRollOver") {
        std::uint8_t slot = 0;
        if (CQVTTournamentFightInfo* fight = GetDepthNumberTeamFromFlashArgs(args, nullptr, nullptr, &slot))
            fight->ShowNameToInfoWnd(slot);
    } else if (cmd == "EntryInfoRollOut") {
        CInfoWndManager* info = CInfoWndManager::GetInstance();
        // The window is closed only if the board opened it, so a roll-out does not hide another
        // dialog's text.
        if (info && info->GetRequestGui() == qtg::kBoardDialog)
            info->ShowInfoWindow(0, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr, 255);
    } else if (cmd == "DrawEnd") {
        std::uint8_t slot = 0;
        CQVTTournamentFightInfo* fight = GetDepthNumberTeamFromFlashArgs(args, nullptr, nullptr, &slot);
        if (!fight)
            return;
        // The line is finished, so the winner now moves up. This must precede the DrawLine below,
        // which needs the parent's slot filled.
        if (fight->m_pParent)
            fight->m_pParent->SetEntryData(fight->m_byNumber % 2, fight->m_wWinnerId);
        // The winner of the group's top fight also goes into the group's own name box.
        if (fight->m_byDepth == m_byTopDepth)
            ShowWinner(fight->m_wWinnerId, m_pstbName, m_pstbSubText);
        // If the parent's result is already recorded and its other slot is filled, its line starts
        // now, and its own DrawEnd carries the chain further up.
        if (fight->m_pParent)
            DrawLine(*fight->m_pParent);
    }
}

// Adds six name boxes, each with a 12-high line above it, all hidden until the movie sends
// TextStart. Without a movie the box arrays stay null, which ShowWinner accepts.
CQVTTournamentFinalInfoGroup::CQVTTournamentFinalInfoGroup(std::uint8_t firstEntry, int entryCount,
                                                           std::uint8_t topDepth, std::uint8_t bottomDepth, int party,
                                                           gui::CFlash* flash, gui::CStaticBox* name,
                                                           gui::CStaticBox* subText)
    : CQVTTournamentInfoGroup(firstEntry, entryCount, topDepth, bottomDepth, party, flash, name, subText)
{
    if (!m_pFlash)
        return;
    // Boxes 0 to 3 form the lower row, for the winners coming into this group; 4 and 5 sit higher,
    // for the winners of the two fights at depth 1.
    static constexpr int kBoxes[6][4] = {{25, 341, 180, 377},  {211, 341, 366, 377}, {397, 341, 552, 377},
                                         {583, 341, 738, 377}, {126, 197, 281, 233}, {485, 197, 640, 233}};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& r = kBoxes[i];
        m_apstbName[i] = new gui::CStaticBox(CRectangle(r[0], r[1], r[2], r[3]), m_pFlash, nullptr, 8, 0);
        m_apstbName[i]->CreateFontStd(const_cast<char*>("Default"), 120, 0);
        m_apstbName[i]->Show(false);
        m_apstbSubText[i] = new gui::CStaticBox(CRectangle(r[0], r[1] - 12, r[2], r[1]), m_pFlash, nullptr, 8, 0);
        m_apstbSubText[i]->CreateFontStd(const_cast<char*>("Default"), 90, 0);
        m_apstbSubText[i]->Show(false);
    }
    if (m_pstbName) {
        m_pstbName->SetPosition(CRectangle(306, 72, 461, 108));
        m_pstbName->Show(false);
    }
    if (m_pstbSubText)
        m_pstbSubText->Show(false);
    // A second connection beside the base class's own: DrawEnd reaches both handlers, the base one
    // moving the winner up and this one filling the name boxes.
    m_slotFinalFSCallBack = m_pFlash->SigFSCallBack().Connect(this, &CQVTTournamentFinalInfoGroup::OnFinalFSCallBack);
}

// Bottom fights count as filled from the start, since this group's SetEntryData does nothing. A
// result recorded for them can be drawn without waiting for a lower round.
void CQVTTournamentFinalInfoGroup::CreateFightData(std::uint8_t index, CQVTTournamentFightInfo* parent,
                                                   std::uint8_t depth, std::uint8_t number)
{
    CQVTTournamentInfoGroup::CreateFightData(index, parent, depth, number);
    CQVTTournamentFightInfo* fight = GetFightAt(index);
    if (fight && depth == m_byBottomDepth) {
        fight->m_aSlot[0].m_bFilled = 1;
        fight->m_aSlot[1].m_bFilled = 1;
    }
}

// Takes results one round below its own fights as the source of its entrants. With bottom depth 1,
// depth 2 fight 3 puts its winner in name box 3 and in slot 1 of semifinal 1. Returns 1 in every
// case, even for results it ignores.
int CQVTTournamentFinalInfoGroup::SetFightResultData(std::uint8_t depth, std::uint8_t number, std::uint16_t slot0Entry,
                                                     std::uint16_t slot1Entry, std::uint8_t result,
                                                     std::uint16_t winner, std::uint8_t slot0Score,
                                                     std::uint8_t slot1Score)
{
    if (depth == m_byBottomDepth + 1) {
        // There are four entrant boxes, so higher numbers must not reach the arrays.
        if (number >= 4)
            return 1;
        ShowWinner(winner, m_apstbName[number], m_apstbSubText[number]);
        if (CQVTTournamentFightInfo* semi = GetFight(m_byBottomDepth, static_cast<std::uint8_t>(number / 2)))
            semi->SetEntryData(number % 2, winner);
        return 1;
    }
    // Deeper rounds than the entrants' own are dropped here.
    if (depth <= m_byBottomDepth)
        CQVTTournamentInfoGroup::SetFightResultData(depth, number, slot0Entry, slot1Entry, result, winner, slot0Score,
                                                    slot1Score);
    return 1;
}

void CQVTTournamentFinalInfoGroup::OnFinalFSCallBack(const char* command, const char* args)
{
    const std::string cmd = command ? command : "";
    if (cmd == "TextStart") {
        for (std::size_t i = 0; i < 6; ++i) {
            if (m_apstbName[i])
                m_apstbName[i]->Show(true);
            if (m_apstbSubText[i])
                m_apstbSubText[i]->Show(true);
        }
        if (m_pstbName)
            m_pstbName->Show(true);
        if (m_pstbSubText)
            m_pstbSubText->Show(true);
    } else if (cmd == "DrawEnd") {
        std::uint8_t slot = 0;
        CQVTTournamentFightInfo* fight = GetDepthNumberTeamFromFlashArgs(args, nullptr, nullptr, &slot);
        // Semifinal winners appear when their line is finished: fight 0 in box 4, fight 1 in box
        // 5. The final's winner is left to the base handler.
        if (fight && fight->m_byDepth == 1 && fight->m_byNumber < 2)
            ShowWinner(fight->m_wWinnerId, m_apstbName[4 + fight->m_byNumber], m_apstbSubText[4 + fight->m_byNumber]);
    }
}
