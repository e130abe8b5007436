// Textures out of the texture pack and the override folder, read through the
// engine's texture-read callback as the client installs it.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/PackTestKey.h"
#include "engine/RwFile.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/ImageMagick.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/PackWriter.h"
#include "tools/textures/TextureFileWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Reads images through the engine's texture callback out of packs and folders written to a
// temporary root. A test writes a pack with the test key, loads its header, switches the pack type
// on and sets an image path; the loader then looks for the name under the path's entries. No other
// reader stands behind this callback, so a null texture means the loader itself gave none. The
// manager, callback, image path and header key are shared by the whole process, which is why the
// fixture puts them back. The loose-file tests call the loader directly and judge it by its
// report.
RwTexture* packThenNothing(const char* name, const char* maskName)
{
    return ResourcPackTextureLoad(RwImageGetPath(), name, maskName);
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path)
{
    const std::string text = readFileBytes(path.string());
    return {text.begin(), text.end()};
}

class PackTextureTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick is not installed");
        // The key must match the one WritePack writes with, so it is set before a header is
        // loaded.
        CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
        packs->SetRootFolder(root.string());
        // The three images differ in width, so a raster's width tells which file it came from: 16
        // for the gradient, 8 for red, 4 for blue.
        ASSERT_TRUE(makeGradientSource((root / "gradient.png").string()));
        ASSERT_TRUE(imageMagick("-size 8x8 xc:red PNG32:" + (root / "red.png").string()));
        ASSERT_TRUE(imageMagick("-size 4x4 xc:blue BMP3:" + (root / "blue.bmp").string()));
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&packThenNothing);
    }
    void TearDown() override
    {
        // Still null when set-up stopped before the callback was replaced, and then there is
        // nothing to put back.
        if (previous)
            RwTextureSetReadCallBack(previous);
        // The manager is a singleton that outlives the test, so its flags, root, key and packs are
        // reset for whichever test runs next.
        packs->SetActiveTypeFlags(0);
        packs->SetRootFolder(".");
        CQelPLResourcePack::SetPackHeaderKey("7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C");
        packs->DeleteAllPack();
        packs->CreateAllPack();
        RwImageSetPath("");
        EngineStarted::TearDown();
    }
    void WritePack()
    {
        vyr_pack::CPackWriter tex;
        // Filler that puts the images behind another entry in the pack. It serves again later as a
        // file with an image's name and no image inside.
        tex.Add(".\\texture\\item\\before.png", std::vector<std::uint8_t>(37, 0xAB));
        tex.Add(".\\texture\\item\\sword01.png", fileBytes(root / "gradient.png"));
        tex.Add(".\\texture\\item\\shield.bmp", fileBytes(root / "blue.bmp"), 2);
        tex.Add(".\\texture\\item\\broken.tga", std::vector<std::uint8_t>(64, 0x11));
        ASSERT_TRUE(tex.Write(root / "pack_local", "tex.pak", "tex", packtest::kTestKey));
        packs->LoadPackHeader();
        // Only active types are searched: with the flags at 0 the same name under the same path
        // gives no texture.
        packs->SetActiveTypeFlags(1007);
    }
    TempFolder tmp{"vyr_pack_texture_", TempFolder::Stay};
    // Refers to the path held by tmp, so tmp has to stay declared before it.
    const std::filesystem::path& root = tmp.Path();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    RwTextureCallBackRead previous = nullptr;
};

TEST_F(PackTextureTest, PngFromThePackReachesTheTextureCallback)
{
    WritePack();
    // Path and name differ in case from the packed entry, and the name has no extension, yet the
    // .png is found. The texture keeps the name as it was asked for, and the mask name is recorded
    // although the pack holds no such image.
    RwImageSetPath("Texture\\Item\\;");
    RwTexture* texture = RwTextureRead("Sword01", "SwordMask");
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(RwTextureGetName(texture), "Sword01");
    EXPECT_STREQ(RwTextureGetMaskName(texture), "SwordMask");
    EXPECT_EQ(RwTextureGetRaster(texture)->width, 16);
    EXPECT_EQ(RwTextureGetRaster(texture)->height, 12);
    // The engine's file functions are its own again.
    EXPECT_EQ(RtFSManagerGetDefaultFileSystem()->open, &StdOpen);
    RwTextureDestroy(texture);

    RwTexture* shield = RwTextureRead("shield", nullptr);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(RwTextureGetRaster(shield)->width, 4);
    RwTextureDestroy(shield);
}

