/*
 * Turns quest notices into rows of a tree, a running count and a label for the empty list.
 * HandleEvents keeps five kinds of notice for the list and passes the rest to the quest inventory,
 * which is shown in the same window and is created and destroyed with it. The count is kept apart
 * from the tree's rows, so each registration or removal updates both. Create has to come first,
 * since it finds the components, builds the tree and links the messages that Destroy later
 * unlinks. Mouse presses and wheel moves come from the GUI manager, so they can lie outside this
 * window.
 */
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestInventoryGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestNode.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cquestlist_detail {

constexpr int kTutorialMouseExit = 37;

} // namespace cquestlist_detail

CQuestListGui::CQuestListGui(const char* name) : CQelPLGui(name) {}

CQuestListGui::~CQuestListGui() = default;

// The order follows the dependencies: components are looked up before their signals are connected,
// and m_pRoot must be known before the tree is created under it.
bool CQuestListGui::Create(CQuestGui*)
{
    if (!CQelPLGui::Create("", "gui\\QuestList.srf", "gui\\QuestList.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pbtnExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pbtnHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pstbNoQuest = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNoQuest"));
    m_pstbQuestTotalCount = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQuestTotalCount"));
    m_pstbInventoryTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInventoryTitle"));
    // Departure [quest-list-needs-its-components]: a page that lacks one of these fails the creation, where the
    // design fails only on the scripts and the tree: the first connection or text would reach a null component.
    if (!m_pRoot || !m_pbtnExit || !m_pbtnHelp || !m_pstbTitle || !m_pstbNoQuest || !m_pstbQuestTotalCount ||
        !m_pstbInventoryTitle)
        return false;
    m_vecSlots.push_back(m_pbtnHelp->SigClicked().Connect(this, &CQuestListGui::OnClickedBtnHelp));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQuestListGui::OnClickedBtnExit));
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CQuestListGui::OnCaptureMouseDown));
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CQuestListGui::OnCaptureWheelMove));
    m_pQuestList = std::make_unique<CQuestList>();
    CRectangle area(13, 38, 247, 278);
    if (!m_pQuestList->Create(area, m_pRoot, 20, 5, 0, 12))
        return false;
    m_pQuestInventory = std::make_unique<CQuestInventoryGui>();
    m_pQuestInventory->Create(this);
    m_pstbTitle->SetText(DisplayText("DST_QUESTLIST_TITLE").c_str());
    // The margin is measured from the title's text, so the title must be set first. A title 40
    // wide gives a margin of 80, which keeps the count clear of it.
    m_pstbQuestTotalCount->SetMargin(2 * m_pstbTitle->GetFitWidthToString(), 0, 0);
    m_iQuestCount = 0;
    ShowCount(L"( %i / %i )");
    m_pstbInventoryTitle->SetText(DisplayText("DST_QUESTLIST_INVENTITLE").c_str());
    m_pstbNoQuest->SetText(DisplayText("DST_QUESTLIST_NOQUEST").c_str());
    m_pstbNoQuest->Show(true);
    Show(false);
    // Of these four only the last is handled by this class; the first three pass through
    // HandleEvents to the quest inventory.
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventPickedUpHide, nullptr, 0x8000);
    LinkMsg(g_EventEnableItemIcon, nullptr, 0x8000);
    LinkMsg(g_EventTSRemovingVURQuest_Nfy, nullptr, 0x8000);
    return true;
}

