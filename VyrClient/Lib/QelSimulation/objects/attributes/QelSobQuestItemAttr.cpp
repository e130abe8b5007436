// CQelSobQuestItemAttr: the record and the count of a quest item.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/QuestItemTable.h"

// Fills a quest item's values from messages: a creation sets the id, the record and the count, and
// a later update touches the count alone.
QEL_DEFINE_FREELIST(CQelSobQuestItemAttr)

void CQelSobQuestItemAttr::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        const auto& create = *static_cast<const SQelEventSobQuestItemCreate*>(msg.pData);
        m_uiTblidx = create.uiTblidx;
        m_pQuestItemTbl = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, create.uiTblidx);
        // A missing record raises the assertion but does not stop the handler: the count is still
        // taken, so users of GetQuestItemTbl must expect null.
        if (!m_pQuestItemTbl)
            RWS_ASSERT(false, "CQelSobQuestItemAttr::HandleEvents is table id invalid(" << create.uiTblidx << ")");
        m_byCount = create.byCount;
    } else if (msg.Id == g_EventSobQuestItemUpdate) {
        // The new count replaces the old one: 3 held and an update of 5 gives 5, not 8.
        m_byCount = static_cast<const SQelEventSobQuestItemUpdate*>(msg.pData)->byCount;
    }
}
