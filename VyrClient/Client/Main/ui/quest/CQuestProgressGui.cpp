// The window follows one quest: its notices for another quest, or while it is
// hidden, change nothing.
#include "VyrClient/Client/Main/ui/quest/CQuestProgressGui.h"

#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/quest/VyrQuestGiveUpView.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QuestTextDataTable.h"

namespace cquestprogress_detail {

// Pixel widths for a goal's name and its count together, used by CalcResultWidth.
constexpr int kWideRow = 223, kTimedRow = 143;
// Means a quest without a time limit. A limit of 0 is a real one and is shown as 00 : 00.
constexpr std::uint32_t kNoTime = 0xFFFFFFFF;

// Accepts null because Create does not insist on the four background panels, which SelectTabPage
// still switches.
void Show(gui::CComponent* c, bool show)
{
    if (c)
        c->Show(show);
}

// Closing goes through the dialog manager by the window's id; without a manager the call does
// nothing.
void Close()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(CQuestProgressGui::kDialogId, 1);
}

} // namespace cquestprogress_detail

CQuestProgressGui::CQuestProgressGui(const char* name) : CQuestCommonGui(name, kDialogId) {}

CQuestProgressGui::~CQuestProgressGui() = default;

// Returns false when the base class cannot load the window or a required part is missing or of the
// wrong type. The signals are connected only after that check, as they are taken straight from the
// parts.
bool CQuestProgressGui::Create(CQuestGui* hub)
{
    if (!CQelPLGui::Create("", "gui\\QuestWnd.srf", "gui\\QuestProgress.frm"))
        return false;
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(root);
    m_pRoot = GetComponent("dlgMain");
    const auto box = [this](const std::string& name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    const auto panel = [this](const char* name) { return dynamic_cast<gui::CPanel*>(GetComponent(name)); };
    m_ppnlConvBack = panel("pnlConvBack");
    m_pstbTargetInfoTitle = box("stbTargetInfoTitle");
    m_pstbTargetInfoValue = box("stbTargetInfoValue");
    m_pstbAimTitle = box("stbAimTitle");
    m_phbxAim = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxAim"));
    m_ppnlAimBack = panel("pnlAimBack");
    m_pstbInfoTitle = box("stbInfoTitle");
    for (int row = 0; row < kGoalRows; ++row) {
        // The form counts its rows from 1, so row 0 binds stbGoalInfo1 and stbGoalResult1.
        m_apstbGoalInfo[row] = box("stbGoalInfo" + std::to_string(row + 1));
        m_apstbGoalResult[row] = box("stbGoalResult" + std::to_string(row + 1));
    }
    m_ppnlInfoBack = panel("pnlInfoBack");
    m_pstbLimitTimeTitle = box("stbLimitTimeTitle");
    m_pstbLimitTime = box("stbLimitTime");
    m_ppnlTimeBack = panel("pnlTimeBack");
    m_pbtnCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    m_pbtnGiveUp = dynamic_cast<gui::CButton*>(GetComponent("btnGiveUp"));
    m_ptabQuest = dynamic_cast<gui::CTabButton*>(GetComponent("tabQuest"));
    m_pbtnHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    // One missing row fails the whole window, since the row loops elsewhere use the pointers
    // without testing them.
    const bool rows = std::all_of(m_apstbGoalInfo.begin(), m_apstbGoalInfo.end(), [](auto* b) { return b; }) &&
                      std::all_of(m_apstbGoalResult.begin(), m_apstbGoalResult.end(), [](auto* b) { return b; });
    if (!BindCommonComponents() || !rows || !m_pstbTargetInfoTitle || !m_pstbTargetInfoValue || !m_pstbAimTitle ||
        !m_phbxAim || !m_pstbInfoTitle || !m_pstbLimitTimeTitle || !m_pstbLimitTime || !m_pbtnCancel || !m_pbtnGiveUp ||
        !m_ptabQuest || !m_pbtnHelp)
        return false;

    // Handlers inherited from CQuestCommonGui are connected through a pointer of that class, so
    // that the object and the member function name the same type.
    CQuestCommonGui* common = this;
    m_vecSlots.push_back(m_pbtnHelp->SigClicked().Connect(this, &CQuestProgressGui::OnClickedBtnHelp));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQuestProgressGui::OnClickExitButton));
    m_vecSlots.push_back(m_pbtnCancel->SigClicked().Connect(this, &CQuestProgressGui::OnClickExitButton));
    m_vecSlots.push_back(m_pbtnGiveUp->SigClicked().Connect(this, &CQuestProgressGui::OnClickGiveUpButton));
    m_vecSlots.push_back(m_ptabQuest->SigSelectChanged().Connect(this, &CQuestProgressGui::OnSelectChangeTabButton));
    m_vecSlots.push_back(m_phbxConv->SigMouseWheel().Connect(common, &CQuestCommonGui::OnWheelMove));
    m_vecSlots.push_back(root->SigCaptureMouseDown().Connect(common, &CQuestCommonGui::OnCaptureMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(common, &CQuestCommonGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(common, &CQuestCommonGui::OnMouseOut));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(common, &CQuestCommonGui::OnMove));
    // The icons are drawn with the exit button, over the window's other parts.
    m_vecSlots.push_back(m_pbtnExit->SigPaint().Connect(common, &CQuestCommonGui::OnPaint));
    m_phbxConv->SetLineSpace(7);
    m_phbxAim->SetLineSpace(7);
    SetRewardRectHardcode();
    SetBasicUISetting();
    Show(false);
    m_pOwner = hub;
    return true;
}

