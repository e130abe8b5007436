// Items that exist only for quests.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQUESTITEM_TBLDAT : public sTBLDAT {
    std::uint32_t dwItem_Name;
    char szIcon_Name[33];
    std::uint8_t abyReserved0[3];
    std::uint32_t dwNote;
    std::uint8_t byFunction_Bit_Flag;
    std::uint8_t abyReserved1[3];

    int GetDataSize() override { return 52; }
    void SanitizeAfterRead() override { szIcon_Name[32] = 0; }
};

class CQuestItemTable : public CTableColumnConvention<sQUESTITEM_TBLDAT>
{
public:
    CQuestItemTable();
    ~CQuestItemTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQUESTITEM_TBLDAT>& Columns() const override;
};
