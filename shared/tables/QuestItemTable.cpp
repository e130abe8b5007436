// CQuestItemTable: records and their columns.
#include "shared/tables/QuestItemTable.h"

namespace questitemtable_detail {

constexpr float kMaxFloat = 3.40282347e38f;

} // namespace questitemtable_detail

CQuestItemTable::CQuestItemTable() {}
CQuestItemTable::~CQuestItemTable() = default;

const CTableColumnMap<sQUESTITEM_TBLDAT>& CQuestItemTable::Columns() const
{
    using namespace questitemtable_detail;
    static const CTableColumnMap<sQUESTITEM_TBLDAT> m = [] {
        using R = sQUESTITEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Item_Tblidx", &R::tblidx);
        c.Tblidx(u"Item_Name", &R::dwItem_Name, 0xFFFFFFFF);
        c.String(u"Icon_Name", &R::szIcon_Name);
        c.Tblidx(u"Note", &R::dwNote, 0xFFFFFFFF);
        c.Custom(u"Function_Bit_Flag", [](R& r, const char16_t* cell) {
            r.byFunction_Bit_Flag = static_cast<std::uint8_t>(cell[0] == u'@' ? 0u : CTable::HexToDec(cell));
            return true;
        });
        return c;
    }();
    return m;
}

bool CQuestItemTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
