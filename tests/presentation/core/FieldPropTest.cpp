// The per-field record: which tile arrays a world gives it, how a copy cuts
// its names and fills only the arrays both records have, and its map code.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "presentation/core/QelFieldProp.h"

namespace {

// Checks how a field record gets its per-tile arrays and what assignment does to them. Defaults
// sizes the arrays from the tile count and the kind of world. Assignment then copies colours, ids
// and shortened names, but leaves the target's array sizes as they are. The map code is read from
// the stored name, so that text alone decides it.
TEST(FieldPropTest, AnOutdoorRecordAlwaysHasMaterialsAndTilePropertiesOnlyForTheActiveWorld)
{
    const sQEL_FIELD_PROP own = sQEL_FIELD_PROP::Defaults(16, true, 0);
    EXPECT_EQ(own.m_pWorldMaterial.size(), 16u);
    EXPECT_TRUE(own.m_pBitProp.empty()) << "a mini-indoor type's own record";
    EXPECT_FLOAT_EQ(own.m_AmbientColor.red, 1.0f);
    const sQEL_FIELD_PROP active = sQEL_FIELD_PROP::Defaults(16, true);
    EXPECT_EQ(active.m_pBitProp.size(), 16u);
    const sQEL_FIELD_PROP indoor = sQEL_FIELD_PROP::Defaults(16, false);
    EXPECT_TRUE(indoor.m_pWorldMaterial.empty() && indoor.m_pBitProp.empty());
    EXPECT_FLOAT_EQ(indoor.m_aDirLightColor[0].green, 100.0f / 255.0f) << "an indoor world is dim";
    EXPECT_FLOAT_EQ(indoor.m_aDirLightColor[1].green, 0.0f);
}

TEST(FieldPropTest, ACopyCutsLongNamesAndFillsOnlyTheArraysBothHold)
{
    sQEL_FIELD_PROP from = sQEL_FIELD_PROP::Defaults(8, true);
    // Filling the whole buffer leaves no terminating zero, so the copy must end each name itself.
    // That leaves 63 letters of the map name and 9 of each texture name.
    std::memset(from.m_acName, 'n', sizeof from.m_acName);
    std::memset(from.m_acBaseSkyTex, 's', sizeof from.m_acBaseSkyTex);
    std::memset(from.m_aPlanet[2].m_acTexName, 'p', sizeof from.m_aPlanet[2].m_acTexName);
    from.m_pBitProp.assign(8, 7u);
    from.m_pWorldMaterial.assign(8, 3);
    from.m_FogColor = {10, 20, 30, 40};
    from.m_aiWeatherId[4] = 9;
    from.m_HeatHaze.m_fScale = 2.5f;

    sQEL_FIELD_PROP empty;
    empty = from;
    EXPECT_EQ(std::string(empty.m_acName), std::string(63, 'n'));
    EXPECT_EQ(std::string(empty.m_acBaseSkyTex), std::string(9, 's'));
    EXPECT_EQ(std::string(empty.m_aPlanet[2].m_acTexName), std::string(9, 'p')) << "a planet name ends";
    EXPECT_TRUE(empty.m_pBitProp.empty() && empty.m_pWorldMaterial.empty()) << "no arrays made by a copy";
    EXPECT_EQ(empty.m_FogColor.alpha, 40);
    EXPECT_EQ(empty.m_aiWeatherId[4], 9);
    EXPECT_EQ(empty.m_HeatHaze.m_fScale, 2.5f);

    // Four tiles take the first four of eight values. With twelve tiles, indices 0 to 7 are copied
    // and 8 to 11 keep their zeros.
    sQEL_FIELD_PROP smaller = sQEL_FIELD_PROP::Defaults(4, true);
    smaller = from;
    EXPECT_EQ(smaller.m_pBitProp, std::vector<std::uint32_t>(4, 7u)) << "its own tile count";
    EXPECT_EQ(smaller.m_pWorldMaterial, std::vector<std::uint8_t>(4, 3));
    sQEL_FIELD_PROP larger = sQEL_FIELD_PROP::Defaults(12, true);
    larger = from;
    EXPECT_EQ(larger.m_pBitProp[7], 7u);
    EXPECT_EQ(larger.m_pBitProp[8], 0u) << "beyond the source stays as it was";
}

TEST(FieldPropTest, TheMapCodeIsTheNameAsANumber)
{
    sQEL_FIELD_PROP prop;
    const std::pair<const char*, int> cases[] = {{"4010", 4010}, {"null", -1}, {"NULL", -1}, {"", -1}, {"7", 7}};
    for (const auto& [name, code] : cases) {
        // One record serves all cases. strcpy writes the terminator too, so a short name such as
        // "7" is not followed by digits of a longer one.
        std::strcpy(prop.m_acName, name);
        EXPECT_EQ(prop.GetMapNameCode(), code) << name;
    }
}

} // namespace