void CQuestProgressGui::Destroy()
{
    DestroyWindow();
}

void CQuestProgressGui::SetBasicUISetting()
{
    const auto text = [](gui::CStaticBox* box, const char* key) { box->SetText(DisplayText(key).c_str()); };
    m_pstbTitle->SetText(DisplayText("DST_QUEST_PROGRESS_WINDOW_TITLE").c_str());
    text(m_pstbLimitTimeTitle, "DST_QUEST_LIMIT_TIME");
    text(m_pstbInfoTitle, "DST_QUEST_PROGRESS_INFO");
    text(m_pstbAimTitle, "DST_QUEST_TEXT_AIM");
    for (auto [button, key] :
         {std::pair{m_pbtnGiveUp, "DST_QUEST_GIVEUP_BTN"}, std::pair{m_pbtnCancel, "DST_QUEST_CLOSE_BTN"}}) {
        button->SetText(DisplayText(key).c_str());
        button->SetTextDownColor(0x1DD2FF);
        button->SetTextFocusColor(0xFFFFFF);
        button->SetTextUpColor(0xFFFFFF);
        button->SetTextDownCoordDiff(2, 3);
        button->ApplyText();
    }
    // The order of the two AddTab calls must agree with the TAB values, which SelectTab and
    // OnSelectChangeTabButton use to tell the tabs apart.
    m_ptabQuest->AddTab(DisplayText("DST_QUEST_TEXT_CONVERSATION").c_str(), 1);
    m_ptabQuest->AddTab(DisplayText("DST_QUEST_TEXT_AIM").c_str(), 1);
    m_ptabQuest->SelectTab(TAB_CONVERSATION, 0);
    // Called outright, so that the right parts are shown whether or not SelectTab raises the
    // change signal. A second call does no harm, as it only sets visibility.
    SelectTabPage(TAB_CONVERSATION);
}

int CQuestProgressGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CQuestProgressGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cquestprogress_detail;
    if (!msg.pData)
        return;
    // Quests are matched by tID alone; the rest of the key plays no part.
    const auto sameQuest = [this](const sTS_KEY& key) { return key.tID == m_sTSKey.tID; };
    if (msg.Id == g_EventShowQuestWindow_Nfy) {
        // The touch quest window, where it is made, shows the quest in this window's place; with the touch
        // routes off it leaves the quest to this window, as it leaves the list.
        const CDialogManager* dialogs = CDialogManager::GetInstance();
        // With the touch window made and no dialog manager to ask, the touch routes count as on
        // and this window stays out.
        if (CMovilMisionesGui::Existing() && (!dialogs || dialogs->IsTouchRoutesOn()))
            return;
        ShowQuest(*static_cast<const SQelEventShowQuestWindow_Nfy*>(msg.pData));
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
        const auto* update = static_cast<const SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
        if (!IsShow() || !sameQuest(update->sTSKey))
            return;
        UpdateUIData(update->eEvtInfoType, &update->uEvtInfoData, update->uiTimeLimit);
        // Needed after each refill, because SetGoalRow changes the width of the counts and the
        // names must be fitted to it again.
        CalcResultWidth();
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        const auto* state = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        // The three values are the event type, NPC index and starter flag that ShowQuest passes
        // from its own data.
        if (IsShow() && sameQuest(state->sTSKey))
            SetSenderRecieverData(state->auiEventValue[0], state->auiEventValue[1],
                                  static_cast<std::int32_t>(state->auiEventValue[2]));
    } else if (msg.Id == g_EventQuestDirectForward) {
        const auto* forward = static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        // Once the reward stage of this quest begins, the progress window gives way to it.
        if (forward->eTDType == eTRIGGER_DIRECT_TYPE_REWARD && sameQuest(forward->uEvtInfoData.sReward.sTSKey))
            Close();
    } else if (msg.Id == g_EventUnregQuest_Nfy) {
        if (sameQuest(static_cast<const SQelEventUnregQuest_Nfy*>(msg.pData)->sTSKey))
            Close();
    } else if (msg.Id == g_EventRegQuest_Nfy) {
        // An open window moves on to the newly registered quest; a hidden one stays hidden.
        if (!IsShow())
            return;
        const sTS_KEY key = static_cast<const SQelEventRegQuest_Nfy*>(msg.pData)->sTSKey;
        if (sameQuest(key))
            Close();
        // Only a request: the window keeps its present quest until the answer arrives as
        // g_EventShowQuestWindow_Nfy and passes through ShowQuest.
        CQelSLEventGenerator::ShowQuestWindow(key);
    }
}

// Fills the window before opening it. The key comes first, since later notices are matched against
// it. The limit flag must be set before CalcResultWidth and SelectTabPage, which both read it, and
// the rows must be filled before their widths are worked out. Each call ends on the aim tab,
// whatever tab was open before.
void CQuestProgressGui::ShowQuest(const SQelEventShowQuestWindow_Nfy& data)
{
    m_sTSKey = data.sTSKey;
    SetSenderRecieverData(data.uiEventType, data.uiEventID, data.bIsEventStarter);
    SetQuestData(&data);
    UpdateUIData(data.eEvtInfoType, &data.uEvtInfoData, data.uiTimeLimit);
    m_bTimeLimit = data.uiTimeLimit != cquestprogress_detail::kNoTime ? 1 : 0;
    CalcResultWidth();
    m_ptabQuest->SelectTab(TAB_AIM, 0);
    SelectTabPage(TAB_AIM);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, CDialogManager::INVALID_SERIAL, 1);
}

// An npcEvent of 0 is the case with an NPC to name: the heading is shown and the aim text starts
// at 161. Otherwise the heading is hidden and the text starts 45 pixels higher, at 116, with the
// same bottom edge.
void CQuestProgressGui::SetSenderRecieverData(std::uint32_t npcEvent, std::uint32_t npcIndex, std::int32_t starter)
{
    if (npcEvent != 0) {
        m_pstbTargetInfoTitle->Show(false);
        m_phbxAim->SetPosition(CRectangle(18, 116, 249, 263));
        return;
    }
    m_pstbTargetInfoTitle->Show(true);
    // A nonzero starter labels the NPC as the sender, zero as the receiver.
    m_pstbTargetInfoTitle->SetText(DisplayText(starter != 0 ? "DST_QUEST_SENDER" : "DST_QUEST_RECIEVER").c_str());
    std::wstring name;
    Logic_GetNPCNameFromIndex(npcIndex, name);
    m_pstbTargetInfoValue->SetText(name.c_str());
    m_phbxAim->SetPosition(CRectangle(18, 161, 249, 263));
}

