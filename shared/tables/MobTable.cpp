// CMobTable: monster records, their checks and the group map.
#include "shared/tables/MobTable.h"

#include "shared/tables/TableColumnMap.h"

namespace mobtable_detail {

using Map = CTableColumnMap<sMOB_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    static const Map m = [] {
        using R = sMOB_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.WordWide(u"Basic_LP", &R::dwBasic_LP, 0xFFFF);
        c.Word(u"Basic_EP", &R::wBasic_EP, 0xFFFF);
        c.Word(u"Basic_Physical_Defence", &R::wBasicPhysicalDefence, 0xFFFF);
        c.Word(u"Basic_Energy_Defence", &R::wBasicEnergyDefence, 0xFFFF);
        c.Word(u"Str", &R::wBasicStr, 0);
        c.Word(u"Con", &R::wBasicCon, 0);
        c.Word(u"Foc", &R::wBasicFoc, 0);
        c.Word(u"Dex", &R::wBasicDex, 0);
        c.Word(u"Sol", &R::wBasicSol, 0);
        c.Word(u"Eng", &R::wBasicEng, 0);
        c.Float(u"Scale", &R::fScale, 1.0f);
        c.Word(u"Attack_Speed_Rate", &R::wAttackSpeedRate, 0xFFFF);
        c.Byte(u"Attack_Type", &R::byAttackType, 255);
        c.Float(u"Attack_Range", &R::fAttackRange, kMaxFloat);
        c.Word(u"Basic_Attack_Rate", &R::wAttackRate, 0xFFFF);
        c.Word(u"Basic_Dodge_Rate", &R::wDodgeRate, 0xFFFF);
        c.Word(u"Basic_Block_Rate", &R::wBlockRate, 0xFFFF);
        c.Word(u"Basic_Curse_Success_Rate", &R::wCurseSuccessRate, 0xFFFF);
        c.Word(u"Basic_Curse_Tolerance_Rate", &R::wCurseToleranceRate, 0xFFFF);
        c.Word(u"Basic_Aggro_Point", &R::wBasicAggroPoint, 0);
        c.Bool(u"Validity_Able", &R::bValidity_Able);
        c.Tblidx(u"Name", &R::Name);
        c.Custom(u"Name_Text", [](R& r, const char16_t* cell) {
            CTable::READ_STRINGW(cell, r.wszNameText, 41, L"");
            return CTable::READ_STRING(cell, r.szNameText, sizeof r.szNameText, "");
        });
        c.String(u"Model", &R::szModel);
        c.Byte(u"Level", &R::byLevel, 255);
        c.Byte(u"Grade", &R::byGrade, 0);
        c.Hex32(u"Ai_Bit_Flag", &R::dwAi_Bit_Flag);
        c.Word(u"LP_Regeneration", &R::wLP_Regeneration, 0);
        c.Word(u"EP_Regeneration", &R::wEP_Regeneration, 0);
        c.Byte(u"Attack_Animation_Quantity", &R::byAttack_Animation_Quantity, 255);
        c.Byte(u"Battle_Attribute", &R::byBattle_Attribute, 0);
        c.Word(u"Basic_Physical_Offence", &R::wBasicPhysicalOffence, 0xFFFF);
        c.Word(u"Basic_Energy_Offence", &R::wBasicEnergyOffence, 0xFFFF);
        c.Float(u"Walk_Speed_Origin", &R::fWalk_Speed_Origin, 0.0f);
        c.Float(u"Walk_Speed", &R::fWalk_Speed, 0.0f);
        c.Float(u"Run_Speed_Origin", &R::fRun_Speed_Origin, 0.0f);
        c.Float(u"Run_Speed", &R::fRun_Speed, 0.0f);
        c.Float(u"Radius_X", &R::fRadius_X, kMaxFloat);
        c.Float(u"Radius_Z", &R::fRadius_Z, kMaxFloat);
        c.ByteWide(u"Sight_Range", &R::wSight_Range, 0);
        c.ByteWide(u"Scan_Range", &R::wScan_Range, 0);
        c.Numbered("Use_Skill_Time_%d", 1, 7, &R::wUse_Skill_Time, CTableReaders::Word(0xFFFF));
        c.Numbered("Use_Skill_Tblidx_%d", 1, 7, &R::use_Skill_Tblidx, CTableReaders::Tblidx());
        c.Numbered("Use_Skill_Basis_%d", 1, 7, &R::byUse_Skill_Basis, CTableReaders::Byte(255));
        c.Numbered("Use_Skill_LP_%d", 1, 7, &R::wUse_Skill_LP, CTableReaders::Word(0xFFFF));
        c.Byte(u"Visible_Sight_Range", &R::byVisible_Sight_Range, 255);
        c.String(u"Camera_Bone_Name", &R::szCamera_Bone_Name);
        c.Word(u"Attack_Cool_Time", &R::wAttackCoolTime, 0);
        c.Float(u"Fly_Height", &R::fFly_Height, kMaxFloat);
        c.Bool(u"Spawn_Animation", &R::bSpawn_Animation);
        c.Tblidx(u"Dialog_Group", &R::dwDialogGroup);
        c.String(u"ILLust", &R::szILLust);
        c.Tblidx(u"Alliance_Idx", &R::dwAllianceIdx);
        c.Word(u"Aggro_Max_Count", &R::wAggroMaxCount, 0);
        c.Tblidx(u"Attribute_Bit_Flag", &R::dwNpcAttributeFlag);
        c.Word(u"Stomachache_Defence", &R::wStomachacheDefence, 0xFFFF);
        c.Word(u"Poison_Defence", &R::wPoisonDefence, 0xFFFF);
        c.Word(u"Bleed_Defence", &R::wBleedDefence, 0xFFFF);
        c.Word(u"Burn_Defence", &R::wBurnDefence, 0xFFFF);
        c.Tblidx(u"Mob_Group", &R::dwMobGroup);
        c.Word(u"Mob_Kind", &R::wMob_Kind, 0xFFFF);
        c.Tblidx(u"Drop_Kolda", &R::dwDrop_Zenny, 0);
        c.Float(u"Drop_Kolda_Rate", &R::fDrop_Zenny_Rate, 0.0f);
        c.Tblidx(u"Exp", &R::dwExp);
        c.Byte(u"Mob_type", &R::byMob_Type, 255);
        c.Bool(u"Size", &R::bSize);
        c.Word(u"VUR_Point", &R::wTMQPoint, 0xFFFF);
        c.Tblidx(u"Drop_Quest_Tblidx", &R::dropQuestTblidx);
        for (const char* n : {"1", "2", "3"}) {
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
        c.Float(u"RewardKoldaRate", &R::fRewardZennyRate, kMaxFloat);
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
        for (const char16_t* ignored : {u"Show_Name", u"Property", u"QZB_Block_Rate", u"Knockdown_Block_Rate"})
            c.Ignore(ignored);
        return c;
    }();
    return m;
}

} // namespace mobtable_detail

