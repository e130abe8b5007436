// The avatar's item-mix recipes, level and experience.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <map>
#include <memory>

struct SQelQuiboMixRecipe {
    std::uint32_t uiRecipeTblidx;
    std::uint8_t byRecipeType;
};

class CQelSLQuiboMix : public RWS::CEventHandler
{
public:
    using RecipeMap = std::map<std::uint32_t, std::unique_ptr<SQelQuiboMixRecipe>>;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    bool AddRecipeData(std::uint32_t recipeIndex, std::uint8_t recipeType);
    int GetRecipeCount() const { return static_cast<int>(m_mapRecipe.size()); }
    const RecipeMap& GetRecipes() const { return m_mapRecipe; }
    std::uint8_t GetMixLevel() const { return m_byMixLevel; }
    std::uint32_t GetMixExp() const { return m_dwMixExp; }

private:
    // Records of 8 bytes: u32 recipe index, u8 type, three pad bytes.
    void AddRecords(std::uint16_t count, const void* records);

    RecipeMap m_mapRecipe;
    std::uint8_t m_byMixLevel = 0;
    std::uint32_t m_dwMixExp = 0;
    bool m_bLinked = false;
};
