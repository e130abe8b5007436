// Crafting machines and their built-in recipes.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sITEM_MIX_MACHINE_TBLDAT : public sTBLDAT {
    bool bValidity_Able;
    std::uint8_t abyReserved0[3];
    std::uint32_t dwName;
    std::uint8_t byMachine_Type;
    std::uint8_t abyReserved1[1];
    std::uint16_t wFunction_Bit_Flag;
    std::uint8_t byMix_Kolda_Discount_Rate;
    std::uint8_t abyReserved2[3];
    std::uint32_t dwDynamic_Object_Tblidx;
    std::uint32_t adwBuilt_In_Recipe_Tblidx[3];

    int GetDataSize() override { return 36; }
    void SanitizeAfterRead() override { SanitizeBool(bValidity_Able); }
};

class CItemMixMachineTable : public CTableColumnConvention<sITEM_MIX_MACHINE_TBLDAT>
{
public:
    CItemMixMachineTable();
    ~CItemMixMachineTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_MIX_MACHINE_TBLDAT>& Columns() const override;
};
