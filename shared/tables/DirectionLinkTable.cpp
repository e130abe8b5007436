// CDirectionLinkTable: records and their columns.
#include "shared/tables/DirectionLinkTable.h"

CDirectionLinkTable::CDirectionLinkTable() : CTableColumnConvention(true) {}
CDirectionLinkTable::~CDirectionLinkTable() = default;

const CTableColumnMap<sDIRECTION_LINK_TBLDAT>& CDirectionLinkTable::Columns() const
{
    static const CTableColumnMap<sDIRECTION_LINK_TBLDAT> m = [] {
        using R = sDIRECTION_LINK_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.String(u"Function_Name", &R::szFunction_Name);
        c.String(u"Note", &R::szNote);
        c.Byte(u"Type", &R::byType, 255);
        c.Tblidx(u"Animation_ID", &R::dwAnimation_ID, 0xFFFFFFFF);
        c.Custom(u"Direction_Func_Flag", [](R& r, const char16_t* cell) {
            r.byDirection_Func_Flag = static_cast<std::uint8_t>(cell[0] == u'@' ? 0u : CTable::HexToDec(cell));
            return true;
        });
        return c;
    }();
    return m;
}

bool CDirectionLinkTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    auto* rec = static_cast<sDIRECTION_LINK_TBLDAT*>(pTbldat);
    if (bReload && m_mapTableList.count(rec->tblidx) != 0)
        return FileRecord(rec, true, false, true, false);
    constexpr std::uint8_t kExclusive = DIRECTION_FUNC_FLAG_TIMEOUT | DIRECTION_FUNC_FLAG_KEEPUP;
    if ((rec->byDirection_Func_Flag & kExclusive) == kExclusive) {
        CallErrorCallbackFunction(L"file[%s] index[%u] : The value error.( byFuncFlag can't set "
                                  L"DIRECTION_FUNC_FLAG_TIMEOUT and DIRECTION_FUNC_FLAG_KEEPUP simultaneously)",
                                  m_wszXmlFileName, rec->tblidx);
        return false;
    }
    return InsertRecord(rec);
}
