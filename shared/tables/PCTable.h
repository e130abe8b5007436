// Player-character templates by race, class and gender.
#pragma once

#include "shared/tables/CharTableData.h"
#include "shared/tables/TableConvention.h"

struct sPC_TBLDAT : public sCHAR_TBLDAT {
    std::uint8_t byRace;
    std::uint8_t byGender;
    std::uint8_t byClass;
    std::uint8_t byReserved0;
    std::uint32_t prior_Class_Tblidx;
    std::uint32_t dwClass_Bit_Flag;
    char szModel_Child[33];
    char szModel_Adult[33];
    std::uint8_t abyReserved1[2];
    float fChild_Run_Speed_Origin;
    float fChild_Run_Speed;
    float fAdult_Run_Speed_Origin;
    float fAdult_Run_Speed;
    std::uint8_t abyReserved2[48];
    std::uint16_t wBasicRP;
    std::uint16_t wBasicPhysicalOffence;
    std::uint16_t wBasicEnergyOffence;
    std::uint8_t abyReserved3[6];
    std::uint8_t byLevel_Up_LP;
    std::uint8_t byLevel_Up_EP;
    std::uint8_t byLevel_Up_RP;
    std::uint8_t byLevel_Up_Physical_Offence;
    std::uint8_t byLevel_Up_Physical_Defence;
    std::uint8_t byLevel_Up_Energy_Offence;
    std::uint8_t byLevel_Up_Energy_Defence;
    std::uint8_t byReserved4;
    float fLevel_Up_Str;
    float fLevel_Up_Con;
    float fLevel_Up_Foc;
    float fLevel_Up_Dex;
    float fLevel_Up_Sol;
    float fLevel_Up_Eng;

    int GetDataSize() override { return 248; }
    void SanitizeAfterRead() override
    {
        szModel_Child[32] = 0;
        szModel_Adult[32] = 0;
    }
};

class CPCTable : public CTableConvention<sPC_TBLDAT>
{
public:
    static constexpr int kRaces = 3, kClasses = 21, kGenders = 3;

    CPCTable();
    ~CPCTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

    sPC_TBLDAT* GetPcTbldat(std::uint8_t byRace, std::uint8_t byClass, std::uint8_t byGender);

protected:
    void OnReset() override;

private:
    sPC_TBLDAT* m_aPcTbldat[kRaces * kClasses * kGenders] = {};
};
