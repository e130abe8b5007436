// The record of a table id in one of the active tables; null for the none
// id, a missing table or a missing record.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/tables/TableContainer.h"

#include <cstdint>

template <typename Record>
Record* SLFindTableRecord(CTableContainer::eTABLE type, std::uint32_t tblidx)
{
    CTableContainer* tables = tblidx == 0xFFFFFFFF ? nullptr : API_GetTableContainer();
    CTable* table = tables ? tables->GetTable(type) : nullptr;
    return table ? static_cast<Record*>(table->FindData(tblidx)) : nullptr;
}
