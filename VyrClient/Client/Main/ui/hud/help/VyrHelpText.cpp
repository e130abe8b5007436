/*
 * Looks up help texts and records in the shared tables, testing each step for null so that callers
 * can ask before the tables exist.
 */
#include "VyrClient/Client/Main/ui/hud/help/VyrHelpText.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

std::wstring Vyr_HelpText(int category, std::uint32_t index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(category) : nullptr;
    std::wstring text;
    // An empty text is treated like a missing one, so the result always has at least one
    // character.
    if (!texts || !texts->GetText(index, &text) || text.empty())
        return L" ";
    return text;
}

const sHELP_TBLDAT* Vyr_HelpRecord(std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* help = tables ? tables->GetTable(CTableContainer::TABLE_HELP) : nullptr;
    // The cast also yields null for a record of another type.
    return help ? dynamic_cast<const sHELP_TBLDAT*>(help->FindData(tblidx)) : nullptr;
}
