// Guild emblems: the parts list file, the names emblems and part images go
// by, and, on the OpenGL renderer without a display, three coloured parts
// composed into a texture that matches ImageMagick's composition of the
// same files, cached by name and given back by reference.
#include "presentation/character/QelPLEmblemMaker.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "presentation/character/QelPLEmblemStuffList.h"
#include "presentation/character/QelPLPalette.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

using Stuff = CQelPLEmblemStuffList::StuffMap;

// Builds an expected map in which each number is its own key and value. The tests compare whole
// maps, so an entry too many fails just as a missing one does.
Stuff StuffOf(std::initializer_list<unsigned char> numbers)
{
    Stuff out;
    for (unsigned char n : numbers)
        out[n] = n;
    return out;
}

TEST(EmblemStuffList, TokensFillTheTypesTheMarkersNameWhateverTheSpacing)
{
    // The same tokens twice, once packed and once with blanks, tabs and line ends around the
    // numbers and semicolons; both must give the same three lists.
    for (const char* text : {"<EmblemTypeA>;1;2;2;<EmblemTypeB>;5;<EmblemTypeC>;3;<End>;9;",
                             "<EmblemTypeA> ;\r\n 1;\n2 ;\t2;\n<EmblemTypeB>;\n 5;\n<EmblemTypeC>;3;\n<End>;\n9;"}) {
        // Made anew for each text, so the duplicate report must come from that text and not from
        // the one before.
        rwstest::ReportCapture reports;
        CQelPLEmblemStuffList list;
        list.ParseScript(text);
        // Type A names 2 twice. The list keeps it once and the repeat is reported.
        EXPECT_EQ(list.GetStuffList(EMBLEMTYPE_A), StuffOf({1, 2})) << text;
        EXPECT_EQ(list.GetStuffList(EMBLEMTYPE_B), StuffOf({5}));
        EXPECT_EQ(list.GetStuffList(EMBLEMTYPE_C), StuffOf({3})) << "nothing after <End>";
        EXPECT_NE(reports.Text().find("Stuff type A have duplication index : 2"), std::string::npos);
    }
    CQelPLEmblemStuffList cut;
    // The first token is dropped whatever it says, and numbers that come before a marker go to
    // type A. That leaves 4 and the 0 read from "x"; the 7 has no semicolon after it.
    cut.ParseScript("skipped;4;x;7");
    EXPECT_EQ(cut.GetStuffList(EMBLEMTYPE_A), StuffOf({4, 0})) << "text reads as 0; a token without ';' ends it";
    // 3 lies past the last type and gives an empty list rather than another type's.
    EXPECT_TRUE(cut.GetStuffList(static_cast<eEmblemType>(3)).empty());
}

// The loader is linked as a plain function pointer and cannot capture anything, so the text it
// serves has to be a global.
std::string g_servedList;
// Stands in for the linked loader. It answers only for the list's own path, and a null buffer is
// its way to refuse; size is left alone in that case. Clearing g_servedList makes it refuse on
// demand.
void ServeList(const char* path, void** buffer, int* size)
{
    if (std::string(path) != CQelPLEmblemStuffList::kFile || g_servedList.empty()) {
        *buffer = nullptr;
        return;
    }
    // Allocated with new[] and not freed here, so ownership passes to the caller. There is no
    // terminating zero: size alone tells where the text ends.
    char* bytes = new char[g_servedList.size()];
    std::memcpy(bytes, g_servedList.data(), g_servedList.size());
    *buffer = bytes;
    *size = static_cast<int>(g_servedList.size());
}

TEST(EmblemStuffList, TheListComesFromTheLinkedLoaderOrFromDisk)
{
    TempFolder folder{"vyr_emblem_list_"};
    std::filesystem::create_directories("script");
    // The leading "x;" fills the first token, which the parser drops; without it the type B marker
    // would be lost and 8 would go to type A.
    std::ofstream("script/emblemstuff.dat") << "x;<EmblemTypeB>;8;<End>;";
    CQelPLEmblemStuffList fromDisk;
    EXPECT_TRUE(fromDisk.Create());
    EXPECT_EQ(fromDisk.GetStuffList(EMBLEMTYPE_B), StuffOf({8}));

    g_servedList = "x;6;<End>;";
    // The disk file with type B stays in place, so an empty type B below shows that it was not
    // read as well.
    LinkLoadEmblemStuff(&ServeList);
    CQelPLEmblemStuffList served;
    served.Create();
    EXPECT_EQ(served.GetStuffList(EMBLEMTYPE_A), StuffOf({6}));
    EXPECT_TRUE(served.GetStuffList(EMBLEMTYPE_B).empty()) << "the loader wins over the file";

    rwstest::ReportCapture reports;
    // From here the loader refuses. Create still returns true, so the report is the only sign of
    // the failure.
    g_servedList.clear();
    CQelPLEmblemStuffList refused;
    EXPECT_TRUE(refused.Create());
    EXPECT_NE(reports.Text().find("Can not load scprit file of name : .\\script\\emblemstuff.dat"), std::string::npos);
    // The link is global. It must be undone before the next case, which needs the disk path, and
    // before other tests create a list.
    UnLinkLoadEmblemStuff();

    std::filesystem::remove("script/emblemstuff.dat");
    CQelPLEmblemStuffList none;
    EXPECT_TRUE(none.Create()) << "no file: empty lists, no report";
}