CMobTable::CMobTable() = default;

CMobTable::~CMobTable()
{
    Reset();
}

bool CMobTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CMobTable::ForgetGroupOf(const sMOB_TBLDAT& rec)
{
    auto it = m_mapMobGroup.find(rec.dwMobGroup);
    if (it != m_mapMobGroup.end() && it->second == rec.tblidx)
        m_mapMobGroup.erase(it);
}

bool CMobTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    auto* rec = static_cast<sMOB_TBLDAT*>(pTbldat);
    if (!rec->bValidity_Able)
        return false;
    rec->fRadius = (rec->fRadius_X + rec->fRadius_Z) * 0.5f;
    auto existing = m_mapTableList.find(rec->tblidx);
    if (existing != m_mapTableList.end()) {
        if (bReload)
            return FileRecord(rec, bReload, bUpdate, true, true);
        if (bUpdate) {
            // The replaced record leaves the group map with it.
            ForgetGroupOf(*static_cast<sMOB_TBLDAT*>(existing->second));
            FileRecord(rec, false, true, false, true);
            m_mapMobGroup.emplace(rec->dwMobGroup, rec->tblidx);
            return true;
        }
    }
    if (!InsertRecord(rec))
        return false;
    m_mapMobGroup.emplace(rec->dwMobGroup, rec->tblidx); // the first of a group stays
    return true;
}

TBLIDX CMobTable::FindTblidxByGroup(std::uint32_t dwMobGroup)
{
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
    return ResolveTableColumn(mobtable_detail::columns(), pwszSheetName, strFieldName);
}
