// CItemRecipeTable: records and their columns.
#include "shared/tables/ItemRecipeTable.h"

CItemRecipeTable::CItemRecipeTable() {}
CItemRecipeTable::~CItemRecipeTable() = default;

const CTableColumnMap<sITEM_RECIPE_TBLDAT>& CItemRecipeTable::Columns() const
{
    static const CTableColumnMap<sITEM_RECIPE_TBLDAT> m = [] {
        using R = sITEM_RECIPE_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Tblidx(u"Name", &R::dwName, 0xFFFFFFFF);
        c.Byte(u"Recipe_Type", &R::byRecipe_Type, 255);
        c.Byte(u"Need_Mix_Level", &R::byNeed_Mix_Level, 255);
        c.Tblidx(u"Need_Mix_Kolda", &R::dwNeed_Mix_Kolda, 0xFFFFFFFF);
        using Map = CTableColumnMap<R>;
        for (int products = 0; products < 2; ++products) {
            const int count = products == 0 ? R::kProducts : R::kMaterials;
            for (int n = 1; n <= count; ++n) {
                auto entry = [products, n](R& r) -> sITEM_RECIPE_ENTRY& {
                    return products == 0 ? r.asCreateItem[n - 1] : r.asMaterial[n - 1];
                };
                c.Custom(Map::Name(products == 0 ? "Create_Item_Tblidx_%d" : "Material_Tblidx_%d", n),
                         [entry](R& r, const char16_t* cell) {
                             entry(r).itemTblidx = CTable::READ_TBLIDX(cell);
                             return true;
                         });
                const std::u16string amount =
                    Map::Name(products == 0 ? "Create_Item_Rate_%d" : "Material_Quantity_%d", n);
                c.Custom(amount, [entry, amount](R& r, const char16_t* cell) {
                    entry(r).byRateOrQuantity = CTable::READ_BYTE(cell, amount.c_str(), 255);
                    return true;
                });
            }
        }
        return c;
    }();
    return m;
}

bool CItemRecipeTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    return FileRecord(pTbldat, bReload, bUpdate, true, true);
}
