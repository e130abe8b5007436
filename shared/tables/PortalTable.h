// Teleport points with a value and a money amount per destination point.
#pragma once

#include "shared/tables/TableConvention.h"

struct sPORTAL_TBLDAT : public sTBLDAT {
    std::uint32_t dwPointName;
    char szPointNameText[41];
    std::uint8_t abyReserved0[7];
    std::uint32_t worldId;
    std::uint8_t byGrade;
    std::uint8_t abyReserved1[3];
    CQelVector vLoc;
    CQelVector vDir;
    CQelVector vMap;
    std::uint8_t aPoint[70];
    std::uint8_t abyReserved2[2];
    std::uint32_t adwPointKolda[70];

    int GetDataSize() override { return 452; }
    void SanitizeAfterRead() override { szPointNameText[40] = 0; }
};

class CPortalTable : public CTableConvention<sPORTAL_TBLDAT>
{
public:
    CPortalTable();
    ~CPortalTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
