// Server-side list of NPC indexes; the client reads nothing from it.
#pragma once

#include "shared/tables/TableConvention.h"

struct sNPC_SERVER_TBLDAT : public sTBLDAT {
    std::uint8_t abyServerData[8];

    int GetDataSize() override { return 12; }
};

class CNpcServerTable : public CTableConvention<sNPC_SERVER_TBLDAT>
{
public:
    CNpcServerTable();
    ~CNpcServerTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
