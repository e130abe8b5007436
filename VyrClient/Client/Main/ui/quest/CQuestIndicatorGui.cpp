// Records keep their places: a quest stays where it was added until it is
// removed. The entries scroll by whole entries, the first always shown.
#include "VyrClient/Client/Main/ui/quest/CQuestIndicatorGui.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

namespace cquestindicator_detail {

// kRowWidth is shared by the name and the count of one goal line; PlaceRow splits it between them.
constexpr int kTitleBar = 25, kGap = 5, kWidth = 258, kRowWidth = 242;
constexpr unsigned int kWhite = 0xFEFEFE, kGrey = 0xA8A8A8, kRed = 0x6464FE;
// kNoTime in uiTimeLimit means the quest has no time line at all, which differs from a limit of 0,
// where the line is still drawn.
constexpr std::uint32_t kNoTime = 0xFFFFFFFF, kConceptTimeMachine = 0x10002, kConceptEnded = 3;
constexpr int kTipIndicator = 25;

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

// Gives a default-built surface when there is no surface manager, so callers can pass the result
// straight on.
gui::CSurface Page(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

gui::CStaticBox* RowBox(gui::CComponent* parent, const CRectangle& rect)
{
    auto* box = new gui::CStaticBox(rect, parent, Surfaces(), 0x04, 0);
    char face[] = "detail";
    box->CreateFontStd(face, 90, 0);
    box->Enable(false);
    return box;
}

// Moves a component to x and y with its size kept. Despite the name it sets the left edge too, so
// a caller that wants only a vertical move passes the current left.
void SetTop(gui::CComponent* c, int x, int y)
{
    const CRectangle at = c->GetPosition();
    c->SetPosition(CRectangle(x, y, x + at.GetWidth(), y + at.GetHeight()));
}

// Changes only the right edge; left, top and bottom stay as they are.
void SetWidth(gui::CComponent* c, int width)
{
    const CRectangle at = c->GetPosition();
    c->SetPosition(CRectangle(at.left, at.top, at.left + width, at.bottom));
}

CSideDialogManager* Side()
{
    return CSideDialogManager::GetInstance();
}

constexpr int kDragThreshold = 10, kMinHeight = 65, kMaxHeight = 370;
constexpr float kMinScale = 0.8f, kMaxScale = 2.0f;

// Walks up the parent chain. The component counts as within itself, and a null start gives false,
// so the result of Under can be passed in unchecked.
bool Within(const gui::CComponent* c, const gui::CComponent* ancestor)
{
    for (; c; c = c->GetParent())
        if (c == ancestor)
            return true;
    return false;
}

// The component the pointer is over, as the GUI manager finds it.
gui::CComponent* Under(gui::CComponent* main, int x, int y)
{
    gui::CComponent* root = main->GetParent();
    if (!root)
        return nullptr;
    // The search works in the root's own coordinates, so the root's screen origin is taken off
    // first.
    const CRectangle at = root->GetScreenRect();
    return root->GetComponentReverseAt(x - at.left, y - at.top);
}

} // namespace cquestindicator_detail

// The live indicator, set once Create has built everything and cleared by Destroy. The entry
// handlers and MovilColocar reach the dialog through it, so they must expect null.
CQuestIndicatorGui* CQuestIndicatorGui::s_pMovil = nullptr;
// The folded state is static, so it outlives a Destroy and Create pair and the rebuilt dialog
// comes back folded or open as it was.
bool CQuestIndicatorGui::s_bMovilPlegado = false;

void stINDICATOR_ITEM::OnClickTitle(gui::CComponent*)
{
    // A press that turned into a scroll drag may be released over a title; that release must not
    // open the quest window.
    if (CQuestIndicatorGui::s_pMovil && CQuestIndicatorGui::s_pMovil->IsLastGestureDrag())
        return;
    CQelSLEventGenerator::ShowQuestWindow(sTSKey);
}

// Shows the tip for the title and goal text ids that DrawData stored in auiText. kSideId goes
// along as the requester, which lets OnMouseLeaveTitle recognise its own tip later.
void stINDICATOR_ITEM::OnMouseEnterTitle(gui::CComponent*)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (!tips)
        return;
    const CRectangle at = pTitle->GetScreenRect();
    tips->ShowInfoWindow(1, cquestindicator_detail::kTipIndicator, at.left, at.top, auiText.data(),
                         CQuestIndicatorGui::kSideId);
}

