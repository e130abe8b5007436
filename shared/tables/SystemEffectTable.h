// System effects, with the map from effect code to record.
#pragma once

#include "shared/tables/TableColumnConvention.h"
#include "shared/rules/VyrCombatRules.h"

struct sSYSTEM_EFFECT_TBLDAT : public sTBLDAT {
    char16_t wszName[41];
    std::uint8_t byEffect_Type;
    std::uint8_t byActive_Effect_Type;
    std::uint32_t dwEffect_Info_Text;
    std::uint32_t dwKeep_Effect_Name;
    std::uint8_t byTarget_Effect_Position;
    char szSuccess_Effect_Name[33];
    std::uint8_t bySuccess_Projectile_Type;
    std::uint8_t bySuccess_Effect_Position;
    char szSuccess_End_Effect_Name[33];
    std::uint8_t byEnd_Effect_Position;
    std::uint16_t wKeep_Animation_Index;
    std::uint32_t effectCode; // position of the name in the effect name list

    int GetDataSize() override { return 172; }
    void SanitizeAfterRead() override
    {
        wszName[40] = 0;
        szSuccess_Effect_Name[32] = 0;
        szSuccess_End_Effect_Name[32] = 0;
    }
};

class CSystemEffectTable : public CTableColumnConvention<sSYSTEM_EFFECT_TBLDAT>
{
public:
    CSystemEffectTable();
    ~CSystemEffectTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    sTBLDAT* FindDataWithEffectCode(std::uint32_t code);
    // The effect code of a record; 0xFFFFFFFF without one.
    std::uint32_t GetEffectCodeWithTblidx(TBLIDX tblidx);

protected:
    const CTableColumnMap<sSYSTEM_EFFECT_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    TBLIDX m_aEffectCodeTblidx[kSystemEffectCodeCount];
};
