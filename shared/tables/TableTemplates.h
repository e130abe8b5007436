// Member templates of CTable: the record convention shared by the tables.
#pragma once

#include "shared/io/QelSerializer.h"
#include "shared/tables/Table.h"

// Allocates, frees and loads records for tables whose data sits on the one sheet IsKorSheet
// accepts. LoadRecords gets each record from the table's own AllocNewTable, copies raw bytes into
// it, runs SanitizeAfterRead and only then offers it to AddTable.
template <class T>
T* CTable::AllocConvention(const char16_t* sheet, std::uint32_t codePage)
{
    if (!IsKorSheet(sheet))
        return nullptr;
    m_dwCodePage = codePage;
    return new T(); // value-initialised: every field starts zero
}

template <class T>
bool CTable::DeallocConvention(sTBLDAT* rec, const char16_t* sheet)
{
    if (!IsKorSheet(sheet))
        return false;
    delete rec;
    return true;
}

template <class T>
bool CTable::LoadRecords(CQelSerializer& serializer, bool bReload, bool bUpdate, bool resetOnlyWhenBothFalse)
{
    if (resetOnlyWhenBothFalse ? (!bReload && !bUpdate) : !bReload)
        Reset();
    std::uint8_t header = 0;
    serializer >> header;
    const int recordSize = T().GetDataSize();
    // Leftover bytes shorter than one record are ignored: with 476-byte records, 1000 bytes give
    // two records and leave 48 unread.
    while (serializer.GetDataSize() >= recordSize) {
        T* rec = static_cast<T*>(AllocNewTable(kTableSheetKor, m_dwCodePage));
        if (rec == nullptr)
            return false;
        serializer.Out(rec->GetData(), recordSize);
        rec->SanitizeAfterRead();
        // A refused record still belongs to this loop.
        if (!AddTable(rec, bReload, bUpdate))
            delete rec;
    }
    return true;
}
