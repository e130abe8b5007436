// A placed object's lightmap: written as a PNG under the world's lightmap
// folder with the texture's pixels, and the working folder put back.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/terrain/QelWorldLTManager.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/engine/SceneModelFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// The suite drives CQelWorldLTManager::SaveLightmap through the global g_sQelWorldParam, which
// supplies the resource id, the folder to write under and the folder to end in. The test fills
// those fields and builds a small raster of known texels, then saves it and reads the PNG back to
// compare pixels. The folder tree has to exist before the save. The order matters because the
// second save reuses the same global with only the id changed.
class LightmapSaveTest : public SceneEngine
{
protected:
    void SetUp() override
    {
        SceneEngine::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it is checked again
        // here before the image format is registered.
        if (IsSkipped())
            return;
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    }
    void TearDown() override
    {
        // The parameters are process-wide, so they are reset to keep this test's folders and id
        // from reaching later tests.
        g_sQelWorldParam = sQelWorldParam{};
        SceneEngine::TearDown();
    }
    TempFolder tmp{"vyr_ltmap_"};
};

TEST_F(LightmapSaveTest, TheLightmapGoesUnderTheResourceIdWithTheTexturePixels)
{
    if (IsSkipped())
        return;
    const std::filesystem::path folder = tmp.Path() / "texture" / "verav" / "ltmap" / "12" / "Objlm";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(tmp.Path() / "back");
    g_sQelWorldParam.WorldResourceID = 12;
    std::snprintf(g_sQelWorldParam.CurWorkingFolderName, sizeof g_sQelWorldParam.CurWorkingFolderName, "%s",
                  tmp.Path().string().c_str());
    // The path must fit with its terminator. A longer one would be cut by snprintf, and the save
    // would end in a different folder from the one compared below.
    ASSERT_LT((tmp.Path() / "back").string().size(), sizeof g_sQelWorldParam.WorldChar64Buf);
    std::snprintf(g_sQelWorldParam.WorldChar64Buf, sizeof g_sQelWorldParam.WorldChar64Buf, "%s",
                  (tmp.Path() / "back").string().c_str());

    // Blue first in the raster, as the 8888 format holds it.
    RwRaster* raster = RwRasterCreate(4, 2, 32, rwRASTERTYPETEXTURE | 0x500);
    ASSERT_NE(raster, nullptr);
    std::uint8_t* p = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 8; ++i) {
        // Only blue varies, as 10 * i, so a pixel's position can be told from its value, while
        // unequal green and red expose swapped channels.
        const std::uint8_t texel[4] = {static_cast<std::uint8_t>(10 * i), 100, 200, 255};
        std::memcpy(p + 4 * i, texel, 4);
    }
    RwRasterUnlock(raster);
    RwTexture* texture = RwTextureCreate(raster);
    char name[] = "obj_0001";
    EXPECT_EQ(CQelWorldLTManager::SaveLightmap(texture, name), 1);

    // The process ends in the folder named by WorldChar64Buf, not in the one the file was written
    // under.
    EXPECT_EQ(std::filesystem::current_path(), tmp.Path() / "back");
    const std::filesystem::path file = folder / "obj_0001.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    RwImage* back = RtPNGImageRead(file.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(back->height, 2);
    // Skips three pixels of four bytes to the fourth of the first row. Its blue was 10 * 3 = 30,
    // and the image holds red first, so 30 is expected at index 2.
    const std::uint8_t* px = back->cpPixels + 4 * 3;
    EXPECT_EQ(px[0], 200) << "red";
    EXPECT_EQ(px[1], 100);
    EXPECT_EQ(px[2], 30) << "blue";
    RwImageDestroy(back);
    RwTextureDestroy(texture);

    // A folder that does not exist loses the file but still answers 1.
    g_sQelWorldParam.WorldResourceID = 13;
    // The texels stay unset because no file is expected from this save.
    RwTexture* again = RwTextureCreate(RwRasterCreate(4, 2, 32, rwRASTERTYPETEXTURE | 0x500));
    EXPECT_EQ(CQelWorldLTManager::SaveLightmap(again, name), 1);
    RwTextureDestroy(again);
    EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "texture" / "verav" / "ltmap" / "13"));
}

} // namespace
