// The UV animation of a placed object: the dictionary made current for its
// model, the model's animated materials driven by the application clock, and
// a reloaded holder letting its first dictionary go.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/QelTimer.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpUVAnim.h"
#include "engine/memory/RwSList.h"
#include "presentation/core/QelPLUVAnim.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

// Dictionaries and models are built in memory by the stream writer and read back through the
// engine. A test writes a dictionary file, has a holder create it, reads a model that names the
// animation, hands that clump to the holder, then sets the application time and calls Update.
// Reading the model before the dictionary is current would leave the name with nothing to bind to.
class UVAnimTest : public ResourceManagerFixture
{
protected:
    void attachPlugins() override
    {
        ResourceManagerFixture::attachPlugins();
        // The plugin extends the engine's materials, so it has to be attached before any material
        // is created.
        ASSERT_TRUE(RpUVAnimPluginAttach());
    }
    void TearDown() override
    {
        // The application time is static and would otherwise carry over into the next test.
        CQelTimer::m_fAppTime = 0.0f;
        ResourceManagerFixture::TearDown();
    }
    // A dictionary file of one animation scrolling u by `speed` per second over a second.
    static void writeDictionary(const std::string& path, const std::string& name, float speed)
    {
        vyr::tools::StreamUVAnimation a;
        a.name = name;
        // The two frames, at 0 and 1 second, differ only in the u offset, which goes from 0 to
        // speed. With speed 0.5, a quarter second into the loop gives 0.125.
        a.keyFrames = {{0, {1, 0, 0, 1, 0, 0}, -1}, {1, {1, 0, 0, 1, speed, 0}, 0}};
        const vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().UVAnimDictionary({a});
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The test model with its first material animated by `name`.
    static RpClump* animatedModel(const std::string& name)
    {
        vyr::tools::StreamClump c = model();
        c.geometries[0].materials[0].extensions = {vyr::tools::StreamExtensions::UVAnim({name})};
        return readClump(vyr::tools::EngineStreamWriter().Clump(c));
    }
    static RpMaterial* firstMaterial(const CQelPLUVAnim& holder)
    {
        // A list entry is a slot holding a material pointer, hence the double indirection. Entry 0
        // must exist, so SetClump has to have found an animated material.
        return *static_cast<RpMaterial**>(_rwSListGetEntry(holder.m_pAnimatedMaterials, 0));
    }
    static float scrolled(const CQelPLUVAnim& holder)
    {
        return _rpUVAnimMaterialExtension(firstMaterial(holder))->uv[0]->pos.x;
    }
};

TEST_F(UVAnimTest, ObjectsCreatedAtDifferentTimesShowTheSamePhase)
{
    if (IsSkipped())
        return;
    writeDictionary("object/water.uva", "water", 0.5f);
    CQelPLUVAnim early, late;
    early.Update(0.1f); // before SetClump: nothing to do
    EXPECT_EQ(early.m_pAnimatedMaterials, nullptr);

    CQelTimer::m_fAppTime = 3.0f;
    ASSERT_EQ(early.Create("object/water.uva"), 1);
    // Create leaves its dictionary current, which the model read next relies on.
    EXPECT_EQ(RtDictSchemaGetCurrentDict(&rpUVAnimDictSchema), early.m_pUVAnimDict);
    RpClump* a = animatedModel("water");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(early.SetClump(a), 1);
    ASSERT_EQ(_rwSListGetNumEntries(early.m_pAnimatedMaterials), 1) << "only the animated material, once";
    early.Update(0.016f);

    CQelTimer::m_fAppTime = 7.25f;
    ASSERT_EQ(late.Create("object/water.uva"), 1);
    RpClump* b = animatedModel("water");
    ASSERT_NE(b, nullptr);
    late.SetClump(b);
    late.SetClump(b);
    EXPECT_EQ(_rwSListGetNumEntries(late.m_pAnimatedMaterials), 1) << "a material is listed once";
    early.Update(0.016f);
    // The two holders get different frame times, 0.016 and 0.5, yet must agree: the phase comes
    // from the application time, 7.25 seconds, which is 0.25 into the one-second loop.
    late.Update(0.5f);
    EXPECT_NEAR(scrolled(early), 0.125f, 1e-5f) << "a quarter second into the loop";
    EXPECT_FLOAT_EQ(scrolled(early), scrolled(late));

    late.m_fAnimSpeed = 2.0f;
    // Speed scales the whole application time, not just the time since the change: 7.25 * 2 =
    // 14.5, phase 0.5, offset 0.25. A zero frame time still moves the animation.
    late.Update(0.0f);
    EXPECT_NEAR(scrolled(late), 0.25f, 1e-5f) << "14.5 seconds: half way";
    RpClumpDestroy(a);
    RpClumpDestroy(b);
}

TEST_F(UVAnimTest, ASecondCreateLetsTheFirstDictionaryAndListGo)
{
    if (IsSkipped())
        return;
    writeDictionary("object/water.uva", "water", 0.5f);
    writeDictionary("object/lava.uva", "lava", 0.1f);
    CQelPLUVAnim holder;
    ASSERT_EQ(holder.Create("object/water.uva"), 1);
    RpClump* clump = animatedModel("water");
    ASSERT_NE(clump, nullptr);
    holder.SetClump(clump);
    // Set away from the default so that the reset to 1 by the next Create can be seen.
    holder.m_fAnimSpeed = 3.0f;
    // Counted while the holder has the water dictionary, so an unchanged count after the reload
    // means one left and one came.
    const int before = _rwSListGetNumEntries(rpUVAnimDictSchema.dictionaries);

    ASSERT_EQ(holder.Create("object/lava.uva"), 1);
    EXPECT_EQ(holder.m_pAnimatedMaterials, nullptr);
    EXPECT_FLOAT_EQ(holder.m_fAnimSpeed, 1.0f);
    EXPECT_EQ(_rwSListGetNumEntries(rpUVAnimDictSchema.dictionaries), before) << "one let go, one read";
    EXPECT_NE(RtDictFindNamedEntry(holder.m_pUVAnimDict, "lava"), nullptr);
    EXPECT_EQ(RtDictFindNamedEntry(holder.m_pUVAnimDict, "water"), nullptr);
    // The material list went with the old dictionary, so this Update has nothing to drive until
    // SetClump is called again.
    holder.Update(0.0f);

    // A failed Create still lets the previous dictionary go: the holder ends up empty rather than
    // keeping lava, and the schema's list is one shorter.
    EXPECT_EQ(holder.Create("object/missing.uva"), 0);
    EXPECT_EQ(holder.m_pUVAnimDict, nullptr);
    EXPECT_EQ(_rwSListGetNumEntries(rpUVAnimDictSchema.dictionaries), before - 1);
    RpClumpDestroy(clump);
}

} // namespace
