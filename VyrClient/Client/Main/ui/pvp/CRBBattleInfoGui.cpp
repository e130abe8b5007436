#include "VyrClient/Client/Main/ui/pvp/CRBBattleInfoGui.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/widgets/CStaticBox.h"

#include <string>

namespace crbbattleinfo_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint8_t kGone = 6;
RWS::CEventId* const kLinked[] = {&g_EventRBBattlePlayerState, &g_EventRBBattleStateUpdate, &g_EventRBBattleStageFinish,
                                  &g_EventRBBattleMatchFinish};

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}
} // namespace crbbattleinfo_detail

CRBBattleInfoGui::CRBBattleInfoGui(const char* name)
    : MatchSideDialog(name, kSideDialogId, crbbattleinfo_detail::kLinked, crbbattleinfo_detail::kPriority)
{}

CRBBattleInfoGui::~CRBBattleInfoGui() = default;

int CRBBattleInfoGui::Create()
{
    const Names names{"gui\\RankBattleInfo.srf", "gui\\RankBattleInfo.frm", "stbMyTeamName", "stbEnemyTeamName"};
    if (!CreateForm(names, m_pMyTeamName, m_pEnemyTeamName,
                    [this](int i, gui::CStaticBox* name) { m_aRows[static_cast<std::size_t>(i)].pName = name; }))
        return 0;
    m_pMyTeamName->SetTextColor(kMyTeamColour, 1);
    m_pEnemyTeamName->SetTextColor(kEnemyTeamColour, 1);
    m_pMyTeamName->SetEffectColor(kFightingColour, 1);
    m_pEnemyTeamName->SetEffectColor(kFightingColour, 1);
    SetCaptions("DST_SIDEDLG_TITLE_RANKBATTLEINFO");
    if (!CreateScores(m_BlueScore, m_RedScore))
        return 0;
    PlaceScores(m_BlueScore, m_RedScore);
    Start();
    return 1;
}

void CRBBattleInfoGui::Destroy()
{
    Stop();
    for (Row& row : m_aRows)
        row.pIcon->UnsetTexture();
    m_BlueScore.Destroy();
    m_RedScore.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CRBBattleInfoGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CRBBattleInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRBBattlePlayerState.GetRegisteredMsgs()) {
        const auto& state = *static_cast<const SQelEventRBBattlePlayerState*>(msg.pData);
        MemberState(state.hSerialId, state.byState);
    } else if (msg.Id == g_EventRBBattleStateUpdate.GetRegisteredMsgs()) {
        const auto& update = *static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData);
        if (update.byBattleState == 3)
            StageReady(update.byStage);
    } else if (msg.Id == g_EventRBBattleStageFinish.GetRegisteredMsgs()) {
        StageFinish();
    }
}

void CRBBattleInfoGui::MemberState(std::uint32_t serial, std::uint8_t state)
{
    if (serial == kNoMember)
        return;
    for (Row& row : m_aRows) {
        if (row.hSerial != serial)
            continue;
        if (state < 3) {
            row.pName->SetTextColor(kFightingColour, 1);
        } else if (state <= 5) {
            row.pName->SetTextColor(kDownColour, 1);
        } else if (state == crbbattleinfo_detail::kGone) {
            row.hSerial = kNoMember;
            row.pName->Clear();
            row.pIcon->UnsetTexture();
            row.pIcon->Show(false);
            row.pName->Show(false);
        }
        return;
    }
}

void CRBBattleInfoGui::StageReady(std::uint8_t stage)
{
    CQelRankBattle* rb = crbbattleinfo_detail::RankBattle();
    if (!rb)
        return;
    if (stage == 0) {
        m_llBlue = m_llRed = 0;
        m_BlueScore.SetNumber(0);
        m_RedScore.SetNumber(0);
        gui::CStaticBox* mine = rb->IsMyTeamIsTeam1() ? m_pMyTeamName : m_pEnemyTeamName;
        gui::CStaticBox* other = mine == m_pMyTeamName ? m_pEnemyTeamName : m_pMyTeamName;
        mine->SetEffectMode(2, 1);
        mine->SetEffectValue(2, 1);
        other->SetEffectValue(0, 1);
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->OpenDialog(kSideDialogId, 1);
    }
    std::size_t at = 0;
    for (const auto& [handle, member] : rb->GetEnemyTeam()) {
        if (member.byState == crbbattleinfo_detail::kGone)
            continue;
        if (at >= m_aRows.size())
            break;
        Row& row = m_aRows[at++];
        row.hSerial = handle;
        row.pIcon->SetSurface(Logic_GetPCClassIconSurface(member.byClass, false));
        row.pIcon->Show(true);
        row.pName->SetText(member.wstrName.c_str());
        row.pName->SetTextColor(member.byState < 3 ? kFightingColour : kDownColour, 1);
        row.pName->Show(true);
    }
    PlaceIcons();
}

void CRBBattleInfoGui::StageFinish()
{
    CQelRankBattle* rb = crbbattleinfo_detail::RankBattle();
    if (!rb)
        return;
    const bool team1 = rb->IsMyTeamIsTeam1();
    m_llBlue = team1 ? rb->GetMyTeamScore() : rb->GetEnemyTeamScore();
    m_llRed = team1 ? rb->GetEnemyTeamScore() : rb->GetMyTeamScore();
    m_BlueScore.SetNumber(m_llBlue);
    m_RedScore.SetNumber(m_llRed);
}

void CRBBattleInfoGui::PlaceIcons()
{
    for (Row& row : m_aRows) {
        const CRectangle name = row.pName->GetScreenRect();
        row.pIcon->SetPosition(name.left - 24, name.top);
    }
}

void CRBBattleInfoGui::OnMove(int, int)
{
    PlaceIcons();
    PlaceScores(m_BlueScore, m_RedScore);
}

void CRBBattleInfoGui::OnPostPaint()
{
    for (Row& row : m_aRows)
        if (row.hSerial != kNoMember)
            row.pIcon->Render();
}

void CRBBattleInfoGui::OnPaint()
{
    m_BlueScore.Render();
    m_RedScore.Render();
}
