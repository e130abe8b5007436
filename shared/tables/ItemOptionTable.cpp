// CItemOptionTable: records and their columns.
#include "shared/tables/ItemOptionTable.h"

namespace itemoptiontable_detail {

constexpr float kMaxFloat = 3.40282347e38f;

} // namespace itemoptiontable_detail

CItemOptionTable::CItemOptionTable() {}
CItemOptionTable::~CItemOptionTable() = default;

const CTableColumnMap<sITEM_OPTION_TBLDAT>& CItemOptionTable::Columns() const
{
    using namespace itemoptiontable_detail;
    static const CTableColumnMap<sITEM_OPTION_TBLDAT> m = [] {
        using R = sITEM_OPTION_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Option_Name", &R::wszOption_Name);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Byte(u"Option_Rank", &R::byOption_Rank, 255);
        c.Byte(u"Item_Group", &R::byItem_Group, 255);
        c.Byte(u"Max_Quality", &R::byMax_Quality, 255);
        c.Byte(u"Quality", &R::byQuality, 255);
        c.Byte(u"Quality_Index", &R::byQuality_Index, 255);
        c.Tblidx(u"Cost", &R::dwCost, 0);
        c.Byte(u"Level", &R::byLevel, 255);
        c.Numbered("System_Effect_%d", 1, 4, &R::adwSystem_Effect, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Numbered("Type_%d", 1, 4, &R::abType, CTableReaders::Bool(false));
        c.Numbered("Value_%d", 1, 4, &R::adwValue, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Tblidx(u"Active_Effect", &R::dwActive_Effect, 0xFFFFFFFF);
        c.Float(u"Active_Rate", &R::fActive_Rate, kMaxFloat);
        c.String(u"Note", &R::szNote);
        c.Numbered("Gaugel_Info_%d", 1, 4, &R::abyGaugel_Info, CTableReaders::Byte(255));
        return c;
    }();
    return m;
}

bool CItemOptionTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    if (!static_cast<sITEM_OPTION_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return FileRecord(pTbldat, bReload, bUpdate, true, true);
}
