// CNpcServerTable: the one column "Tblidx".
#include "shared/tables/NpcServerTable.h"

#include "shared/tables/TableColumnMap.h"

namespace npcserver_detail {

const CTableColumnMap<sNPC_SERVER_TBLDAT>& columns()
{
    static const CTableColumnMap<sNPC_SERVER_TBLDAT> m = [] {
        CTableColumnMap<sNPC_SERVER_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sNPC_SERVER_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

} // namespace npcserver_detail

CNpcServerTable::CNpcServerTable() = default;
CNpcServerTable::~CNpcServerTable() = default;

bool CNpcServerTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CNpcServerTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}

bool CNpcServerTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                   const char16_t* bstrData)
{
    return DispatchTableColumn(*this, npcserver_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CNpcServerTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                            const std::u16string& strFieldName)
{
    return ResolveTableColumn(npcserver_detail::columns(), pwszSheetName, strFieldName);
}