TEST_F(PackTextureTest, PackComesBeforeTheOverrideFolder)
{
    std::filesystem::create_directories(root / "mods/texture/item");
    // The override folder holds a red sword01 8 wide and the pack a gradient one 16 wide, so a
    // width of 16 proves the pack won. only_mod exists in the folder alone and must still be
    // found.
    std::filesystem::copy_file(root / "red.png", root / "mods/texture/item/sword01.png");
    std::filesystem::copy_file(root / "red.png", root / "mods/texture/item/only_mod.png");
    WritePack();
    RwImageSetPath("texture/item/");
    RwTexture* packed = RwTextureRead("sword01.PNG", nullptr);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(RwTextureGetRaster(packed)->width, 16);
    RwTextureDestroy(packed);
    RwTexture* modded = RwTextureRead("only_mod", nullptr);
    ASSERT_NE(modded, nullptr);
    EXPECT_EQ(RwTextureGetRaster(modded)->width, 8);
    RwTextureDestroy(modded);
}

TEST_F(PackTextureTest, SearchesThatEndWithoutATexture)
{
    WritePack();
    struct Case {
        const char* imagePath;
        const char* name;
    };
    // The first case fails although its second entry holds the sword: an entry without "texture"
    // ends the whole search and is not just passed over.
    const Case cases[] = {
        {"a\\;texture\\item\\", "sword01"}, // the first entry holds no "texture"
        {"texture\\item\\", "missing"},
        {"texture\\item\\", "broken.tga"}, // read as PNG, which it is not
        {"texture\\item\\", "before"},     // bytes that are no image
    };
    for (const Case& c : cases) {
        RwImageSetPath(c.imagePath);
        EXPECT_EQ(RwTextureRead(c.name, nullptr), nullptr) << c.imagePath << " " << c.name;
        // The file functions must be restored on the failing paths as well.
        EXPECT_EQ(RtFSManagerGetDefaultFileSystem()->read, &StdRead);
    }
    // Each of the 25 entries names the right folder, and still nothing is found: an overlong path
    // gives up the search instead of using its first entries.
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "texture\\item\\;";
    RwImageSetPath(many.c_str());
    EXPECT_EQ(RwTextureRead("sword01", nullptr), nullptr);
    packs->SetActiveTypeFlags(0);
    RwImageSetPath("texture\\item\\");
    EXPECT_EQ(RwTextureRead("sword01", nullptr), nullptr);
}

