/*
 * Fetches a quest text record by index and has the HTML helper turn its string, passed with its
 * explicit length, into plain text; nothing is cached between calls.
 */
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "gui/richtext/CHtmlDoc.h"
#include "shared/tables/QuestTextDataTable.h"

bool SLQuestPlainText(std::uint32_t index, std::wstring& out)
{
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, index);
    if (!text)
        return false;
    out = gui::GetHtmlFromMemoryString(text->wstrText.c_str(), static_cast<int>(text->wstrText.size()), false);
    return true;
}
