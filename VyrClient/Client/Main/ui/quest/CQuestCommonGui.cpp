// A missing text or record leaves its box or icon empty; the reward stays in its slot.
#include "VyrClient/Client/Main/ui/quest/CQuestCommonGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestMovil.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "core/RwsMsg.h"
#include "gui/core/CKey.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/richtext/CHtmlBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/SkillTable.h"

namespace cquestcommon_detail {

// Shared base of the quest windows: it holds one trigger request, shows the quest's title, texts
// and rewards, and sends the answer back. Hold stores the request, OpenForRequest opens the dialog
// or refuses when it can't, and AnswerRequest echoes the result and forgets the request. Each
// reward slot is one index into parallel arrays of record, texture, surface, stack number and
// rectangle, with the selectable rewards first and the basic ones from kSelectSlots on. Rectangles
// are relative to the window, surfaces are in screen coordinates. The rectangles must be set
// before the slots are filled, because stack numbers are placed from them.
constexpr int kSlotSize = 32;
// Text index of grade type 0; the grade type is added to it, so type 2 reads text 92.
constexpr std::uint32_t kGradeNames = 90;
constexpr std::uint8_t kComboSkillClass = 2;

// Tooltip kinds of the information window.
constexpr int kTipItem = 4, kTipSkill = 8, kTipCombo = 12, kTipQuestItem = 15, kTipBuff = 16, kTipValue = 17;

// SetRewardSlot accepts the range from kItem to kClassChange, so a type added after the last one
// needs that check moved too. The value -1, outside this list, marks an empty slot.
enum ERewardType : std::int32_t {
    kItem = 0,
    kQuestItem = 1,
    kExp = 2,
    kSkill = 3,
    kMoney = 4,
    kClass = 5,
    kBuff = 6,
    kProbability = 7,
    kReputation = 8,
    kAdultChange = 9,
    kClassChange = 10,
};

// The fixed picture of a reward that has no record, null for the others.
const char* FixedIcon(std::int32_t type)
{
    // Null is not an error here: it sends SetRewardSlot on to RecordIcon.
    switch (type) {
    case kExp: return "reward_exp.png";
    case kMoney: return "reward_money.png";
    case kClass: return "I_Class.png";
    case kProbability: return "reward_probability.png";
    case kReputation: return "reward_reputation.png";
    case kAdultChange: return "reward_adultchange.png";
    case kClassChange: return "reward_classchange.png";
    default: return nullptr;
    }
}

const sSKILL_TBLDAT* Skill(std::uint32_t index)
{
    return SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, index);
}

// The set is looked up under the skill's own index, and only for a skill of the combo class. A
// missing skill gives null as well.
const sQZB_SET_TBLDAT* ComboOf(const sSKILL_TBLDAT* skill, std::uint32_t index)
{
    return skill && skill->bySkill_Class == kComboSkillClass
               ? SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, index)
               : nullptr;
}

// The icon file of a reward with a record; null when the record is missing.
const char* RecordIcon(const sREWARD_INFO& reward)
{
    // The name returned belongs to the table record and is not copied, so the caller must not free
    // it.
    switch (reward.eRewardType) {
    case kItem: {
        const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, reward.uiIdx);
        return item ? item->szIcon_Name : nullptr;
    }
    case kQuestItem: {
        const auto* item = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, reward.uiIdx);
        return item ? item->szIcon_Name : nullptr;
    }
    case kSkill:
    case kBuff: {
        // A buff shows its icon as a skill does, a combo skill's from its set.
        const sSKILL_TBLDAT* skill = Skill(reward.uiIdx);
        // A combo skill whose set record is missing falls through to the skill's own icon.
        if (const sQZB_SET_TBLDAT* combo = ComboOf(skill, reward.uiIdx))
            return combo->szIcon_Name;
        return skill ? skill->szIcon_Name : nullptr;
    }
    default: return nullptr;
    }
}

std::wstring QuestPlain(std::uint32_t index)
{
    std::wstring text;
    SLQuestPlainText(index, text);
    return text;
}

} // namespace cquestcommon_detail

CQuestCommonGui::CQuestCommonGui(const char* name, int dialogId) : CQelPLGui(name), m_iDialogId(dialogId) {}

// Releases textures still held when the window goes away without DestroyWindow. EmptySlot nulls
// each entry it frees, so no texture is deleted twice.
CQuestCommonGui::~CQuestCommonGui()
{
    for (gui::CTexture*& texture : m_apSlotTexture)
        if (texture) {
            Logic_DeleteTexture(texture);
            texture = nullptr;
        }
}

