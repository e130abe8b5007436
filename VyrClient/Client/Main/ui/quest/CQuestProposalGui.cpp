// One offer at a time: a second while one is held is refused at once and
// leaves the first on screen.
#include "VyrClient/Client/Main/ui/quest/CQuestProposalGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QuestTextDataTable.h"

namespace cquestproposal_detail {

constexpr int kTipItemTable = 4;

} // namespace cquestproposal_detail

CQuestProposalGui::CQuestProposalGui(const char* name) : CQuestCommonGui(name, kDialogId) {}

CQuestProposalGui::~CQuestProposalGui() = default;

bool CQuestProposalGui::Create(CQuestGui*)
{
    if (!CQelPLGui::Create("", "gui\\QuestWnd.srf", "gui\\QuestProposal.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pstbAimTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAimTitle"));
    m_phbxAim = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxAim"));
    m_pbtnConfirm = dynamic_cast<gui::CButton*>(GetComponent("btnConfirm"));
    m_pbtnReject = dynamic_cast<gui::CButton*>(GetComponent("btnReject"));
    m_pbtnHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    if (!BindCommonComponents() || !m_pstbAimTitle || !m_phbxAim || !m_pbtnConfirm || !m_pbtnReject || !m_pbtnHelp)
        return false;

    m_Touch.Crear(m_pRoot, true, DisplayText("DST_QUEST_ACCEPT_BTN").c_str(),
                  DisplayText("DST_QUEST_REJECT_BTN").c_str());
    UseTouchWidgets(m_Touch);
    m_pTouch = &m_Touch;
    m_phbxConv = m_Touch.m_pConversation;
    m_phbxAim = m_Touch.m_pObjective;
    m_pbtnConfirm = m_Touch.m_pMainButton;
    m_pbtnReject = m_Touch.m_pSecond;

    m_vecSlots.push_back(m_pbtnHelp->SigClicked().Connect(this, &CQuestProposalGui::OnClickedBtnHelp));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQuestProposalGui::OnClickedBtnReject));
    m_vecSlots.push_back(m_pbtnConfirm->SigClicked().Connect(this, &CQuestProposalGui::OnClickedBtnAccept));
    m_vecSlots.push_back(m_pbtnReject->SigClicked().Connect(this, &CQuestProposalGui::OnClickedBtnReject));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CQuestProposalGui::OnMouseMoveNothing));
    m_vecSlots.push_back(
        m_pRoot->SigMouseLeave().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnMouseOut));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQuestProposalGui::OnPaintProposal));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CQuestProposalGui::OnMouseUp));
    m_vecSlots.push_back(
        m_pRoot->SigMove().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnMoveWindow));
    m_vecSlots.push_back(
        m_phbxConv->SigMouseWheel().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnWheelMove));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnCaptureMouseDown));
    m_phbxConv->SetLineSpace(7);
    m_phbxAim->SetLineSpace(7);
    SetRewardRectHardcode();
    SetBasicUISetting();
    Show(false);
    return true;
}

void CQuestProposalGui::SetBasicUISetting()
{
    m_pstbTitle->SetText(DisplayText("DST_QUEST_PROPOSAL_WINDOW_TITLE").c_str());
    if (m_pstbConvTitle)
        m_pstbConvTitle->SetText(DisplayText("DST_QUEST_TEXT_CONVERSATION").c_str());
    m_pstbAimTitle->SetText(DisplayText("DST_QUEST_TEXT_AIM").c_str());
}

void CQuestProposalGui::Destroy()
{
    DestroyWindow();
}

int CQuestProposalGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        m_bAccepted = false;
        CenterOnScreen();
        return 1;
    }
    if (CInfoWndManager* tips = CInfoWndManager::GetInstance())
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    m_iFocusSlot = -1;
    AnswerRequest(eTRIGGER_DIRECT_TYPE_PROPOSAL, m_bAccepted);
    return 1;
}

void CQuestProposalGui::SendEchoEvent(bool accepted)
{
    AnswerRequest(eTRIGGER_DIRECT_TYPE_PROPOSAL, accepted);
}

void CQuestProposalGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQuestDirectForward) {
        const auto& forward = *static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        const SQelEventQuestProposalDialog_Req& request = forward.uEvtInfoData.sProposal;
        if (HoldsRequest()) {
            RefuseRequest(forward, request.sTSKey);
            return;
        }
        SetQuestData(forward);
        if (request.bDisplaySummary == 0)
            OpenForRequest(eTRIGGER_DIRECT_TYPE_PROPOSAL);
    } else
        HandleCloseEvents(msg);
}

void CQuestProposalGui::SetQuestData(const SQelEventQuestDirect_Forward& forward)
{
    const SQelEventQuestProposalDialog_Req& request = forward.uEvtInfoData.sProposal;
    Hold(forward, request.sTSKey);
    MovilDisponer(m_Touch, request.sPerformReward, request.sDefaultReward, request.uiRewardExp, request.uiRewardMoney,
                  false);
    SetQuestTitle(request.uiQuestTitle, request.uiQuestSort, static_cast<std::int32_t>(request.eGradeType));
    ShowQuestHtml(m_phbxConv, request.uiQuestContents);
    ShowQuestHtml(m_phbxAim, request.uiQuestGoal);
    ShowRewards(m_Touch, request.sDefaultReward, request.sPerformReward, request.uiRewardExp, request.uiRewardMoney);
}

void CQuestProposalGui::OnClickedBtnHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CQuestProposalGui::OnClickedBtnAccept(gui::CComponent*)
{
    CloseWindow(true);
}

void CQuestProposalGui::OnClickedBtnReject(gui::CComponent*)
{
    CloseWindow(false);
}

void CQuestProposalGui::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0 || !IsShow())
        return;
    const int slot = GetRewardSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0 || !m_Touch.m_abShown[slot] || m_aReward[slot].eRewardType == -1)
        return;
    const sREWARD_INFO& reward = m_aReward[slot];
    if (reward.eRewardType == 0) {
        auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, reward.uiIdx);
        CInfoWndManager* tips = CInfoWndManager::GetInstance();
        if (item && tips) {
            const CRectangle screen = m_pRoot->GetScreenRect();
            tips->ShowInfoWindow(1, cquestproposal_detail::kTipItemTable, m_artSlot[slot].left + screen.left,
                                 m_artSlot[slot].top + screen.top, item, CInfoWndManager::kNoRequester);
        }
        return;
    }
    ShowInfoWnd(slot);
    m_iFocusSlot = slot;
}

void CQuestProposalGui::OnPaintProposal()
{
    MovilIconos(m_Touch);
    m_Touch.PintarFondo(m_pRoot->GetScreenRect(), m_aReward.data());
    OnPaint();
}
