// CScriptLinkTable: records and their columns.
#include "shared/tables/ScriptLinkTable.h"

CScriptLinkTable::CScriptLinkTable() {}
CScriptLinkTable::~CScriptLinkTable() = default;

const CTableColumnMap<sSCRIPT_LINK_TBLDAT>& CScriptLinkTable::Columns() const
{
    static const CTableColumnMap<sSCRIPT_LINK_TBLDAT> m = [] {
        using R = sSCRIPT_LINK_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Value", &R::wszValue);
        c.Byte(u"Type", &R::byType, 255);
        c.Byte(u"Action", &R::byAction, 255);
        return c;
    }();
    return m;
}

bool CScriptLinkTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
