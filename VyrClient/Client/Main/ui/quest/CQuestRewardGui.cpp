// A choice lives from the request to its answer: it can move to another
// selectable card but not be cleared.
#include "VyrClient/Client/Main/ui/quest/CQuestRewardGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/QuestTextDataTable.h"

CQuestRewardGui::CQuestRewardGui(const char* name) : CQuestCommonGui(name, kDialogId) {}

CQuestRewardGui::~CQuestRewardGui() = default;

bool CQuestRewardGui::Create(CQuestGui*)
{
    if (!CQelPLGui::Create("", "gui\\QuestWnd.srf", "gui\\QuestReward.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pbtnReward = dynamic_cast<gui::CButton*>(GetComponent("btnReward"));
    m_pbtnCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    if (!BindCommonComponents() || !m_pbtnReward || !m_pbtnCancel)
        return false;

    m_Touch.Crear(m_pRoot, false, DisplayText("DST_QUEST_REWARD_BTN").c_str(),
                  DisplayText("DST_QUEST_CANCEL_BTN").c_str());
    UseTouchWidgets(m_Touch);
    m_pTouch = &m_Touch;
    m_phbxConv = m_Touch.m_pConversation;
    m_pbtnReward = m_Touch.m_pMainButton;
    m_pbtnCancel = m_Touch.m_pSecond;

    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CQuestRewardGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CQuestRewardGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CQuestRewardGui::OnMouseMoveNothing));
    m_vecSlots.push_back(
        m_pRoot->SigMouseLeave().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnMouseOut));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQuestRewardGui::OnPaintReward));
    m_vecSlots.push_back(
        m_pRoot->SigMove().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnMoveWindow));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQuestRewardGui::OnClickedBtnCancel));
    m_vecSlots.push_back(m_pbtnCancel->SigClicked().Connect(this, &CQuestRewardGui::OnClickedBtnCancel));
    m_vecSlots.push_back(m_pbtnReward->SigClicked().Connect(this, &CQuestRewardGui::OnClickedBtnReward));
    m_vecSlots.push_back(
        m_phbxConv->SigMouseWheel().Connect(static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnWheelMove));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        static_cast<CQuestCommonGui*>(this), &CQuestCommonGui::OnCaptureMouseDown));
    m_phbxConv->SetLineSpace(7);
    SetRewardRectHardcode();
    SetBasicUISetting();
    ResetChoice();
    Show(false);
    return true;
}

void CQuestRewardGui::SetBasicUISetting()
{
    m_pstbTitle->SetText(DisplayText("DST_QUEST_REWARD_WINDOW_TITLE").c_str());
    if (m_pstbConvTitle)
        m_pstbConvTitle->SetText(DisplayText("DST_QUEST_TEXT_CONVERSATION").c_str());
}

void CQuestRewardGui::ResetChoice()
{
    m_pstbRewardSelectAmountText->SetText(L"0 / 1");
    m_iSelectReward = -1;
}

void CQuestRewardGui::Destroy()
{
    DestroyWindow();
}

int CQuestRewardGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        m_bAccepted = false;
        CenterOnScreen();
        return 1;
    }
    AnswerRequest(eTRIGGER_DIRECT_TYPE_REWARD, m_bAccepted, m_iSelectReward);
    return 1;
}

void CQuestRewardGui::SendEchoEvent(bool accepted)
{
    AnswerRequest(eTRIGGER_DIRECT_TYPE_REWARD, accepted, m_iSelectReward);
}

void CQuestRewardGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQuestDirectForward) {
        const auto& forward = *static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        if (HoldsRequest()) {
            RefuseRequest(forward, forward.uEvtInfoData.sReward.sTSKey);
            return;
        }
        SetQuestData(forward);
        OpenForRequest(eTRIGGER_DIRECT_TYPE_REWARD);
    } else
        HandleCloseEvents(msg);
}

void CQuestRewardGui::SetQuestData(const SQelEventQuestDirect_Forward& forward)
{
    const SQelEventQuestRewardDialog_Req& request = forward.uEvtInfoData.sReward;
    Hold(forward, request.sTSKey);
    bool anySelectable = false;
    for (const sREWARD_INFO& reward : request.sPerformReward)
        anySelectable = anySelectable || reward.eRewardType != -1;
    MovilDisponer(m_Touch, request.sPerformReward, request.sDefaultReward, request.uiRewardExp, request.uiRewardMoney,
                  anySelectable);
    SetQuestTitle(request.uiQuestTitle, request.uiQuestSort, static_cast<std::int32_t>(request.eGradeType));
    ShowQuestHtml(m_phbxConv, request.uiQuestDesc);
    ResetChoice();
    ShowRewards(m_Touch, request.sDefaultReward, request.sPerformReward, request.uiRewardExp, request.uiRewardMoney);
    m_bSelectRequired = m_aReward[0].eRewardType != -1;
    m_pstbRewardSelectAmountText->Show(m_bSelectRequired);
    m_pstbRewardSelectText->Show(false);
}

void CQuestRewardGui::OnClickedBtnReward(gui::CComponent*)
{
    if (m_bSelectRequired && m_iSelectReward < 0) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_MUST_SELECT_REWARD");
        return;
    }
    CloseWindow(true);
}

void CQuestRewardGui::OnClickedBtnCancel(gui::CComponent*)
{
    CloseWindow(false);
}

void CQuestRewardGui::OnMouseDown(const CKey& key)
{
    if (key.m_nID == 0) {
        const int slot = GetRewardSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
        if (IsAvailableSelect(slot))
            m_iPressSlot = slot;
    }
    m_pRoot->CaptureMouse();
}

void CQuestRewardGui::OnMouseUp(const CKey& key)
{
    m_pRoot->ReleaseMouse();
    const int slot = GetRewardSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0 || !IsShow()) {
        m_iPressSlot = -1;
        return;
    }
    if (key.m_nID != 0)
        return;
    if (slot != m_iPressSlot) {
        m_iPressSlot = -1;
        return;
    }
    if (IsAvailableSelect(slot)) {
        m_iSelectReward = slot;
        m_pstbRewardSelectAmountText->SetText(L"1 / 1");
    } else
        ResetChoice();
    m_iPressSlot = -1;
}

void CQuestRewardGui::OnPaintReward()
{
    MovilIconos(m_Touch);
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_Touch.PintarFondo(screen, m_aReward.data());
    OnPaint();
    if (m_iSelectReward < 0 || m_iSelectReward >= kSlots || !m_Touch.m_abShown[m_iSelectReward])
        return;
    const CRectangle& card = m_artSlot[m_iSelectReward];
    m_Touch.m_surSlotOn.SetPosition(screen.left + card.left + (card.GetWidth() - CQuestMovil::kCardFrame) / 2,
                                      screen.top + card.top);
    m_Touch.m_surSlotOn.Render();
}