TEST(EmblemNames, TheNumbersSizeAndBackgroundNameAnEmblemAndItsParts)
{
    // The first three numbers choose parts A, B and C, the last three their colours. Each is
    // written with three digits and the size follows: part 1 in colour 4 gives A001AC004, and size
    // 64 ends the name.
    const sEmblemFactor factor{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CQelPLEmblemMaker::EmblemName(factor, 64, nullptr), "A001AC004B002BC005C003CC00664");
    EXPECT_EQ(CQelPLEmblemMaker::EmblemName(factor, 64, ""), "A001AC004B002BC005C003CC00664");
    EXPECT_NE(CQelPLEmblemMaker::EmblemName(factor, 64, "dojo_back.png"),
              CQelPLEmblemMaker::EmblemName(factor, 64, nullptr))
        << "the same parts on another background are another texture";
    EXPECT_NE(CQelPLEmblemMaker::EmblemName(factor, 128, nullptr), CQelPLEmblemMaker::EmblemName(factor, 64, nullptr));

    ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    char name[32] = "untouched";
    const struct {
        eEmblemType type;
        const char* expected;
    } kinds[] = {{EMBLEMTYPE_A, "EmblemA_007_64.png"},
                 {EMBLEMTYPE_B, "EmblemB_007_64.png"},
                 {EMBLEMTYPE_C, "EmblemC_007_64.png"}};
    for (const auto& kind : kinds) {
        // The result is the length of the full name, 18 characters, without the terminator.
        EXPECT_EQ(maker->MakeEmblemResourceName(kind.type, 7, name, sizeof name, 64), 18);
        EXPECT_STREQ(name, kind.expected);
    }
    // A buffer of 8 holds seven characters and the terminator, yet the result is still 18, so a
    // caller can tell that the name was cut.
    EXPECT_EQ(maker->MakeEmblemResourceName(EMBLEMTYPE_A, 7, name, 8, 64), 18) << "cut to the buffer";
    EXPECT_STREQ(name, "EmblemA");

    rwstest::ReportCapture reports;
    // Put back because the cut name is still in the buffer; the check below needs to see that a
    // refused type writes nothing.
    std::strcpy(name, "untouched");
    maker->MakeEmblemResourceName(static_cast<eEmblemType>(3), 7, name, sizeof name, 64);
    maker->MakeEmblemResourceName(EMBLEMTYPE_A, 7, nullptr, 0, 64);
    EXPECT_STREQ(name, "untouched");
    EXPECT_NE(reports.Text().find("Invalid emblem type : 3"), std::string::npos);
    EXPECT_NE(reports.Text().find("name buffer is null"), std::string::npos);
    EXPECT_EQ(maker->CreateEmblem(nullptr, 64), nullptr);
    EXPECT_NE(reports.Text().find("Emblem factor is null"), std::string::npos);
    // 255 stands for no part, here in all three places. The colours 1, 2 and 3 then have nothing
    // to tint, so there is no emblem and nothing enters the cache.
    const sEmblemFactor none{255, 255, 255, 1, 2, 3};
    EXPECT_EQ(maker->CreateEmblem(&none, 64), nullptr);
    EXPECT_EQ(maker->GetCachedCount(), 0u);
    CQelPLEmblemMaker::DestoryInstance();
    EXPECT_EQ(CQelPLEmblemMaker::GetInstance(), nullptr);
}

TEST(Palette, ASecondCreationIsReportedAndKeepsThePaletteThereIs)
{
    CQelPLPalette::CreateInstance();
    const CQelPLPalette* first = CQelPLPalette::GetInstance();
    ASSERT_NE(first, nullptr);
    // Starts after the first creation, so the report it holds can only come from the second.
    rwstest::ReportCapture reports;
    CQelPLPalette::CreateInstance();
    EXPECT_EQ(CQelPLPalette::GetInstance(), first);
    EXPECT_NE(reports.Text().find("CQelPLPalette::CreateInstance, Already created instance"), std::string::npos);
    // Red is in the lowest byte, then green, then blue: 255, 245, 118. The top byte is 0.
    EXPECT_EQ(first->GetColor(PALETTETYPE_DOGI, 5), 255u | 245u << 8 | 118u << 16);
    // One call is enough after two creations, as the second made no new palette.
    CQelPLPalette::DestoryInstance();
    EXPECT_EQ(CQelPLPalette::GetInstance(), nullptr);
}

} // namespace

