/*
 * Works out the points and the item that follow a preliminary match and presents them step by
 * step. The finish message runs SetResultData, which picks the reward, adds up the points,
 * prepares both movies and sets the display time, while the digits stay hidden. A later
 * flash-finish notice naming MinorMatchResult shows the dialog, and the result movie's text
 * commands then reveal the item and the numbers. Update counts the time down and hides the dialog
 * when it has run out. The finish message has to come before that notice, because the notice shows
 * only what is already stored.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchResultGui.h"

#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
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
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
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

#include <string>
#include <string_view>

namespace qvtminorresult_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint32_t kAnimWin = 1503, kAnimLose = 1505;

// Create links and Destroy unlinks from this one list, so a message added here is covered at both
// ends.
RWS::CEventId* const kMessages[] = {&g_EventMinorMatchMatchFinish, &g_EventResize, &g_EventFlashFinishNotify};

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

// Each digit glyph is named by the set plus the digit, such as srfTimeNum_7, while the plus sign
// comes from srfBonusPlus whatever the set. x and y are offsets from the dialog's corner; OnMove
// supplies the corner itself.
void MakeNumber(CNumberGui& number, const char* set, bool plus, int x, int y)
{
    number.Create(CNumberGui::NVD_RIGHT, CNumberGui::NVD_TOP, 0, plus ? CNumberGui::NSIGN_PLUS : 0, 1);
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(Surfaces()->GetSurface("CommonNumber.srf", set + std::to_string(digit)));
    if (plus)
        number.Glyph(CNumberGui::NUM_PLUS).SetSurface(Surfaces()->GetSurface("CommonNumber.srf", "srfBonusPlus"));
    number.SetParentOffset(x, y);
}

using qvt_result::Item;
using qvt_result::Match;

// The reward columns for the match's kind and the tournament's age.
const sTOLVAR_MINOR_REWARD* Reward(const CQelWorldConceptQVT& match)
{
    return qvt_result::Column(match, &sTOLVAR_SETTINGS::sJuniorMinorRewardPersonal,
                              &sTOLVAR_SETTINGS::sMinorRewardPersonal, &sTOLVAR_SETTINGS::sJuniorMinorRewardParty,
                              &sTOLVAR_SETTINGS::sMinorRewardParty);
}
} // namespace qvtminorresult_detail

namespace qresult = qvtminorresult_detail;

CQVTMinorMatchResultGui::CQVTMinorMatchResultGui(const char* name) : CQelPLGui(name) {}

CQVTMinorMatchResultGui::~CQVTMinorMatchResultGui() = default;

// A missing component returns 0 before any message is linked, so m_bLinked stays false and Destroy
// has nothing to unlink.
int CQVTMinorMatchResultGui::Create()
{
    using namespace qresult;
    if (!CQelPLGui::Create("", "gui\\TolvarResult.srf", "gui\\TolvarMinorResult.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pflaResult = dynamic_cast<gui::CFlash*>(GetComponent("flaResult"));
    m_pflaBar = dynamic_cast<gui::CFlash*>(GetComponent("flaBar"));
    m_pstbWinner = dynamic_cast<gui::CStaticBox*>(GetComponent("stbWinner"));
    if (!m_pRoot || !m_pflaResult || !m_pflaBar || !m_pstbWinner)
        return 0;
    m_pRoot->SetPriority(46200);
    m_surItemIcon.SetRect(m_rtItemSlot);
    m_surItemIcon.Show(false);
    qvt_result::MakeSlotBack(m_surSlotBack, m_rtItemSlot);
    qvt_result::MakeFocus(m_surFocus);
    MakeNumber(m_numTotal, "srfTimeNum_", false, 789, 293);
    MakeNumber(m_numScore, "srfScoreNum_", false, 787, 353);
    MakeNumber(m_numKillBonus, "srfBonusNum_", true, 787, 382);
    MakeNumber(m_numWinBonus, "srfBonusNum_", true, 787, 410);
    // The digits start hidden because OnFSCallBack reveals each number when the movie reaches its
    // text.
    for (CNumberGui* number : {&m_numTotal, &m_numScore, &m_numKillBonus, &m_numWinBonus})
        qvt_result::ShowDigits(*number, false);
    // OnMove ignores its arguments and reads the root's screen rectangle, so zeros are enough for
    // the first placement.
    OnMove(0, 0);
    qvt_result::FollowResult(*this, *m_pflaResult, m_vecSlots);
    qvt_result::Wait(*this, *m_pflaResult, *m_pflaBar);
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

// The tooltip state, the reward and the movie connections are given up while the components still
// exist. The stack count in particular was made with m_pRoot, so DestroyComponents has to come
// after ForgetItem.
void CQVTMinorMatchResultGui::Destroy()
{
    qvt_result::StopWaiting(*this, m_nMouseOnIndex >= 0);
    ForgetItem();
    if (m_bLinked)
        for (RWS::CEventId* id : qresult::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    for (CNumberGui* number : {&m_numTotal, &m_numScore, &m_numKillBonus, &m_numWinBonus})
        number->Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// m_pItemData is what marks a reward as present. While it is null, TextEnd1 reveals no slot and
// OnMouseMove opens no tooltip.
void CQVTMinorMatchResultGui::ForgetItem()
{
    m_pItemData = nullptr;
    m_surSlotBack.Show(false);
    qvt_result::ForgetRewardIcon(m_surItemIcon, m_pIconTexture, m_pstbStackCount);
}

// An index the item table lacks leaves the dialog without a reward, as ForgetItem left it. The
// count label is made only for items that stack to at least 2, so an item with byMax_Stack 1 shows
// its icon alone.
void CQVTMinorMatchResultGui::ShowItem(std::uint32_t tblidx, std::uint8_t count)
{
    const sITEM_TBLDAT* item = qresult::Item(tblidx);
    if (!item)
        return;
    // A freshly loaded icon still needs its place at the dialog's current position.
    if (qvt_result::LoadRewardIcon(m_surItemIcon, m_pIconTexture, *item, m_rtItemSlot))
        OnMove(0, 0);
    m_pItemData = item;
    if (item->byMax_Stack >= 2)
        CreateStackNumber(0, count);
}

// The earlier label is deleted first, so repeated calls leave one label. The index goes unused, as
// there is a single slot.
void CQVTMinorMatchResultGui::CreateStackNumber(int, unsigned char count)
{
    delete m_pstbStackCount;
    m_pstbStackCount = qvt_result::MakeStackCount(m_rtItemSlot, m_pRoot, 132, count);
}

// The payload must be an SQelMinorMatchMatchFinish. The viewer's side is judged from GetMyTeam and
// byMatchResult, and that choice sets the item, the winner bonus, the movie's conclusion number
// and the avatar's animation.
int CQVTMinorMatchResultGui::SetResultData(const void* payload)
{
    using namespace qresult;
    const auto& finish = *static_cast<const SQelMinorMatchMatchFinish*>(payload);
    m_pflaResult->RestartMovie();
    m_pflaBar->RestartMovie();
    // This has to precede the choice of result, because an outcome without an item never reaches
    // ShowItem and would keep the previous match's reward.
    ForgetItem();
    CQelWorldConceptQVT* match = Match();
    if (!match)
        RWS_ASSERT(false, "CQelTTolvar::HandleEvents : must World concept is valid");
    // From here on each use of match or reward allows for null. Without a match the points are all
    // 0 and the spectator branch runs with no winner name.
    const sTOLVAR_MINOR_REWARD* reward = match ? Reward(*match) : nullptr;
    const long long base = reward ? reward->dwValue1 : 0;
    // The kill bonus is a rate times the count in the message: a dwValue3 of 300 and a byValue of
    // 4 give 1200. Widening before the multiplication keeps the product from wrapping at 32 bits.
    const long long kill = reward ? static_cast<long long>(reward->dwValue3) * finish.byValue : 0;
    long long winBonus = 0;
    int conclusion = -1;
    std::uint32_t anim = 0;
    const stTTolvarTeam* own = match ? match->GetMyTeam() : nullptr;
    // The winner's item and the winner bonus are granted together, so a branch that does not call
    // this leaves winBonus at 0.
    const auto winnerItem = [&] {
        if (!reward)
            return;
        ShowItem(reward->index1, reward->byIndex1);
        winBonus = reward->dwValue2;
    };
    // The losing side gets the second item but no winner bonus; the base points and the kill bonus
    // still count.
    const auto otherItem = [&] {
        if (reward)
            ShowItem(reward->index2, reward->byIndex2);
    };
    // Having no team of one's own means watching. A spectator sees the winner's reward and
    // conclusion 2, and no avatar animation is played. The name set here stays unseen until
    // TextWinnerStart.
    if (!own) {
        winnerItem();
        conclusion = 2;
        if (const stTTolvarTeam* winner = match ? match->FindTeam(finish.wTeam) : nullptr)
            m_pstbWinner->SetText(winner->wstrTeamName.c_str());
    } else if (finish.byMatchResult == 1 || (finish.byMatchResult == 2 && finish.wTeam != own->wTeamIndex)) {
        // Result 2 names a winning team, so it counts as a loss only when wTeam is not the
        // viewer's own. With own team 3, result 2 and wTeam 7 give conclusion 0, while result 1
        // gives conclusion 5 whatever the team.
        otherItem();
        conclusion = finish.byMatchResult == 1 ? 5 : 0;
        anim = kAnimLose;
    } else if (finish.byMatchResult == 2 || finish.byMatchResult == 4 || finish.byMatchResult == 5) {
        // Result 2 arrives here only with the viewer's own team as winner and gives conclusion 1;
        // results 4 and 5 give 4 and 3. Other values match no branch, so the conclusion stays -1
        // and neither movie conclusion nor animation is sent.
        winnerItem();
        conclusion = finish.byMatchResult == 2 ? 1 : finish.byMatchResult == 4 ? 4 : 3;
        anim = kAnimWin;
    }
    if (conclusion >= 0)
        m_pflaResult->Invoke("Conclusion", "%d", conclusion);
    if (anim)
        CQelSLEventGenerator::SobAnimPlay(CQelSLGlobal::FindAvatarSerial(), anim, 0, 0.0f);
    m_pflaResult->PlayMovie(0);
    m_pflaBar->PlayMovie(0);
    m_numScore.SetNumber(base);
    m_numKillBonus.SetNumber(kill);
    m_numWinBonus.SetNumber(winBonus);
    // The sum is cut to 32 bits before it is widened again, so the total lies between 0 and
    // 4294967295. A base of 100, a winner bonus of 50 and a kill bonus of 30 give 180.
    m_llTotal = static_cast<long long>(static_cast<std::uint32_t>(base + winBonus + kill));
    m_numTotal.SetNumber(m_llTotal);
    const sRANKBATTLE_TBLDAT* table = match ? match->GetMatchTbl() : nullptr;
    // The table's finish time gets 0.99 added, so 10 becomes 10.99, the same value as
    // kCounterFrom. Without a table record the result stays for 0.99 alone.
    m_fRemainTime = (table ? static_cast<float>(table->dwMatchFinishTime) : 0.0f) + 0.99f;
    return 1;
}

void CQVTMinorMatchResultGui::HandleEvents(RWS::CMsg& msg)
{
    // Each branch below casts and reads the payload, so a message without one is dropped here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMinorMatchMatchFinish) {
        SetResultData(msg.pData);
        // The values are set first and the digits hidden afterwards, so a second match does not
        // start with the numbers the last one revealed.
        for (CNumberGui* number : {&m_numTotal, &m_numScore, &m_numKillBonus, &m_numWinBonus})
            qvt_result::ShowDigits(*number, false);
        m_surFocus.Show(false);
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        Centre(size.iWidth, size.iHeight);
    } else if (msg.Id == g_EventFlashFinishNotify) {
        const auto& finish = *static_cast<const SVyrEventFlashFinishNotify*>(msg.pData);
        // The file name is compared by content, and the null test must come first because a
        // string_view cannot be built from a null pointer. Notices for other movies are ignored.
        if (finish.pcFlashFile && std::string_view(finish.pcFlashFile) == "MinorMatchResult") {
            Show(true);
            m_pflaResult->PlayMovie(1);
            m_pflaBar->PlayMovie(1);
            SDL_Log("VYR tournament: result");
        }
    }
}

void CQVTMinorMatchResultGui::Centre(int width, int height)
{
    qvt_result::CentreResult(*this, *m_pRoot, *m_pflaBar, width, height);
}

void CQVTMinorMatchResultGui::Show(bool show)
{
    qvt_result::ShowResult(*this, *m_pRoot, *m_pflaBar, show, m_fRemainTime);
    if (!show)
        return;
    qvt_result::Narrate("DST_TOLVAR_RESULT_MESSAGE");
}

// The time runs down before the visibility test, so it also passes on calls made while the dialog
// is hidden. The call that takes it to zero or below still updates the movies; the next one hides
// the dialog.
void CQVTMinorMatchResultGui::Update(float elapsed)
{
    if (m_fRemainTime > 0.0f) {
        m_fRemainTime -= elapsed;
        qvt_result::CountDown(m_fRemainTime, kCounterFrom);
    } else if (IsShow()) {
        Show(false);
    }
    if (!IsShow())
        return;
    m_pflaResult->Update(elapsed);
    m_pflaBar->Update(elapsed);
    for (CNumberGui* number : {&m_numTotal, &m_numScore, &m_numKillBonus, &m_numWinBonus})
        number->Update(elapsed);
}

// The movie sets the pace: its five TextEnd commands reveal the item, winner bonus, kill bonus,
// base points and total. Each is handled alone, so a skipped or repeated command does not disturb
// the others.
void CQVTMinorMatchResultGui::OnFSCallBack(const char* command, const char*)
{
    if (!command)
        return;
    const std::string_view cmd(command);
    if (cmd == "TextEnd1") {
        if (!m_pItemData)
            return;
        qvt_result::RevealReward(m_surSlotBack, m_surItemIcon, m_pIconTexture, m_pstbStackCount);
    } else if (cmd == "TextEnd2") {
        qvt_result::RevealNumber(m_numWinBonus);
    } else if (cmd == "TextEnd3") {
        qvt_result::RevealNumber(m_numKillBonus);
    } else if (cmd == "TextEnd4") {
        qvt_result::RevealNumber(m_numScore);
    } else if (cmd == "TextEnd5") {
        qvt_result::RevealNumber(m_numTotal);
    } else if (cmd == "TextWinnerStart") {
        m_pstbWinner->Show(true);
    }
}

void CQVTMinorMatchResultGui::OnPaint()
{
    // Drawing order matters: the icon covers the slot's back and the focus frame lies over both.
    m_surSlotBack.Render();
    m_surItemIcon.Render();
    m_surFocus.Render();
    for (CNumberGui* number : {&m_numWinBonus, &m_numKillBonus, &m_numScore, &m_numTotal})
        number->Render();
}

void CQVTMinorMatchResultGui::OnMove(int, int)
{
    // Nothing can be placed until Create has found dlgMain.
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    for (CNumberGui* number : {&m_numTotal, &m_numScore, &m_numKillBonus, &m_numWinBonus})
        number->SetPosition(at.left, at.top);
    qvt_result::PlaceReward(m_surSlotBack, m_surItemIcon, at, m_rtItemSlot);
    m_surFocus.SetPosition(at.left, at.top);
}

// There is one slot, so 0 means the mouse is on it and a negative index means it is not. Larger
// values are rejected before the stored index changes.
void CQVTMinorMatchResultGui::SetMouseOnIndex(int index)
{
    if (index > 0) {
        RWS_ASSERT(false, "CQVTMinorMatchResultGui::SetMouseOnIndex : Invalid Array Index");
        return;
    }
    m_nMouseOnIndex = index;
    if (index < 0) {
        m_surFocus.Show(false);
        return;
    }
    qvt_result::FocusSlot(m_surFocus, m_pRoot->GetScreenRect(), m_rtItemSlot);
}

// x and y are tested against the slot's rectangle without adding the dialog's screen position, so
// they have to be relative to the dialog. The tooltip opens only on entering the slot; further
// moves inside it find index 0 and return.
void CQVTMinorMatchResultGui::OnMouseMove(int, int x, int y)
{
    if (m_pItemData && m_rtItemSlot.PtInRect(x, y)) {
        if (m_nMouseOnIndex == 0)
            return;
        qvt_result::ShowItemTip(m_pRoot->GetScreenRect(), m_rtItemSlot, m_pItemData);
        SetMouseOnIndex(0);
    } else if (m_nMouseOnIndex >= 0) {
        OnMouseLeave(nullptr);
    }
}

void CQVTMinorMatchResultGui::OnMouseLeave(gui::CComponent*)
{
    // The tooltip is hidden only if this dialog opened it, so the index has to be read before it
    // is reset to -1.
    if (m_nMouseOnIndex >= 0)
        qvt_result::HideItemTip();
    SetMouseOnIndex(-1);
}