void stINDICATOR_ITEM::OnMouseLeaveTitle(gui::CComponent*)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // Hides the tip only while this dialog is still its requester. Without the test, leaving a
    // title could close a tip that another dialog has opened in the meantime.
    if (tips && tips->GetRequestGui() == CQuestIndicatorGui::kSideId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void stINDICATOR_ITEM::OnClickExpend(gui::CComponent*)
{
    bExpend = !bExpend;
}

CQuestIndicatorGui::CQuestIndicatorGui(const char* name) : CQelPLGui(name) {}

CQuestIndicatorGui::~CQuestIndicatorGui() = default;

// Builds the dialog from its surface and form resources, then a fixed pool of entries that
// DrawData fills again and again. A false return leaves s_pMovil and m_pHub unset, because both
// are assigned only at the end.
bool CQuestIndicatorGui::Create(CQuestGui* hub)
{
    using namespace cquestindicator_detail;
    if (!CQelPLGui::Create("", "gui\\QuestIndicator.srf", "gui\\QuestIndicator.frm"))
        return false;
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(root);
    m_pRoot = m_pMain = GetComponent("dlgMain");
    m_pbtnMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pbtnAllExtendOn = dynamic_cast<gui::CButton*>(GetComponent("btnAllExtendOn"));
    m_pbtnAllExtendOff = dynamic_cast<gui::CButton*>(GetComponent("btnAllExtendOff"));
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_ppnClippingArea = dynamic_cast<gui::CPanel*>(GetComponent("pnClippingArea"));
    m_ppnIndicatorList = dynamic_cast<gui::CPanel*>(GetComponent("pnIndicatorList"));
    m_pscrBar = dynamic_cast<gui::CScrollBar*>(GetComponent("scrBar"));
    m_pbtnQuestListOpen = dynamic_cast<gui::CButton*>(GetComponent("btnQuestListOpen"));
    // One test covers both a missing component and one of the wrong type, since dynamic_cast gives
    // null for either. The code below and the other methods use most of these pointers without
    // testing them.
    if (!m_pMain || !m_pbtnMinimize || !m_pbtnAllExtendOn || !m_pbtnAllExtendOff || !m_pstbTitle ||
        !m_ppnClippingArea || !m_ppnIndicatorList || !m_pscrBar || !m_pbtnQuestListOpen)
        return false;
    m_pbtnMinimize->SetToolTip(DisplayText("DST_QUESTINDICATOR_TRANSFORM_MINI"));
    m_pbtnAllExtendOn->SetToolTip(DisplayText("DST_QUESTINDICATOR_ALLEXTEND_ON"));
    m_pbtnAllExtendOff->SetToolTip(DisplayText("DST_QUESTINDICATOR_ALLEXTEND_OFF"));
    m_pbtnQuestListOpen->SetToolTip(DisplayText("DST_QUESTINDICATOR_QUESTLIST_BTN"));
    // Each connection is kept in m_vecSlots so that Destroy can cut them together before the
    // components go.
    m_vecSlots.push_back(m_pbtnMinimize->SigClicked().Connect(this, &CQuestIndicatorGui::OnClickMinimize));
    m_vecSlots.push_back(m_pbtnAllExtendOn->SigClicked().Connect(this, &CQuestIndicatorGui::OnClickAllExtendOn));
    m_vecSlots.push_back(m_pbtnAllExtendOff->SigClicked().Connect(this, &CQuestIndicatorGui::OnClickAllExtendOff));
    m_vecSlots.push_back(m_pbtnQuestListOpen->SigClicked().Connect(this, &CQuestIndicatorGui::OnClickQuestList));
    m_pstbTitle->SetText(DisplayText("DST_SIDEDLG_TITLE_QUESTINDICATOR").c_str());
    m_ppnClippingArea->Lower();
    // Hidden until MovilCalcularPosicion finds more content than the list height can hold.
    m_pscrBar->Show(false);
    // Value changes and slider movement both end in OnScrollChanged, so the wheel and the slider
    // share one scroll path.
    m_vecSlots.push_back(m_pscrBar->SigValueChanged().Connect(this, &CQuestIndicatorGui::OnScrollChanged));
    m_vecSlots.push_back(m_pscrBar->SigSliderMoved().Connect(this, &CQuestIndicatorGui::OnScrollChanged));
    m_pbtnAllExtendOff->Show(false);

    // Entries belong to positions, not to quests: entry 0 shows whichever record is first in
    // m_listData. The widgets live as long as the dialog and only their contents change.
    for (stINDICATOR_ITEM& item : m_aItem) {
        item.pDialog = new gui::CDialog(CRectangle(0, 0, kWidth, 0), m_ppnIndicatorList, Surfaces(), false);
        item.Back.SetType(1);
        item.Back.SetSurface(0, Page("QuestIndicator.srf", "srfItemBackTop"));
        item.Back.SetSurface(1, Page("QuestIndicator.srf", "srfItemBackCenter"));
        item.Back.SetSurface(2, Page("QuestIndicator.srf", "srfItemBackBottom"));
        item.Back.SetAlpha(50);
        item.pTitle = new gui::CButton(CRectangle(30, 6, 200, 29), item.pDialog, Surfaces(), false);
        char face[] = "detail";
        item.pTitle->SetTextFont(face, 95, 0);
        item.pTitle->SetTextStyle(0x04);
        item.pTitle->SetTextCoord(0, 0);
        item.pTitle->SetTextDownCoordDiff(0, 1);
        item.pTitle->AddSurfaceFocus(Page("QuestIndicator.srf", "srfbtnTitleFocus"));
        item.pTitle->SetTextUpColor(0x6BF3FD);
        item.pTitle->SetTextDownColor(0x6BF3FD);
        item.pTitle->SetTextFocusColor(0x6BF3FD);
        item.pExpend = new gui::CButton(CRectangle(239, 1, 257, 19), item.pDialog, Surfaces(), false);
        item.pExpend->AddSurfaceUp(Page("QuestIndicator.srf", "srfExpendBtnUp"));
        item.pExpend->AddSurfaceDown(Page("QuestIndicator.srf", "srfExpendBtnDown"));
        item.pExpend->AddSurfaceFocus(Page("QuestIndicator.srf", "srfExpendBtnFoc"));
        item.pExpend->SetToolTip(DisplayText("DST_QUESTINDICATOR_EXTEND"));
        item.pState = new gui::CPanel(CRectangle(10, 9, 25, 24), item.pDialog, Surfaces());
        item.pTime = RowBox(item.pDialog, CRectangle(20, 0, 242, 16));
        for (int row = 0; row < stINDICATOR_ITEM::kRows; ++row) {
            item.apName[row] = RowBox(item.pDialog, CRectangle(80, 0, 322, 16));
            item.apCount[row] = RowBox(item.pDialog, CRectangle(0, 0, 33, 16));
        }
        // An entry starts hidden with height 0; it gets its real height in the layout, once
        // DrawData has summed its lines.
        item.pDialog->Show(false);
        item.pDialog->SetHeight(0);
        // These handlers are bound to the address of the entry itself, so the elements of m_aItem
        // must not move while connected. Their slots sit in the entry, not in m_vecSlots, and
        // Destroy has to reset them separately.
        item.slotClick = item.pTitle->SigClicked().Connect(&item, &stINDICATOR_ITEM::OnClickTitle);
        item.slotEnter = item.pTitle->SigMouseEnter().Connect(&item, &stINDICATOR_ITEM::OnMouseEnterTitle);
        item.slotLeave = item.pTitle->SigMouseLeave().Connect(&item, &stINDICATOR_ITEM::OnMouseLeaveTitle);
        item.slotExpend = item.pExpend->SigClicked().Connect(&item, &stINDICATOR_ITEM::OnClickExpend);
        item.bExpend = true;
    }
    m_vecSlots.push_back(m_ppnIndicatorList->SigPaint().Connect(this, &CQuestIndicatorGui::OnPaint));
    // The wheel and mouse signals come from the GUI root, not from this dialog, so their handlers
    // must check for themselves that the pointer is over the indicator.
    m_vecSlots.push_back(root->SigCaptureWheelMove().Connect(this, &CQuestIndicatorGui::OnMouseWheel));
    Show(false);
    // Published only now, because MovilColocar uses the components and entries without further
    // tests.
    s_pMovil = this;
    m_vecSlots.push_back(root->SigCaptureMouseDown().Connect(this, &CQuestIndicatorGui::OnMovilAbajo));
    m_vecSlots.push_back(root->SigCaptureMouseMove().Connect(this, &CQuestIndicatorGui::OnMovilMover));
    m_vecSlots.push_back(root->SigCaptureMouseUp().Connect(this, &CQuestIndicatorGui::OnMovilArriba));
    m_pHub = hub;
    return true;
}

// Takes things down in the reverse sense of Create: first the static pointer, then the records,
// the connections and last the components, so that no handler can run on a destroyed widget.
void CQuestIndicatorGui::Destroy()
{
    if (s_pMovil == this)
        s_pMovil = nullptr;
    // The records are dropped in one go, without the IndicateQuest call that DeleteData makes for
    // a single quest.
    m_listData.clear();
    for (stINDICATOR_ITEM& item : m_aItem)
        item.slotClick = item.slotEnter = item.slotLeave = item.slotExpend = gui::CSlot();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Returns 1 when the visibility was set and -1 when opening was refused. Closing is never refused.
int CQuestIndicatorGui::SwitchDialog(bool open)
{
    using namespace cquestindicator_detail;
    if (open) {
        // An indicator without quests has nothing to show, so it does not open.
        if (m_listData.empty())
            return -1;
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        CQelWorldConceptController* tmq =
            concepts ? concepts->GetWorldConceptController(static_cast<EWorldPlayConcept>(kConceptTimeMachine))
                     : nullptr;
        // Opening is refused while this world concept has a controller in any state but the ended
        // one. No concept manager or no controller counts as not running.
        if (tmq && tmq->GetState() != kConceptEnded)
            return -1;
    }
    Show(open);
    return 1;
}

// Looks a record up by quest id and, if asked, reports its place in the list. That place can be
// kEntries or more, so callers must check it before indexing m_aItem; an unknown quest gives null
// and -1. The records are held by pointer, so the result stays valid while other records come and
// go.
SQelEventShowIndicator_Nfy* CQuestIndicatorGui::FindData(std::uint32_t questId, int* slot)
{
    int index = 0;
    for (auto& record : m_listData) {
        if (record->sTSKey.tID == questId) {
            if (slot)
                *slot = index;
            return record.get();
        }
        ++index;
    }
    if (slot)
        *slot = -1;
    return nullptr;
}

void CQuestIndicatorGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cquestindicator_detail;
    // Every branch except the resize reads the payload, so a message without one stops here.
    if (!msg.pData && msg.Id != g_EventResize)
        return;
    if (msg.Id == g_EventShowIndicator_Nfy) {
        const auto* show = static_cast<const SQelEventShowIndicator_Nfy*>(msg.pData);
        // A quest that is already listed is overwritten in place and keeps its position; only a
        // new one goes to the end.
        if (SQelEventShowIndicator_Nfy* record = FindData(show->sTSKey.tID))
            *record = *show;
        else
            CreateData(show);
        // The record is stored before this call, because SwitchDialog refuses to open on an empty
        // list.
        if (CSideDialogManager* side = Side())
            side->OpenDialog(kSideId, 1);
        Refresh();
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
        const auto* update = static_cast<const SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
        int slot = -1;
        // An update for a quest that is not listed changes no record. For a listed one the record
        // is updated even when it lies beyond the drawn entries, so its data is current when it
        // moves up.
        if (SQelEventShowIndicator_Nfy* record = FindData(update->sTSKey.tID, &slot)) {
            record->sTSKey = update->sTSKey;
            record->eEvtInfoType = update->eEvtInfoType;
            record->uEvtInfoData = update->uEvtInfoData;
            record->uiTimeLimit = update->uiTimeLimit;
            if (slot < kEntries)
                DrawData(slot, record);
        }
        Refresh();
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        const auto* state = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        // No Refresh is needed: a state change swaps the icon and its tip but leaves the height of
        // the entry alone.
        UpdateState(state->sTSKey, state->uiQuestState);
    } else if (msg.Id == g_EventHideIndicator || msg.Id == g_EventUnregQuest_Nfy) {
        DeleteData(static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey.tID);
        Refresh();
        // When the last quest is hidden or unregistered, the side dialog is closed as well instead
        // of staying open empty.
        if (m_listData.empty())
            if (CSideDialogManager* side = Side())
                side->CloseDialog(kSideId, 1);
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        DeleteData(static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId);
        Refresh();
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* state = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // SwitchDialog refused to open while this concept ran, so the dialog is asked for again
        // once it has ended. With no quests listed the refusal still holds.
        if (static_cast<std::uint32_t>(state->eWorldConcept) == kConceptTimeMachine && state->uiState == kConceptEnded)
            if (CSideDialogManager* side = Side())
                side->OpenDialog(kSideId, 0);
    } else if (msg.Id == g_EventResize) {
        // The entry backgrounds are placed in screen coordinates, so the layout has to run again
        // after a resize.
        Refresh();
    }
}

// Appends a private copy of the event and marks the quest as indicated in the quest storage. It
// does not look for duplicates; HandleEvents calls it only after FindData has found nothing, which
// keeps each id single.
void CQuestIndicatorGui::CreateData(const SQelEventShowIndicator_Nfy* data)
{
    m_listData.push_back(std::make_unique<SQelEventShowIndicator_Nfy>(*data));
    if (CQelStorageManager* storage = CQelStorageManager::GetInstance())
        if (auto* quests = dynamic_cast<CQelStorageGroupQuest*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST)))
            quests->IndicateQuest(data->sTSKey.tID, 1);
}

