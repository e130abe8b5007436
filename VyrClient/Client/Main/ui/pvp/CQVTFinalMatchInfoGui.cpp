#include "VyrClient/Client/Main/ui/pvp/CQVTFinalMatchInfoGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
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

CQVTFinalMatchInfoGui::CQVTFinalMatchInfoGui(const char* name) : CQelPLGui(name) {}

CQVTFinalMatchInfoGui::~CQVTFinalMatchInfoGui() = default;

int CQVTFinalMatchInfoGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\TolvarMatchInfo.srf", "gui\\TolvarFinalMatchInfo.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    for (int i = 0; i < kRows; ++i) {
        auto& row = m_aRows[static_cast<std::size_t>(i)];
        row.pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName" + std::to_string(i + 1)));
        if (!row.pName)
            return 0;
        row.pName->Show(false);
    }
    m_pBlueTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueTeamName"));
    m_pRedTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedTeamName"));
    m_pVS = dynamic_cast<gui::CStaticBox*>(GetComponent("stbVS"));
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pEnemyMember = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEnemyMember"));
    if (!m_pRoot || !m_pBlueTeamName || !m_pRedTeamName || !m_pVS || !m_pMinimize || !m_pTitle || !m_pEnemyMember)
        return 0;
    m_pVS->SetText(DisplayText("DST_RB_VS").c_str());
    m_pBlueTeamName->SetText(DisplayText("DST_RB_BLUE_TEAM").c_str());
    m_pRedTeamName->SetText(DisplayText("DST_RB_RED_TEAM").c_str());
    m_pEnemyMember->SetText(DisplayText("DST_RB_ENEMY_MEMBER").c_str());
    m_pTitle->SetText(DisplayText("DST_TOLVAR_REQUEST_FINAL").c_str());
    if (!qvt_matchinfo::MakeCounter(m_FirstScore, "srfSideNum_", -5, 127, 62) ||
        !qvt_matchinfo::MakeCounter(m_SecondScore, "srfSideNum_", -5, 38, 62))
        return 0;
    PlaceNumbers();
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTFinalMatchInfoGui::OnMove));
    m_vecSlots.push_back(m_pVS->SigPaint().Connect(this, &CQVTFinalMatchInfoGui::OnPostPaint));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQVTFinalMatchInfoGui::OnPaint));
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &CQVTFinalMatchInfoGui::OnClickMinimize));
    Show(false);
    for (RWS::CEventId* id : qfinalinfo::kLinked)
        LinkMsg(*id, nullptr, qfinalinfo::kPriority);
    m_bLinked = true;
    return 1;
}

void CQVTFinalMatchInfoGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : qfinalinfo::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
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

void CQVTFinalMatchInfoGui::PlaceNumbers()
{
    const CRectangle at = m_pRoot->GetScreenRect();
    m_FirstScore.SetPosition(at.left, at.top);
    m_SecondScore.SetPosition(at.left, at.top);
}

void CQVTFinalMatchInfoGui::OnMove(int, int)
{
    PlaceIcons();
    PlaceNumbers();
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

void CQVTFinalMatchInfoGui::OnClickMinimize(gui::CComponent*)
{
    CVyrEventGenerator::SideDialogEvent(2, kSideDialogId, 10, 0);
}
