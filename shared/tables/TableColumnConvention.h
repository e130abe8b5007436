// The record convention of a table whose columns are one constant column map:
// the column dispatch comes from the map, so a table class is its record, its
// columns and its own AddTable.
#pragma once

#include "shared/tables/TableColumnMap.h"
#include "shared/tables/TableConvention.h"

template <class R>
class CTableColumnConvention : public CTableConvention<R>
{
public:
    using CTableConvention<R>::CTableConvention;

    bool Create(std::uint32_t dwCodePage) { return CTable::Create(dwCodePage); }
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override
    {
        return DispatchTableColumn(*this, Columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
    }
    CTable::sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName,
                                               const std::u16string& strFieldName) override
    {
        return ResolveTableColumn(Columns(), pwszSheetName, strFieldName);
    }

protected:
    virtual const CTableColumnMap<R>& Columns() const = 0;
};
