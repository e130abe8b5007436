// CPortalTable: portal points and their numbered destination columns.
#include "shared/tables/PortalTable.h"

#include "shared/tables/TableColumnMap.h"

namespace portaltable_detail {

using Map = CTableColumnMap<sPORTAL_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    static const Map m = [] {
        using R = sPORTAL_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Point_Name", &R::dwPointName);
        c.String(u"Point_Name_Text", &R::szPointNameText);
        c.Tblidx(u"World", &R::worldId);
        c.Byte(u"Grade", &R::byGrade, 255);
        c.Vector(u"Loc_X", u"Loc_Y", u"Loc_Z", &R::vLoc, kMaxFloat);
        c.VectorElement(u"Dir_X", &R::vDir, 0, kMaxFloat);
        c.VectorElement(u"Dir_Z", &R::vDir, 2, kMaxFloat);
        c.VectorElement(u"Map_X", &R::vMap, 0, kMaxFloat);
        c.VectorElement(u"Map_Y", &R::vMap, 2, kMaxFloat);
        c.Numbered("Point_%d", 1, 70, &R::aPoint, CTableReaders::Byte(255));
        c.Numbered("Kelto_%d", 1, 70, &R::adwPointKolda, CTableReaders::Tblidx());
        return c;
    }();
    return m;
}

} // namespace portaltable_detail

CPortalTable::CPortalTable() = default;
CPortalTable::~CPortalTable() = default;

bool CPortalTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CPortalTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}

bool CPortalTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                const char16_t* bstrData)
{
    return DispatchTableColumn(*this, portaltable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CPortalTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                         const std::u16string& strFieldName)
{
    return ResolveTableColumn(portaltable_detail::columns(), pwszSheetName, strFieldName);
}