bool CQuestCommonGui::BindCommonComponents()
{
    // A component that is missing or of another type gives null, which the final check turns into
    // a failed bind.
    const auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    m_pstbTitle = box("stbTitle");
    m_pbtnExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pstbQuestTitle = box("stbQuestTitle");
    m_pstbQuestGrade = box("stbQuestGrade");
    m_pstbBasicRewardText = box("stbBasicRewardText");
    m_pstbSelectRewardText = box("stbSelectRewardText");
    m_pstbRewardGetExpText = box("stbRewardGetExpText");
    m_pstbRewardGetExpAmountText = box("stbRewardGetExpAmountText");
    m_pstbRewardGetKoldaText = box("stbRewardGetKoldaText");
    m_pstbRewardGetKoldaAmountText = box("stbRewardGetKoldaAmountText");
    m_pstbRewardSelectText = box("stbRewardSelectText");
    m_pstbRewardSelectAmountText = box("stbRewardSelectAmountText");
    m_pstbConvTitle = box("stbConvTitle");
    m_phbxConv = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxConv"));
    // stbConvTitle is the one component looked up above that may be missing, so m_pstbConvTitle
    // can be null after a successful bind. m_pRoot is only tested here and must have been set
    // before.
    return m_pRoot && m_phbxConv && m_pbtnExit && m_pstbTitle && m_pstbQuestTitle && m_pstbQuestGrade &&
           m_pstbBasicRewardText && m_pstbSelectRewardText && m_pstbRewardGetExpText && m_pstbRewardGetExpAmountText &&
           m_pstbRewardGetKoldaText && m_pstbRewardGetKoldaAmountText && m_pstbRewardSelectText &&
           m_pstbRewardSelectAmountText;
}

// Drops the request and the title index only; the reward slots keep their contents until they are
// emptied or refilled.
void CQuestCommonGui::InitQuestData()
{
    m_pTCUnit = nullptr;
    m_sTSKey = sTS_KEY();
    m_uiTitle = 0xFFFFFFFF;
}

void CQuestCommonGui::SetQuestTitle(std::uint32_t title, std::uint32_t category, std::int32_t gradeType)
{
    using namespace cquestcommon_detail;
    m_uiTitle = title;
    const std::wstring titleText = QuestPlain(title);
    const std::wstring categoryText = QuestPlain(category);
    if (m_pstbQuestTitle) {
        m_pstbQuestTitle->SetText(titleText.c_str());
        // The tooltip appears only when the title is wider than its box. The other branch matters
        // when the window is reused: it removes the tooltip of an earlier, longer title.
        if (m_pstbQuestTitle->GetFitWidthToString() > m_pstbQuestTitle->GetWidth())
            m_pstbQuestTitle->SetToolTip(titleText);
        else
            m_pstbQuestTitle->DeleteToolTip();
    }
    if (!m_pstbQuestGrade)
        return;
    // Grade type -1 means no grade, so the category stands alone. Adding it to kGradeNames would
    // pick the text before the first grade name.
    if (gradeType == -1) {
        m_pstbQuestGrade->SetText(categoryText.c_str());
        return;
    }
    const std::wstring grade = categoryText + L" / " + QuestPlain(kGradeNames + static_cast<std::uint32_t>(gradeType));
    m_pstbQuestGrade->SetText(grade.c_str());
}

void CQuestCommonGui::SetRewardRectHardcode()
{
    using cquestcommon_detail::kSlotSize;
    // Two rows of 32 pixel slots, 40 apart: selectable rewards at y 457, basic ones above them at
    // y 419. Slot 1 spans x 120 to 152.
    for (int i = 0; i < kSelectSlots; ++i) {
        m_artSlot[i] = CRectangle(80 + 40 * i, 457, 80 + 40 * i + kSlotSize, 457 + kSlotSize);
        m_artSlot[kSelectSlots + i] = CRectangle(80 + 40 * i, 419, 80 + 40 * i + kSlotSize, 419 + kSlotSize);
    }
    // Carries the new rectangles over to the surfaces; OnMove ignores its arguments, so zeros will
    // do.
    OnMove(0, 0);
    for (CSurfaceGui& surface : m_asurSlot)
        surface.SetSize(kSlotSize, kSlotSize);
    const auto label = [](gui::CStaticBox* box, const char* key) {
        if (box)
            box->SetText(DisplayText(key).c_str());
    };
    label(m_pstbBasicRewardText, "DST_QUESTREWARD_TEXT_BASIC");
    label(m_pstbSelectRewardText, "DST_QUESTREWARD_TEXT_SELECT");
    label(m_pstbRewardGetExpText, "DST_QUESTREWARD_TEXT_GET_EXP");
    label(m_pstbRewardGetKoldaText, "DST_QUESTREWARD_TEXT_GET_KOLDA");
    label(m_pstbRewardSelectText, "DST_QUESTREWARD_TEXT_SEL_CNT");
    // The selection count starts hidden, and this method doesn't show it again.
    if (m_pstbRewardSelectAmountText) {
        m_pstbRewardSelectAmountText->SetText(L"0 / 1");
        m_pstbRewardSelectAmountText->Show(false);
    }
    if (m_pstbRewardSelectText)
        m_pstbRewardSelectText->Show(false);
}