void CQuestIndicatorGui::DeleteData(std::uint32_t questId)
{
    const auto it = std::find_if(m_listData.begin(), m_listData.end(),
                                 [&](const auto& record) { return record->sTSKey.tID == questId; });
    // An unknown quest leaves both the list and the storage untouched, so a repeated removal does
    // nothing.
    if (it == m_listData.end())
        return;
    if (CQelStorageManager* storage = CQelStorageManager::GetInstance())
        if (auto* quests = dynamic_cast<CQelStorageGroupQuest*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST)))
            quests->IndicateQuest(questId, 0);
    m_listData.erase(it);
}

// Redraws from the records: hide all entries, fill those that have a record, then lay them out.
// DrawData must come before the layout because it computes the heights the layout adds up. Records
// past kEntries are kept and move into view when earlier ones are removed.
void CQuestIndicatorGui::Refresh()
{
    for (stINDICATOR_ITEM& item : m_aItem)
        item.pDialog->Show(false);
    int slot = 0;
    for (const auto& record : m_listData) {
        if (slot >= kEntries)
            break;
        DrawData(slot++, record.get());
    }
    MovilCalcularPosicion();
}

// Fills one entry from a record. iHeight serves as a running cursor: the title, each goal line and
// the time line are placed at its current value and then add their own height, so the order of the
// steps is the order on screen. The slot must be below kEntries.
void CQuestIndicatorGui::DrawData(int slot, const SQelEventShowIndicator_Nfy* data)
{
    using namespace cquestindicator_detail;
    stINDICATOR_ITEM& item = m_aItem[slot];
    item.iHeight = 0;
    item.pDialog->Show(true);
    item.pTitle->SetText(L"");
    item.pTime->SetText(L"");
    // The entry may have shown another quest before. All goal lines are emptied and hidden, and
    // PlaceRow shows again only those in use, so a quest with fewer goals leaves no old lines
    // behind.
    for (int row = 0; row < stINDICATOR_ITEM::kRows; ++row) {
        item.apName[row]->SetText(L"");
        item.apCount[row]->SetText(L"");
        item.apName[row]->Show(false);
        item.apCount[row]->Show(false);
    }
    item.sTSKey = data->sTSKey;
    item.auiText = {data->uiQuestTitle, data->uiQuestGoal};
    std::wstring title;
    // A title id without text gives a visible placeholder that names the id. The id 0xFFFFFFFF is
    // exempt and leaves the title as the lookup left it.
    if (!SLQuestPlainText(data->uiQuestTitle, title) && data->uiQuestTitle != 0xFFFFFFFF) {
        wchar_t line[256];
        std::swprintf(line, 256, L"%u QuestTextData is Missing", data->uiQuestTitle);
        title = line;
    }
    item.pTitle->SetText(title.c_str());
    // The title built in Create is 23 high, so with the gap of 5 the first goal line starts at 28.
    item.iHeight += item.pTitle->GetHeight() + kGap;
    // This finds the record again by quest id and sets the icon on the entry of its list position,
    // which is why slot must match the order of m_listData.
    UpdateState(data->sTSKey, data->uiQState);
    std::wstring name;
    const uSTOC_EVT_DATA& d = data->uEvtInfoData;
    // The event type decides which member of uEvtInfoData is valid and where the names come from.
    // A goal whose name lookup fails is skipped, and as iHeight does not advance for it, the next
    // line closes up.
    switch (static_cast<int>(data->eEvtInfoType)) {
    case 0:
        for (int row = 0; row < stINDICATOR_ITEM::kRows; ++row)
            if (Logic_GetMobGroupName(d.sCountSlot[row].uiIndex, name))
                UpdateResultItem(name.c_str(), static_cast<int>(d.sCountSlot[row].nCurCount),
                                 static_cast<int>(d.sCountSlot[row].nCount), slot, row);
        break;
    // These three types share the counted slots of type 0, but their index is looked up among the
    // quest items instead of the mob groups.
    case 1:
    case 2:
    case 3:
        for (int row = 0; row < stINDICATOR_ITEM::kRows; ++row)
            if (Logic_FindQuestItemName(d.sCountSlot[row].uiIndex, name))
                UpdateResultItem(name.c_str(), static_cast<int>(d.sCountSlot[row].nCurCount),
                                 static_cast<int>(d.sCountSlot[row].nCount), slot, row);
        break;
    // Types 4 and 5 carry a single goal, so only row 0 is used.
    case 4:
        if (Logic_FindQuestItemName(d.sPublicItem.uiItemIdx, name))
            UpdateResultItem(name.c_str(), static_cast<int>(d.sPublicItem.nCurCount),
                             static_cast<int>(d.sPublicItem.nCount), slot, 0);
        break;
    case 5:
        if (SLQuestPlainText(d.sCustomEvt.uiQTextIdx, name))
            UpdateResultItem(name.c_str(), static_cast<int>(d.sCustomEvt.nCurCount),
                             static_cast<int>(d.sCustomEvt.nCount), slot, 0);
        break;
    // Visit goals have a done flag in place of counts and use the other UpdateResultItem overload.
    case 6:
        for (int row = 0; row < stINDICATOR_ITEM::kRows; ++row)
            if (SLQuestPlainText(d.sVisitSlot[row].uiQTextIdx, name))
                UpdateResultItem(name.c_str(), d.sVisitSlot[row].bCompleted, slot, row);
        break;
    default: break;
    }
    if (data->uiTimeLimit == kNoTime)
        return;
    const std::uint32_t time = data->uiTimeLimit;
    item.pTime->SetTextColor(time == 0 ? kGrey : time < 11 ? kRed : kWhite, 0);
    // The limit is split as milliseconds: 125000 gives 125000 / 60000 = 2 minutes and 125 % 60 = 5
    // seconds.
    const SVyrFormatArg args[] = {SVyrFormatArg(static_cast<int>(time / 60000)),
                                  SVyrFormatArg(static_cast<int>(time / 1000 % 60))};
    std::wstring remain;
    VyrFormatText(DisplayText("DST_QUEST_REMAIN_TIME"), args, remain);
    item.pTime->SetText(remain.c_str());
    // The time line goes below the last goal line in use, and its height must be added too, or the
    // next entry would overlap it.
    SetTop(item.pTime, item.pTime->GetPosition().left, item.iHeight);
    item.iHeight += item.pTime->GetHeight();
}

