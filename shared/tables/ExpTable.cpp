// CExpTable: records and their columns.
#include "shared/tables/ExpTable.h"

#include <cstdio>

#include "shared/text/QelStringConvert.h"

CExpTable::CExpTable() {}
CExpTable::~CExpTable() = default;

const CTableColumnMap<sEXP_TBLDAT>& CExpTable::Columns() const
{
    static const CTableColumnMap<sEXP_TBLDAT> m = [] {
        using R = sEXP_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Level", &R::tblidx);
        c.Tblidx(u"EXP", &R::dwEXP, 0xFFFFFFFF);
        c.Tblidx(u"Need_EXP", &R::dwNeed_EXP, 0xFFFFFFFF);
        c.Word(u"Normal_Race", &R::wNormal_Race, 0xFFFF);
        c.Word(u"Super_Race", &R::wSuper_Race, 0xFFFF);
        c.Tblidx(u"Mob_Exp", &R::dwMob_Exp, 0xFFFFFFFF);
        c.Tblidx(u"Phy_Defence_Ref", &R::dwPhy_Defence_Ref, 0xFFFFFFFF);
        c.Tblidx(u"Eng_Defence_Ref", &R::dwEng_Defence_Ref, 0xFFFFFFFF);
        c.Tblidx(u"Mob_Kolda", &R::dwMob_Kolda, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CExpTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    return FileRecord(pTbldat, bReload, false, true, false);
}

void CExpTable::ReportDuplicate(TBLIDX tblidx)
{
    char* file = Qel_WC2MB(m_wszXmlFileName);
    std::printf("[File] : %s\r\n Table Tblidx[%u] is Duplicated ", file, tblidx);
    Qel_CleanUpHeapString(file);
}

void CExpTable::ReportUnknownColumn(const std::u16string& column)
{
    char* file = Qel_WC2MB(m_wszXmlFileName);
    char* name = Qel_WC2MB(column.c_str());
    std::printf("[File] : %s\n[Error] : Unknown field name found!(Field Name = %s)", file, name);
    Qel_CleanUpHeapString(name);
    Qel_CleanUpHeapString(file);
}