// Clears the record, the texture and the number box together, so that no part of an old reward
// outlives the others. The index is not checked here; callers pass one from 0 to kSlots - 1.
void CQuestCommonGui::EmptySlot(int slot)
{
    m_aReward[slot] = sREWARD_INFO();
    if (m_apSlotTexture[slot]) {
        // The surface lets go of the texture before it is deleted, so that it doesn't keep a
        // pointer to freed memory.
        m_asurSlot[slot].UnsetTexture();
        Logic_DeleteTexture(m_apSlotTexture[slot]);
        m_apSlotTexture[slot] = nullptr;
    }
    delete m_apStackNumber[slot];
    m_apStackNumber[slot] = nullptr;
}

void CQuestCommonGui::SetRewardSlot(int slot, const sREWARD_INFO& reward)
{
    using namespace cquestcommon_detail;
    if (slot < 0 || slot >= kSlots)
        return;
    // All three parts are tested because a reward can lack a texture or a number. Overwriting
    // either pointer without emptying the slot would leak what it holds.
    if (m_aReward[slot].eRewardType != -1 || m_apSlotTexture[slot] || m_apStackNumber[slot])
        EmptySlot(slot);
    // A reward of type -1 therefore just empties the slot.
    if (reward.eRewardType == -1)
        return;
    // Stored before the type is checked, so a reward of unknown type still occupies its slot,
    // without an icon or a number.
    m_aReward[slot] = reward;
    if (reward.eRewardType < kItem || reward.eRewardType > kClassChange) {
        RWS_WARNING(false, "eREWARD_TYPE_USE_SELECT_REWARD_TABLE not set");
        return;
    }
    const char* icon = FixedIcon(reward.eRewardType);
    if (!icon)
        icon = RecordIcon(reward);
    // A missing record gives null and a record without a picture an empty name; both leave the
    // slot without a texture, and OnPaint skips it.
    if (icon && *icon) {
        m_apSlotTexture[slot] = Logic_CreateTexture(icon, TEXTTYPE_ICON);
        if (m_apSlotTexture[slot])
            m_asurSlot[slot].SetTexture(m_apSlotTexture[slot], 0);
    }
    // Quest items show their amount even when it is 1. An ordinary item shows it only if its
    // record allows stacks of two or more, and the other types get no number.
    bool number = reward.eRewardType == kQuestItem;
    if (reward.eRewardType == kItem) {
        const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, reward.uiIdx);
        number = item && item->byMax_Stack >= 2;
    }
    if (number)
        CreateStackNumber(slot, reward.uiValue);
}

// Puts a 32 by 32 box at the bottom left of the slot's rectangle, whatever the slot's height. The
// array entry is overwritten, so the slot must have been emptied first. The box is a child of
// m_pRoot.
bool CQuestCommonGui::CreateStackNumber(int slot, std::uint32_t amount)
{
    const CRectangle& rect = m_artSlot[slot];
    const int bottom = rect.bottom, left = rect.left;
    auto* number = new gui::CStaticBox(
        CRectangle(left, bottom - cquestcommon_detail::kSlotSize, left + cquestcommon_detail::kSlotSize, bottom),
        m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 0x84, 0);
    char face[] = "detail";
    number->CreateFontStd(face, 75, 0);
    number->SetEffectMode(2, 0);
    number->SetText(amount);
    number->Enable(false);
    m_apStackNumber[slot] = number;
    return true;
}