void CQuestListGui::Destroy()
{
    if (m_pQuestInventory)
        m_pQuestInventory->Destroy();
    m_pQuestInventory.reset();
    UnLinkMsg(g_EventSobInfoUpdate);
    UnLinkMsg(g_EventPickedUpHide);
    UnLinkMsg(g_EventEnableItemIcon);
    UnLinkMsg(g_EventTSRemovingVURQuest_Nfy);
    if (m_pQuestList)
        m_pQuestList->Destroy();
    m_pQuestList.reset();
    // The connections are dropped while the components still exist, so no slot outlives the
    // signal's owner.
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CQuestListGui::SwitchDialog(bool open)
{
    // Departure [quest-items-shown-on-open]: opening refills the quest inventory's page, which the design refills
    // only on update notices: the quest items the avatar entered the world with came before any of them.
    if (open && m_pQuestInventory)
        m_pQuestInventory->UpdateData();
    Show(open);
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // The info window is shared, so it is cleared only when this dialog was the one that requested
    // it. A tip put up by another window stays.
    if (!open && tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    return 1;
}

// The format must take exactly two ints, the count and then the limit, and the result must fit in
// 64 characters with its terminator. With three quests L" ( %i / %i )" gives " ( 3 / 30 )".
void CQuestListGui::ShowCount(const wchar_t* format)
{
    wchar_t text[64];
    std::swprintf(text, 64, format, m_iQuestCount, kMaxQuests);
    if (m_pstbQuestTotalCount)
        m_pstbQuestTotalCount->SetText(text);
}

void CQuestListGui::HandleEvents(RWS::CMsg& msg)
{
    const bool own = msg.Id == g_EventRegQuest_Nfy || msg.Id == g_EventUnregQuest_Nfy ||
                     msg.Id == g_EventTSRemovingVURQuest_Nfy || msg.Id == g_EventUpdateQuestState_Nfy ||
                     msg.Id == g_EventChangeWorldConceptState;
    if (!own) {
        // Forwarding comes before the payload check below, so the inventory also receives messages
        // whose pData is null.
        if (m_pQuestInventory)
            m_pQuestInventory->HandleEvents(msg);
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRegQuest_Nfy) {
        if (m_pQuestList)
            m_pQuestList->RegistQuest(static_cast<const SQelEventRegQuest_Nfy*>(msg.pData));
        ++m_iQuestCount;
        ShowCount(L" ( %i / %i )");
        if (m_pstbNoQuest && m_pstbNoQuest->IsVisible())
            m_pstbNoQuest->Show(false);
    } else if (msg.Id == g_EventUnregQuest_Nfy) {
        RemoveQuest(static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey.tID);
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        RemoveQuest(static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId);
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        const auto* state = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        // A state for a quest without a row is dropped; no row is created for it here.
        if (CQuestNode* row = m_pQuestList ? m_pQuestList->FindQuest(state->sTSKey.tID) : nullptr)
            row->SetState(state->uiQuestState);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        const auto id = static_cast<std::uint32_t>(change->eWorldConcept);
        // Both world concepts give the indicators back only on reaching state 3; their other
        // states leave the rows alone.
        if ((id == 0x10002 || id == 0x10003) && change->uiState == 3)
            RestoreIndicator();
    }
}

// A removal the tree has no row for still lowers the count, as the agency counts it.
void CQuestListGui::RemoveQuest(std::uint16_t questId)
{
    if (m_pQuestList)
        m_pQuestList->RemoveQuest(questId);
    --m_iQuestCount;
    ShowCount(L" ( %i / %i )");
    // The label depends on the tree being empty, not on the count being zero, because the two can
    // differ after a removal that had no row. A missing tree counts as empty.
    if ((!m_pQuestList || m_pQuestList->IsEmpty()) && m_pstbNoQuest && !m_pstbNoQuest->IsVisible())
        m_pstbNoQuest->Show(true);
}

void CQuestListGui::RestoreIndicator()
{
    if (m_pQuestList)
        m_pQuestList->RestoreIndicator();
}

void CQuestListGui::GetQuestList(std::list<stQUESTLISTDATA>& list) const
{
    if (m_pQuestList)
        m_pQuestList->GetQuestList(list);
}

void CQuestListGui::OnClickedBtnExit(gui::CComponent*)
{
    // During the tutorial the click may be refused, and then the window stays open.
    if (!Logic_CanMouseInput_in_Tutorial(cquestlist_detail::kTutorialMouseExit))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CQuestListGui::OnClickedBtnHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CQuestListGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CQuestListGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    gui::CComponent* parent = m_pRoot ? m_pRoot->GetParent() : nullptr;
    gui::CScrollBar* bar = m_pQuestList ? m_pQuestList->GetScrollBar() : nullptr;
    gui::CDialog* tree = m_pQuestList ? m_pQuestList->GetDialog() : nullptr;
    // Departure [quest-list-wheel-not-under-cover]: the window itself must also be the topmost under the pointer,
    // where the design asks only the tree's parent: a window lying over the list would scroll the list beneath it.
    if (!IsShow() || !parent || !bar || !tree || parent->GetChildComponentReverseAt(pos.x, pos.y) != m_pRoot)
        return;
    // Only the tree's own area scrolls it: the quest items below keep the wheel to themselves. The window's
    // children stand in its frame, so the pointer is taken there first.
    const CRectangle frame = m_pRoot->GetScreenRect();
    // GetChildComponentReverseAt takes a position relative to the window. With the frame at 100,
    // 50 and the pointer at 150, 120, the child is looked up at 50, 70, while the PtInRect test
    // keeps the screen position.
    if (m_pRoot->GetChildComponentReverseAt(pos.x - frame.left, pos.y - frame.top) != tree ||
        !tree->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    // One wheel notch is 120, so a delta of 120 lowers the value by one and -240 raises it by two.
    // Integer division drops anything smaller than a notch, and the clamp holds the result between
    // 0 and the bar's maximum.
    bar->SetValue(std::clamp(bar->GetValue() - delta / 120, 0, bar->GetMaxValue()), 1);
}
