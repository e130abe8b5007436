#include "VyrClient/Client/Main/ui/pvp/CQVTMajorMatchInfoGui.h"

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

namespace qvtmajorinfo_detail {
constexpr unsigned int kPriority = 0x7000;
constexpr const char* kNoConcept = "CQelTTolvar::HandleEvents : must World concept is valid";
constexpr std::uint8_t kNotPresent = 5;
RWS::CEventId* const kLinked[] = {&g_EventMajorMatchStateUpdate, &g_EventMajorMatchPlayerState,
                                  &g_EventMajorMatchStageFinish};

} // namespace qvtmajorinfo_detail

namespace qmajorinfo = qvtmajorinfo_detail;

CQVTMajorMatchInfoGui::CQVTMajorMatchInfoGui(const char* name) : CQelPLGui(name) {}

CQVTMajorMatchInfoGui::~CQVTMajorMatchInfoGui() = default;

int CQVTMajorMatchInfoGui::Create()
{
    using namespace qmajorinfo;
    if (!CQelPLGui::Create("", "gui\\TolvarMatchInfo.srf", "gui\\TolvarMajorMatchInfo.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    for (int i = 0; i < kRows; ++i) {
        auto& row = m_aEnemyMember[static_cast<std::size_t>(i)];
        row.m_pstbName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName" + std::to_string(i + 1)));
        if (!row.m_pstbName)
            return 0;
        row.m_pstbName->Show(false);
    }
    m_pBlueTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueTeamName"));
    m_pRedTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedTeamName"));
    m_pVS = dynamic_cast<gui::CStaticBox*>(GetComponent("stbVS"));
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pEnemyMember = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEnemyMember"));
    if (!m_pRoot || !m_pBlueTeamName || !m_pRedTeamName || !m_pVS || !m_pMinimize || !m_pTitle || !m_pEnemyMember)
        return 0;
    m_pBlueTeamName->SetText(DisplayText("DST_RB_BLUE_TEAM").c_str());
    m_pRedTeamName->SetText(DisplayText("DST_RB_RED_TEAM").c_str());
    m_pVS->SetText(DisplayText("DST_RB_VS").c_str());
    m_pTitle->SetText(DisplayText("DST_TOLVAR_REQUEST_MAJOR").c_str());
    m_pEnemyMember->SetText(DisplayText("DST_RB_ENEMY_MEMBER").c_str());
    if (!qvt_matchinfo::MakeCounter(m_numBlueScore, "srfSideNum_", -5, 127, 62) ||
        !qvt_matchinfo::MakeCounter(m_numRedScore, "srfSideNum_", -5, 38, 62))
        return 0;
    OnMove(0, 0);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTMajorMatchInfoGui::OnMove));
    m_vecSlots.push_back(m_pVS->SigPaint().Connect(this, &CQVTMajorMatchInfoGui::OnPostPaint));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQVTMajorMatchInfoGui::OnPaint));
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &CQVTMajorMatchInfoGui::OnClickMinimize));
    Show(false);
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

void CQVTMajorMatchInfoGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : qmajorinfo::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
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
    const CRectangle at = m_pRoot->GetScreenRect();
    m_numBlueScore.SetPosition(at.left, at.top);
    m_numRedScore.SetPosition(at.left, at.top);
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

void CQVTMajorMatchInfoGui::OnClickMinimize(gui::CComponent*)
{
    CVyrEventGenerator::SideDialogEvent(2, kSideDialogId, 10, 0);
}
