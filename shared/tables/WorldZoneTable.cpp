// CWorldZoneTable: zone records, duplicate check alone.
#include "shared/tables/WorldZoneTable.h"

#include "shared/tables/TableColumnMap.h"

namespace worldzone_detail {

using Map = CTableColumnMap<sWORLD_ZONE_TBLDAT>;

// Maps the six columns of a zone sheet onto sWORLD_ZONE_TBLDAT and stores the records.
// SetTableData and ResolveColumnSetter share the map returned here, which is built on the first
// call and kept for the rest of the run. AddTable comes last, when the fields of a record have
// been set.
const Map& columns()
{
    static const Map m = [] {
        using R = sWORLD_ZONE_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Hex16(u"Function_Bit_Flag", &R::wFunctionBitFlag);
        c.Tblidx(u"World", &R::worldTblidx);
        c.Tblidx(u"Name", &R::nameTblidx);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.Bool(u"Forbidden_Vehicle", &R::bForbidden_Vehicle);
        return c;
    }();
    return m;
}

} // namespace worldzone_detail

CWorldZoneTable::CWorldZoneTable() = default;
CWorldZoneTable::~CWorldZoneTable() = default;

bool CWorldZoneTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CWorldZoneTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    // The record goes in as it stands: neither flag is looked at and no field is adjusted first,
    // so InsertRecord's result is the whole answer.
    return InsertRecord(pTbldat);
}

bool CWorldZoneTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                   const char16_t* bstrData)
{
    return DispatchTableColumn(*this, worldzone_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CWorldZoneTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                            const std::u16string& strFieldName)
{
    return ResolveTableColumn(worldzone_detail::columns(), pwszSheetName, strFieldName);
}
