// CSetItemTable: records and their columns.
#include "shared/tables/SetItemTable.h"

CSetItemTable::CSetItemTable() {}
CSetItemTable::~CSetItemTable() = default;

const CTableColumnMap<sSET_ITEM_TBLDAT>& CSetItemTable::Columns() const
{
    static const CTableColumnMap<sSET_ITEM_TBLDAT> m = [] {
        using R = sSET_ITEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Tblidx(u"Semi_Set_Option", &R::dwSemi_Set_Option, 0xFFFFFFFF);
        c.Tblidx(u"Full_Set_Option", &R::dwFull_Set_Option, 0xFFFFFFFF);
        c.Numbered("Item_Tblidx_%d", 1, 3, &R::adwItem_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        return c;
    }();
    return m;
}

bool CSetItemTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    if (!static_cast<sSET_ITEM_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return FileRecord(pTbldat, bReload, false, true, false);
}
