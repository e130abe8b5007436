// CWorldMapTable: world-map pages; keeps pages whose validity is false.
#include "shared/tables/WorldMapTable.h"

#include "shared/tables/TableColumnMap.h"

namespace worldmap_detail {

using Map = CTableColumnMap<sWORLD_MAP_TBLDAT>;
// Ties the columns of a world-map sheet to the fields of sWORLD_MAP_TBLDAT and files the finished
// records. One shared column map serves both SetTableData, which handles a single cell of a
// record, and ResolveColumnSetter, which looks a column up by its name. AddTable then hands the
// record, with both of its flags, to FileRecord.
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    // The function-local static is built once, on the first call, and later calls return the same
    // map by reference.
    static const Map m = [] {
        using R = sWORLD_MAP_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"World_Tblidx", &R::World_Tblidx);
        c.Tblidx(u"Zone_Tblidx", &R::Zone_Tblidx);
        c.Tblidx(u"Worldmap_Name", &R::Worldmap_Name);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.Bool(u"Validity_Able", &R::bValidityAble);
        c.Byte(u"Map_Type", &R::byMapType, 0);
        // Only elements 0 and 2 have columns; no column here writes the Y element.
        c.VectorElement(u"Standard_Loc_X", &R::vStandardLoc, 0, kMaxFloat);
        c.VectorElement(u"Standard_Loc_Z", &R::vStandardLoc, 2, kMaxFloat);
        c.Float(u"Worldmap_Scale", &R::fWorldmapScale, kMaxFloat);
        c.Tblidx(u"Link_Map_Idx", &R::LinkMapIdx);
        c.Tblidx(u"Combobox_Type", &R::dwComboBoxType);
        // Eight columns share one rule: Warfog_1 goes to wWarfog[0] and Warfog_8 to wWarfog[7].
        c.Numbered("Warfog_%d", 1, 8, &R::wWarfog, CTableReaders::Word(0xFFFF));
        c.Byte(u"Recomm_Min_Level", &R::byRecommMinLevel, 0);
        c.Byte(u"Recomm_Max_Level", &R::byRecommMaxLevel, 0);
        return c;
    }();
    return m;
}

} // namespace worldmap_detail

CWorldMapTable::CWorldMapTable() = default;
CWorldMapTable::~CWorldMapTable() = default;

bool CWorldMapTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CWorldMapTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    return FileRecord(pTbldat, bReload, bUpdate, true, false);
}

bool CWorldMapTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                  const char16_t* bstrData)
{
    return DispatchTableColumn(*this, worldmap_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CWorldMapTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                           const std::u16string& strFieldName)
{
    return ResolveTableColumn(worldmap_detail::columns(), pwszSheetName, strFieldName);
}
