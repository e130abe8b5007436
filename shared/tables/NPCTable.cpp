// CNPCTable: NPC records; invalid ones are refused, the mean radius is set.
#include "shared/tables/NPCTable.h"

#include "shared/tables/CharTableColumns.h"

namespace npctable_detail {

using Map = CTableColumnMap<sNPC_TBLDAT>;

// The one list of NPC columns, used for storing cells and for resolving setters alike.
const Map& columns()
{
    // Built on the first call and kept for the rest of the run.
    static const Map m = [] {
        using R = sNPC_TBLDAT;
        Map c;
        // The shared character and bot columns are added by the helpers the monster table also
        // uses, here with zero and false settings.
        AddCharColumns(c, {false, 0, u"", 0, 0, 0.0f});
        AddBotColumns(c, 0);
        c.Byte(u"NPC_type", &R::byNpcType, 255);
        c.Byte(u"Job", &R::byJob, 255);
        // Stored as a 32-bit set of flags, tested with the NPC_FUNC_FLAG bits.
        c.Hex32(u"Function_Bit_Flag", &R::dwFunc_Bit_Flag);
        c.Tblidx(u"Dialog_Script_Index", &R::dialog_Script_Index);
        // Merchant_Tblidx_1 to Merchant_Tblidx_6 fill the six elements of the array.
        c.Numbered("Merchant_Tblidx_%d", 1, 6, &R::amerchant_Tblidx, CTableReaders::Tblidx());
        c.Tblidx(u"Status_Transform_Tblidx", &R::statusTransformTblidx);
        c.Tblidx(u"Contents_Tblidx", &R::contentsTblidx);
        return c;
    }();
    return m;
}

} // namespace npctable_detail

CNPCTable::CNPCTable() = default;
CNPCTable::~CNPCTable() = default;

bool CNPCTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

bool CNPCTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    auto* rec = static_cast<sNPC_TBLDAT*>(pTbldat);
    // A refused record is left as it was read, without a mean radius.
    if (!rec->bValidity_Able)
        return false;
    // Set before filing, so a record has its radius whether it is new, reloaded or updated.
    rec->fRadius = MeanRadius(rec->fRadius_X, rec->fRadius_Z);
    // Both flags go along, and FileRecord's answer is the result.
    return FileRecord(rec, bReload, bUpdate, true, true);
}

bool CNPCTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                             const char16_t* bstrData)
{
    return DispatchTableColumn(*this, npctable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CNPCTable::ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName)
{
    // Uses the same map as SetTableData, so a resolved setter and a direct store agree on the
    // field.
    return ResolveTableColumn(npctable_detail::columns(), pwszSheetName, strFieldName);
}