// DDS images in the pack and in the override folder come out as textures too, mip-mapped ones with the
// trilinear filter.
TEST_F(PackTextureTest, DdsImagesFromThePackAndTheOverrideFolder)
{
    vyr::tools::DdsDescription argb;
    argb.width = 4;
    argb.height = 2;
    argb.pixelFlags = 0x40 | 0x1;
    argb.bitCount = 32;
    argb.masks[0] = 0xFF0000;
    argb.masks[1] = 0xFF00;
    argb.masks[2] = 0xFF;
    argb.masks[3] = 0xFF000000;
    // At 32 bits a pixel the 4 x 2 image takes 4 * 2 * 4 = 32 bytes.
    const std::vector<std::uint8_t> flat = vyr::tools::writeDds(argb, std::vector<std::uint8_t>(4 * 2 * 4, 0x80));
    vyr::tools::DdsDescription mipped = argb;
    mipped.mipCount = 3;
    mipped.mipCountValid = true;
    // Three levels of 4 x 2, 2 x 1 and 1 x 1 pixels make 8 + 2 + 1 = 11 pixels, or 44 bytes.
    const std::vector<std::uint8_t> levels =
        vyr::tools::writeDds(mipped, std::vector<std::uint8_t>((8 + 2 + 1) * 4, 0x40));
    vyr_pack::CPackWriter tex;
    tex.Add(".\\texture\\item\\rock.dds", flat);
    tex.Add(".\\texture\\item\\moss.dds", levels, 1);
    ASSERT_TRUE(tex.Write(root / "pack_local", "tex.pak", "tex", packtest::kTestKey));
    std::filesystem::create_directories(root / "mods/texture/item");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "mods/texture/item/sand.dds", std::ios::binary)
        .write(reinterpret_cast<const char*>(flat.data()), static_cast<std::streamsize>(flat.size()));
    packs->LoadPackHeader();
    packs->SetActiveTypeFlags(1007);
    RwImageSetPath("texture\\item\\");
    struct Case {
        const char* name;
        int width;
        int32_t filter;
    };
    // rock and moss come from the pack and sand from the override folder. Only moss has mip
    // levels, so only it gets the trilinear filter. Its name also checks that an extension in
    // capitals is accepted and kept in the texture's name.
    for (const Case c : {Case{"rock", 4, rwFILTERLINEAR}, Case{"Moss.DDS", 4, rwFILTERLINEARMIPLINEAR},
                         Case{"sand", 4, rwFILTERLINEAR}}) {
        SCOPED_TRACE(c.name);
        RwTexture* texture = RwTextureRead(c.name, nullptr);
        ASSERT_NE(texture, nullptr);
        EXPECT_STREQ(RwTextureGetName(texture), c.name);
        EXPECT_EQ(RwTextureGetRaster(texture)->width, c.width);
        EXPECT_EQ(RwTextureGetRaster(texture)->height, 2);
        EXPECT_EQ(RwTextureGetFilterMode(texture), c.filter);
        EXPECT_EQ(RtFSManagerGetDefaultFileSystem()->open, &StdOpen);
        RwTextureDestroy(texture);
    }
}

