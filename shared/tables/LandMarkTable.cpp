// CLandMarkTable: landmark records, duplicate check alone.
#include "shared/tables/LandMarkTable.h"

#include "shared/tables/TableColumnMap.h"

namespace landmark_detail {

using Map = CTableColumnMap<sLAND_MARK_TBLDAT>;
// The largest finite float, handed to both location columns.
constexpr float kMaxFloat = 3.40282347e38f;

// The single list of columns that SetTableData and ResolveColumnSetter both use; a column added
// here reaches both.
const Map& columns()
{
    // The lambda runs once, on the first call, and later calls return the same map.
    static const Map m = [] {
        using R = sLAND_MARK_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Name_Text", &R::wszNameText);
        c.Tblidx(u"Landmark_Name", &R::landmarkName);
        c.Byte(u"Landmark_Type", &R::byLandmarkType, 255);
        c.Bool(u"Validity_Able", &R::bValidityAble);
        c.Byte(u"Landmark_BitFlag", &R::byLandmarkBitflag, 255);
        c.Byte(u"Landmark_Display_BitFlag", &R::byLandmarkDisplayBitFlag, 255);
        // Elements 0 and 2 of the vector are X and Z. No column is mapped to element 1, the
        // height.
        c.VectorElement(u"Landmark_Loc_X", &R::vLoc, 0, kMaxFloat);
        c.VectorElement(u"Landmark_Loc_Z", &R::vLoc, 2, kMaxFloat);
        c.Tblidx(u"Link_Map_Idx", &R::linkMapIdx);
        c.Tblidx(u"Zone_Map_Idx", &R::zoneMapIdx);
        c.Word(u"Link_Warfog_Idx", &R::wLinkWarfogIdx, 0xFFFF);
        c.StringW(u"Icon_Name", &R::wszIconName);
        c.Byte(u"Icon_Size", &R::byIconSize, 255);
        c.Tblidx(u"Note", &R::note);
        return c;
    }();
    return m;
}

} // namespace landmark_detail

CLandMarkTable::CLandMarkTable() = default;
CLandMarkTable::~CLandMarkTable() = default;

bool CLandMarkTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CLandMarkTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    // Both flags are ignored, so a reload or an update is filed just like a first load, and a
    // refusal goes back to the caller as false.
    return InsertRecord(pTbldat);
}

bool CLandMarkTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                  const char16_t* bstrData)
{
    // The record is passed along here, as the cell's text is to be stored in it.
    return DispatchTableColumn(*this, landmark_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CLandMarkTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                           const std::u16string& strFieldName)
{
    // Takes no record or cell text: it only finds the setter for a column, from the map that
    // SetTableData uses.
    return ResolveTableColumn(landmark_detail::columns(), pwszSheetName, strFieldName);
}
