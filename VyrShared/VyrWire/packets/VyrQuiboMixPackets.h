// Item mixing on the wire: the create request and the game server's recipe,
// result and experience notices.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

namespace vyr_quibomix {
inline constexpr std::size_t kMaterialPairs = 5;
// A recipe list longer than the simulation's store is cut at it.
inline constexpr std::size_t kRecipesMost = 200;
inline constexpr std::uint32_t kNoObject = 0xFFFFFFFF;
} // namespace vyr_quibomix

// One registered material: its bag's container type and its slot there.
struct sQUIBOMIX_MATERIAL_PAIR : CVyrWireRecord<sQUIBOMIX_MATERIAL_PAIR> {
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos); }
};

// The pairs beyond the count are zero.
struct sUG_QUIBOMIX_ITEM_CREATE_REQ : CVyrWirePacket<sUG_QUIBOMIX_ITEM_CREATE_REQ, UG_QUIBOMIX_ITEM_CREATE_REQ> {
    std::uint32_t hObject = vyr_quibomix::kNoObject;
    std::uint32_t recipeTblidx = 0xFFFFFFFF;
    std::uint8_t byMaterialCount = 0;
    WireArray<sQUIBOMIX_MATERIAL_PAIR, vyr_quibomix::kMaterialPairs> asMaterial;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.recipeTblidx, p.byMaterialCount, p.asMaterial); }
};

struct sGU_QUIBOMIX_RECIPE_REG_NFY : CVyrWirePacket<sGU_QUIBOMIX_RECIPE_REG_NFY, GU_QUIBOMIX_RECIPE_REG_NFY> {
    std::uint32_t recipeTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.recipeTblidx); }
};

// The 8-byte record the simulation keeps as it arrives: index, type, three pad bytes.
struct sQUIBOMIX_RECIPE_DATA : CVyrWireRecord<sQUIBOMIX_RECIPE_DATA> {
    std::uint32_t recipeTblidx = 0;
    std::uint8_t byRecipeType = 0;
    WireSkip<3> pad;
    static auto Fields(auto& p) { return std::tie(p.recipeTblidx, p.byRecipeType, p.pad); }
};

struct sGU_QUIBOMIX_ITEM_RECIPE_INFO : CVyrWirePacket<sGU_QUIBOMIX_ITEM_RECIPE_INFO, GU_QUIBOMIX_ITEM_RECIPE_INFO> {
    WireList<std::uint16_t, sQUIBOMIX_RECIPE_DATA, vyr_quibomix::kRecipesMost> asRecipe;
    static auto Fields(auto& p) { return std::tie(p.asRecipe); }
};

struct sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY
    : CVyrWirePacket<sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY, GU_QUIBOMIX_ITEM_CREATE_EXP_NFY> {
    std::uint32_t dwGainedExp = 0;
    std::uint32_t dwTotalExp = 0;
    std::uint8_t byMixLevel = 0;
    static auto Fields(auto& p) { return std::tie(p.dwGainedExp, p.dwTotalExp, p.byMixLevel); }
};

// The three values after the item are handed on in order; the crafting dialog reads them.
struct sGU_QUIBO_MIX_ITEM_MAKE_RES : CVyrWirePacket<sGU_QUIBO_MIX_ITEM_MAKE_RES, GU_QUIBO_MIX_ITEM_MAKE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hItem = 0xFFFFFFFF;
    std::uint32_t adwValue[3] = {};
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.hItem, p.adwValue[0], p.adwValue[1], p.adwValue[2]);
    }
};