void CQuestCommonGui::DeleteAllRewardSlot()
{
    for (int slot = 0; slot < kSlots; ++slot)
        EmptySlot(slot);
}

// Gives the tooltip kind and a pointer to its data: a table record, or m_sTooltipValue for rewards
// without one. That value is a member because the pointer is used after this method returns, and
// the next tooltip of this kind overwrites it. When the result is false, kind may already have
// been set and should be ignored.
bool CQuestCommonGui::TooltipOf(int slot, int& kind, void*& data)
{
    using namespace cquestcommon_detail;
    const sREWARD_INFO& reward = m_aReward[slot];
    data = nullptr;
    switch (reward.eRewardType) {
    case kItem:
        kind = kTipItem;
        data = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, reward.uiIdx);
        break;
    case kQuestItem:
        kind = kTipQuestItem;
        data = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, reward.uiIdx);
        break;
    case kSkill:
    case kBuff: {
        sSKILL_TBLDAT* skill = SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, reward.uiIdx);
        kind = reward.eRewardType == kSkill ? kTipSkill : kTipBuff;
        data = skill;
        // A combo skill is described by its set. Unlike the icon, the tooltip has no fallback:
        // without a set record data stays null and nothing is shown.
        if (reward.eRewardType == kSkill && skill && skill->bySkill_Class == kComboSkillClass) {
            kind = kTipCombo;
            data = SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, reward.uiIdx);
        }
        break;
    }
    case kExp:
    case kMoney:
    case kProbability:
    case kReputation:
    case kAdultChange:
    case kClassChange:
    case kClass:
        kind = kTipValue;
        // A class reward carries its meaning in the index, the others in the value.
        m_sTooltipValue = {reward.eRewardType, reward.eRewardType == kClass ? reward.uiIdx : reward.uiValue};
        data = &m_sTooltipValue;
        break;
    default: return false;
    }
    return data != nullptr;
}

void CQuestCommonGui::ShowInfoWnd(int slot)
{
    int kind = 0;
    void* data = nullptr;
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // The range test comes before TooltipOf, which indexes the rewards without checking.
    if (!tips || slot < 0 || slot >= kSlots || !TooltipOf(slot, kind, data))
        return;
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    // kTooltipOwner names the requester, and HideTooltip later compares it to tell this window's
    // tooltip from another's.
    tips->ShowInfoWindow(1, kind, m_artSlot[slot].left + screen.left, m_artSlot[slot].top + screen.top, data,
                         kTooltipOwner);
}

// The coordinates must be relative to the window, as the rectangles are. Empty slots are found
// too, and -1 means that the point is in none.
int CQuestCommonGui::GetRewardSlotIdx(int x, int y) const
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_artSlot[slot].PtInRect(x, y))
            return slot;
    return -1;
}

// Only the first row can be chosen; basic rewards start at kSelectSlots and are refused here.
bool CQuestCommonGui::IsAvailableSelect(int slot) const
{
    return slot >= 0 && slot < kSelectSlots && m_aReward[slot].eRewardType != -1;
}

void CQuestCommonGui::HideTooltip()
{
    // A tooltip another window opened since is not ours to close.
    if (CInfoWndManager* tips = CInfoWndManager::GetInstance(); tips && tips->GetRequestGui() == kTooltipOwner)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    // Cleared even if the tooltip belonged to another window, so that coming back to the same slot
    // shows it again.
    m_iFocusSlot = -1;
}

void CQuestCommonGui::OnMouseMove(int, int x, int y)
{
    const int slot = GetRewardSlotIdx(x, y);
    if (slot < 0) {
        if (m_iFocusSlot >= 0)
            HideTooltip();
        return;
    }
    // Moves within one slot end here, so the tooltip is not requested again for each of them.
    if (slot == m_iFocusSlot)
        return;
    ShowInfoWnd(slot);
    // Remembered even when ShowInfoWnd had nothing to show, so a slot without a tooltip is not
    // looked up on each move.
    m_iFocusSlot = slot;
}

void CQuestCommonGui::OnMouseOut(gui::CComponent*)
{
    if (m_iFocusSlot >= 0)
        HideTooltip();
}

void CQuestCommonGui::OnPaint()
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_aReward[slot].eRewardType != -1 && m_asurSlot[slot].GetTexture())
            m_asurSlot[slot].Render();
}