// A damaged image inside the pack is refused with its name and what is wrong.
TEST_F(PackTextureTest, ADamagedPackedImageIsNamedWithItsFault)
{
    std::vector<std::uint8_t> whole = fileBytes(root / "gradient.png");
    // The cuts and the header bytes overwritten below, up to offset 23, need a file of at least
    // this size.
    ASSERT_GT(whole.size(), 60u);
    const auto withSizes = [&](std::uint32_t width, std::uint32_t height) {
        std::vector<std::uint8_t> png = whole;
        for (int i = 0; i < 4; ++i) {
            // In a PNG the signature takes 8 bytes and the first chunk's length and type 8 more,
            // so the width lies at 16 and the height at 20. Both are big-endian, hence the shifts
            // 24, 16, 8 and 0.
            png[16 + size_t(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            png[20 + size_t(i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        return png; // its checksum now wrong, as a flipped disk block leaves it
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    } cases[] = {
        {"cut", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 40), "cut before its data"},
        {"cutend", std::vector<std::uint8_t>(whole.begin(), whole.end() - 12), "cut: no end chunk"},
        {"huge", withSizes(2147483647u, 2147483647u), "damaged: a chunk's checksum is wrong"},
        {"empty", {}, "cut before its signature"},
    };
    vyr_pack::CPackWriter tex;
    for (const auto& c : cases)
        tex.Add(std::string(".\\texture\\item\\") + c.name + ".png", c.bytes);
    ASSERT_TRUE(tex.Write(root / "pack_local", "tex.pak", "tex", packtest::kTestKey));
    packs->LoadPackHeader();
    packs->SetActiveTypeFlags(1007);
    RwImageSetPath("texture\\item\\");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a report from an earlier image cannot satisfy this one.
        rwstest::ReportCapture reports;
        EXPECT_EQ(RwTextureRead(c.name, nullptr), nullptr);
        EXPECT_NE(reports.Text().find(std::string("Could not read texture: ") + c.name + ": " + c.fault),
                  std::string::npos)
            << reports.Text();
    }
}

// An image of the data folder itself, outside the packs and the mods, is the file reader's after this one: its
// search reports no miss, whatever its letters' case, while a name found nowhere still does.
TEST_F(PackTextureTest, ALooseFileOfTheDataFolderIsNoMiss)
{
    WritePack();
    // The folder is made in lower case while the image paths ask for "Texture\Effect", so the
    // search has to match it regardless of case.
    std::filesystem::create_directories(root / "texture/effect");
    std::filesystem::copy_file(root / "red.png", root / "texture/effect/Pc_0.png");
    std::filesystem::copy_file(root / "red.png", root / "texture/effect/shadow.dds.png");
    struct Case {
        const char* imagePath;
        const char* name;
        bool reported;
    };
    const Case cases[] = {
        {".\\Texture\\Effect\\", "Pc_0.png", false},
        {".\\Texture\\verav\\;.\\Texture\\Effect\\;", "Pc_0.png",
         false}, // past a folder without it, before an empty entry
        {".\\Texture\\Effect\\", "Pc_1.png", true},
        {".\\Texture\\verav\\;.\\Texture\\Effect\\;", "Pc_1.png", true},
        // A name with its own extension, which the file reader finds with an image extension appended.
        {".\\Texture\\Effect\\", "shadow.dds", false},
        {".\\Texture\\Effect\\", "shade.dds", true},
    };
    for (const Case& c : cases) {
        rwstest::ReportCapture reports;
        RwImageSetPath(c.imagePath);
        // The loader returns null in every case here, even for a file that exists, because loose
        // files are left to the reader after it. Whether a miss is reported is the only
        // difference.
        EXPECT_EQ(ResourcPackTextureLoad(RwImageGetPath(), c.name, nullptr), nullptr);
        EXPECT_EQ(reports.Text().find("Load texture: ") != std::string::npos, c.reported)
            << c.imagePath << " " << c.name << ": " << reports.Text();
    }
}

// Two folders whose names differ only in case each hold some images ("Texture/Effect" the effects' digits,
// "texture/effect" the shadow): each is found where it lies, past the other spelling.
TEST_F(PackTextureTest, ALooseFileInEitherSpellingOfItsFolderIsNoMiss)
{
    WritePack();
    std::filesystem::create_directories(root / "texture/effect");
    // Where the file system ignores case this names the folder just made, the call does nothing,
    // and both images lie together; the expectations hold either way.
    std::filesystem::create_directories(root / "Texture/Effect");
    std::filesystem::copy_file(root / "red.png", root / "texture/effect/shadow.dds.png");
    std::filesystem::copy_file(root / "red.png", root / "Texture/Effect/pc_0.png");
    struct Case {
        const char* imagePath;
        const char* name;
        bool reported;
    };
    // The third case asks for "Texture\Effect", which exists but lacks the shadow. The search must
    // go on to the lower-case folder and not stop at the first spelling that fits.
    const Case cases[] = {
        {".\\Texture\\Effect\\", "pc_0.png", false},
        {".\\texture\\effect\\", "shadow.dds", false},
        {".\\Texture\\Effect\\", "shadow.dds", false},
        {".\\Texture\\Effect\\", "Pc_1.png", true},
    };
    for (const Case& c : cases) {
        rwstest::ReportCapture reports;
        RwImageSetPath(c.imagePath);
        EXPECT_EQ(ResourcPackTextureLoad(RwImageGetPath(), c.name, nullptr), nullptr);
        EXPECT_EQ(reports.Text().find("Load texture: ") != std::string::npos, c.reported)
            << c.imagePath << " " << c.name << ": " << reports.Text();
    }
}

TEST_F(PackTextureTest, ImagePathSplitsIntoNormalisedEntries)
{
    // Letters become lower case, forward slashes turn into backslashes and the doubled backslash
    // shrinks to one. The closing semicolon adds no entry, so the count is 2, and "world\tex" is
    // given no backslash at its end.
    ASSERT_TRUE(packs->FilterPathBuffer("Texture/Item\\\\;World\\Tex;", "Sub/Name.PNG"));
    EXPECT_STREQ(CQelPLResoucePackManager::GetFileBuffer(), "sub\\name.png");
    EXPECT_EQ(CQelPLResoucePackManager::GetCurrPathNum(), 2);
    EXPECT_STREQ(CQelPLResoucePackManager::GetPathBuffer(0), "texture\\item\\");
    EXPECT_STREQ(CQelPLResoucePackManager::GetPathBuffer(1), "world\\tex");
    // An index past the last entry gives an empty string, not null.
    EXPECT_STREQ(CQelPLResoucePackManager::GetPathBuffer(2), "");
}

} // namespace
