// CMobTable: monster records, their checks and the group map.
#include "shared/tables/MobTable.h"

#include "shared/tables/CharTableColumns.h"

namespace mobtable_detail {

using Map = CTableColumnMap<sMOB_TBLDAT>;
// The largest finite float, handed to many of the float columns below.
constexpr float kMaxFloat = 3.40282347e38f;

// The full list of monster columns, used by both SetTableData and ResolveColumnSetter, so the two
// cannot disagree on a name.
const Map& columns()
{
    // Filled once, on the first call; later calls return the same map.
    static const Map m = [] {
        using R = sMOB_TBLDAT;
        Map c;
        // The columns shared with other characters come first, then those of the bot record, then
        // the monster's own. The NPC table calls the same two helpers with different settings.
        AddCharColumns(c, {true, 0xFFFF, u"", 0, 0xFFFF, kMaxFloat});
        AddBotColumns(c, 255);
        c.Byte(u"Grade", &R::byGrade, 0);
        c.Byte(u"Attack_Animation_Quantity", &R::byAttack_Animation_Quantity, 255);
        c.Tblidx(u"Attribute_Bit_Flag", &R::dwNpcAttributeFlag);
        c.Word(u"Stomachache_Defence", &R::wStomachacheDefence, 0xFFFF);
        c.Word(u"Poison_Defence", &R::wPoisonDefence, 0xFFFF);
        c.Word(u"Bleed_Defence", &R::wBleedDefence, 0xFFFF);
        c.Word(u"Burn_Defence", &R::wBurnDefence, 0xFFFF);
        c.Tblidx(u"Mob_Group", &R::dwMobGroup);
        c.Word(u"Mob_Kind", &R::wMob_Kind, 0xFFFF);
        c.Bool(u"Show_Name", &R::bShow_Name);
        c.Tblidx(u"Drop_Kolda", &R::dwDrop_Kolda, 0);
        c.Float(u"Drop_Kolda_Rate", &R::fDrop_Kolda_Rate, 0.0f);
        c.Tblidx(u"Exp", &R::dwExp);
        c.Byte(u"Mob_type", &R::byMob_Type, 255);
        c.Bool(u"Size", &R::bSize);
        c.Word(u"VUR_Point", &R::wTMQPoint, 0xFFFF);
        c.Tblidx(u"Drop_Quest_Tblidx", &R::dropQuestTblidx);
        // The three numbered sets all point at the same three fields, as the record has room for
        // one drop only.
        for (const char* n : {"1", "2", "3"}) {
            // Copies exactly one character, which suits "1" to "3"; a suffix such as "10" would be
            // cut to "1".
            const std::u16string suffix(n, n + 1);
            c.Tblidx(u"idxBigBag" + suffix, &R::dropItemTblidx);
            c.Byte(u"byDropRate" + suffix, &R::byDropRate, 255);
            c.Byte(u"byTryCount" + suffix, &R::byTryCount, 255);
        }
        c.Word(u"Sight_Angle", &R::wSightAngle, 180);
        c.Tblidx(u"Immunity_Bit_Flag", &R::dwImmunity_Bit_Flag);
        c.Bool(u"IsWishGemDrop", &R::bIsWishGemDrop);
        c.Word(u"Class", &R::wClass, 180);
        c.Word(u"UseRace", &R::wUseRace, 180);
        c.Float(u"RewardExpRate", &R::fRewardExpRate, kMaxFloat);
        c.Float(u"RewardKoldaRate", &R::fRewardKoldaRate, kMaxFloat);
        c.Tblidx(u"FormulaOffset", &R::dwFormulaOffset);
        c.Float(u"SettingRate_LP", &R::fSettingRate_LP, kMaxFloat);
        c.Float(u"SettingRate_LPRegen", &R::fSettingRate_LPRegen, kMaxFloat);
        c.Float(u"SettingRate_PhyOffence", &R::fSettingRate_PhyOffence, kMaxFloat);
        c.Float(u"SettingRate_EngOffence", &R::fSettingRate_EngOffence, kMaxFloat);
        c.Float(u"SettingRate_PhyDefence", &R::fSettingRate_PhyDefence, kMaxFloat);
        c.Float(u"SettingRate_EngDefence", &R::fSettingRate_EngDefence, kMaxFloat);
        c.Float(u"SettingRate_AttackRate", &R::fSettingRate_AttackRate, kMaxFloat);
        c.Float(u"SettingRate_DodgeRate", &R::fSettingRate_DodgeRate, kMaxFloat);
        c.Float(u"SettingPhyOffenceRate", &R::fSettingPhyOffenceRate, kMaxFloat);
        c.Float(u"SettingEngOffenceRate", &R::fSettingEngOffenceRate, kMaxFloat);
        c.Float(u"SettingRate_Defence_Role", &R::fSettingRate_Defence_Role, kMaxFloat);
        // These columns are named although no record field is tied to them.
        for (const char16_t* ignored : {u"Property", u"QZB_Block_Rate", u"Knockdown_Block_Rate"})
            c.Ignore(ignored);
        return c;
    }();
    return m;
}

} // namespace mobtable_detail

