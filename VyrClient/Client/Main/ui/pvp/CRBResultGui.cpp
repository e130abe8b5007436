/*
 * Shows the outcome of a match. The match finish event hands its payload to SetResultData, which
 * works out three numbers for each side, starts the movies and sets the remaining time. The
 * numbers stay hidden until the result movie asks for them by command in OnFSCallBack, and OnPaint
 * then draws them with that movie. Update counts the time down, starts the hub's counter near the
 * end and closes the dialog. Blue is team 1 and red team 2, so own and enemy values are sorted by
 * the avatar's side first.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBResultGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/RankBattleTable.h"

#include <SDL3/SDL_log.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace crbresult_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr int kBlueX = 652, kRedX = 376;
constexpr int kRowY[CRBResultGui::ROWS] = {321, 366, 410};
// A draw uses the same animation as a defeat.
constexpr unsigned int kAnimLose = 1505, kAnimWin = 1503, kAnimDraw = 1505;
// Just under 11, so the time handed to the counter still holds ten whole seconds.
constexpr float kCounterFrom = 10.99f;

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. Nothing
// checks the length: SetResultData reads up to offset 8 plus 4 bytes, so the payload must have at
// least 12.
template <typename T>
T ReadAt(const void* payload, std::size_t at)
{
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(payload) + at, sizeof value);
    return value;
}

void MakeNumber(CNumberGui& number, int row, bool blue)
{
    // The result row has its own digit pictures and no sign. The digit is appended to the prefix,
    // so 7 in that row is looked up as srfN6_7.
    const char* set = row == CRBResultGui::ROW_RESULT ? "srfN6_" : "srfN5_";
    const unsigned char sign = row == CRBResultGui::ROW_RESULT ? 0 : CNumberGui::NSIGN_PLUS;
    number.Create(blue ? CNumberGui::NVD_LEFT : CNumberGui::NVD_RIGHT, CNumberGui::NVD_TOP, 0, sign, 1);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber2.srf", set + std::to_string(digit)));
    // Only the bonus row is given a picture for the plus sign.
    if (row == CRBResultGui::ROW_BONUS)
        number.Glyph(CNumberGui::NUM_PLUS).SetSurface(surfaces->GetSurface("CommonNumber2.srf", "srfN5_Plus"));
    // The offset is counted from the dialog's corner, which PlaceNumbers supplies later, so moving
    // the dialog doesn't touch it.
    number.SetParentOffset(blue ? kBlueX : kRedX, kRowY[row]);
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        if (blue)
            number.Glyph(glyph).SetColorOnly(141, 238, 255);
        else
            number.Glyph(glyph).SetColorOnly(255, 119, 119);
}

void HideDigits(CNumberGui& number)
{
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        number.Glyph(glyph).Show(false);
}
} // namespace crbresult_detail

CRBResultGui::CRBResultGui(const char* name) : CQelPLGui(name) {}

CRBResultGui::~CRBResultGui() = default;

int CRBResultGui::Create()
{
    using namespace crbresult_detail;
    if (!CQelPLGui::Create("", "", "gui\\RBResult.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pResult = dynamic_cast<gui::CFlash*>(GetComponent("flaResult"));
    m_pBar = dynamic_cast<gui::CFlash*>(GetComponent("flaBar"));
    m_pBlueName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueName"));
    m_pBlueMileage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueMileage"));
    m_pBlueRankPoint = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueRankPoint"));
    m_pRedName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedName"));
    m_pRedMileage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedMileage"));
    m_pRedRankPoint = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedRankPoint"));
    // One missing widget fails the whole dialog; that is why later methods use these pointers
    // without testing them.
    if (!m_pRoot || !m_pResult || !m_pBar || !m_pBlueName || !m_pBlueMileage || !m_pBlueRankPoint || !m_pRedName ||
        !m_pRedMileage || !m_pRedRankPoint)
        return 0;
    m_pRoot->SetPriority(46200);
    for (int row = 0; row < ROWS; ++row)
        MakeNumber(m_aBlue[static_cast<std::size_t>(row)], row, true);
    for (int row = 0; row < ROWS; ++row)
        MakeNumber(m_aRed[static_cast<std::size_t>(row)], row, false);
    // Has to follow both MakeNumber loops and the lookup of m_pRoot, as it needs the created
    // numbers and the root's place.
    PlaceNumbers();
    m_vecSlots.push_back(m_pResult->SigFSCallBack().Connect(this, &CRBResultGui::OnFSCallBack));
    // The numbers are drawn from the result movie's paint signal and follow its move signal, as
    // they are not components of the form.
    m_vecSlots.push_back(m_pResult->SigPaint().Connect(this, &CRBResultGui::OnPaint));
    m_vecSlots.push_back(m_pResult->SigMove().Connect(this, &CRBResultGui::OnMove));
    // Calls the base version on purpose: this class's own Show(false) would also reach for the
    // hub's narration and counter.
    CQelPLGui::Show(false);
    Lower();
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    for (RWS::CEventId* id : {&g_EventResize, &g_EventRBBattleMatchFinish})
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

void CRBResultGui::Destroy()
{
    // Create may have failed before the widgets were looked up, so the pointers can still be null
    // here.
    if (m_pResult)
        m_pResult->Unload();
    if (m_pBar)
        m_pBar->Unload();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        for (RWS::CEventId* id : {&g_EventResize, &g_EventRBBattleMatchFinish})
            UnLinkMsg(*id);
    m_bLinked = false;
    // The connections go before the components whose signals they listen to.
    m_vecSlots.clear();
    for (std::size_t row = 0; row < ROWS; ++row) {
        m_aBlue[row].Destroy();
        m_aRed[row].Destroy();
    }
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CRBResultGui::Centre(int width, int height)
{
    if (!m_pRoot)
        return;
    // On 1920 x 1080 a root of 1024 x 768 lands at x = 448, y = 156.
    const int x = (width - m_pRoot->GetWidth()) / 2, y = (height - m_pRoot->GetHeight()) / 2;
    m_pRoot->SetPosition(x, y);
    const CRectangle bar = m_pBar->GetPosition();
    // The bar sits inside the root but has to span the screen, so it starts at -x in the root's
    // coordinates. With x = 448 it runs from -448 to 1472, which is 1920 wide.
    m_pBar->SetPosition(CRectangle(-x, bar.top, width - x, bar.bottom));
    PlaceNumbers();
}

void CRBResultGui::Show(bool show)
{
    CRBGui* hub = CRBGui::GetInstance();
    // Both the hub and its narration may be missing; the result is then shown without the speaker.
    CResultNarrationGui* narration = hub ? hub->GetNarrationGui() : nullptr;
    if (show) {
        CQelPLGui::Show(true);
        if (narration)
            narration->SetData("RankBattle_result_npc.swf", DisplayText("DST_RB_RESULT_MESSAGE").c_str());
        // Placed afresh at each showing, so the dialog fits the window's present size.
        Centre(Vyr_ClientWidth(), Vyr_ClientHeight());
        return;
    }
    CQelPLGui::Show(false);
    // Clearing the time ends the countdown in Update; the narration and the counter, which belong
    // to the hub, are put away as well.
    m_fRemainTime = 0.0f;
    if (narration)
        narration->Show(false);
    if (hub)
        hub->HideCounterTime();
}

void CRBResultGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRBBattleMatchFinish.GetRegisteredMsgs()) {
        SetResultData(static_cast<const SQelEventRBBattleMatchFinish*>(msg.pData)->pMatchResult);
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        Centre(size.iWidth, size.iHeight);
    }
}

void CRBResultGui::SetResultData(const void* payload)
{
    using namespace crbresult_detail;
    if (!payload)
        return;
    // Clears what an earlier result left behind. With the shown flags false, OnPaint draws no
    // number until the movie asks for it.
    for (std::size_t row = 0; row < ROWS; ++row) {
        HideDigits(m_aBlue[row]);
        HideDigits(m_aRed[row]);
        m_aBlueShown[row] = m_aRedShown[row] = false;
    }
    for (gui::CStaticBox* box :
         {m_pBlueName, m_pBlueMileage, m_pBlueRankPoint, m_pRedName, m_pRedMileage, m_pRedRankPoint}) {
        box->Clear();
        box->Show(false);
    }
    CQelRankBattle* rb = RankBattle();
    // Without a battle record this is false, and neither name is set.
    const bool team1 = rb && rb->IsMyTeamIsTeam1();
    if (rb) {
        m_pBlueName->SetText((team1 ? rb->GetMyTeamName() : rb->GetEnemyTeamName()).c_str());
        m_pRedName->SetText((team1 ? rb->GetEnemyTeamName() : rb->GetMyTeamName()).c_str());
    }
    // The score is widened before its sign is dropped, so even the lowest 32-bit value has a
    // positive counterpart.
    const long long score = std::llabs(ReadAt<std::int32_t>(payload, 8));
    const float bonusValue = ReadAt<float>(payload, 4);
    // Departure [rank-result-odd-bonus]: a bonus that is no finite number shows 0 rather than
    // an undefined conversion.
    const long long bonus = std::isfinite(bonusValue) ? std::llabs(static_cast<long long>(bonusValue)) : 0;
    // Bytes 2 and 3 carry the result of blue and red, but score and bonus belong to the avatar's
    // side alone and the other side gets 0. With the avatar in team 1, a score of -15 and a bonus
    // of 3.7, blue shows 15 and 3 and red 0 and 0.
    m_aRedValue = {ReadAt<std::uint8_t>(payload, 3), team1 ? 0 : score, team1 ? 0 : bonus};
    m_aBlueValue = {ReadAt<std::uint8_t>(payload, 2), team1 ? score : 0, team1 ? bonus : 0};
    for (std::size_t row = 0; row < ROWS; ++row) {
        m_aBlue[row].SetNumber(m_aBlueValue[row]);
        m_aRed[row].SetNumber(m_aRedValue[row]);
        // Hidden again once the value is in, so the digits wait for ShowDigits.
        HideDigits(m_aBlue[row]);
        HideDigits(m_aRed[row]);
    }
    const sRANKBATTLE_TBLDAT* arena = rb ? rb->GetRankBattleTbl() : nullptr;
    // Without an arena table the time is 0, and the next Update closes the dialog again.
    m_fRemainTime = arena ? static_cast<float>(arena->dwMatchFinishTime) : 0.0f;
    Show(true);
    m_pBar->RestartMovie();
    m_pBar->PlayMovie(1);
    const std::uint32_t result = rb ? rb->GetMatchResult() : CQelRankBattle::MATCH_RESULT_NONE;
    // An unknown result, or no battle record, ends up as FLASHRESULT_NONE.
    SetFlashResult(result == CQelRankBattle::MATCH_RESULT_WIN    ? FLASHRESULT_WIN
                   : result == CQelRankBattle::MATCH_RESULT_LOSE ? FLASHRESULT_LOSE
                   : result == CQelRankBattle::MATCH_RESULT_DRAW ? FLASHRESULT_DRAW
                                                                 : FLASHRESULT_NONE);
    m_pResult->RestartMovie();
    m_pResult->PlayMovie(1);
    SDL_Log("VYR rank battle: result %d", static_cast<int>(m_eFlashResult));
}

void CRBResultGui::SetFlashResult(FLASHRESULT result)
{
    using namespace crbresult_detail;
    CQelRankBattle* rb = RankBattle();
    // With no record or an empty own team the given result is overruled, and the avatar plays no
    // animation.
    if (!rb || rb->GetMyTeam().empty())
        result = FLASHRESULT_NONE;
    // The second argument is 0 for a party battle and 1 otherwise, which includes the case of no
    // record.
    m_pResult->Invoke("Conclusion", "%d,%d", static_cast<int>(result), rb && rb->IsPartyBattle() ? 0 : 1);
    m_eFlashResult = result;
    if (result == FLASHRESULT_NONE)
        return;
    const unsigned int anim = result == FLASHRESULT_WIN ? kAnimWin : result == FLASHRESULT_LOSE ? kAnimLose : kAnimDraw;
    CQelSLEventGenerator::SobAnimPlay(CQelSLGlobal::FindAvatarSerial(), anim, 0, 0.0f);
}

// Reveals one row for both sides together. Both steps are needed: the glyphs were hidden one by
// one, and OnPaint also tests the row's shown flag.
void CRBResultGui::ShowDigits(int row)
{
    const auto r = static_cast<std::size_t>(row);
    for (auto* number : {&m_aBlue[r], &m_aRed[r]}) {
        number->EffectRate(8.0f, 1.0f, 0.5f);
        for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
            number->Glyph(glyph).Show(true);
    }
    m_aBlueShown[r] = m_aRedShown[r] = true;
}

// The movie sets the pace: each known command uncovers one group of texts or numbers, and an
// unknown one is ignored.
void CRBResultGui::OnFSCallBack(const char* command, const char*)
{
    if (!command)
        return;
    const std::string_view cmd(command);
    if (cmd == "TeamTextStart") {
        m_pBlueName->Show(true);
        m_pRedName->Show(true);
    } else if (cmd == "ResultTextStart") {
        ShowDigits(ROW_RESULT);
    } else if (cmd == "ScoreTextStart") {
        ShowDigits(ROW_SCORE);
    } else if (cmd == "BonusTextStart") {
        ShowDigits(ROW_BONUS);
    } else if (cmd == "ProfileTextStart") {
        for (gui::CStaticBox* box : {m_pBlueMileage, m_pBlueRankPoint, m_pRedMileage, m_pRedRankPoint})
            box->Show(true);
    }
}

void CRBResultGui::Update(float elapsed)
{
    // With 15 seconds to go the counter starts after about 4. The step that brings the time to 0
    // or below doesn't close the dialog; the next Update does, through the other branch.
    if (m_fRemainTime > 0.0f) {
        m_fRemainTime -= elapsed;
        CRBGui* hub = CRBGui::GetInstance();
        if (m_fRemainTime <= crbresult_detail::kCounterFrom && hub && !hub->IsCounterShown())
            hub->SetCounterTime(m_fRemainTime);
    } else if (IsShow()) {
        Show(false);
    }
    // Tested after the countdown, since Show(false) may just have hidden the dialog; movies and
    // numbers advance only while it is shown.
    if (!IsShow())
        return;
    m_pResult->Update(elapsed);
    m_pBar->Update(elapsed);
    for (std::size_t row = 0; row < ROWS; ++row) {
        m_aBlue[row].Update(elapsed);
        m_aRed[row].Update(elapsed);
    }
}

void CRBResultGui::OnPaint()
{
    // Drawn from bonus to result, so the result lies on top where numbers overlap.
    for (int row : {ROW_BONUS, ROW_SCORE, ROW_RESULT})
        if (m_aBlueShown[static_cast<std::size_t>(row)])
            m_aBlue[static_cast<std::size_t>(row)].Render();
    for (int row : {ROW_BONUS, ROW_SCORE, ROW_RESULT})
        if (m_aRedShown[static_cast<std::size_t>(row)])
            m_aRed[static_cast<std::size_t>(row)].Render();
}

void CRBResultGui::PlaceNumbers()
{
    // Uses the root's place on the screen, because the numbers are drawn on their own and don't
    // move with the form.
    const CRectangle at = m_pRoot->GetScreenRect();
    for (std::size_t row = 0; row < ROWS; ++row) {
        m_aBlue[row].SetPosition(at.left, at.top);
        m_aRed[row].SetPosition(at.left, at.top);
    }
}

void CRBResultGui::OnMove(int, int)
{
    // The reported coordinates are not needed; the root's screen rectangle is read anew.
    PlaceNumbers();
}