void CQuestProgressGui::SetQuestData(const SQelEventShowQuestWindow_Nfy* data)
{
    SetQuestTitle(data->uiTitle, data->uiSort, static_cast<std::int32_t>(data->eGradeType));
    ShowQuestHtml(m_phbxConv, data->uiContents);
    ShowQuestHtml(m_phbxAim, data->uiGoal);
    ClearProgressInfo();
    for (int k = 0; k < kSelectSlots; ++k) {
        // Rewards to choose from fill the slots from 0, and the fixed ones follow from
        // kSelectSlots on. So k = 0 fills slot 0 and slot kSelectSlots.
        SetRewardSlot(k, data->sPerformReward[k]);
        SetRewardSlot(kSelectSlots + k, data->sDefaultReward[k]);
    }
    m_pstbRewardGetExpAmountText->SetText(data->uiRewardExp);
    m_pstbRewardGetKoldaAmountText->SetText(data->uiRewardMoney);
    // Quests that are not of the normal kind get no give-up button.
    m_pbtnGiveUp->Show(Logic_IsNormalQuest(data->sTSKey.tID));
    // Asked after the slots are filled, as the first choice slot decides whether the choice
    // captions appear.
    const bool choice = IsAvailableSelect(0);
    m_pstbRewardSelectText->Show(choice);
    m_pstbRewardSelectAmountText->Show(choice);
}

// Writes one goal and shrinks its count box to the text, for example " : 3 / 10" for 3 of 10.
// CalcResultWidth later reads that box's width, so it has to run after this. With counts false the
// result text is left as ClearProgressInfo made it, empty.
void CQuestProgressGui::SetGoalRow(int row, const std::wstring& text, bool counts, std::uint32_t current,
                                   std::uint32_t required)
{
    m_apstbGoalInfo[row]->SetText(text.c_str());
    gui::CStaticBox* result = m_apstbGoalResult[row];
    if (counts) {
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L" : %d / %d", static_cast<int>(current), static_cast<int>(required));
        result->SetText(buffer);
    }
    const CRectangle at = result->GetPosition();
    result->SetPosition(CRectangle(at.left, at.top, at.left + result->GetFitWidthToString(), at.bottom));
}

// The kind says which member of the data union is valid, so each case may read only its own. Kind
// 0 counts mob groups, 1 to 3 count quest items, 4 counts a single item, 5 counts a custom event
// under a quest text, and 6 lists places to visit without counts. Any other kind leaves the rows
// empty.
void CQuestProgressGui::UpdateUIData(eSTOC_EVT_DATA_TYPE kind, const uSTOC_EVT_DATA* data, std::uint32_t timeLimit)
{
    using namespace cquestprogress_detail;
    ClearProgressInfo();
    std::wstring name;
    switch (static_cast<int>(kind)) {
    case 0:
        for (int row = 0; row < kGoalRows; ++row) {
            const auto& slot = data->sCountSlot[row];
            // A slot whose name is not found leaves its row blank; later goals keep their own rows
            // and do not move up.
            if (Logic_GetMobGroupName(slot.uiIndex, name))
                SetGoalRow(row, name, true, slot.nCurCount, slot.nCount);
        }
        break;
    case 1:
    case 2:
    case 3:
        for (int row = 0; row < kGoalRows; ++row) {
            const auto& slot = data->sCountSlot[row];
            if (Logic_FindQuestItemName(slot.uiIndex, name))
                SetGoalRow(row, name, true, slot.nCurCount, slot.nCount);
        }
        break;
    case 4:
        if (Logic_FindQuestItemName(data->sPublicItem.uiItemIdx, name))
            SetGoalRow(0, name, true, data->sPublicItem.nCurCount, data->sPublicItem.nCount);
        break;
    case 5:
        if (SLQuestPlainText(data->sCustomEvt.uiQTextIdx, name))
            SetGoalRow(0, name, true, data->sCustomEvt.nCurCount, data->sCustomEvt.nCount);
        break;
    case 6:
        for (int row = 0; row < kGoalRows; ++row)
            if (SLQuestPlainText(data->sVisitSlot[row].uiQTextIdx, name))
                SetGoalRow(row, name, false, 0, 0);
        break;
    default: break;
    }
    // Empties the text only. Whether the time parts are visible depends on m_bTimeLimit, which
    // ShowQuest sets and later updates leave alone.
    if (timeLimit == kNoTime) {
        m_pstbLimitTime->SetText(L"");
        return;
    }
    wchar_t time[32];
    // The limit is in milliseconds and parts of a second are dropped: 754000 gives 12 minutes and
    // 754 % 60 = 34 seconds, so "12 : 34". There are no hours, and 3600000 reads "60 : 00".
    std::swprintf(time, 32, L"%02d : %02d", static_cast<int>(timeLimit / 60000),
                  static_cast<int>(timeLimit / 1000 % 60));
    m_pstbLimitTime->SetText(time);
}

