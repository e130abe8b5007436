// CGuideHintTable: records and their columns.
#include "shared/tables/GuideHintTable.h"

CGuideHintTable::CGuideHintTable() {}
CGuideHintTable::~CGuideHintTable() = default;

const CTableColumnMap<sGUIDE_HINT_TBLDAT>& CGuideHintTable::Columns() const
{
    static const CTableColumnMap<sGUIDE_HINT_TBLDAT> m = [] {
        using R = sGUIDE_HINT_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Type", &R::byType, 255);
        c.Byte(u"WidthPosition", &R::byWidthPosition, 255);
        c.Byte(u"HeightPosition", &R::byHeightPosition, 255);
        c.Word(u"WidthSize", &R::wWidthSize, 0xFFFF);
        c.Word(u"HeightSize", &R::wHeightSize, 0xFFFF);
        c.String(u"Resource", &R::szResource);
        c.String(u"Note", &R::szNote);
        c.Bool(u"Auto_Show", &R::bAuto_Show, false);
        return c;
    }();
    return m;
}

bool CGuideHintTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
