// CWorldTable: column rules and the direction normalisation of world records.
#include "shared/tables/WorldTable.h"

#include "shared/tables/TableColumnMap.h"

namespace worldtable_detail {

using Map = CTableColumnMap<sWORLD_TBLDAT>;
// Turns the cells of a world sheet into sWORLD_TBLDAT records and prepares those records for the
// table. Cells arrive through SetTableData or through a setter found by ResolveColumnSetter, and
// both use the one map that makeColumns builds. When a record is complete, AddTable normalises its
// direction vectors and inserts it. SanitizeAfterRead instead repairs a record that was read as a
// whole, ending its strings and cleaning its bool bytes.
constexpr float kMaxFloat = 3.40282347e38f;

Map makeColumns()
{
    using R = sWORLD_TBLDAT;
    Map m;
    m.Tblidx(u"Tblidx", &R::tblidx);
    // One column fills two fields, the 8-bit szName and the wide wszName. The result of the first
    // read is dropped, so the wide read alone decides what the setter returns.
    m.Custom(u"Name", [](R& r, const char16_t* c) {
        // This size is in bytes while the wide read below takes 33 units; the two agree only
        // because a char is one byte.
        CTable::READ_STRING(c, r.szName, sizeof r.szName, "");
        return CTable::READ_STRINGW(c, r.wszName, 33, L"");
    });
    m.Bool(u"Dynamic_Able", &R::bDynamic);
    m.Tblidx(u"Dynamic_Create_Count", &R::dwDynamicCreateCount);
    m.Byte(u"Field_Door_Type", &R::byDoorType, 255);
    m.Custom(u"Field_Destory_Time", [](R& r, const char16_t* c) {
        // The cell is scaled by 1000 before it is stored, so 30 becomes 30000 milliseconds. Code
        // that reads the field must not scale it again.
        r.dwDestroyTimeInMilliSec = CTable::READ_TBLIDX(c, INVALID_TBLIDX) * 1000u;
        return true;
    });
    m.StringW(u"Mob_Spawn_Table_Name", &R::wszMobSpawn_Table_Name);
    m.StringW(u"NPC_Spawn_Table_Name", &R::wszNpcSpawn_Table_Name);
    m.StringW(u"Object_Spawn_Table_Name", &R::wszObjSpawn_Table_Name);
    // The area corners are given on the ground plane: index 0 is X and index 2 is Z. No column
    // writes index 1 of these vectors, so their Y does not come from the sheet.
    m.VectorElement(u"Field_Start_Loc_X", &R::vStart, 0, kMaxFloat);
    m.VectorElement(u"Field_Start_Loc_Z", &R::vStart, 2, kMaxFloat);
    m.VectorElement(u"Field_End_Loc_X", &R::vEnd, 0, kMaxFloat);
    m.VectorElement(u"Field_End_Loc_Z", &R::vEnd, 2, kMaxFloat);
    m.VectorElement(u"Standard_Loc_X", &R::vStandardLoc, 0, kMaxFloat);
    m.VectorElement(u"Standard_Loc_Z", &R::vStandardLoc, 2, kMaxFloat);
    m.VectorElement(u"Battle_Start_X", &R::vBattleStartLoc, 0, kMaxFloat);
    m.VectorElement(u"Battle_Start_Z", &R::vBattleStartLoc, 2, kMaxFloat);
    m.VectorElement(u"Battle_End_X", &R::vBattleEndLoc, 0, kMaxFloat);
    m.VectorElement(u"Battle_End_Z", &R::vBattleEndLoc, 2, kMaxFloat);
    m.VectorElement(u"OutSide_Battle_Start_X", &R::vOutSideBattleStartLoc, 0, kMaxFloat);
    m.VectorElement(u"OutSide_Battle_Start_Z", &R::vOutSideBattleStartLoc, 2, kMaxFloat);
    m.VectorElement(u"OutSide_Battle_End_X", &R::vOutSideBattleEndLoc, 0, kMaxFloat);
    m.VectorElement(u"OutSide_Battle_End_Z", &R::vOutSideBattleEndLoc, 2, kMaxFloat);
    m.VectorElement(u"Spectator_Start_X", &R::vSpectatorStartLoc, 0, kMaxFloat);
    m.VectorElement(u"Spectator_Start_Z", &R::vSpectatorStartLoc, 2, kMaxFloat);
    m.VectorElement(u"Spectator_End_X", &R::vSpectatorEndLoc, 0, kMaxFloat);
    m.VectorElement(u"Spectator_End_Z", &R::vSpectatorEndLoc, 2, kMaxFloat);
    // Unlike the area corners, the default location has a column for each of its three components.
    m.Vector(u"Default_Loc_X", u"Default_Loc_Y", u"Default_Loc_Z", &R::vDefaultLoc, kMaxFloat);
    m.Vector(u"Default_Dir_X", u"Default_Dri_Y", u"Default_Dir_Z", &R::vDefaultDir, 0.0f);
    m.Vector(u"Start1_Point_Loc_X", u"Start1_Point_Loc_Y", u"Start1_Point_Loc_Z", &R::vStart1Loc, kMaxFloat);
    // Directions take 0.0f where locations take kMaxFloat. This one has no Y column, and AddTable
    // later normalises the vector as a whole.
    m.VectorElement(u"Start1_Point_Dir_X", &R::vStart1Dir, 0, 0.0f);
    m.VectorElement(u"Start1_Point_Dir_Z", &R::vStart1Dir, 2, 0.0f);
    m.Vector(u"Start2_Point_Loc_X", u"Start2_Point_Loc_Y", u"Start2_Point_Loc_Z", &R::vStart2Loc, kMaxFloat);
    m.VectorElement(u"Start2_Point_Dir_X", &R::vStart2Dir, 0, 0.0f);
    m.VectorElement(u"Start2_Point_Dir_Z", &R::vStart2Dir, 2, 0.0f);
    m.Float(u"Split_Size", &R::fSplitSize, kMaxFloat);
    m.Bool(u"Night_Able", &R::bNight_Able);
    m.Byte(u"Static_Time", &R::byStatic_Time, 255);
    m.Hex16(u"funcflag", &R::wFuncFlag);
    m.Byte(u"World_Rule_Type", &R::byWorldRuleType, 255);
    m.Tblidx(u"World_Rule_Index", &R::worldRuleTbldx);
    m.Tblidx(u"OutField_Tblidx", &R::outWorldTblidx);
    m.VectorElement(u"Out_Field_Loc_X", &R::outWorldLoc, 0, kMaxFloat);
    m.VectorElement(u"Out_Field_Loc_Z", &R::outWorldLoc, 2, kMaxFloat);
    m.VectorElement(u"Out_Field_Dir_X", &R::outWorldDir, 0, 0.0f);
    m.VectorElement(u"Out_Field_Dir_Z", &R::outWorldDir, 2, 0.0f);
    m.StringW(u"ResourceFolder", &R::wszResourceFolder);
    m.Float(u"BGM_Rest_Time", &R::fBGMRestTime, 0.0f);
    m.Tblidx(u"World_Resource_ID", &R::dwWorldResourceID);
    m.Float(u"FreeCamera_Height", &R::fFreeCamera_Height, 0.0f);
    m.StringW(u"Enter_Resource_Flash", &R::wszEnterResourceFlash);
    m.StringW(u"Leave_Resource_Flash", &R::wszLeaveResourceFlash);
    m.Tblidx(u"WPS_Link_Index", &R::wpsLinkIndex);
    m.Byte(u"Start_Point_Range", &R::byStartPointRange, 255);
    // Column numbers start at 1 and array indexes at 0, so wishgem_have_rate_3 fills
    // abyWishgemHaveRate[2]. The upper number must stay in step with the five-element array in the
    // record.
    m.Numbered("wishgem_have_rate_%d", 1, 5, &R::abyWishgemHaveRate, CTableReaders::Byte(255));
    m.Numbered("wishgem_drop_rate_%d", 1, 5, &R::abyWishgemDropRate, CTableReaders::Byte(255));
    // The XML form knows the column and stores nothing; the flight byte comes with the binary record.
    m.Ignore(u"Can_Fly");
    return m;
}

const Map& columns()
{
    // Built on the first call and then shared, so the long list of rules is not assembled again
    // for each cell.
    static const Map m = makeColumns();
    return m;
}

} // namespace worldtable_detail

