// CChattingFilterTable: records and their columns.
#include "shared/tables/ChattingFilterTable.h"

CChattingFilterTable::CChattingFilterTable() {}
CChattingFilterTable::~CChattingFilterTable() = default;

const CTableColumnMap<sCHAT_FILTER_TBLDAT>& CChattingFilterTable::Columns() const
{
    static const CTableColumnMap<sCHAT_FILTER_TBLDAT> m = [] {
        using R = sCHAT_FILTER_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Chatting_Filter_Tblidx", &R::tblidx);
        c.StringW(u"Slang_Text", &R::wszSlang_Text);
        c.Tblidx(u"Filtering_Text_Index", &R::dwFiltering_Text_Index, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CChattingFilterTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
