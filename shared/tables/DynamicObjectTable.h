// Kinds of objects that appear and vanish at run time.
#pragma once

#include "shared/tables/TableConvention.h"

struct sDYNAMIC_OBJECT_TBLDAT : public sTBLDAT {
    bool bValidityAble;
    std::uint8_t byType;
    char szModelName[33];
    std::uint8_t byStateType;
    std::uint32_t spawnAnimation;
    std::uint32_t idleAnimation;
    std::uint32_t despawnAnimation;
    std::uint32_t state1Animation;
    std::uint32_t state2Animation;
    std::uint8_t byBoundaryDistance;
    std::uint8_t byDespawnDistance;
    std::uint8_t abyReserved0[2];

    int GetDataSize() override { return 64; }
    void SanitizeAfterRead() override
    {
        szModelName[32] = 0;
        SanitizeBool(bValidityAble);
    }
};

class CDynamicObjectTable : public CTableConvention<sDYNAMIC_OBJECT_TBLDAT>
{
public:
    CDynamicObjectTable();
    ~CDynamicObjectTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

protected:
    void InitNewRecord(sDYNAMIC_OBJECT_TBLDAT& rec) override;
};
