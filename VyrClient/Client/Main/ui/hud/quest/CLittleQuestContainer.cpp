/*
 * Keeps one owned record per tracked quest of a single type and draws one of them into static
 * boxes lent by the owner. Create fills the list from the quest list dialog and then links the
 * quest messages; from there HandleEvents adds, refreshes and removes records. Changes to the
 * shown quest end in SetIndicator, which hides the boxes and rebuilds title and lines through
 * ProgressLines and a LineWriter. The shown quest is remembered by id, not by pointer, so its
 * record can be replaced while it is on display; 0xFFFFFFFF means none.
 */
#include "VyrClient/Client/Main/ui/hud/quest/CLittleQuestContainer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/IQuestListSource.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace littlequest_detail {

// Create links and Unlink unlinks from this one table, so the two cannot drift apart. A message
// added here also needs its branch in HandleEvents.
RWS::CEventId* const kMessages[] = {
    &g_EventRegQuest_Nfy, &g_EventUpdateQuestState_Nfy, &g_EventUpdateQuestProgressInfo_Nfy,
    &g_EventGiveUpQuest,  &g_EventUnregQuest_Nfy,       &g_EventTSRemovingVURQuest_Nfy};

// Gives for example "Wolf : 3/10". The casts print both counts as signed numbers.
std::wstring Counted(const std::wstring& name, std::uint32_t current, std::uint32_t needed)
{
    return name + L" : " + std::to_wstring(static_cast<int>(current)) + L"/" +
           std::to_wstring(static_cast<int>(needed));
}

// Fills the line boxes from the first; each line is open (green) or met (grey).
class LineWriter
{
public:
    // Keeps a reference to the array, not a copy, so the array has to outlive the writer.
    explicit LineWriter(gui::CStaticBox* const (&boxes)[CLittleQuestContainer::kLineBoxes]) : m_boxes(boxes) {}
    // Text past the last box is dropped. A null box still uses up its line, so the lines after it
    // keep their places.
    void Write(const std::wstring& text, bool open)
    {
        if (m_next >= CLittleQuestContainer::kLineBoxes)
            return;
        if (gui::CStaticBox* box = m_boxes[m_next]) {
            box->SetTextColor(open ? CLittleQuestContainer::kColorOpen : CLittleQuestContainer::kColorMet, 0);
            box->SetText(text.c_str());
            box->Show(true);
        }
        ++m_next;
    }
    // Moves forward only: after one written line SkipTo(3) sends the next text to the fourth box,
    // while a target already passed changes nothing.
    void SkipTo(int next) { m_next = std::max(m_next, next); }

private:
    gui::CStaticBox* const (&m_boxes)[CLittleQuestContainer::kLineBoxes];
    int m_next = 0;
};

// The progress type decides which member of the data is read. Type -1 matches no case, so such a
// quest can show only its time line.
void ProgressLines(const CLittleQuestContainer::sQuestData& quest, LineWriter& lines)
{
    const uSTOC_EVT_DATA& data = quest.uProgData;
    std::wstring name;
    switch (quest.eProgType) {
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT:
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_ITEM_CNT:
    case eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM:
    case eSTOC_EVT_DATA_TYPE_OBJECT_ITEM:
        // A slot whose index finds no name takes no box, so the following lines close up. Kill
        // counts look the index up as a mob group, the other three types as a quest item.
        for (const auto& slot : data.sCountSlot) {
            const bool found = quest.eProgType == eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT
                                   ? Logic_GetMobGroupName(slot.uiIndex, name)
                                   : Logic_FindQuestItemName(slot.uiIndex, name);
            if (found)
                lines.Write(Counted(name, slot.nCurCount, slot.nCount), slot.nCurCount < slot.nCount);
        }
        break;
    case eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT:
        if (Logic_FindQuestItemName(data.sPublicItem.uiItemIdx, name)) {
            lines.Write(Counted(name, data.sPublicItem.nCurCount, data.sPublicItem.nCount),
                        data.sPublicItem.nCurCount < data.sPublicItem.nCount);
            // Leaves the middle boxes empty so that the time line below lands in the last one.
            lines.SkipTo(CLittleQuestContainer::kLineBoxes - 1);
        }
        break;
    case eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT:
        if (SLQuestPlainText(data.sCustomEvt.uiQTextIdx, name))
            // The line shows the values at 32 and 28 but is open while the one at 28 is below the one at 24.
            lines.Write(Counted(name, data.sCustomEvt.nCurCount, data.sCustomEvt.nCount),
                        data.sCustomEvt.nCount < data.sCustomEvt.uiIndex);
        break;
    case eSTOC_EVT_DATA_TYPE_VISIT:
        for (const auto& slot : data.sVisitSlot)
            if (SLQuestPlainText(slot.uiQTextIdx, name))
                lines.Write(name, !slot.bCompleted);
        break;
    default: break;
    }
    // The clock comes last, so it is dropped if the lines above used all the boxes. 125000 ms
    // gives 125000 / 60000 = 2 and 125 % 60 = 5, shown as "02:05"; minutes do not roll into hours,
    // so one hour reads "60:00". The line turns grey only at exactly 0.
    if (quest.nRemainTime != -1) {
        const int ms = quest.nRemainTime;
        wchar_t clock[16];
        // The largest int yields "35791:23", so 16 characters are enough.
        std::swprintf(clock, std::size(clock), L"%02d:%02d", ms / 60000, (ms / 1000) % 60);
        const wchar_t* label = CDisplayStringManager::GetInstance()->GetString("DST_VUR_BALLOON_REMAIN_TIME");
        lines.Write(std::wstring(label ? label : L"") + clock, ms != 0);
    }
}

} // namespace littlequest_detail

