// CMerchantTable: records and their columns.
#include "shared/tables/MerchantTable.h"

// Maps the merchant sheet's columns to the record, including four numbered lists of 36, and files
// records through FileRecord. The reload and update flags are passed on, so they can affect how a
// record is filed.
CMerchantTable::CMerchantTable() {}
CMerchantTable::~CMerchantTable() = default;

const CTableColumnMap<sMERCHANT_TBLDAT>& CMerchantTable::Columns() const
{
    static const CTableColumnMap<sMERCHANT_TBLDAT> m = [] {
        using R = sMERCHANT_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.Byte(u"Sell_Type", &R::bySell_Type, 255);
        c.Tblidx(u"Tab_Name", &R::dwTab_Name, 0xFFFFFFFF);
        c.Tblidx(u"Need_Mileage", &R::dwNeed_Mileage, 0xFFFFFFFF);
        // The four lists run side by side: columns ending in _1 describe the first ware, those
        // ending in _36 the last. Their counts must stay equal to the array lengths.
        c.Numbered("Item_Tblidx_%d", 1, 36, &R::adwItem_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Numbered("Need_Item_Tindex_%d", 1, 36, &R::adwNeed_Item_Tindex, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Numbered("Need_Item_Stack_%d", 1, 36, &R::abyNeed_Item_Stack, CTableReaders::Byte(255));
        c.Numbered("Need_Kolda_%d", 1, 36, &R::adwNeed_Kolda, CTableReaders::Tblidx(0xFFFFFFFF));
        return c;
    }();
    return m;
}

bool CMerchantTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    return FileRecord(pTbldat, bReload, bUpdate, true, true);
}
