// Non-player characters.
#pragma once

#include "shared/tables/CharTableData.h"
#include "shared/tables/TableConvention.h"

// The bits of an NPC record's function flags the client reads.
enum : std::uint32_t {
    NPC_FUNC_FLAG_PORTAL = 0x04,        // offers portals
    NPC_FUNC_FLAG_QUEST = 0x20,         // gives quests: its quest marks are checked
    NPC_FUNC_FLAG_BUS = 1u << 12,       // a bus
    NPC_FUNC_FLAG_LIFE_GAUGE = 0x80000, // shows its life gauge
    NPC_FUNC_FLAG_GAMBLE = 1u << 20,    // a gamble merchant
};

struct sNPC_TBLDAT : public sBOT_TBLDAT {
    std::uint8_t byNpcType;
    std::uint8_t byJob;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwFunc_Bit_Flag;
    std::uint32_t dialog_Script_Index;
    std::uint32_t amerchant_Tblidx[6];
    std::uint32_t statusTransformTblidx;
    std::uint32_t contentsTblidx;
    std::uint8_t abyReserved1[12];

    int GetDataSize() override { return 500; }
};

class CNPCTable : public CTableConvention<sNPC_TBLDAT>
{
public:
    CNPCTable();
    ~CNPCTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

protected:
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
