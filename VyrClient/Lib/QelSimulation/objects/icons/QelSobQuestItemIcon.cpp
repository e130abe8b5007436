// The quest item icon's picture.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobQuestItemIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "shared/tables/QuestItemTable.h"

// Gives a quest item its picture: the create message carries a table index, and the record under
// that index names the image.
QEL_DEFINE_FREELIST(CQelSobQuestItemIcon)

CQelSobQuestItemIcon::CQelSobQuestItemIcon()
{
    SetClassID(17);
    SetClassName("Sob_QuestItemIcon");
}

void CQelSobQuestItemIcon::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobQuestItemCreate*>(msg.pData);
    const auto* record = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, create.uiTblidx);
    // An index without a record still creates an image, with an empty name, so the icon does not
    // depend on the table being complete.
    CreateImage(record ? record->szIcon_Name : "");
}
