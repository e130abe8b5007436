#include "VyrClient/Client/Main/ui/pvp/CQVTFinalMatchInfoGui.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CStaticBox.h"

#include <string>

namespace qvtfinalinfo_detail {
constexpr unsigned int kPriority = 0x7000;
constexpr std::uint8_t kStageReady = 4, kMatchFinish = 7, kLeft = 5;
RWS::CEventId* const kLinked[] = {&g_EventFinalMatchPlayerState, &g_EventFinalMatchStateUpdate,
                                  &g_EventFinalMatchStageFinish};

bool Fighting(std::uint8_t state)
{
    return state <= 1;
}

} // namespace qvtfinalinfo_detail

namespace qfinalinfo = qvtfinalinfo_detail;

CQVTFinalMatchInfoGui::CQVTFinalMatchInfoGui(const char* name)
    : MatchSideDialog(name, kSideDialogId, qfinalinfo::kLinked, qfinalinfo::kPriority)
{}

CQVTFinalMatchInfoGui::~CQVTFinalMatchInfoGui() = default;

int CQVTFinalMatchInfoGui::Create()
{
    const Names names{"gui\\TolvarMatchInfo.srf", "gui\\TolvarFinalMatchInfo.frm", "stbBlueTeamName", "stbRedTeamName"};
    if (!CreateForm(names, m_pBlueTeamName, m_pRedTeamName,
                    [this](int i, gui::CStaticBox* name) { m_aRows[static_cast<std::size_t>(i)].pName = name; }))
        return 0;
    SetCaptions("DST_TOLVAR_REQUEST_FINAL");
    if (!CreateScores(m_FirstScore, m_SecondScore))
        return 0;
    PlaceScores(m_FirstScore, m_SecondScore);
    Start();
    return 1;
}

void CQVTFinalMatchInfoGui::Destroy()
{
    Stop();
    for (Row& row : m_aRows)
        row.pIcon->UnsetTexture();
    m_FirstScore.Destroy();
    m_SecondScore.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CQVTFinalMatchInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        Show(false);
        return 1;
    }
    CQelWorldConceptQVT* match =
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::SwitchDialog : must World concept is valid");
    if (!match || !match->GetMyTeam())
        return -1;
    const std::uint8_t state = match->GetQVTState();
    if (state < 4 || state > 6)
        return -1;
    Show(true);
    return 1;
}

void CQVTFinalMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFinalMatchPlayerState) {
        const auto& state = *static_cast<const SQelFinalMatchPlayerState*>(msg.pData);
        MemberState(state.hPlayer, state.byPlayerState);
    } else if (msg.Id == g_EventFinalMatchStateUpdate) {
        const auto& update = *static_cast<const SQelFinalMatchStateUpdate*>(msg.pData);
        if (!update.bFlag)
            return;
        CQelWorldConceptQVT* match =
            qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
        if (!match || !match->GetMyTeam())
            return;
        if (update.byMatchState == qfinalinfo::kMatchFinish) {
            if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
                sides->CloseDialog(kSideDialogId, 1);
        } else if (update.byMatchState == qfinalinfo::kStageReady && update.byStage == 0) {
            MatchStart();
        }
    } else if (msg.Id == g_EventFinalMatchStageFinish) {
        const auto& finish = *static_cast<const SQelFinalMatchStageFinish*>(msg.pData);
        if (finish.bFlag)
            return;
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
        if (finish.pScore)
            SetScores(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    }
}

void CQVTFinalMatchInfoGui::MemberState(std::uint32_t serial, std::uint8_t state)
{
    if (serial == kNoMember)
        return;
    for (Row& row : m_aRows) {
        if (row.hSerial != serial)
            continue;
        if (qfinalinfo::Fighting(state)) {
            row.pName->SetTextColor(kFightingColour, 1);
        } else if (qvt_matchinfo::IsOut(state)) {
            row.pName->SetTextColor(kDownColour, 1);
        } else if (state == qfinalinfo::kLeft) {
            row.hSerial = kNoMember;
            row.pName->Clear();
            row.pIcon->UnsetTexture();
            row.pIcon->Show(false);
            row.pName->Show(false);
        }
        return;
    }
}

void CQVTFinalMatchInfoGui::MatchStart()
{
    CQelWorldConceptQVT* match =
        qvt_matchinfo::Match("CQVTFinalMatchInfoGui::HandleEvents : must World concept is valid");
    if (!match)
        return;
    for (Row& row : m_aRows) {
        row.hSerial = kNoMember;
        row.pIcon->UnsetTexture();
        row.pIcon->Show(false);
        row.pName->Show(false);
    }
    SetScores(0, 0);
    const bool blue = match->MyTeamIsBlue();
    m_pBlueTeamName->SetTextColor(blue ? kMyTeamColour : kOtherTeamColour, 1);
    m_pRedTeamName->SetTextColor(blue ? kOtherTeamColour : kMyTeamColour, 1);
    std::size_t at = 0;
    if (const stTTolvarTeam* enemy = match->GetEnemyTeam()) {
        for (const stTTolvarMember* member : enemy->vecMember) {
            if (!member || member->byState == qfinalinfo::kLeft)
                continue;
            if (at >= m_aRows.size())
                break;
            Row& row = m_aRows[at++];
            row.hSerial = member->hSerial;
            row.pIcon->SetSurface(Logic_GetPCClassIconSurface(member->byClass, false));
            row.pIcon->Show(true);
            row.pName->SetText(member->wstrName.c_str());
            if (qfinalinfo::Fighting(member->byState))
                row.pName->SetTextColor(kFightingColour, 1);
            else if (qvt_matchinfo::IsOut(member->byState))
                row.pName->SetTextColor(kDownColour, 1);
            row.pName->Show(true);
        }
    }
    PlaceIcons();
    m_pEnemyMember->Show(true);
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->OpenDialog(kSideDialogId, 1);
}

void CQVTFinalMatchInfoGui::SetScores(long long first, long long second)
{
    m_llFirst = first;
    m_llSecond = second;
    m_FirstScore.SetNumber(first);
    m_SecondScore.SetNumber(second);
}

void CQVTFinalMatchInfoGui::PlaceIcons()
{
    for (Row& row : m_aRows) {
        const CRectangle name = row.pName->GetScreenRect();
        row.pIcon->SetPosition(name.left - 24, name.top);
    }
}

void CQVTFinalMatchInfoGui::OnMove(int, int)
{
    PlaceIcons();
    PlaceScores(m_FirstScore, m_SecondScore);
}

void CQVTFinalMatchInfoGui::OnPostPaint()
{
    for (Row& row : m_aRows)
        if (row.pName->IsVisible())
            row.pIcon->Render();
}

void CQVTFinalMatchInfoGui::OnPaint()
{
    m_FirstScore.Render();
    m_SecondScore.Render();
}
