#include "VyrClient/Client/Main/ui/pvp/CQVTMajorMatchInfoGui.h"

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

namespace qvtmajorinfo_detail {
constexpr unsigned int kPriority = 0x7000;
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";
constexpr std::uint8_t kNotPresent = 5;
RWS::CEventId* const kLinked[] = {&g_EventMajorMatchStateUpdate, &g_EventMajorMatchPlayerState,
                                  &g_EventMajorMatchStageFinish};

} // namespace qvtmajorinfo_detail

namespace qmajorinfo = qvtmajorinfo_detail;

CQVTMajorMatchInfoGui::CQVTMajorMatchInfoGui(const char* name)
    : MatchSideDialog(name, kSideDialogId, qmajorinfo::kLinked, qmajorinfo::kPriority)
{}

CQVTMajorMatchInfoGui::~CQVTMajorMatchInfoGui() = default;

int CQVTMajorMatchInfoGui::Create()
{
    const Names names{"gui\\TolvarMatchInfo.srf", "gui\\TolvarMajorMatchInfo.frm", "stbBlueTeamName", "stbRedTeamName"};
    if (!CreateForm(names, m_pBlueTeamName, m_pRedTeamName, [this](int i, gui::CStaticBox* name) {
            m_aEnemyMember[static_cast<std::size_t>(i)].m_pstbName = name;
        }))
        return 0;
    SetCaptions("DST_TOLVAR_REQUEST_MAJOR");
    if (!CreateScores(m_numBlueScore, m_numRedScore))
        return 0;
    OnMove(0, 0);
    Start();
    return 1;
}

void CQVTMajorMatchInfoGui::Destroy()
{
    Stop();
    for (SEnemyMember& row : m_aEnemyMember)
        row.m_surClassIcon->UnsetTexture();
    m_numBlueScore.Destroy();
    m_numRedScore.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CQVTMajorMatchInfoGui::SwitchDialog(bool open)
{
    if (!open) {
        Show(false);
        return 1;
    }
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(qmajorinfo::kNoConcept);
    if (!match)
        return -1;
    const std::uint8_t state = match->GetQVTState();
    if (!match->GetMyTeam() || state < 4 || state > 6)
        return -1;
    Show(true);
    return 1;
}

void CQVTMajorMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMajorMatchStateUpdate) {
        const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
        StateUpdate(update.byMatchState, update.byStage, update.bFlag != 0);
    } else if (msg.Id == g_EventMajorMatchPlayerState) {
        const auto& player = *static_cast<const SQelMajorMatchPlayerState*>(msg.pData);
        MemberState(player.hPlayer, player.byPlayerState);
    } else if (msg.Id == g_EventMajorMatchStageFinish) {
        const auto& finish = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
        // The flag marks a finish whose score is not to be shown.
        if (finish.pScore && !finish.bFlag)
            SetScores(finish.pScore->abyScore[0], finish.pScore->abyScore[1]);
    }
}

void CQVTMajorMatchInfoGui::StateUpdate(std::uint8_t state, std::uint8_t stage, bool enter)
{
    using namespace qmajorinfo;
    if (!enter)
        return;
    CQelWorldConceptQVT* match = qvt_matchinfo::Match(kNoConcept);
    if (!match)
        return;
    if (!match->GetMyTeam())
        return;
    if (state == 7) {
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->CloseDialog(kSideDialogId, 1);
        return;
    }
    if (state != 4)
        return;
    if (stage == 0) {
        SetScores(0, 0);
        const bool blue = match->MyTeamIsBlue();
        m_pBlueTeamName->SetTextColor(blue ? kOwnSideColour : kOtherColour, 1);
        m_pRedTeamName->SetTextColor(blue ? kOtherColour : kOwnSideColour, 1);
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->OpenDialog(kSideDialogId, 1);
    }
    const stTTolvarTeam* enemy = match->GetEnemyTeam();
    if (!enemy)
        return;
    std::size_t at = 0;
    for (const stTTolvarMember* member : enemy->vecMember) {
        if (!member || member->byState == kNotPresent)
            continue;
        if (at >= m_aEnemyMember.size())
            break;
        SEnemyMember& row = m_aEnemyMember[at++];
        row.m_hMember = member->hSerial;
        row.m_surClassIcon->SetSurface(Logic_GetPCClassIconSurface(member->byClass, false));
        row.m_surClassIcon->Show(true);
        row.m_pstbName->SetText(member->wstrName.c_str());
        if (qvt_matchinfo::IsOut(member->byState))
            row.m_pstbName->SetTextColor(kDownColour, 1);
        else if (member->byState <= 1)
            row.m_pstbName->SetTextColor(kOtherColour, 1);
        row.m_pstbName->Show(true);
    }
    PlaceIcons();
}

void CQVTMajorMatchInfoGui::MemberState(std::uint32_t handle, std::uint8_t state)
{
    if (handle == kNoMember)
        return;
    for (SEnemyMember& row : m_aEnemyMember) {
        if (row.m_hMember != handle)
            continue;
        if (qvt_matchinfo::IsOut(state)) {
            row.m_pstbName->SetTextColor(kDownColour, 1);
        } else if (state <= 1) {
            row.m_pstbName->SetTextColor(kOtherColour, 1);
        } else if (state == qmajorinfo::kNotPresent) {
            row.m_hMember = kNoMember;
            row.m_pstbName->Clear();
            row.m_surClassIcon->UnsetTexture();
            row.m_surClassIcon->Show(false);
            row.m_pstbName->Show(false);
        }
        return;
    }
}

void CQVTMajorMatchInfoGui::SetScores(long long blue, long long red)
{
    m_llBlue = blue;
    m_llRed = red;
    m_numBlueScore.SetNumber(blue);
    m_numRedScore.SetNumber(red);
}

void CQVTMajorMatchInfoGui::PlaceIcons()
{
    for (SEnemyMember& row : m_aEnemyMember) {
        const CRectangle name = row.m_pstbName->GetScreenRect();
        row.m_surClassIcon->SetPosition(name.left - 24, name.top);
    }
}

void CQVTMajorMatchInfoGui::OnMove(int, int)
{
    PlaceIcons();
    PlaceScores(m_numBlueScore, m_numRedScore);
}

void CQVTMajorMatchInfoGui::OnPostPaint()
{
    for (SEnemyMember& row : m_aEnemyMember)
        if (row.m_surClassIcon->IsShow())
            row.m_surClassIcon->Render();
}

void CQVTMajorMatchInfoGui::OnPaint()
{
    if (m_llBlue >= 0)
        m_numBlueScore.Render();
    if (m_llRed >= 0)
        m_numRedScore.Render();
}
