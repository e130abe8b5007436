// Crafting recipes: products with their rates and the materials they take.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sITEM_RECIPE_ENTRY {
    std::uint32_t itemTblidx;
    std::uint8_t byRateOrQuantity; // rate of a product, quantity of a material
    std::uint8_t abyReserved[3];
};

struct sITEM_RECIPE_TBLDAT : public sTBLDAT {
    static constexpr int kProducts = 3, kMaterials = 5;

    bool bValidity_Able;
    std::uint8_t abyReserved0[3];
    std::uint32_t dwName;
    std::uint8_t byRecipe_Type;
    std::uint8_t byNeed_Mix_Level;
    std::uint8_t abyReserved1[2];
    std::uint32_t dwNeed_Mix_Kolda;
    sITEM_RECIPE_ENTRY asCreateItem[kProducts];
    sITEM_RECIPE_ENTRY asMaterial[kMaterials];

    int GetDataSize() override { return 84; }
    void SanitizeAfterRead() override { SanitizeBool(bValidity_Able); }
};

class CItemRecipeTable : public CTableColumnConvention<sITEM_RECIPE_TBLDAT>
{
public:
    CItemRecipeTable();
    ~CItemRecipeTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_RECIPE_TBLDAT>& Columns() const override;
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