// Lays out one goal line at the cursor and moves the cursor below it. The texts must already be
// set, because both widths are measured from them.
void CQuestIndicatorGui::PlaceRow(int slot, int row, int x)
{
    using namespace cquestindicator_detail;
    stINDICATOR_ITEM& item = m_aItem[slot];
    gui::CStaticBox* name = item.apName[row];
    gui::CStaticBox* count = item.apCount[row];
    const int c = count->GetFitWidthToString();
    SetWidth(count, c);
    // The count always gets its full width and the name is cut to what remains. With a count 60
    // wide, a name of 200 is cut to 242 - 60 = 182; at x 30 the count then starts at 212.
    SetWidth(name, std::min(name->GetFitWidthToString(), kRowWidth - c));
    SetTop(name, x, item.iHeight);
    // Reads the right edge of the name, so the name has to be sized and moved first.
    SetTop(count, name->GetPosition().right, item.iHeight);
    item.iHeight += name->GetHeight();
    name->Show(true);
    count->Show(true);
}

// Counted goal: white while current is below needed, grey from then on. With 3 of 5 the count
// reads " : 3 / 5" in white; at 5 of 5 the line turns grey.
void CQuestIndicatorGui::UpdateResultItem(const wchar_t* name, int current, int needed, int slot, int row)
{
    using namespace cquestindicator_detail;
    stINDICATOR_ITEM& item = m_aItem[slot];
    const unsigned int colour = current < needed ? kWhite : kGrey;
    item.apName[row]->SetTextColor(colour, 0);
    item.apCount[row]->SetTextColor(colour, 0);
    item.apName[row]->SetText(name);
    wchar_t text[64];
    std::swprintf(text, 64, L" : %d / %d", current, needed);
    item.apCount[row]->SetText(text);
    PlaceRow(slot, row, 30);
}

