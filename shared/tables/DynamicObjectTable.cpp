// CDynamicObjectTable: dynamic object kinds; invalid ones are kept.
#include "shared/tables/DynamicObjectTable.h"

#include "shared/tables/TableColumnMap.h"

namespace dynamicobject_detail {

using Map = CTableColumnMap<sDYNAMIC_OBJECT_TBLDAT>;

const Map& columns()
{
    static const Map m = [] {
        using R = sDYNAMIC_OBJECT_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidityAble);
        c.Byte(u"Type", &R::byType, 255);
        c.String(u"Model_Name", &R::szModelName);
        c.Byte(u"State_Type", &R::byStateType, 255);
        c.Tblidx(u"Spawn_Animation", &R::spawnAnimation);
        c.Tblidx(u"Idle_Animation", &R::idleAnimation);
        c.Tblidx(u"Despawn_Animation", &R::despawnAnimation);
        c.Tblidx(u"State1_Animation", &R::state1Animation);
        c.Tblidx(u"State2_Animation", &R::state2Animation);
        c.Byte(u"Boundary_Distance", &R::byBoundaryDistance, 255);
        c.Byte(u"Despawn_Distance", &R::byDespawnDistance, 255);
        c.Ignore(u"Note");
        return c;
    }();
    return m;
}

} // namespace dynamicobject_detail

CDynamicObjectTable::CDynamicObjectTable() : CTableConvention<sDYNAMIC_OBJECT_TBLDAT>(true) {}
CDynamicObjectTable::~CDynamicObjectTable() = default;

bool CDynamicObjectTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CDynamicObjectTable::InitNewRecord(sDYNAMIC_OBJECT_TBLDAT& rec)
{
    rec.bValidityAble = true;
    rec.byStateType = 255;
}

bool CDynamicObjectTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    return FileRecord(pTbldat, bReload, bUpdate, true, false);
}

bool CDynamicObjectTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName,
                                       const std::u16string& strFieldName, const char16_t* bstrData)
{
    return DispatchTableColumn(*this, dynamicobject_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CDynamicObjectTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                                const std::u16string& strFieldName)
{
    return ResolveTableColumn(dynamicobject_detail::columns(), pwszSheetName, strFieldName);
}
