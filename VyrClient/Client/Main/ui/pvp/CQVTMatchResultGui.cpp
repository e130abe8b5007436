/*
 * Fills and runs the result board of a tournament match, from the finish message to the moment it
 * closes. HandleEvents wipes the old result, then SetResultData works out points, bonus, reward
 * items and conclusion for each side, starts both movies and shows the dialog. The digits, names
 * and items are prepared hidden; callbacks from the movie reach OnFSCallBack, which uncovers them
 * group by group, skipping a side whose m_abShowSide is 0. Update counts m_fRemainTime down, opens
 * the bracket dialog near the end and then hides the board. Per-side arrays share one index, blue
 * 0 and red 1.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchResultGui.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Client/Main/ui/pvp/QVTResultParts.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/RankBattleTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"

#include <SDL3/SDL_log.h>

#include <iterator>
#include <string>
#include <string_view>

namespace qvtmatchresult_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr int kRootPriority = 46200;
constexpr std::uint32_t kAnimWin = 1503, kAnimLose = 1505;
constexpr unsigned int kCountStyle = gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_DOWN;
constexpr const char* kMissingMatch = "CQelTTolvar::HandleEvents : must World concept is valid";

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

using qvt_result::Item;
using qvt_result::Match;

// Create links this message, HandleEvents compares against it and Destroy unlinks it, so all three
// agree as long as they pass the same type. Other types have no finish message and get null, which
// callers test before dereferencing.
RWS::CEventId* FinishMessage(eMATCHWORLD_TYPE type)
{
    if (type == MATCHWORLD_TYPE_MAJOR_MATCH)
        return &g_EventMajorMatchMatchFinish;
    if (type == MATCHWORLD_TYPE_FINAL_MATCH)
        return &g_EventFinalMatchMatchFinish;
    return nullptr;
}

// Blue's numbers start at their anchor, red's end at theirs.
void MakeNumber(CNumberGui& number, int side, const char* digits, bool plus, bool plusSprite, int blueX, int redX,
                int y)
{
    const bool blue = side == CQVTMatchResultGui::SIDE_BLUE;
    number.Create(blue ? CNumberGui::NVD_LEFT : CNumberGui::NVD_RIGHT, CNumberGui::NVD_TOP, 0,
                  plus ? CNumberGui::NSIGN_PLUS : 0, 1);
    // The prefix and the digit make the surface name, so "srfN6_" with digit 7 loads "srfN6_7".
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(Surfaces()->GetSurface("CommonNumber2.srf", digits + std::to_string(digit)));
    if (plusSprite)
        number.Glyph(CNumberGui::NUM_PLUS).SetSurface(Surfaces()->GetSurface("CommonNumber2.srf", "srfN5_Plus"));
    // This offset is relative to the dialog. OnMove later supplies the dialog's screen corner
    // through SetPosition, so the numbers follow the window without being laid out again.
    number.SetParentOffset(blue ? blueX : redX, y);
    // The loop covers every glyph rather than the ten digits, so a sign in front of the number
    // takes the side's colour too.
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        if (blue)
            number.Glyph(glyph).SetColorOnly(141, 238, 255);
        else
            number.Glyph(glyph).SetColorOnly(255, 119, 119);
}

// Depth counts back from the final: 0 is the final, 1 a semi-final, and anything deeper shares the
// general text. The match index matters at depth 1 alone, where index 0 picks the first semi-final
// and any other index the second.
const char* NarrationText(const CQelWorldConceptQVT& match)
{
    if (match.GetMatchDepth() == 0)
        return "DST_TOLVAR_RESULT_MESSAGE_FINAL";
    if (match.GetMatchDepth() == 1)
        return match.GetMatchIndex() == 0 ? "DST_TOLVAR_RESULT_MESSAGE_SEMIFINAL_1"
                                          : "DST_TOLVAR_RESULT_MESSAGE_SEMIFINAL_2";
    return "DST_TOLVAR_RESULT_MESSAGE";
}
} // namespace qvtmatchresult_detail

namespace qmatch = qvtmatchresult_detail;

CQVTMatchResultGui::CQVTMatchResultGui(const char* name) : CQelPLGui(name) {}

CQVTMatchResultGui::~CQVTMatchResultGui() = default;

// Picks one of four reward lists by junior or normal settings and by party or single match, then
// uses the match depth as the index, so entry 0 belongs to the final. The result points into the
// settings table; callers must not free it and must accept null.
const sTOLVAR_ROUND_REWARD* CQVTMatchResultGui::StageReward(const CQelWorldConceptQVT& match)
{
    bool junior = false;
    const sTOLVAR_SETTINGS* settings = qvt_result::Settings(junior);
    if (!settings)
        return nullptr;
    const std::size_t depth = match.GetMatchDepth();
    // The lists hold the depths the tournament has; a depth past them has no reward.
    if (match.IsPartyBattle()) {
        const auto& list = junior ? settings->asJuniorMajorRewardParty : settings->asMajorRewardParty;
        return depth < std::size(list) ? &list[depth] : nullptr;
    }
    const auto& list = junior ? settings->asJuniorMajorRewardPersonal : settings->asMajorRewardPersonal;
    return depth < std::size(list) ? &list[depth] : nullptr;
}

// Builds the dialog hidden and empty, and returns 0 if the layout fails to load or a required
// component is missing. Messages are linked last, so no finish message can arrive before the
// components, slots and numbers it fills are in place.
int CQVTMatchResultGui::Create(eMATCHWORLD_TYPE type)
{
    using namespace qmatch;
    if (!CQelPLGui::Create("", "gui\\TolvarResult.srf", "gui\\TolvarResult.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pflaResult = dynamic_cast<gui::CFlash*>(GetComponent("flaResult"));
    m_pflaBar = dynamic_cast<gui::CFlash*>(GetComponent("flaBar"));
    // The order of the names has to match SIDE_BLUE = 0 and SIDE_RED = 1, because the loop index
    // goes straight into the member arrays.
    const char* const names[NUM_SIDE] = {"stbBlueName", "stbRedName"};
    const char* const info1[NUM_SIDE] = {"stbBlueInfo1", "stbRedInfo1"};
    const char* const info2[NUM_SIDE] = {"stbBlueInfo2", "stbRedInfo2"};
    for (int side = 0; side < NUM_SIDE; ++side) {
        m_apstbName[side] = dynamic_cast<gui::CStaticBox*>(GetComponent(names[side]));
        m_apstbInfo1[side] = dynamic_cast<gui::CStaticBox*>(GetComponent(info1[side]));
        m_apstbInfo2[side] = dynamic_cast<gui::CStaticBox*>(GetComponent(info2[side]));
        // dynamic_cast gives null both for a missing component and for one of another widget type.
        // Refusing here lets the later methods use these boxes without testing them again.
        if (!m_apstbName[side] || !m_apstbInfo1[side] || !m_apstbInfo2[side])
            return 0;
    }
    if (!m_pRoot || !m_pflaResult || !m_pflaBar)
        return 0;
    m_pRoot->SetPriority(kRootPriority);
    // The slots are 32 by 32 (689 - 657 and 447 - 415) and are measured from the dialog's corner,
    // with blue on the right and red on the left. Icons, stack counts, hover tests and the focus
    // frame all use these same rectangles.
    m_arcRewardSlot[SIDE_BLUE] = CRectangle(657, 415, 689, 447);
    m_arcRewardSlot[SIDE_RED] = CRectangle(341, 415, 373, 447);
    for (int side = 0; side < NUM_SIDE; ++side) {
        const CRectangle& slot = m_arcRewardSlot[side];
        m_surRewardItem[side].SetRect(slot);
        m_surRewardItem[side].Show(false);
        qvt_result::MakeSlotBack(m_surSlotBack[side], slot);
        MakeNumber(m_aNumScore[side], side, "srfN6_", false, false, 652, 376, 299);
        MakeNumber(m_aNumPoint[side], side, "srfN5_", true, false, 652, 376, 341);
        MakeNumber(m_aNumBonus[side], side, "srfN5_", true, true, 652, 376, 381);
        for (CNumberGui* number : {&m_aNumScore[side], &m_aNumPoint[side], &m_aNumBonus[side]})
            qvt_result::ShowDigits(*number, false);
    }
    qvt_result::MakeFocus(m_surFocus);
    // The arguments are ignored; the call reads the root's current screen position and places the
    // slots, numbers and focus frame there. It therefore has to follow the lookup of m_pRoot and
    // the setting of the slot rectangles.
    OnMove(0, 0);
    qvt_result::FollowResult(*this, *m_pflaResult, m_vecSlots);
    qvt_result::Wait(*this, *m_pflaResult, *m_pflaBar);
    m_eMatchWorldType = type;
    if (RWS::CEventId* finish = FinishMessage(type))
        LinkMsg(*finish, nullptr, kPriority);
    LinkMsg(g_EventResize, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

// Takes the board down in the reverse spirit of Create: rewards, message links, slots and numbers
// go first, the components and the base dialog last.
void CQVTMatchResultGui::Destroy()
{
    qvt_result::StopWaiting(*this, m_nMouseOnIndex >= 0);
    // Rewards go while the components still exist, since the stack count boxes were made with
    // m_pRoot.
    for (int side = 0; side < NUM_SIDE; ++side)
        ForgetReward(side);
    if (m_bLinked) {
        // The type must still be the one given to Create, as it decides which message is unlinked;
        // it is reset to invalid further down.
        if (RWS::CEventId* finish = qmatch::FinishMessage(m_eMatchWorldType))
            UnLinkMsg(*finish);
        UnLinkMsg(g_EventResize);
    }
    m_bLinked = false;
    m_eMatchWorldType = INVALID_MATCHWORLD_TYPE;
    m_vecSlots.clear();
    for (int side = 0; side < NUM_SIDE; ++side)
        for (CNumberGui* number : {&m_aNumScore[side], &m_aNumPoint[side], &m_aNumBonus[side]})
            number->Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Empties one side's slot. The item pointer refers to table data and is simply dropped, and with
// it null OnMouseMove shows no tip and the reward callback reveals nothing for that side.
void CQVTMatchResultGui::ForgetReward(int side)
{
    m_apRewardItem[side] = nullptr;
    m_surSlotBack[side].Show(false);
    qvt_result::ForgetRewardIcon(m_surRewardItem[side], m_apRewardTexture[side], m_apstbStackCount[side]);
}

// Brings the board back to its state before the movie, so that nothing from an earlier result
// survives. That matters for values SetResultData may not write again: a party match sets no level
// or record text, and a side may receive no item.
void CQVTMatchResultGui::HideResultComopnent()
{
    m_pflaResult->RestartMovie();
    m_pflaBar->RestartMovie();
    m_surFocus.Show(false);
    for (int side = 0; side < NUM_SIDE; ++side) {
        ForgetReward(side);
        for (CNumberGui* number : {&m_aNumScore[side], &m_aNumPoint[side], &m_aNumBonus[side]})
            qvt_result::ShowDigits(*number, false);
        for (gui::CStaticBox* box : {m_apstbName[side], m_apstbInfo1[side], m_apstbInfo2[side]}) {
            box->Clear();
            box->Show(false);
        }
    }
}

// Prepares a side's item without showing it. An id with no table entry returns before
// ForgetReward, leaving the slot as it was. The index is merely handed on to CreateStackNumber,
// which does not use it.
void CQVTMatchResultGui::SetRewardItem(int side, int index, std::uint32_t tblidx, std::uint8_t count)
{
    if (side < 0 || side >= NUM_SIDE)
        return;
    const sITEM_TBLDAT* item = qmatch::Item(tblidx);
    if (!item)
        return;
    ForgetReward(side);
    if (qvt_result::LoadRewardIcon(m_surRewardItem[side], m_apRewardTexture[side], *item, m_arcRewardSlot[side])) {
        // The icon stays covered until the movie sends RewardTextStart, and OnMove puts the newly
        // loaded surface at the dialog's current position.
        m_surRewardItem[side].Show(false);
        OnMove(0, 0);
    }
    // An item that cannot stack gets no count box, whatever the count passed in.
    if (item->byMax_Stack > 1)
        CreateStackNumber(side, index, count);
    m_apRewardItem[side] = item;
}

void CQVTMatchResultGui::CreateStackNumber(int side, int, std::uint8_t count)
{
    if (side < 0 || side >= NUM_SIDE)
        return;
    // This class owns the count box, so the former one is deleted before its pointer is
    // overwritten; deleting null does nothing.
    delete m_apstbStackCount[side];
    m_apstbStackCount[side] = qvt_result::MakeStackCount(m_arcRewardSlot[side], m_pRoot, qmatch::kCountStyle, count);
}

// Tells the movie which conclusion to play and lets the avatar act it out. A viewer who belongs to
// neither team always ends up with FLASHRESULT_NOTEAM, whatever the caller passed, and so plays no
// animation.
void CQVTMatchResultGui::SetFlashResult(FLASHRESULT result)
{
    using namespace qmatch;
    CQelWorldConceptQVT* match = Match();
    if (!match || !match->GetMyTeam())
        result = FLASHRESULT_NOTEAM;
    m_eFlashResult = result;
    // The second value is 0 for a party match and 1 otherwise, so a win in a party match sends
    // "1,0" and a draw in a single match "2,1".
    m_pflaResult->Invoke("Conclusion", "%d,%d", static_cast<int>(result), match && match->IsPartyBattle() ? 0 : 1);
    // An unearned win shares the winner's animation and a draw the loser's; 0 means that none is
    // played.
    const std::uint32_t anim = result == FLASHRESULT_WIN || result == FLASHRESULT_UNEARNED ? kAnimWin
                               : result == FLASHRESULT_LOSE || result == FLASHRESULT_DRAW  ? kAnimLose
                                                                                           : 0;
    if (anim)
        CQelSLEventGenerator::SobAnimPlay(CQelSLGlobal::FindAvatarSerial(), anim, 0, 0.0f);
}

// Turns a finish message into the board's contents. HandleEvents calls HideResultComopnent first,
// and this method relies on that for every text it leaves unset. Returns 0 for a world type
// without a finish message, otherwise 1.
int CQVTMatchResultGui::SetResultData(const void* payload)
{
    using namespace qmatch;
    // Both sides start out visible, which undoes the hiding of one side by an earlier result 5.
    m_abShowSide[SIDE_BLUE] = m_abShowSide[SIDE_RED] = 1;
    CQelWorldConceptQVT* match = Match();
    if (!match)
        RWS_ASSERT(false, kMissingMatch);
    if (m_eMatchWorldType != MATCHWORLD_TYPE_MAJOR_MATCH && m_eMatchWorldType != MATCHWORLD_TYPE_FINAL_MATCH)
        return 0;
    const auto& finish = *static_cast<const SQelMajorMatchMatchFinish*>(payload);
    const sTOLVAR_ROUND_REWARD* reward = match ? StageReward(*match) : nullptr;
    // With no reward entry for this depth the points and bonus are 0 and the two lambdas below
    // place no item.
    const long long base = reward ? reward->dwValue1 : 0;
    const long long winBonus = reward ? reward->dwValue2 : 0;
    const bool blueWon = CQelWorldConceptQVT::IsBlueTeam(finish.wTeam);
    const bool redWon = CQelWorldConceptQVT::IsRedTeam(finish.wTeam);
    long long points[NUM_SIDE] = {}, bonus[NUM_SIDE] = {};
    const auto winnerItem = [&](int side) {
        if (reward)
            SetRewardItem(side, 0, reward->index1, reward->byIndex1);
    };
    const auto loserItem = [&](int side) {
        if (reward)
            SetRewardItem(side, 0, reward->index2, reward->byIndex2);
    };
    // Stays -1 for a result code not handled below; SetFlashResult is then skipped and the movie
    // gets no new conclusion.
    int conclusion = -1;
    // A draw gives both sides the loser's item, and points and bonus stay 0.
    if (finish.byMatchResult == 1) {
        loserItem(SIDE_BLUE);
        loserItem(SIDE_RED);
        conclusion = FLASHRESULT_DRAW;
    } else if (finish.byMatchResult == 2) {
        if (blueWon || redWon) {
            const int winner = blueWon ? SIDE_BLUE : SIDE_RED;
            winnerItem(winner);
            // Since the sides are 0 and 1, 1 - winner is the other one.
            loserItem(1 - winner);
            // Both sides earn the base points and the winner adds the bonus. With a base of 10, a
            // bonus of 5 and blue winning, points are 10 and 10, bonus 5 for blue and 0 for red.
            points[SIDE_BLUE] = points[SIDE_RED] = base;
            bonus[winner] = winBonus;
        }
        const stTTolvarTeam* own = match ? match->GetMyTeam() : nullptr;
        // A spectator has no own team and falls to LOSE here, which SetFlashResult then replaces
        // with NOTEAM.
        conclusion = own && own->wTeamIndex == finish.wTeam ? FLASHRESULT_WIN : FLASHRESULT_LOSE;
    } else if (finish.byMatchResult == 5) {
        if (blueWon || redWon) {
            const int winner = blueWon ? SIDE_BLUE : SIDE_RED;
            winnerItem(winner);
            points[winner] = base;
            bonus[winner] = winBonus;
            // The other side gets no item or points, and clearing its flag keeps its name, numbers
            // and info covered throughout the movie.
            m_abShowSide[1 - winner] = 0;
        }
        conclusion = FLASHRESULT_UNEARNED;
    }
    if (conclusion >= 0)
        SetFlashResult(static_cast<FLASHRESULT>(conclusion));
    m_pflaResult->PlayMovie(1);
    m_pflaBar->PlayMovie(1);
    Show(true);
    const sMATCH_SCORE* score = finish.pScore;
    // Scores are indexed by the concept's team constants, not by the board's sides, so the two are
    // paired by name here.
    m_aNumScore[SIDE_BLUE].SetNumber(score ? score->abyScore[CQelWorldConceptQVT::kBlueTeam] : 0);
    m_aNumScore[SIDE_RED].SetNumber(score ? score->abyScore[CQelWorldConceptQVT::kRedTeam] : 0);
    for (int side = 0; side < NUM_SIDE; ++side) {
        m_aNumPoint[side].SetNumber(points[side]);
        m_aNumBonus[side].SetNumber(bonus[side]);
    }
    const stTTolvarTeam* teams[NUM_SIDE] = {match ? match->GetBlueTeam() : nullptr,
                                            match ? match->GetRedTeam() : nullptr};
    for (int side = 0; side < NUM_SIDE; ++side)
        if (teams[side])
            m_apstbName[side]->SetText(teams[side]->wstrTeamName.c_str());
    // In a single match each team's first member is the fighter. A missing or empty team leaves
    // its info boxes blank.
    if (match && !match->IsPartyBattle())
        for (int side = 0; side < NUM_SIDE; ++side) {
            const stTTolvarMember* member =
                teams[side] && !teams[side]->vecMember.empty() ? teams[side]->vecMember.front() : nullptr;
            if (!member)
                continue;
            // The text takes the total first, then the first two counters; a record of 3, 1, 2 is
            // passed as 6, 3, 1.
            const unsigned int first = member->awRecord[0], second = member->awRecord[1], third = member->awRecord[2];
            m_apstbInfo1[side]->SetText(
                qvt_text::Format("DST_TOLVAR_TEAMINFO_LEVEL_VALUE", {static_cast<int>(member->byLevel)}).c_str());
            m_apstbInfo2[side]->SetText(
                qvt_text::Format("DST_TOLVAR_TEAMINFO_RECORD_DATA", {first + second + third, first, second}).c_str());
        }
    const sRANKBATTLE_TBLDAT* table = match ? match->GetMatchTbl() : nullptr;
    // The 0.99 matches the fractions in kCounterFrom and kBracketFrom. A table time of 15 gives
    // 15.99, so the bracket threshold of 5.99 is reached after 10 seconds. Without a table entry
    // 0.99 remains and the board closes almost at once.
    m_fRemainTime = (table ? static_cast<float>(table->dwMatchFinishTime) : 0.0f) + 0.99f;
    m_bOpenBracket = 1;
    SDL_Log("VYR tournament: score %d", static_cast<int>(m_eFlashResult));
    return 1;
}

// Messages without data are dropped first, as both branches cast the pointer and read through it.
// The old result must be cleared before the new one is set, or the clearing would wipe the fresh
// texts and items.
void CQVTMatchResultGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    RWS::CEventId* finish = qmatch::FinishMessage(m_eMatchWorldType);
    if (finish && msg.Id == *finish) {
        HideResultComopnent();
        SetResultData(msg.pData);
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        Centre(size.iWidth, size.iHeight);
    }
}

void CQVTMatchResultGui::Centre(int width, int height)
{
    qvt_result::CentreResult(*this, *m_pRoot, *m_pflaBar, width, height);
}

// Showing also starts the narration, with the text chosen by the match's depth; hiding stops after
// the shared ShowResult step.
void CQVTMatchResultGui::Show(bool show)
{
    qvt_result::ShowResult(*this, *m_pRoot, *m_pflaBar, show, m_fRemainTime);
    if (!show)
        return;
    const CQelWorldConceptQVT* match = qmatch::Match();
    if (!match)
        RWS_ASSERT(false, "CQelQVTMatchResultGui::HandleEvents : must World concept is valid");
    qvt_result::Narrate(match ? qmatch::NarrationText(*match) : "DST_TOLVAR_RESULT_MESSAGE");
}

// Drives the board's lifetime. The update that takes the time to 0 or below still runs the first
// branch; the next one hides the board. While hidden, neither the movies nor the numbers advance.
void CQVTMatchResultGui::Update(float elapsed)
{
    if (m_fRemainTime > 0.0f) {
        m_fRemainTime -= elapsed;
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // If the bracket is already open the flag stays set and the test repeats on later updates.
        // Once it is found closed, the flag is cleared so the dialog is opened at most once per
        // result.
        if (m_fRemainTime <= kBracketFrom && m_bOpenBracket && dialogs &&
            !dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId)) {
            if (m_eMatchWorldType == MATCHWORLD_TYPE_MAJOR_MATCH || m_eMatchWorldType == MATCHWORLD_TYPE_FINAL_MATCH)
                dialogs->OpenDialog(CQVTTournamentGui::kDialogId, INVALID_SERIAL_ID, 1);
            m_bOpenBracket = 0;
        }
        qvt_result::CountDown(m_fRemainTime, kCounterFrom);
    } else if (IsShow()) {
        Show(false);
    }
    if (!IsShow())
        return;
    m_pflaResult->Update(elapsed);
    m_pflaBar->Update(elapsed);
    for (int side = 0; side < NUM_SIDE; ++side)
        for (CNumberGui* number : {&m_aNumScore[side], &m_aNumPoint[side], &m_aNumBonus[side]})
            number->Update(elapsed);
}

// Uncovers one row of numbers, given as blue then red to match the side index, and passes over a
// side that is not shown.
void CQVTMatchResultGui::Reveal(CNumberGui* const (&numbers)[NUM_SIDE])
{
    for (int side = 0; side < NUM_SIDE; ++side) {
        if (!m_abShowSide[side])
            continue;
        qvt_result::RevealNumber(*numbers[side]);
    }
}

// The movie sets the pace: each command it sends uncovers one group already filled by
// SetResultData. An unknown command changes nothing, and the second argument is not used.
void CQVTMatchResultGui::OnFSCallBack(const char* command, const char*)
{
    if (!command)
        return;
    const std::string_view cmd(command);
    if (cmd == "TeamTextStart") {
        for (int side = 0; side < NUM_SIDE; ++side)
            if (m_abShowSide[side])
                m_apstbName[side]->Show(true);
    } else if (cmd == "ResultTextStart") {
        Reveal({&m_aNumScore[SIDE_BLUE], &m_aNumScore[SIDE_RED]});
    } else if (cmd == "ScoreTextStart") {
        Reveal({&m_aNumPoint[SIDE_BLUE], &m_aNumPoint[SIDE_RED]});
    } else if (cmd == "BonusTextStart") {
        Reveal({&m_aNumBonus[SIDE_BLUE], &m_aNumBonus[SIDE_RED]});
    } else if (cmd == "RewardTextStart") {
        for (int side = 0; side < NUM_SIDE; ++side) {
            // A side may be shown and still have no item, for instance when the depth has no
            // reward entry, and its slot then stays covered.
            if (!m_abShowSide[side] || !m_apRewardItem[side])
                continue;
            qvt_result::RevealReward(m_surSlotBack[side], m_surRewardItem[side], m_apRewardTexture[side],
                                     m_apstbStackCount[side]);
        }
    } else if (cmd == "InfoTextStart") {
        for (int side = 0; side < NUM_SIDE; ++side)
            if (m_abShowSide[side]) {
                m_apstbInfo1[side]->Show(true);
                m_apstbInfo2[side]->Show(true);
            }
    }
}

// Draw order decides what lies on top: the slot's back, then its icon, and the focus frame after
// both sides.
void CQVTMatchResultGui::OnPaint()
{
    for (int side : {SIDE_BLUE, SIDE_RED}) {
        m_surSlotBack[side].Render();
        m_surRewardItem[side].Render();
        m_aNumBonus[side].Render();
        m_aNumPoint[side].Render();
        m_aNumScore[side].Render();
    }
    m_surFocus.Render();
}

void CQVTMatchResultGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    for (int side = 0; side < NUM_SIDE; ++side) {
        qvt_result::PlaceReward(m_surSlotBack[side], m_surRewardItem[side], at, m_arcRewardSlot[side]);
        for (CNumberGui* number : {&m_aNumScore[side], &m_aNumPoint[side], &m_aNumBonus[side]})
            number->SetPosition(at.left, at.top);
    }
    // The frame stays over the slot it points at.
    if (m_nMouseOnIndex >= 0 && m_nMouseOnIndex < NUM_SIDE)
        SetMouseOnIndex(m_nMouseOnIndex);
    else
        m_surFocus.SetPosition(at.left, at.top);
}

// Moves the focus frame and records the hovered side. Any negative index is stored as -1 and hides
// the frame, while an index of NUM_SIDE or more is rejected with the former hover kept. OnMove
// calls it with the current index to place the frame anew.
void CQVTMatchResultGui::SetMouseOnIndex(int index)
{
    if (index >= NUM_SIDE) {
        RWS_ASSERT(false, "CQVTMatchResultGui::SetMouseOnIndex : Invalid Array Index");
        return;
    }
    m_nMouseOnIndex = index < 0 ? -1 : index;
    if (index < 0) {
        m_surFocus.Show(false);
        return;
    }
    qvt_result::FocusSlot(m_surFocus, m_pRoot->GetScreenRect(), m_arcRewardSlot[index]);
}

void CQVTMatchResultGui::HideTooltip()
{
    qvt_result::HideItemTip();
}

// Compares the pointer with the slots in dialog coordinates, so 660, 420 falls in blue's slot
// wherever the window stands. A side without an item does not react.
void CQVTMatchResultGui::OnMouseMove(int, int x, int y)
{
    for (int side : {SIDE_BLUE, SIDE_RED}) {
        const CRectangle& slot = m_arcRewardSlot[side];
        if (!m_apRewardItem[side] || !slot.PtInRect(x, y))
            continue;
        // Still on the same slot, so the tip is already up and need not be built again on every
        // movement.
        if (m_nMouseOnIndex == side)
            return;
        qvt_result::ShowItemTip(m_pRoot->GetScreenRect(), slot, m_apRewardItem[side]);
        SetMouseOnIndex(side);
        return;
    }
    if (m_nMouseOnIndex >= 0)
        OnMouseLeave(nullptr);
}

void CQVTMatchResultGui::OnMouseLeave(gui::CComponent*)
{
    // With no slot hovered this board has no tip of its own to take down.
    if (m_nMouseOnIndex < 0)
        return;
    HideTooltip();
    SetMouseOnIndex(-1);
}