#if VYR_ENGINE_TEST_DEVICE
#include <SDL3/SDL.h>

#include "tests/support/VyrTestPaths.h"
#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLPalette.h"
#include "tests/engine/ImageMagick.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/support/BgraPng.h"

namespace {

constexpr int kEmblemSide = 64;

// Turns a palette colour, with red in the low byte, into ImageMagick's notation: 255 | 245 << 8 |
// 118 << 16 becomes rgb(255,245,118).
std::string RgbOf(unsigned int colour)
{
    return "rgb(" + std::to_string(colour & 0xFF) + "," + std::to_string(colour >> 8 & 0xFF) + "," +
           std::to_string(colour >> 16 & 0xFF) + ")";
}

// Member order matters: the window is built first because the world is made from it, and
// destruction runs the other way. The maker pointer owns nothing; DestoryInstance ends that
// object.
class EmblemScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick is not installed");
        ASSERT_TRUE(world->Started());
        std::filesystem::create_directories("texture/gui/emblem");
        // Hard-edged white shapes, so the two compositions agree to the pixel.
        ASSERT_TRUE(imageMagick("-size 64x64 xc:none +antialias -fill white -draw 'rectangle 6,4 40,18' PNG32:" +
                                Part("EmblemA_001_64.png")));
        // A circle around 32,38 with radius 20, from row 18 to row 58. It overlaps part C from row
        // 30 down and meets part A at row 18, so a wrong layer order changes pixels.
        ASSERT_TRUE(imageMagick("-size 64x64 xc:none +antialias -fill white -draw 'circle 32,38 32,18' PNG32:" +
                                Part("EmblemB_002_64.png")));
        ASSERT_TRUE(imageMagick("-size 64x64 xc:none +antialias -fill white -draw 'rectangle 2,30 61,61' PNG32:" +
                                Part("EmblemC_003_64.png")));
        // The parts are PNG files, and the engine can read them only once this format is
        // registered.
        RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        CQelPLPalette::CreateInstance();
        ASSERT_TRUE(CQelPLEmblemMaker::CreateInstance());
        maker = CQelPLEmblemMaker::GetInstance();
        // The dialogs make emblems with alpha blending on.
        RwEngineInstance->device.renderStateSet(12, reinterpret_cast<void*>(1));
        RwEngineInstance->device.renderStateSet(10, reinterpret_cast<void*>(5));
        RwEngineInstance->device.renderStateSet(11, reinterpret_cast<void*>(6));
    }
    // GoogleTest calls this after a skipped or failed SetUp too, when neither singleton may exist
    // yet. It runs before the members are destroyed, so the cached textures go while the world is
    // still up.
    void TearDown() override
    {
        CQelPLEmblemMaker::DestoryInstance();
        CQelPLPalette::DestoryInstance();
    }
    static std::string Part(const char* name) { return "texture/gui/emblem/" + std::string(name); }
    // Copies row by row because a raster's stride may be wider than its pixels; the result is
    // packed at width * 4 bytes a row. If the lock fails the bytes stay 0.
    static std::vector<std::uint8_t> Bgra(RwTexture* texture)
    {
        RwRaster* raster = RwTextureGetRaster(texture);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(raster->width * raster->height * 4));
        const std::uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKREAD);
        if (texels != nullptr)
            for (int y = 0; y < raster->height; ++y)
                std::memcpy(out.data() + y * raster->width * 4, texels + y * raster->stride,
                            static_cast<std::size_t>(raster->width * 4));
        RwRasterUnlock(raster);
        return out;
    }

    OffscreenGlWindow screen{kEmblemSide, "emblem"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    TempFolder folder{"vyr_emblem_"};
    CQelPLEmblemMaker* maker = nullptr;
};

