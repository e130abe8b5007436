// CFormulaTable: records and their columns.
#include "shared/tables/FormulaTable.h"

namespace formulatable_detail {

constexpr float kMaxFloat = 3.40282347e38f;

} // namespace formulatable_detail

CFormulaTable::CFormulaTable() {}
CFormulaTable::~CFormulaTable() = default;

const CTableColumnMap<sFORMULA_TBLDAT>& CFormulaTable::Columns() const
{
    using namespace formulatable_detail;
    static const CTableColumnMap<sFORMULA_TBLDAT> m = [] {
        using R = sFORMULA_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Idx", &R::tblidx);
        c.Numbered("Rate%d", 1, 4, &R::afRate, CTableReaders::Float(kMaxFloat));
        return c;
    }();
    return m;
}

bool CFormulaTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    if (!static_cast<sFORMULA_TBLDAT*>(pTbldat)->bValid)
        return false;
    return InsertRecord(pTbldat);
}
