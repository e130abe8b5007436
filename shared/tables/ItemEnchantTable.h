// Random-option ("enchant") records, listed per item rank, and the selection
// of the records that fit an item for the option re-roll.
#pragma once

#include <map>
#include <vector>

#include "shared/tables/TableColumnConvention.h"

struct sITEM_TBLDAT;

// The XML form fills the index and the option's effect; the other bytes come
// from the binary form. The type byte at 92 is this project's reading of that
// byte.
struct sITEM_ENCHANT_TBLDAT : public sTBLDAT {
    std::uint8_t abyReserved0[84];
    std::uint32_t dwSystem_Effect;     // the option's effect, all bits set for none
    std::uint8_t bySystem_Effect_Type; // how the item's value applies: 0 a plain amount, else a percentage
    std::uint8_t abyReserved2[2];
    std::uint8_t byMinLevel;
    std::uint8_t byMaxLevel;
    std::uint8_t byReserved3;
    std::uint16_t wMinWorth;
    std::uint8_t byKindKey;
    std::uint8_t abyReserved4[3];
    std::uint32_t dwCategoryMask;
    std::uint8_t byKindValue;
    std::uint8_t abyReserved5[3];
    std::uint8_t abyRankFlag[4]; // ranks 2 to 5

    int GetDataSize() override { return 116; }
};

class CItemEnchantTable : public CTableColumnConvention<sITEM_ENCHANT_TBLDAT>
{
public:
    static constexpr int kRanks = 6;
    typedef std::vector<sITEM_ENCHANT_TBLDAT*> ENCHANT_VECTOR;

    CItemEnchantTable();
    ~CItemEnchantTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    // Appends the records of a rank that fit the item; true when out holds any.
    bool GetVectorRandomOptionEnchantData(const sITEM_TBLDAT* pItem, std::uint8_t byRank, ENCHANT_VECTOR* pOut);

protected:
    const CTableColumnMap<sITEM_ENCHANT_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    ENCHANT_VECTOR m_avecRank[kRanks];
    std::multimap<std::uint8_t, std::uint8_t> m_mapKind;
};
