// Character titles and the system effects they give.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sCHARTITLE_TBLDAT : public sTBLDAT {
    std::uint32_t dwName;
    std::uint8_t byContents_Type;
    std::uint8_t byDirect_Type;
    char16_t wszBone_Name[513];
    char16_t wszEffect_Name[513];
    char16_t wszEffect_Sound[513];
    std::uint32_t adwSystem_Effect_Tblidx[3];
    std::uint8_t abySystem_Effect_Type[3];
    std::uint8_t abyReserved0[1];
    double adSystem_Effect_Value[3];

    int GetDataSize() override { return 3128; }
    void SanitizeAfterRead() override
    {
        wszBone_Name[512] = 0;
        wszEffect_Name[512] = 0;
        wszEffect_Sound[512] = 0;
    }
};

class CCharTitleTable : public CTableColumnConvention<sCHARTITLE_TBLDAT>
{
public:
    CCharTitleTable();
    ~CCharTitleTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sCHARTITLE_TBLDAT>& Columns() const override;
};