// Goal without a count: any nonzero done value turns the line grey. The count box keeps the empty
// text DrawData gave it.
void CQuestIndicatorGui::UpdateResultItem(const wchar_t* name, int done, int slot, int row)
{
    using namespace cquestindicator_detail;
    stINDICATOR_ITEM& item = m_aItem[slot];
    const unsigned int colour = done ? kGrey : kWhite;
    item.apName[row]->SetTextColor(colour, 0);
    item.apCount[row]->SetTextColor(colour, 0);
    item.apName[row]->SetText(name);
    PlaceRow(slot, row, item.apName[row]->GetPosition().left);
}

void CQuestIndicatorGui::UpdateState(const sTS_KEY& key, std::uint32_t state)
{
    int slot = -1;
    SQelEventShowIndicator_Nfy* record = FindData(key.tID, &slot);
    if (!record)
        return;
    // Stored before the slot test, so a quest beyond the drawn entries shows the right icon once
    // it moves up.
    record->uiQState = state;
    if (slot >= kEntries)
        return;
    gui::CPanel* panel = m_aItem[slot].pState;
    // The old surface is cleared first so that the new icon replaces it instead of being added to
    // it.
    panel->ClearSurface();
    // The bits are tested in order of weight: 0x1, then 0x2, then 0x10000. A state of 0x10001
    // therefore shows the fail icon, not the reward icon, and a state with none of them counts as
    // in progress.
    const char* surface = state & 0x1       ? "srfQuestStateFail"
                          : state & 0x2     ? "srfQuestStateFail"
                          : state & 0x10000 ? "srfQuestStateReward"
                                            : "srfQuestStateProgress";
    // Must test the bits in the same order as the icon. States 0x1 and 0x2 share an icon, so the
    // tip is what tells them apart.
    const char* tip = state & 0x1       ? "DST_QUESTLIST_TIP_FAILD_QUEST"
                      : state & 0x2     ? "DST_QUESTLIST_TIP_ERROR_BLOCK"
                      : state & 0x10000 ? "DST_QUESTLIST_TIP_CLEARD_QUEST"
                                        : "DST_QUESTLIST_TIP_PROGRESS_QUEST";
    panel->AddSurface(cquestindicator_detail::Page("QuestList.srf", surface));
    panel->SetToolTip(DisplayText(tip));
}

