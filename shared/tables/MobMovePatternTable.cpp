// CMobMovePatternTable: pattern rows.
#include "shared/tables/MobMovePatternTable.h"

#include "shared/tables/TableColumnMap.h"

namespace movepattern_detail {

// The one column list behind both SetTableData and ResolveColumnSetter.
const CTableColumnMap<sMOVE_PATTERN_TBLDAT>& columns()
{
    static const CTableColumnMap<sMOVE_PATTERN_TBLDAT> m = [] {
        using R = sMOVE_PATTERN_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        // Pattern_1 to Pattern_64 fill the 64 bytes of the row, so the range must follow the
        // array's length.
        c.Numbered("Pattern_%d", 1, 64, &R::abyPattern, CTableReaders::Byte(255));
        // The column is named although the record has no field for it.
        c.Ignore(u"Note");
        return c;
    }();
    return m;
}

} // namespace movepattern_detail

CMobMovePatternTable::CMobMovePatternTable() = default;
CMobMovePatternTable::~CMobMovePatternTable() = default;

bool CMobMovePatternTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

sTBLDAT* CMobMovePatternTable::FindData(TBLIDX tblidx)
{
    // Only the invalid index is turned away before the search, so index 0 is looked up like the
    // rest.
    if (tblidx == INVALID_TBLIDX)
        return nullptr;
    // Uses find because operator[] would add a null entry for an unknown index.
    auto it = m_mapTableList.find(tblidx);
    return it == m_mapTableList.end() ? nullptr : it->second;
}

bool CMobMovePatternTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    // Both flags are passed on, so a row whose index is already held can be treated differently on
    // a reload or an update.
    return FileRecord(pTbldat, bReload, bUpdate, true, false);
}

bool CMobMovePatternTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName,
                                        const std::u16string& strFieldName, const char16_t* bstrData)
{
    return DispatchTableColumn(*this, movepattern_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CMobMovePatternTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                                 const std::u16string& strFieldName)
{
    // Finds the setter by sheet and field name without needing a record.
    return ResolveTableColumn(movepattern_detail::columns(), pwszSheetName, strFieldName);
}