CLittleQuestContainer::~CLittleQuestContainer()
{
    Destroy();
}

// Type and boxes must be stored first, because InitQuestData filters by the type and already draws
// the first quest. The boxes are borrowed and may be null.
bool CLittleQuestContainer::Create(unsigned int type, gui::CStaticBox* title, gui::CStaticBox* line1,
                                   gui::CStaticBox* line2, gui::CStaticBox* line3, gui::CStaticBox* line4)
{
    m_uiQuestType = type;
    m_pTitle = title;
    m_apLine[0] = line1;
    m_apLine[1] = line2;
    m_apLine[2] = line3;
    m_apLine[3] = line4;
    InitQuestData();
    for (RWS::CEventId* id : littlequest_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// The flag makes a repeated call harmless, which matters because the destructor runs Destroy again
// after an owner that has already called it.
void CLittleQuestContainer::Unlink()
{
    if (!m_bLinked)
        return;
    for (RWS::CEventId* id : littlequest_detail::kMessages)
        UnLinkMsg(*id);
    m_bLinked = false;
}

// Frees the records but leaves the boxes alone, since they belong to the owner.
void CLittleQuestContainer::Destroy()
{
    for (sQuestData* quest : m_listQuest)
        delete quest;
    m_listQuest.clear();
    Unlink();
}

// The caller owns the returned record. Without an agency or a controller for the id it logs and
// returns null, so callers must check.
CLittleQuestContainer::sQuestData* CLittleQuestContainer::MakeData(const sTS_KEY& key, const char* where) const
{
    CVyrTSCQAgency* agency = API_GetQuestAgency();
    CVyrTSCQCtrl* ctrl = agency ? agency->FindQuest(key.tID) : nullptr;
    if (!ctrl) {
        RWS::cdbg() << where << ", Not exist ts data of id : " << key.tID << std::endl;
        return nullptr;
    }
    auto* quest = new sQuestData{};
    quest->sTSKey = key;
    quest->uiQuestType = m_uiQuestType;
    quest->uiTitle = ctrl->GetTitle();
    // A controller with no bound event gets -1, which keeps ProgressLines from reading the data
    // block stored next.
    quest->eProgType = ctrl->IsSToCEvtBound() ? static_cast<std::int32_t>(ctrl->GetSToCEvtDataType()) : -1;
    quest->uProgData = ctrl->GetSToCEvtBlock().uData;
    // No limit, all bits set, reads as -1.
    quest->nRemainTime = static_cast<std::int32_t>(ctrl->GetTimeLimitForUI());
    return quest;
}

// If the agency or the quest list dialog is not there yet, the tracker simply starts empty and
// fills from later registration messages.
void CLittleQuestContainer::InitQuestData()
{
    if (!API_GetQuestAgency())
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* list = dialogs ? dynamic_cast<IQuestListSource*>(dialogs->GetDialog(DIALOG_QUESTLIST)) : nullptr;
    if (!list)
        return;
    std::list<stQUESTLISTDATA> running;
    list->GetQuestList(running);
    for (const stQUESTLISTDATA& entry : running) {
        if (entry.eSortType != m_uiQuestType)
            continue;
        if (sQuestData* quest = MakeData(entry.sTSKey, "CLittleQuestContainer::InitQuestData"))
            m_listQuest.push_back(quest);
    }
    if (!m_listQuest.empty())
        SetIndicator(m_listQuest.front());
}

// Everything is hidden first because LineWriter only shows the boxes it writes; otherwise lines of
// a longer quest would stay below a shorter one.
void CLittleQuestContainer::SetIndicator(sQuestData* quest)
{
    if (m_pTitle)
        m_pTitle->Show(false);
    for (gui::CStaticBox* box : m_apLine)
        if (box)
            box->Show(false);
    if (!quest) {
        m_uiQuestID = 0xFFFFFFFF;
        return;
    }
    // Set before the title lookup, so a quest without title text still counts as shown, with its
    // boxes hidden, and NextQuest can step on from it.
    m_uiQuestID = quest->sTSKey.tID;
    std::wstring title;
    if (!SLQuestPlainText(quest->uiTitle, title)) {
        RWS::cdbg() << "CLittleQuestContainer::SetIndicator, Not exist Quest text data table of index "
                    << quest->uiTitle << std::endl;
        return;
    }
    if (m_pTitle) {
        m_pTitle->SetText(title.c_str());
        m_pTitle->Show(true);
    }
    littlequest_detail::LineWriter lines(m_apLine);
    littlequest_detail::ProgressLines(*quest, lines);
}

// Ids are compared in 16 bits. Callers must test m_uiQuestID for 0xFFFFFFFF themselves, because
// narrowed it becomes 0xFFFF and could match a real id.
std::list<CLittleQuestContainer::sQuestData*>::iterator CLittleQuestContainer::Find(std::uint16_t questId)
{
    return std::find_if(m_listQuest.begin(), m_listQuest.end(),
                        [&](const sQuestData* q) { return q->sTSKey.tID == questId; });
}

// The iterator must point at an element, not at end. In a list of one it comes back to the same
// quest.
std::list<CLittleQuestContainer::sQuestData*>::iterator
CLittleQuestContainer::After(std::list<sQuestData*>::iterator it)
{
    ++it;
    return it == m_listQuest.end() ? m_listQuest.begin() : it;
}

void CLittleQuestContainer::NextQuest()
{
    if (m_listQuest.size() < 2)
        return;
    auto shown = Find(static_cast<std::uint16_t>(m_uiQuestID));
    if (m_uiQuestID == 0xFFFFFFFF || shown == m_listQuest.end())
        return;
    auto next = After(shown);
    if ((*next)->sTSKey.tID != m_uiQuestID)
        SetIndicator(*next);
}

void CLittleQuestContainer::DelData(unsigned short& questId)
{
    auto removed = Find(questId);
    if (removed == m_listQuest.end())
        return;
    // The successor is chosen while the removed record is still in the list, because After needs
    // both positions. It stays null when this was the last quest or none is shown, and the boxes
    // are then hidden.
    sQuestData* show = nullptr;
    if (m_listQuest.size() >= 2 && m_uiQuestID != 0xFFFFFFFF) {
        auto shown = Find(static_cast<std::uint16_t>(m_uiQuestID));
        if (shown != m_listQuest.end()) {
            // With quests 5 and 7, 5 shown and 7 removed, the first step lands on 7 and the second
            // wraps back to 5.
            auto next = After(shown);
            if (next == removed)
                next = After(removed);
            show = next == removed ? nullptr : *next;
        }
    }
    // The list holds raw pointers, so erasing alone would leak the record.
    delete *removed;
    m_listQuest.erase(removed);
    SetIndicator(show);
}

void CLittleQuestContainer::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRegQuest_Nfy) {
        const auto* reg = static_cast<const SQelEventRegQuest_Nfy*>(msg.pData);
        if (!API_GetQuestAgency() || reg->eQuestSortType != m_uiQuestType)
            return;
        // The new record is built before the old one is touched, so a failed lookup leaves the
        // tracked quest as it was.
        sQuestData* quest = MakeData(reg->sTSKey, "CLittleQuestContainer::HandleEvents");
        if (!quest)
            return;
        // Departure [tracked-quest-registered-once]: a quest registered again replaces its record, where a second
        // record of the same id would make the next-quest step stop on the same quest twice.
        unsigned short id = reg->sTSKey.tID;
        if (auto old = Find(id); old != m_listQuest.end()) {
            delete *old;
            m_listQuest.erase(old);
        }
        // A newly registered quest goes to the end of the list and takes over the display at once.
        m_listQuest.push_back(quest);
        SetIndicator(quest);
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        // Messages for quests outside the list are ignored, which also keeps out other quest types
        // without testing the type again.
        const auto* update = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        auto it = Find(update->sTSKey.tID);
        if (it == m_listQuest.end())
            return;
        (*it)->sTSKey = update->sTSKey;
        if ((*it)->sTSKey.tID == m_uiQuestID)
            SetIndicator(*it);
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
        const auto* update = static_cast<const SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
        auto it = Find(update->sTSKey.tID);
        if (it == m_listQuest.end())
            return;
        sQuestData& quest = **it;
        quest.sTSKey = update->sTSKey;
        quest.eProgType = static_cast<std::int32_t>(update->eEvtInfoType);
        quest.uProgData = update->uEvtInfoData;
        // An all-bits-set limit becomes -1 here too, the value that suppresses the time line.
        quest.nRemainTime = static_cast<std::int32_t>(update->uiTimeLimit);
        if (quest.sTSKey.tID == m_uiQuestID)
            SetIndicator(&quest);
    } else if (msg.Id == g_EventGiveUpQuest || msg.Id == g_EventUnregQuest_Nfy) {
        // Both messages are read through the same struct, so their payloads must keep the key in
        // the same place.
        unsigned short id = static_cast<const SQelEventGiveUpQuest*>(msg.pData)->sTSKey.tID;
        DelData(id);
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        // Copied to a local because DelData takes a non-const reference and the payload is const.
        unsigned short id = static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId;
        DelData(id);
    }
}
