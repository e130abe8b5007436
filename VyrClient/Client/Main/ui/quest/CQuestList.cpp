/*
 * Builds the quest tree, with a group row under the root for each area or category title and the
 * quest rows beneath it. RegistQuest turns a notice into a title, the title into a node id and the
 * id into a group, made on first need, and then has tracked quests shown in the indicator.
 * RemoveQuest takes a row out, and its group too once that is empty, which is why IsEmpty need
 * only look for groups. Quests and groups are found by id in the same tree, so their ids must not
 * overlap.
 */
#include "VyrClient/Client/Main/ui/quest/CQuestList.h"

#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestNode.h"
#include "VyrClient/Client/Main/ui/quest/CRegionNode.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"

namespace cquestlist_tree {

constexpr std::uint32_t kNoText = 0xFFFFFFFF;

// Gives an empty surface when there is no GUI or surface manager.
gui::CSurface Common(const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface("GameCommon.srf", name) : gui::CSurface();
}

// The table's text as it stands, markup and all: groups are keyed by it, and the rows take the markup out.
// A missing text shows its id so the gap can be found in the tables.
std::wstring QuestText(std::uint32_t id)
{
    if (const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, id))
        return text->wstrText;
    // The id that stands for no text gives an empty string; only a real id without a record gets
    // the notice.
    if (id == kNoText)
        return {};
    wchar_t buffer[256];
    std::swprintf(buffer, 256, L"%u QuestTextData is Missing", id);
    return buffer;
}

} // namespace cquestlist_tree

// The first value above the 16 bits of a quest id, so a group's id cannot equal a quest's in
// FindNode. The counter is shared by all lists.
int CQuestList::s_nextRegionId = 0x10000;

CQuestList::~CQuestList() = default;

bool CQuestList::Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
                        int nScrollBarWidth)
{
    using namespace cquestlist_tree;
    if (!CGuiLineTree::Create(rect, pParent, nLineHeight, nLineMargin, nChildXMargin, nScrollBarWidth))
        return false;
    // The scroll bar exists only after the base class has built the tree, and it may be absent.
    if (m_pScroll) {
        m_pScroll->AddSurfaceLayout(Common("srfScrollLayout"));
        m_pScroll->AddSurfaceSlider(Common("srfScrollMedium"));
        m_pScroll->GetDecreaseButton()->AddSurfaceUp(Common("srfScrollPrevBtnUp"));
        m_pScroll->GetDecreaseButton()->AddSurfaceDown(Common("srfScrollPrevBtnDown"));
        m_pScroll->GetDecreaseButton()->AddSurfaceFocus(Common("srfScrollPrevBtnFoc"));
        m_pScroll->GetIncreaseButton()->AddSurfaceUp(Common("srfScrollNextBtnUp"));
        m_pScroll->GetIncreaseButton()->AddSurfaceDown(Common("srfScrollNextBtnDown"));
        m_pScroll->GetIncreaseButton()->AddSurfaceFocus(Common("srfScrollNextBtnUp"));
        m_pScroll->SetButtonSize(12, 19);
        m_pScroll->SetSliderSize(12, 39);
    }
    return true;
}

// The same title gives the same id each time. RemoveQuest leaves the entry in the map, so a group
// that was emptied and comes back takes its old id.
int CQuestList::RegionNameToID(const std::wstring& name)
{
    auto found = m_mapRegion.find(name);
    if (found != m_mapRegion.end())
        return found->second;
    const int id = s_nextRegionId++;
    m_mapRegion.emplace(name, id);
    return id;
}

// Type 0 groups by the area's text; types 1 to 8 group by category, shifted by one into the table,
// so 3 reads entry 2, the job change title. The limit of 8 must match the table's length, and
// larger types get the error title.
std::wstring CQuestList::RegionName(std::uint32_t sortType, std::uint32_t areaTextId)
{
    static const char* const kCategories[] = {
        "DST_QUEST_CAT_SCENARIO", "DST_QUEST_CAT_TIMEMACHINE", "DST_QUEST_CAT_JOBCHANGE", "DST_QUEST_CAT_WISHGEM",
        "DST_QUEST_CAT_ZQH",      "DST_QUEST_CAT_SYSTEM",      "DST_QUEST_CAT_EVENT",     "DST_QUEST_CAT_ELITE"};
    if (sortType == 0)
        return cquestlist_tree::QuestText(areaTextId);
    if (sortType <= 8)
        return DisplayText(kCategories[sortType - 1]);
    return L"QuestSortTypeError";
}

