// CItemMixMachineTable: records and their columns.
#include "shared/tables/ItemMixMachineTable.h"

CItemMixMachineTable::CItemMixMachineTable() {}
CItemMixMachineTable::~CItemMixMachineTable() = default;

const CTableColumnMap<sITEM_MIX_MACHINE_TBLDAT>& CItemMixMachineTable::Columns() const
{
    static const CTableColumnMap<sITEM_MIX_MACHINE_TBLDAT> m = [] {
        using R = sITEM_MIX_MACHINE_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Tblidx(u"Name", &R::dwName, 0xFFFFFFFF);
        c.Byte(u"Machine_Type", &R::byMachine_Type, 255);
        c.Hex16(u"Function_Bit_Flag", &R::wFunction_Bit_Flag);
        c.Byte(u"Mix_Kolda_Discount_Rate", &R::byMix_Kolda_Discount_Rate, 255);
        c.Tblidx(u"Dynamic_Object_Tblidx", &R::dwDynamic_Object_Tblidx, 0xFFFFFFFF);
        c.Numbered("Built_In_Recipe_Tblidx_%d", 1, 3, &R::adwBuilt_In_Recipe_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        return c;
    }();
    return m;
}

bool CItemMixMachineTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    return FileRecord(pTbldat, bReload, false, true, false);
}