// Turns the window-relative rectangles into screen positions from the root's current place, not
// from the arguments. It has to run again whenever the window moves or the rectangles change.
void CQuestCommonGui::OnMove(int, int)
{
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int slot = 0; slot < kSlots; ++slot)
        m_asurSlot[slot].SetPosition(m_artSlot[slot].left + screen.left, m_artSlot[slot].top + screen.top);
}

void CQuestCommonGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, m_iDialogId);
}

void CQuestCommonGui::OnWheelMove(int, short delta, CPos&)
{
    gui::CScrollBar* bar = m_phbxConv ? m_phbxConv->GetScrollBar() : nullptr;
    if (!bar)
        return;
    // One wheel notch of 120 moves the text 18 units, upwards for a positive delta: 120 * 18 /
    // -120 = -18. Multiplying first keeps small deltas alive, so 40 still gives -6, where dividing
    // first would give 0.
    bar->SetValue(std::clamp(bar->GetValue() + delta * 18 / -120, 0, bar->GetMaxValue()), 1);
}

void CQuestCommonGui::OnMoveWindow(int x, int y)
{
    // The order matters in the touch layout: OnMove puts each icon at its slot's corner, and
    // MovilIconos then sets it to 64 by 64 and centres it in its card.
    OnMove(x, y);
    if (m_pTouch)
        MovilIconos(*m_pTouch);
}

void CQuestCommonGui::CloseWindow(bool accepted)
{
    // Set before the close, so that code run by CloseDialog already sees the outcome.
    m_bAccepted = accepted;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(m_iDialogId, 1);
}

void CQuestCommonGui::HandleCloseEvents(RWS::CMsg& msg)
{
    // A close request counts as a refusal, and only when it names this dialog. The dialog event
    // ends here in either case.
    if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iType == DIALOG_EVENT_CLOSE_REQUEST && dialog->iDestDialog == m_iDialogId)
            CloseWindow(false);
        return;
    }
    if (msg.Id != g_EventUnregQuest_Nfy && msg.Id != g_EventTSRemovingVURQuest_Nfy)
        return;
    // The two events carry different structures, so the message id must pick the cast before the
    // quest id is read.
    const std::uint16_t quest = msg.Id == g_EventUnregQuest_Nfy
                                    ? static_cast<const SQelEventUnregQuest_Nfy*>(msg.pData)->sTSKey.tID
                                    : static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId;
    // The window closes only if the quest that went away is the one it was asked about; other
    // quests leave it open. m_bAccepted is not changed on this path.
    if (HoldsRequest() && quest == m_sTSKey.tID)
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(m_iDialogId, 1);
}

void CQuestCommonGui::DestroyWindow()
{
    // The stack numbers are children of the root, so they are deleted while it still exists. The
    // connections are dropped next, before the components they were made on.
    DeleteAllRewardSlot();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Redirects the text members to the touch view's boxes, so SetQuestTitle and ShowRewards write
// there without knowing about the layout. The exit button, the conversation box and its title are
// not redirected. The view must outlive the use of these pointers.
void CQuestCommonGui::UseTouchWidgets(CQuestMovil& touchView)
{
    m_pstbTitle = touchView.m_pTitle;
    m_pstbQuestTitle = touchView.m_pQuest;
    m_pstbQuestGrade = touchView.m_pGrade;
    m_pstbBasicRewardText = touchView.m_pBasic;
    m_pstbSelectRewardText = touchView.m_pSelection;
    m_pstbRewardGetExpText = touchView.m_pExpText;
    m_pstbRewardGetExpAmountText = touchView.m_pExpAmount;
    m_pstbRewardGetKoldaText = touchView.m_pMoneyText;
    m_pstbRewardGetKoldaAmountText = touchView.m_pMoneyAmount;
    m_pstbRewardSelectText = touchView.m_pCountText;
    m_pstbRewardSelectAmountText = touchView.m_pCount;
}

void CQuestCommonGui::MovilDisponer(CQuestMovil& touchView, const sREWARD_INFO* selectable, const sREWARD_INFO* basic,
                                    unsigned int exp, unsigned int money, bool countWanted)
{
    // Each step needs the one before: the view lays out its cards, the slots take over their
    // rectangles, the root takes the view's size, centring uses that size, and the icons are
    // placed from the final screen position.
    touchView.Disponer(selectable, basic, exp, money, countWanted);
    m_artSlot = touchView.m_artRewardSlot;
    if (m_pRoot) {
        // Only the size changes here; the left and top corner is kept until CenterOnScreen.
        const CRectangle at = m_pRoot->GetPosition();
        m_pRoot->SetPosition(CRectangle(at.left, at.top, at.left + touchView.m_iAncho, at.top + touchView.m_iAlto));
    }
    CenterOnScreen();
    MovilIconos(touchView);
}

void CQuestCommonGui::MovilIconos(CQuestMovil& touchView)
{
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int slot = 0; slot < kSlots; ++slot) {
        const CRectangle& card = touchView.m_artRewardSlot[slot];
        // The icon is centred across the card and sits 10 below its top. A card 100 wide puts it
        // (100 - 64) / 2 = 18 from the left.
        m_asurSlot[slot].SetRectWH(screen.left + card.left + (card.GetWidth() - 64) / 2, screen.top + card.top + 10, 64,
                                   64);
    }
}