void CQuestList::RegistQuest(const SQelEventRegQuest_Nfy* notice)
{
    if (!notice || !m_pRootNode)
        return;
    // A repeated notice replaces the old row, which also moves it if its area changed. This must
    // come before the group is looked up, since the removal may delete that very group and leave
    // the pointer dangling.
    RemoveQuest(notice->sTSKey.tID);
    const std::wstring region = RegionName(static_cast<std::uint32_t>(notice->eQuestSortType), notice->uiQuestAreaName);
    const int regionId = RegionNameToID(region);
    auto* group = dynamic_cast<CRegionNode*>(FindNode(regionId));
    auto* row = new CQuestNode(this, notice->sTSKey, cquestlist_tree::QuestText(notice->uiQuestTitle),
                               static_cast<std::uint32_t>(notice->eQuestSortType), notice->uiQuestState,
                               notice->bQuestShare ? 1 : 0, notice->bNewRegister);
    if (group) {
        AddNode(row, regionId);
    } else {
        // AddNode names the parent by id, so the group goes into the tree before its first row.
        // The -1 puts it under the root.
        group = new CRegionNode(this, regionId, region);
        AddNode(group, -1);
        AddNode(row, regionId);
    }
    group->Expand(1);
    // A new quest is tracked at once, and a tracked one again at each log-in.
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    auto* marks =
        storage ? dynamic_cast<CQelStorageGroupQuest*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST)) : nullptr;
    const CQelStorageGroupQuest::QuestFlags* stored = marks ? marks->GetQuestData(notice->sTSKey.tID) : nullptr;
    // A quest that is not new is tracked only if a stored mark exists for it and is set. The
    // button is pressed and the event sent together, so the row and the indicator agree.
    if (notice->bNewRegister || (stored && stored->second)) {
        row->GetIndicator()->SetDown(true);
        CQelSLEventGenerator::ShowIndicator(notice->sTSKey, 1);
    }
}

CQuestNode* CQuestList::FindQuest(std::uint16_t questId)
{
    // Null both for an unknown id and for a node that is not a quest row.
    return dynamic_cast<CQuestNode*>(FindNode(questId));
}

// Returns false when the quest has no row, which lets RegistQuest call it without asking first.
bool CQuestList::RemoveQuest(std::uint16_t questId)
{
    CQuestNode* row = FindQuest(questId);
    if (!row)
        return false;
    // The parent is read now because the row is gone after DeleteChildNode.
    CGuiLineTreeNode* group = row->GetParent();
    row->HideProc();
    group->DeleteChildNode(questId);
    // The root is not a group and must stay, even with no children.
    if (group != m_pRootNode && group->GetChildren().empty()) {
        group->HideProc();
        m_pRootNode->DeleteChildNode(group->GetID());
    }
    // Taking out a row or a group shifts the lines after it, so they are numbered anew.
    RecalcLineID();
    return true;
}

// Appends to the list without clearing it, so entries already there remain. The walk goes two
// levels deep, groups and then rows, and skips nodes that are not quest rows.
void CQuestList::GetQuestList(std::list<stQUESTLISTDATA>& out) const
{
    if (!m_pRootNode)
        return;
    for (const CGuiLineTreeNode* group : m_pRootNode->GetChildren())
        for (const CGuiLineTreeNode* child : group->GetChildren())
            if (const auto* row = dynamic_cast<const CQuestNode*>(child))
                out.push_back(stQUESTLISTDATA{row->GetKey(), row->GetSortType()});
}

void CQuestList::RestoreIndicator()
{
    if (!m_pRootNode)
        return;
    // Walks the same two levels as GetQuestList and enables the indicator of each quest row.
    for (CGuiLineTreeNode* group : m_pRootNode->GetChildren())
        for (CGuiLineTreeNode* child : group->GetChildren())
            if (auto* row = dynamic_cast<CQuestNode*>(child))
                row->EnableIndicator(true);
}

bool CQuestList::IsEmpty() const
{
    return !m_pRootNode || m_pRootNode->GetChildren().empty();
}
