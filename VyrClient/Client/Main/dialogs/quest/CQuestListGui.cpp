/*
 * Turns quest notifications into a list other code can copy. The constructor links the two
 * messages and the destructor unlinks them; between the two, HandleEvents adds, replaces or erases
 * records by quest id.
 */
#include "VyrClient/Client/Main/dialogs/quest/CQuestListGui.h"

#include <algorithm>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"

CQuestListGui::CQuestListGui(const char* name) : CQelPLGui(name)
{
    LinkMsg(g_EventRegQuest_Nfy, nullptr, 0x8000);
    LinkMsg(g_EventUnregQuest_Nfy, nullptr, 0x8000);
}

CQuestListGui::~CQuestListGui()
{
    UnLinkMsg(g_EventRegQuest_Nfy);
    UnLinkMsg(g_EventUnregQuest_Nfy);
}

int CQuestListGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

// A quest registered again takes its new record in its old place.
void CQuestListGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    // The key is read before the message id is checked, so the data of both messages must begin
    // with it.
    const sTS_KEY& key = static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey;
    // Only tID decides whether two records are the same quest.
    auto same = std::find_if(m_listQuest.begin(), m_listQuest.end(),
                             [&](const stQUESTLISTDATA& q) { return q.sTSKey.tID == key.tID; });
    if (msg.Id == g_EventRegQuest_Nfy) {
        const auto* reg = static_cast<const SQelEventRegQuest_Nfy*>(msg.pData);
        const stQUESTLISTDATA record{key, reg->eQuestSortType};
        if (same != m_listQuest.end())
            *same = record;
        else
            m_listQuest.push_back(record);
    } else if (msg.Id == g_EventUnregQuest_Nfy && same != m_listQuest.end()) {
        m_listQuest.erase(same);
    }
}

void CQuestListGui::GetQuestList(std::list<stQUESTLISTDATA>& list) const
{
    // What the caller's list already holds stays, so two calls on one list give each quest twice.
    list.insert(list.end(), m_listQuest.begin(), m_listQuest.end());
}
