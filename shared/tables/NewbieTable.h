// Start-up records per race and class: start worlds, places, items, skills.
#pragma once

#include "shared/tables/TableConvention.h"

#pragma pack(push, 2)
struct sNEWBIE_QUICKSLOT_DATA {
    std::uint32_t tbilidx;
    std::uint8_t byType;
    std::uint8_t byQuickSlot;
};
#pragma pack(pop)
static_assert(sizeof(sNEWBIE_QUICKSLOT_DATA) == 6);

struct sNEWBIE_TBLDAT : public sTBLDAT {
    std::uint8_t byRace;
    std::uint8_t byClass;
    std::uint8_t abyReserved0[2];
    std::uint32_t world_Id;
    std::uint32_t tutorialWorld;
    CQelVector vSpawn_Loc;
    CQelVector vSpawn_Dir;
    CQelVector vBind_Loc;
    CQelVector vBind_Dir;
    std::uint32_t aitem_Tblidx[10];
    std::uint8_t abyPos[10];
    std::uint8_t abyStack_Quantity[10];
    std::uint32_t mapNameTblidx;
    std::uint32_t aSkillTblidx[7];
    sNEWBIE_QUICKSLOT_DATA asQuickData[5];
    std::uint8_t abyReserved1[6];
    std::uint32_t qItemTblidx1;
    std::uint8_t byQPosition1;
    std::uint8_t byQStackQuantity1;
    std::uint8_t abyReserved2[2];

    int GetDataSize() override { return 200; }
};

class CNewbieTable : public CTableConvention<sNEWBIE_TBLDAT>
{
public:
    static constexpr int kRaces = 3, kClasses = 21;

    CNewbieTable();
    ~CNewbieTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

    // Null for keys outside race 0-2, class 0-20.
    sNEWBIE_TBLDAT* GetNewbieTbldat(std::uint8_t byRace, std::uint8_t byClass);

protected:
    void OnReset() override;

private:
    sNEWBIE_TBLDAT* m_aNewbieTbldat[kRaces * kClasses] = {};
};