// Puts each count directly behind its goal's name. The name box keeps its left edge, so repeated
// calls start from the same place and do not drift.
void CQuestProgressGui::CalcResultWidth()
{
    using namespace cquestprogress_detail;
    const int room = m_bTimeLimit ? kTimedRow : kWideRow;
    for (int row = 0; row < kGoalRows; ++row) {
        gui::CStaticBox* info = m_apstbGoalInfo[row];
        gui::CStaticBox* result = m_apstbGoalResult[row];
        const int fit = info->GetFitWidthToString(), r = result->GetWidth();
        const CRectangle at = info->GetPosition();
        int width = fit;
        // Without a time limit and with a count 50 wide, a name has 223 - 50 = 173 pixels. A name
        // of 100 keeps its width and the count follows at left + 100; one of 200 is cut to 173 and
        // shows its full text as a hint.
        if (fit > room - r) {
            info->SetToolTip(std::wstring(info->GetText()));
            width = kWideRow - r;
        } else {
            // A short name must also lose the hint that a longer one may have left on this row.
            info->DeleteToolTip();
        }
        info->SetPosition(CRectangle(at.left, at.top, at.left + width, at.bottom));
        const CRectangle res = result->GetPosition();
        // The count keeps its width and its top and bottom; only its left edge follows the name.
        result->SetPosition(CRectangle(at.left + width, res.top, at.left + width + r, res.bottom));
    }
}

// Shows the parts of one page and hides those of the other, without touching the tab button
// itself.
void CQuestProgressGui::SelectTabPage(TAB tab)
{
    using cquestprogress_detail::Show;
    const bool aim = tab == TAB_AIM;
    Show(m_phbxConv, !aim);
    Show(m_ppnlConvBack, !aim);
    Show(m_phbxAim, aim);
    Show(m_pstbInfoTitle, aim);
    for (int row = 0; row < kGoalRows; ++row) {
        Show(m_apstbGoalInfo[row], aim);
        Show(m_apstbGoalResult[row], aim);
    }
    Show(m_ppnlAimBack, aim);
    Show(m_ppnlInfoBack, aim);
    // The time parts need both the aim page and a limited quest, so a change of m_bTimeLimit shows
    // only after this runs again.
    const bool time = aim && m_bTimeLimit;
    Show(m_pstbLimitTimeTitle, time);
    Show(m_pstbLimitTime, time);
    Show(m_ppnlTimeBack, time);
}

// Hints go together with the texts, or an emptied row would still show the name of an earlier
// goal.
void CQuestProgressGui::ClearProgressInfo()
{
    for (int row = 0; row < kGoalRows; ++row)
        for (gui::CStaticBox* box : {m_apstbGoalInfo[row], m_apstbGoalResult[row]}) {
            box->SetText(L"");
            box->DeleteToolTip();
        }
}

void CQuestProgressGui::OnClickedBtnHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CQuestProgressGui::OnClickExitButton(gui::CComponent*)
{
    cquestprogress_detail::Close();
}

// Gives nothing up by itself: the quest's key and title go into the message box data, and the
// alarm puts the question to the player. This window closes at once, whatever the answer.
void CQuestProgressGui::OnClickGiveUpButton(gui::CComponent*)
{
    sMsgBoxData data;
    sQuestGiveUpView{m_sTSKey, m_uiTitle}.Write(data);
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage("DST_QUEST_GIVEUP_MESSAGE", 0, &data, std::wstring(m_pstbQuestTitle->GetText()));
    cquestprogress_detail::Close();
}

void CQuestProgressGui::OnSelectChangeTabButton(int selected, int)
{
    // Any value other than TAB_AIM falls back to the conversation page.
    SelectTabPage(selected == TAB_AIM ? TAB_AIM : TAB_CONVERSATION);
}
