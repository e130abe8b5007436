// CNPCTable: NPC records; invalid ones are refused, the mean radius is set.
#include "shared/tables/NPCTable.h"

#include "shared/tables/TableColumnMap.h"

namespace npctable_detail {

using Map = CTableColumnMap<sNPC_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    static const Map m = [] {
        using R = sNPC_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Basic_LP", &R::dwBasic_LP);
        c.Word(u"Basic_EP", &R::wBasic_EP, 0);
        c.Word(u"Basic_Physical_Defence", &R::wBasicPhysicalDefence, 0);
        c.Word(u"Basic_Energy_Defence", &R::wBasicEnergyDefence, 0);
        c.Word(u"Str", &R::wBasicStr, 0);
        c.Word(u"Con", &R::wBasicCon, 0);
        c.Word(u"Foc", &R::wBasicFoc, 0);
        c.Word(u"Dex", &R::wBasicDex, 0);
        c.Word(u"Sol", &R::wBasicSol, 0);
        c.Word(u"Eng", &R::wBasicEng, 0);
        c.Float(u"Scale", &R::fScale, 1.0f);
        c.Word(u"Attack_Speed_Rate", &R::wAttackSpeedRate, 0);
        c.Byte(u"Attack_Type", &R::byAttackType, 255);
        c.Float(u"Attack_Range", &R::fAttackRange, 0.0f);
        c.Word(u"Basic_Attack_Rate", &R::wAttackRate, 0);
        c.Word(u"Basic_Dodge_Rate", &R::wDodgeRate, 0);
        c.Word(u"Basic_Block_Rate", &R::wBlockRate, 0);
        c.Word(u"Basic_Curse_Success_Rate", &R::wCurseSuccessRate, 0);
        c.Word(u"Basic_Curse_Tolerance_Rate", &R::wCurseToleranceRate, 0);
        c.Word(u"Basic_Aggro_Point", &R::wBasicAggroPoint, 0);
        c.Bool(u"Validity_Able", &R::bValidity_Able);
        c.Tblidx(u"Name", &R::Name);
        c.Custom(u"Name_Text", [](R& r, const char16_t* cell) {
            CTable::READ_STRINGW(cell, r.wszNameText, 41, L"");
            return CTable::READ_STRING(cell, r.szNameText, sizeof r.szNameText, "");
        });
        c.String(u"Model", &R::szModel);
        c.Byte(u"Level", &R::byLevel, 0);
        c.Hex32(u"Ai_Bit_Flag", &R::dwAi_Bit_Flag);
        c.Word(u"LP_Regeneration", &R::wLP_Regeneration, 0);
        c.Word(u"EP_Regeneration", &R::wEP_Regeneration, 0);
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
        c.Byte(u"NPC_type", &R::byNpcType, 255);
        c.Byte(u"Job", &R::byJob, 255);
        c.Hex32(u"Function_Bit_Flag", &R::dwFunc_Bit_Flag);
        c.Tblidx(u"Dialog_Script_Index", &R::dialog_Script_Index);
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
    if (!rec->bValidity_Able)
        return false;
    rec->fRadius = (rec->fRadius_X + rec->fRadius_Z) * 0.5f;
    return FileRecord(rec, bReload, bUpdate, true, true);
}

bool CNPCTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                             const char16_t* bstrData)
{
    return DispatchTableColumn(*this, npctable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CNPCTable::ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName)
{
    return ResolveTableColumn(npctable_detail::columns(), pwszSheetName, strFieldName);
}
