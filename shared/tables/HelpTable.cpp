// CHelpTable: records and their columns.
#include "shared/tables/HelpTable.h"

CHelpTable::CHelpTable() {}
CHelpTable::~CHelpTable() = default;

const CTableColumnMap<sHELP_TBLDAT>& CHelpTable::Columns() const
{
    static const CTableColumnMap<sHELP_TBLDAT> m = [] {
        using R = sHELP_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Help_Tblidx", &R::tblidx);
        c.Byte(u"Category", &R::byCategory, 255);
        c.Tblidx(u"Help_Title", &R::dwHelp_Title, 0xFFFFFFFF);
        c.Tblidx(u"Tumo_Hint", &R::dwTumo_Hint, 0xFFFFFFFF);
        c.StringW(u"Help_HTML_Name", &R::wszHelp_HTML_Name);
        c.Byte(u"Condition_Check", &R::byCondition_Check, 255);
        return c;
    }();
    return m;
}

bool CHelpTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