void sWORLD_TBLDAT::SanitizeAfterRead()
{
    // Each string array has one unit more than its longest text. Writing zero at the last index,
    // 32 of 33 or 64 of 65, keeps later readers inside the array even if the record filled it
    // completely.
    szName[32] = 0;
    wszName[32] = 0;
    wszMobSpawn_Table_Name[64] = 0;
    wszNpcSpawn_Table_Name[64] = 0;
    wszObjSpawn_Table_Name[64] = 0;
    wszResourceFolder[64] = 0;
    wszEnterResourceFlash[32] = 0;
    wszLeaveResourceFlash[32] = 0;
    // A bool read as a raw byte may hold something other than 0 or 1, which C++ does not allow a
    // bool to have.
    SanitizeBool(bDynamic);
    SanitizeBool(bNight_Able);
}

CWorldTable::CWorldTable() = default;
CWorldTable::~CWorldTable() = default;

bool CWorldTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

// The reload and update flags are left unnamed because this table makes no use of them.
bool CWorldTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sWORLD_TBLDAT*>(pTbldat);
    // The pointers refer to the record's own vectors, so normalising changes the record in place.
    // The first failure ends the call before InsertRecord, which keeps the record out of the
    // table, though the directions handled before it stay changed. A new direction field belongs
    // in this list if its readers expect it normalised.
    for (CQelVector* dir : {&rec->vDefaultDir, &rec->vStart1Dir, &rec->vStart2Dir, &rec->outWorldDir})
        if (!NormalizeDirection(*dir))
            return false;
    return InsertRecord(rec);
}

bool CWorldTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                               const char16_t* bstrData)
{
    // Uses the same map as ResolveColumnSetter, so a rule added in makeColumns reaches both ways
    // of setting a column.
    return DispatchTableColumn(*this, worldtable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CWorldTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                        const std::u16string& strFieldName)
{
    return ResolveTableColumn(worldtable_detail::columns(), pwszSheetName, strFieldName);
}