// Lays out the whole dialog from m_iScroll, m_iListHeight, the folded flag and the entry heights:
// it limits the scroll offset, picks the first entry to show, stacks the entries that fit, and
// sizes the list, bar and dialog. Whatever changes one of those inputs must call it afterwards.
void CQuestIndicatorGui::MovilCalcularPosicion()
{
    using namespace cquestindicator_detail;
    // The panel itself stays at the top. Scrolling works by choosing which entry is placed first,
    // not by shifting the panel.
    if (m_ppnIndicatorList->GetPosition().top != 0)
        SetTop(m_ppnIndicatorList, m_ppnIndicatorList->GetPosition().left, 0);
    const CRectangle dialog = m_pMain->GetScreenRect();
    const int n = std::min(static_cast<int>(m_listData.size()), kEntries);
    const int H = m_iListHeight;
    const std::wstring T = DisplayStringOrEmpty("DST_SIDEDLG_TITLE_QUESTINDICATOR");
    wchar_t title[128];
    // While folded, the title is all that is visible, so it also carries the number of entries, at
    // most kEntries.
    if (s_bMovilPlegado)
        std::swprintf(title, 128, L"%ls (%d)  +", T.c_str(), n);
    else
        std::swprintf(title, 128, L"%ls  -", T.c_str());
    m_pstbTitle->SetText(title);
    if (m_ppnIndicatorList->IsVisible() == s_bMovilPlegado)
        m_ppnIndicatorList->Show(!s_bMovilPlegado);

    // Sums the content height with a gap after each entry. Heights 60, 80 and 100 give 65 + 85 +
    // 105 = 255; with a list height of 150 the largest offset D is 105.
    int S = 0;
    for (int i = 0; i < n; ++i)
        S += m_aItem[i].iHeight + kGap;
    const int D = S - H;
    int target = 0;
    bool middle = false;
    // Limits the offset to 0 up to D, or to 0 when everything fits. middle is set only while the
    // offset is short of the end, and it selects the rounding used below.
    if (m_iScroll > std::max(D, 0)) {
        target = std::max(D, 0);
    } else {
        target = std::max(m_iScroll, 0);
        middle = D > target;
    }
    // The last entry is the fallback when the loop finds no match.
    int first = n > 0 ? n - 1 : 0;
    for (int i = 0, t = 0; i < n - 1; t += m_aItem[i].iHeight + kGap, ++i) {
        // Short of the end, the first entry whose midpoint is at or past the offset wins. With the
        // heights above and offset 40, entry 0 has its midpoint at 32 and is passed over, entry 1
        // has 107 and is chosen. At the end the entry starts are compared instead, so that
        // everything from the chosen entry down to the last one fits.
        const int at = middle ? t + (m_aItem[i].iHeight + kGap) / 2 : t;
        if (at >= target) {
            first = i;
            break;
        }
    }
    std::array<bool, kEntries> shown{};
    std::array<int, kEntries> top{};
    int y = 0;
    bool full = false;
    for (int i = first; i < n; ++i) {
        // Once an entry does not fit, all later ones are hidden as well; otherwise a smaller one
        // further down could slip in and break the order. The first is exempt, so an entry taller
        // than the list still appears.
        if (i != first && (full || y + m_aItem[i].iHeight > H)) {
            full = true;
            continue;
        }
        shown[i] = true;
        top[i] = y;
        y += m_aItem[i].iHeight + kGap;
    }
    // The limited offset is written back, so an overshoot from a drag does not build up.
    // OnMovilMover reads m_iContent to see whether there is anything to scroll.
    m_iScroll = target;
    m_iContent = S;
    const CRectangle list = m_ppnIndicatorList->GetPosition();
    for (int i = 0; i < kEntries; ++i) {
        stINDICATOR_ITEM& item = m_aItem[i];
        const bool show = i < n && shown[i];
        if (item.pDialog->IsVisible() != show)
            item.pDialog->Show(show);
        if (!show)
            continue;
        item.pDialog->SetHeight(item.iHeight);
        item.Back.SetSize(kWidth, static_cast<unsigned int>(item.iHeight));
        SetTop(item.pDialog, 0, top[i]);
        // The background is drawn in screen coordinates, unlike the entry dialog, which sits
        // inside the list. Hence the dialog origin, the list offset and the title bar are added
        // here, and moving the dialog requires a new layout.
        item.Back.SetPosition(dialog.left + item.pDialog->GetPosition().left,
                              dialog.top + list.top + top[i] + kTitleBar);
    }
    // Keeps the panel at least 1 high when there are no entries.
    m_ppnIndicatorList->SetHeight(std::max(y, 1));
    const bool bar = S > H && !s_bMovilPlegado;
    if (bar) {
        if (m_pscrBar->GetHeight() != H)
            m_pscrBar->SetHeight(H);
        // The bar runs from 0 to D, so its value and m_iScroll are the same measure and
        // OnScrollChanged can store it directly.
        m_pscrBar->SetRange(0, D);
        m_pscrBar->SetValue(m_iScroll, 0);
    }
    if (m_pscrBar->IsVisible() != bar)
        m_pscrBar->Show(bar);
    // Folded, only the 25 of the title bar remain. With a bar the dialog takes the full list
    // height, so it does not change size while scrolling; without one it shrinks to the stacked
    // entries.
    const int height = s_bMovilPlegado ? kTitleBar : kTitleBar + (bar ? H : y);
    if (m_pMain->GetHeight() != height)
        m_pMain->SetHeight(height);
}