CMobTable::CMobTable() = default;

CMobTable::~CMobTable()
{
    // Reset runs while the group map and this class's OnReset still exist; by the time a base
    // destructor runs, both are gone.
    Reset();
}

bool CMobTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

// Removes a group's entry only if it names this very monster. With group 5 mapped to 100,
// forgetting monster 101 of group 5 changes nothing.
void CMobTable::ForgetGroupOf(const sMOB_TBLDAT& rec)
{
    auto it = m_mapMobGroup.find(rec.dwMobGroup);
    if (it != m_mapMobGroup.end() && it->second == rec.tblidx)
        m_mapMobGroup.erase(it);
}

bool CMobTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    auto* rec = static_cast<sMOB_TBLDAT*>(pTbldat);
    // Tested before anything is changed, so a refused record touches neither the table nor the
    // group map.
    if (!rec->bValidity_Able)
        return false;
    // The radius is derived from the X and Z radii before filing, so every path below files a
    // record that has it.
    rec->fRadius = MeanRadius(rec->fRadius_X, rec->fRadius_Z);
    auto existing = m_mapTableList.find(rec->tblidx);
    if (existing != m_mapTableList.end()) {
        // Tested before the update flag, so a reload wins when both are set.
        if (bReload)
            return FileRecord(rec, bReload, bUpdate, true, true);
        if (bUpdate) {
            // Departure [mob-group-follows-update]: the replaced record leaves the group map
            // with it, so its group never names a monster of another group.
            ForgetGroupOf(*static_cast<sMOB_TBLDAT*>(existing->second));
            FileRecord(rec, false, true, false, true);
            // An existing entry for the new group stays. If monster 100, named by group 5, moves
            // to group 6 where 200 is already named, group 5 loses its entry and group 6 keeps
            // 200.
            m_mapMobGroup.emplace(rec->dwMobGroup, rec->tblidx);
            return true;
        }
    }
    // Reached by new indexes, and by held ones when neither flag is set. A refusal leaves before
    // the group map is touched, so no group names a record that was not filed.
    if (!InsertRecord(rec))
        return false;
    m_mapMobGroup.emplace(rec->dwMobGroup, rec->tblidx); // the first of a group stays
    return true;
}

// There are two different misses: the invalid group gives the invalid index, while an unknown
// group gives 0. Callers have to tell both from a real monster.
TBLIDX CMobTable::FindTblidxByGroup(std::uint32_t dwMobGroup)
{
    // AddTable does not filter this value, so the map may hold an entry for monsters without a
    // valid group; this test keeps it from being returned.
    if (dwMobGroup == INVALID_TBLIDX)
        return INVALID_TBLIDX;
    auto it = m_mapMobGroup.find(dwMobGroup);
    return it == m_mapMobGroup.end() ? 0 : it->second;
}

bool CMobTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                             const char16_t* bstrData)
{
    return DispatchTableColumn(*this, mobtable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CMobTable::ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName)
{
    // Resolves a column by name alone, with no record or cell text involved.
    return ResolveTableColumn(mobtable_detail::columns(), pwszSheetName, strFieldName);
}