TEST_F(EmblemScreen, ThreeColouredPartsComposeAsImageMagickComposesThem)
{
    const sEmblemFactor factor{1, 2, 3, 4, 5, 6};
    // The image path the caller had is in force again after the emblem is made.
    RwImageSetPath("texture\\item\\;");
    RwTexture* emblem = maker->CreateEmblem(&factor, 64);
    ASSERT_NE(emblem, nullptr);
    EXPECT_STREQ(RwImageGetPath(), "texture\\item\\;");
    EXPECT_STREQ(RwTextureGetName(emblem), "A001AC004B002BC005C003CC00664");
    ASSERT_EQ(RwTextureGetRaster(emblem)->width, 64);
    const std::vector<std::uint8_t> made = Bgra(emblem);
    // Written before the comparison, so the picture is there to look at when the test fails.
    writeBgraPng((VYR_BUILD_DIR + "/emblem_64.png").c_str(), made, 64, 64);

    const CQelPLPalette* palette = CQelPLPalette::GetInstance();
    // Colorize at 100 replaces the white of a part entirely and leaves its alpha, so each shape
    // takes the exact palette colour.
    const auto tinted = [&](const char* part, unsigned int index) {
        return " \\( " + Part(part) + " -fill '" + RgbOf(palette->GetColor(PALETTETYPE_EMBLEM, index)) +
               "' -colorize 100 \\) -composite";
    };
    // The first part listed lies at the bottom: C, then B over it, then A on top, with colours 6,
    // 5 and 4 from the factor.
    ASSERT_TRUE(imageMagick("-size 64x64 xc:none" + tinted("EmblemC_003_64.png", 6) + tinted("EmblemB_002_64.png", 5) +
                            tinted("EmblemA_001_64.png", 4) + " PNG32:expected.png"));
    const std::vector<std::uint8_t> expected = imageMagickRgba("expected.png");
    ASSERT_EQ(expected.size(), made.size());
    int differing = 0;
    for (std::size_t p = 0; p < made.size(); p += 4) {
        // The texture's bytes are blue, green, red, alpha and ImageMagick's are red, green, blue,
        // alpha, hence the order 2, 1, 0, 3. A difference of up to 3 a channel passes. Colour is
        // not compared where the expected pixel is fully transparent, as it cannot be seen there.
        const int rgbaOfMade[4] = {made[p + 2], made[p + 1], made[p], made[p + 3]};
        bool same = std::abs(rgbaOfMade[3] - expected[p + 3]) <= 3;
        for (int c = 0; c < 3 && same && expected[p + 3] != 0; ++c)
            same = std::abs(rgbaOfMade[c] - expected[p + static_cast<std::size_t>(c)]) <= 3;
        differing += same ? 0 : 1;
    }
    // Whole-number division: 4096 / 100 allows 40 pixels.
    EXPECT_LE(differing, 64 * 64 / 100) << "pixels unlike ImageMagick's composition (emblem_64.png)";

    // Shared by name, given back by reference.
    EXPECT_EQ(maker->CreateEmblem(&factor, 64), emblem);
    EXPECT_EQ(emblem->refCount, 2);
    // Gives back one of the two references, so the emblem stays in the cache. The call by name
    // further down gives back the other and empties it.
    maker->DestoyEmblem(emblem);
    EXPECT_EQ(maker->GetCachedCount(), 1u);
    RwTexture* larger = maker->CreateEmblem(&factor, 128);
    EXPECT_EQ(larger, nullptr) << "no 128-pixel parts";
    maker->DestoyEmblem("A001AC004B002BC005C003CC00664");
    EXPECT_EQ(maker->GetCachedCount(), 0u);
}

TEST_F(EmblemScreen, AMissingPartIsLoggedAndCachesNothingUntilItExists)
{
    // Only part B is present, number 7 in colour 9; both 255s leave their parts out.
    const sEmblemFactor factor{255, 7, 255, 0, 9, 0};
    RwImageSetPath("texture\\item\\;");
    EXPECT_EQ(maker->CreateEmblem(&factor, 64), nullptr);
    EXPECT_EQ(maker->GetCachedCount(), 0u);
    EXPECT_STREQ(RwImageGetPath(), "texture\\item\\;") << "the caller's image path, after a part that failed";

    // An opaque white square without a shape, so the pixel read below must show the plain tint.
    ASSERT_TRUE(imageMagick("-size 64x64 xc:white PNG32:" + Part("EmblemB_007_64.png")));
    RwTexture* emblem = maker->CreateEmblem(&factor, 64);
    ASSERT_NE(emblem, nullptr) << "the next call tries again";
    const std::vector<std::uint8_t> made = Bgra(emblem);
    const unsigned int colour = CQelPLPalette::GetInstance()->GetColor(PALETTETYPE_EMBLEM, 9);
    // Row 32, column 32 of a packed 64-pixel image: 32 * 64 * 4 + 32 * 4 = 8320. Adding 2 reaches
    // red in the blue, green, red, alpha order.
    EXPECT_EQ(made[32 * 64 * 4 + 32 * 4 + 2], colour & 0xFF) << "part B alone, in palette colour 9";
    EXPECT_EQ(made[32 * 64 * 4 + 32 * 4 + 1], colour >> 8 & 0xFF);
    EXPECT_EQ(made[32 * 64 * 4 + 32 * 4 + 3], 255);
    // The cast picks the overload that takes a texture, since a bare null would fit the one that
    // takes a name as well. The call must leave the cache alone.
    maker->DestoyEmblem(static_cast<RwTexture*>(nullptr));
    maker->DestoyEmblem(emblem);
    EXPECT_EQ(maker->GetCachedCount(), 0u);
}

} // namespace
#endif