void CQuestIndicatorGui::OnMouseWheel(int, short delta, CPos& pos)
{
    gui::CComponent* parent = m_pMain ? m_pMain->GetParent() : nullptr;
    // The signal fires for the whole GUI. The wheel counts only if there is something to scroll
    // and this dialog is the topmost child under the pointer, so a window lying over it keeps the
    // wheel.
    if (!m_pscrBar->IsVisible() || !IsShow() || !parent ||
        parent->GetChildComponentReverseAt(pos.x, pos.y) != m_pMain || !m_pMain->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    // One notch of 120 moves half the range: with a maximum of 105 the step is 52, and a positive
    // delta scrolls up. The clamp keeps the value within the bar's range.
    const int step = static_cast<int>(m_pscrBar->GetMaxValue() * 0.5f);
    m_pscrBar->SetValue(std::clamp(m_pscrBar->GetValue() - step * delta / 120, 0, m_pscrBar->GetMaxValue()), 1);
}

void CQuestIndicatorGui::OnScrollChanged(int value)
{
    // The value is stored as it comes; the layout limits it.
    m_iScroll = value;
    MovilCalcularPosicion();
}

void CQuestIndicatorGui::OnClickMinimize(gui::CComponent*)
{
    // Only the flag changes here; the layout derives the title, the list, the bar and the height
    // from it.
    s_bMovilPlegado = !s_bMovilPlegado;
    MovilCalcularPosicion();
}

void CQuestIndicatorGui::OnClickAllExtendOn(gui::CComponent*)
{
    m_pbtnAllExtendOn->Show(false);
    m_pbtnAllExtendOff->Show(true);
}

void CQuestIndicatorGui::OnClickAllExtendOff(gui::CComponent*)
{
    m_pbtnAllExtendOff->Show(false);
    m_pbtnAllExtendOn->Show(true);
}

void CQuestIndicatorGui::OnClickQuestList(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    // The button works as a toggle on the quest list dialog.
    if (dialogs->IsOpenDialog(DIALOG_QUESTLIST))
        dialogs->CloseDialog(DIALOG_QUESTLIST, 1);
    else
        dialogs->OpenDialog(DIALOG_QUESTLIST, CDialogManager::INVALID_SERIAL, 1);
}

// The backgrounds are not child components, so they are rendered by hand when the list panel
// paints, and only for entries the layout left visible.
void CQuestIndicatorGui::OnPaint()
{
    for (stINDICATOR_ITEM& item : m_aItem)
        if (item.pDialog && item.pDialog->IsVisible())
            item.Back.Render();
}

// Fits the indicator into a given area: the width sets the scale, and the space down to bottom
// sets the list height. For a dialog 258 wide, a width of 387 gives scale 1.5; 300 of vertical
// space then becomes 200 of dialog height, of which 175 are list.
void CQuestIndicatorGui::MovilColocar(int x, int y, int width, int bottom)
{
    using namespace cquestindicator_detail;
    CQuestIndicatorGui* indicator = s_pMovil;
    // The width test also guards the division below.
    if (!indicator || !indicator->IsShow() || indicator->m_pMain->GetWidth() < 1)
        return;
    gui::CComponent* main = indicator->m_pMain;
    const float scale =
        std::clamp(static_cast<float>(width) / static_cast<float>(main->GetWidth()), kMinScale, kMaxScale);
    // The layout works in unscaled units, so the available space is divided by the scale before it
    // is limited.
    const int height = std::clamp(static_cast<int>(static_cast<float>(bottom - y) / scale), kMinHeight, kMaxHeight);
    const int list = height - kTitleBar;
    const bool scaled = main->m_fEscala != scale;
    if (scaled)
        main->m_fEscala = scale;
    const CRectangle at = main->GetPosition();
    // The layout runs only if the position, list height or scale has changed. The new position and
    // list height must be set before it, because it reads both.
    if (at.left != x || at.top != y) {
        main->SetPosition(x, y);
        indicator->m_iListHeight = list;
        indicator->MovilCalcularPosicion();
    } else if (list != indicator->m_iListHeight) {
        indicator->m_iListHeight = list;
        indicator->MovilCalcularPosicion();
    } else if (scaled) {
        indicator->MovilCalcularPosicion();
    }
}

void CQuestIndicatorGui::OnMovilAbajo(const CKey& key)
{
    using namespace cquestindicator_detail;
    // Cleared on every press, even one outside the dialog, so the outcome of an earlier drag
    // cannot suppress a later title click.
    m_bDrag = m_bDragMoved = m_bLastDrag = m_bTitleBar = false;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    const CRectangle at = m_pMain->GetScreenRect();
    if (!IsShow() || !at.PtInRect(x, y))
        return;
    gui::CComponent* under = Under(m_pMain, x, y);
    // A press on a window that covers the indicator is ignored, and so is one on the scroll bar,
    // which handles its own dragging.
    if (!Within(under, m_pMain) || Within(under, m_pscrBar))
        return;
    m_bDrag = true;
    // Remembers where the press began; OnMovilMover measures the whole drag from here, not from
    // one move to the next.
    m_iTouchY = y;
    m_iTouchScroll = m_iScroll;
    // The buttons lie in the title bar but have their own click handlers. Without this exception a
    // tap on btnMinimize would toggle the fold twice and change nothing.
    const bool button = Within(under, m_pbtnQuestListOpen) || Within(under, m_pbtnMinimize) ||
                        Within(under, m_pbtnAllExtendOn) || Within(under, m_pbtnAllExtendOff);
    m_bTitleBar = y < at.top + kTitleBar && !button;
}

void CQuestIndicatorGui::OnMovilMover(int, int x, int y)
{
    using namespace cquestindicator_detail;
    if (!m_bDrag)
        return;
    const CRectangle at = m_pMain->GetScreenRect();
    // Outside the dialog the distance from its top is divided by the scale; inside, y is used as
    // it arrives. With top 100, scale 1.5 and y 400 the result is 100 + 300 / 1.5 = 300.
    if (!at.PtInRect(x, y) && m_pMain->m_fEscala > 0.0f)
        y = at.top + static_cast<int>(static_cast<float>(y - at.top) / m_pMain->m_fEscala);
    const int dy = y - m_iTouchY;
    if (!m_bDragMoved) {
        // Up to 10 units either way still counts as a tap. Once exceeded, the gesture stays a drag
        // even if the pointer returns to its start.
        if (dy >= -kDragThreshold && dy <= kDragThreshold)
            return;
        m_bDragMoved = true;
    }
    // Comes after m_bDragMoved is set, so a drag with nothing to scroll is still not taken for a
    // tap on release.
    if (s_bMovilPlegado || m_iContent <= m_iListHeight)
        return;
    // Moving up raises the offset: starting at 40, a dy of -30 gives 70. The value may leave the
    // valid range here; the layout pulls it back.
    const int offset = m_iTouchScroll - dy;
    if (offset == m_iScroll)
        return;
    m_iScroll = offset;
    MovilCalcularPosicion();
}

void CQuestIndicatorGui::OnMovilArriba(const CKey&)
{
    if (!m_bDrag)
        return;
    m_bDrag = false;
    // Kept past the release so that OnClickTitle can tell a drag from a click.
    m_bLastDrag = m_bDragMoved;
    // Only a tap that began on the title bar, away from its buttons, folds or unfolds the list.
    if (m_bDragMoved || !m_bTitleBar)
        return;
    s_bMovilPlegado = !s_bMovilPlegado;
    MovilCalcularPosicion();
}