// Basic rewards come before selectable ones in these parameters, the reverse of MovilDisponer;
// both are plain pointers to the same type, so the compiler won't catch a swap. Each array must
// hold at least kSelectSlots entries.
void CQuestCommonGui::ShowRewards(CQuestMovil& touchView, const sREWARD_INFO* basic, const sREWARD_INFO* selectable,
                                  unsigned int exp, unsigned int money)
{
    for (int k = 0; k < kSelectSlots; ++k) {
        SetRewardSlot(k, selectable[k]);
        SetRewardSlot(kSelectSlots + k, basic[k]);
    }
    if (m_pstbRewardGetExpAmountText)
        m_pstbRewardGetExpAmountText->SetText(exp);
    if (m_pstbRewardGetKoldaAmountText)
        m_pstbRewardGetKoldaAmountText->SetText(money);
    // The names and amounts are read from the slot arrays, so this has to follow the loop that
    // fills them. The icons come last because SetRewardSlot may have given the surfaces new
    // textures.
    touchView.PonerNombres(m_aReward.data());
    touchView.AjustarCantidades(m_apStackNumber.data(), m_aReward.data());
    MovilIconos(touchView);
}

// Keeps the unit's pointer without taking ownership. It must come before OpenForRequest, whose
// refusal is sent from what is stored here.
void CQuestCommonGui::Hold(const SQelEventQuestDirect_Forward& forward, const sTS_KEY& key)
{
    m_pTCUnit = forward.pTCUnit;
    m_sTSKey = key;
}

// Sends at most one answer for each held request: once answered it is forgotten, and a second call
// returns at the first test. The unit and key are copied into the echo before InitQuestData wipes
// them.
void CQuestCommonGui::AnswerRequest(std::int32_t kind, bool accepted, std::int32_t reward)
{
    if (!HoldsRequest())
        return;
    SQelEventQuestDirect_Echo echo;
    echo.pTCUnit = m_pTCUnit;
    echo.eTDType = kind;
    echo.bResult = accepted;
    echo.sTSKey = m_sTSKey;
    echo.nSelRwdIdx = reward;
    // Forgotten first: the answer may bring the next request at once.
    InitQuestData();
    CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
}

// Answers from the incoming request alone and leaves the held one untouched, so a request can be
// turned down while another is still open. The reward index keeps the echo's default.
void CQuestCommonGui::RefuseRequest(const SQelEventQuestDirect_Forward& forward, const sTS_KEY& key)
{
    SQelEventQuestDirect_Echo echo;
    echo.pTCUnit = forward.pTCUnit;
    echo.eTDType = forward.eTDType;
    echo.bResult = false;
    echo.sTSKey = key;
    CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
}

void CQuestCommonGui::CenterOnScreen()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        CenterAlign(static_cast<unsigned int>(global->m_iClientWidth),
                    static_cast<unsigned int>(global->m_iClientHeight));
}

void CQuestCommonGui::OpenForRequest(std::int32_t kind)
{
    // A window already on screen is left as it is, and nothing is answered.
    if (IsShow())
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // If the dialog can't open, no one can answer in it, so the request is refused at once.
    if (!dialogs || !dialogs->OpenDialog(m_iDialogId, Logic_GetAvatarHandle(), 1))
        AnswerRequest(kind, false);
}

void CQuestCommonGui::ShowQuestHtml(gui::CHtmlBox* box, std::uint32_t index)
{
    if (!box)
        return;
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, index);
    // The length is given in characters, not bytes. Without a record the box is cleared, so that
    // the text of an earlier quest doesn't stay in it.
    if (text)
        box->SetHtmlFromMemory(text->wstrText.c_str(), static_cast<int>(text->wstrText.size()));
    else
        box->Clear();
}
