// Textures and the dictionary: loading by name from image files through the
// device, sharing by name, names cut to their field, the texture chunk and
// its mipmapping flags, and dictionaries destroyed under live textures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/ImageMagick.h"
#include "tests/support/TempFolder.h"

namespace {

// What the device was handed by the last image-into-raster call.
struct DeviceProbe {
    // The device's own function, which the probe calls so that the raster is really filled.
    RwStandardFunc original = nullptr;
    int calls = 0;
    // A copy of the bytes and not a pointer, since the image may be gone by the time a test looks.
    std::vector<uint8_t> firstRow;
};
DeviceProbe g_probe;

// Stands in the engine's function table in place of the real one. It takes four bytes per pixel
// from the top row, so it expects a 32-bit image, and then passes the call on with its result
// unchanged.
int32_t probeRasterSetImage(void* raster, void* imageIn, int32_t number)
{
    const auto* image = static_cast<const RwImage*>(imageIn);
    ++g_probe.calls;
    g_probe.firstRow.assign(image->cpPixels, image->cpPixels + 4 * image->width);
    return g_probe.original(raster, imageIn, number);
}

class Textures : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(RwImageRegisterImageFormat("bmp", RtBMPImageRead, RtBMPImageWrite));
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        RwImageSetPath("");
        g_probe = DeviceProbe{};
        // The real function has to be saved before the probe takes its place. In the other order
        // the probe would store itself and call itself without end.
        g_probe.original = RwEngineInstance->standardFunctions[rwSTANDARDRASTERSETIMAGE];
        RwEngineInstance->standardFunctions[rwSTANDARDRASTERSETIMAGE] = &probeRasterSetImage;
    }
    // A 4×2 PNG in the working folder whose first pixel is the colour given.
    void writePng(const std::string& name, const char* colour = "rgba(200,100,50,0.5)")
    {
        RwImage* image = RwImageCreate(4, 2, 32);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        std::memset(image->cpPixels, 255, static_cast<size_t>(image->stride) * 2);
        const uint8_t first[4] = {200, 100, 50, 128};
        // The text is tested only for null: any colour gives the same four bytes 200, 100, 50,
        // 128, and null leaves the whole image white and opaque.
        if (colour)
            std::memcpy(image->cpPixels, first, 4);
        ASSERT_EQ(RtPNGImageWrite(image, (name + ".png").c_str()), image);
        RwImageDestroy(image);
    }
    TempFolder folder{"vyr_texture_"};
};

TEST_F(Textures, ReadingByNameFindsTheFileAndSharesTheTexture)
{
    writePng("stone");
    RwTexture* texture = RwTextureRead("stone", nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->name, "stone");
    EXPECT_STREQ(texture->mask, "");
    EXPECT_EQ(texture->refCount, 1);
    // The low byte is the filter and the next two hex digits are the addressing for U and V, so a
    // plain read starts with 1 in all three.
    EXPECT_EQ(texture->filterAddressing, 0x1101u);
    EXPECT_EQ(texture->dict, RwTexDictionaryGetCurrent());
    ASSERT_NE(texture->raster, nullptr);
    EXPECT_EQ(texture->raster->width, 4);
    EXPECT_EQ(texture->raster->height, 2);
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_EQ(g_probe.firstRow[0], 200);
    EXPECT_EQ(g_probe.firstRow[3], 128);

    // Names differing only in ASCII case find each other.
    RwTexture* again = RwTextureRead("STONE", nullptr);
    EXPECT_EQ(again, texture);
    EXPECT_EQ(texture->refCount, 2);
    // The count has not moved, so the second read was answered from the dictionary without
    // touching the file.
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_EQ(RwTexDictionaryFindNamedTexture(RwTexDictionaryGetCurrent(), "St\xC3\x96ne"), nullptr);
    // Destroying gives up one reference. The texture stays valid and can still be found until the
    // second call gives up the last one, after which the pointer must not be used.
    EXPECT_EQ(RwTextureDestroy(texture), 1);
    EXPECT_EQ(texture->refCount, 1);
    EXPECT_EQ(RwTexDictionaryFindNamedTexture(RwTexDictionaryGetCurrent(), "stone"), texture);
    EXPECT_EQ(RwTextureDestroy(texture), 1);
    EXPECT_EQ(RwTexDictionaryFindNamedTexture(RwTexDictionaryGetCurrent(), "stone"), nullptr);

    EXPECT_EQ(RwTextureRead("absent", nullptr), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_TEXTURENOTFOUND);
}

TEST_F(Textures, AMaskImageGivesTheAlpha)
{
    writePng("leaf");
    ASSERT_TRUE(imageMagick("-size 4x2 xc:'rgb(0,0,77)' PNG24:leafmask.png"));
    RwTexture* texture = RwTextureRead("leaf", "leafmask");
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->mask, "leafmask");
    EXPECT_EQ(g_probe.firstRow[0], 200);
    // The mask is 77 in blue and 0 in red and green, so neither its red nor an average could give
    // 77. The value replaces the 128 that the leaf image carried itself.
    EXPECT_EQ(g_probe.firstRow[3], 77);
    RwTextureDestroy(texture);
    // A mask that was asked for and is missing fails the whole read; the texture is not returned
    // without it.
    EXPECT_EQ(RwTextureRead("leaf", "nomask"), nullptr);
}

TEST_F(Textures, LongNamesAreCutToTheirField)
{
    RwTexture* texture = RwTextureCreate(nullptr);
    ASSERT_NE(texture, nullptr);
    const std::string forty(40, 'n');
    RwTextureSetName(texture, forty.c_str());
    EXPECT_EQ(takeEngineError(), E_RW_STRINGTRUNCATED);
    // The field keeps 31 characters and a terminator. A longer name is cut and still set, and the
    // error is the only sign of it.
    EXPECT_EQ(std::string(texture->name), forty.substr(0, 31));
    RwTextureSetMaskName(texture, "short");
    EXPECT_EQ(takeEngineError(), rwERRCODENOERROR);
    EXPECT_STREQ(texture->mask, "short");
    RwTextureDestroy(texture);
}

TEST(TextureMipmapNames, LevelsAppendAHexDigit)
{
    // The suffix is an m and one hex digit, so level 10 gives "ma" and level 15 gives "mf". Level
    // 16 does not fit in one digit and leaves both names as they were, just like level 0.
    struct Case {
        uint8_t level;
        const char* name;
        const char* mask;
    } cases[] = {{0, "stone", "stonemask"},      {1, "stonem1", "stonemaskm1"},  {3, "stonem3", "stonemaskm3"},
                 {10, "stonema", "stonemaskma"}, {15, "stonemf", "stonemaskmf"}, {16, "stone", "stonemask"}};
    for (const Case& c : cases) {
        // The names are extended in place, so each buffer needs room for two more characters.
        char name[256] = "stone";
        char mask[256] = "stonemask";
        EXPECT_EQ(TextureDefaultMipmapName(name, mask, c.level, 0x8004), 1);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(mask, c.mask);
    }
    char name[256] = "stone";
    char mask[256] = "";
    TextureDefaultMipmapName(name, mask, 2, 0x8004);
    EXPECT_STREQ(mask, "") << "an empty mask name stays empty";
}

// A texture chunk as the stream format lays it out.
std::string textureChunk(uint32_t word, const std::string& name, const std::string& mask, uint32_t version = 0x37002,
                         const std::string& extension = "")
{
    // Copies the number's bytes as they lie in memory, which matches the stream's little-endian
    // words only on a little-endian machine.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // Packs a version into a header's last word. For 0x37002 the part 0x7000 moves up to
    // 0x1C000000, the low 2 becomes 0x20000, and with 0x65 the word is 0x1C020065.
    auto stamp = [&](uint32_t ver) { return u32(((ver - 0x30000) & 0x3FF00) << 14 | (ver & 0x3F) << 16 | 0x65); };
    // Twelve bytes: type, size and stamp. The size counts what follows the header and not the
    // header itself.
    auto header = [&](uint32_t type, size_t size, uint32_t ver) {
        return u32(type) + u32(static_cast<uint32_t>(size)) + stamp(ver);
    };
    auto text = [&](const std::string& s) {
        std::string padded = s;
        // Rounds up to a multiple of four with at least one zero always added: "stone" takes 8
        // bytes, "good" also takes 8 because its terminator needs a new word, and an empty string
        // takes 4.
        padded.resize((s.size() + 4) & ~size_t{3}, '\0');
        return header(2, padded.size(), 0x37002) + padded;
    };
    // Only the inner struct gets the caller's version. The other headers keep 0x37002, so a
    // version test exercises the check on the struct alone.
    const std::string body =
        header(1, 4, version) + u32(word) + text(name) + text(mask) + header(3, extension.size(), 0x37002) + extension;
    return header(6, body.size(), 0x37002) + body;
}

RwTexture* readTextureChunk(const std::string& bytes)
{
    // The stream is given the caller's bytes by address, so they must outlive it. The cast only
    // satisfies the mutable pointer in the struct; the stream is opened for reading.
    RwMemory memory{reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    if (stream == nullptr)
        return nullptr;
    RwTexture* texture = nullptr;
    // Finding the chunk consumes its header, and the texture reader starts right behind it. If no
    // chunk is found the result stays null and the stream is still closed.
    if (RwStreamFindChunk(stream, rwID_TEXTURE, nullptr, nullptr))
        texture = RwTextureStreamRead(stream);
    RwStreamClose(stream, &memory);
    return texture;
}

// A read step that notes the mipmapping flags it was called under.
int32_t g_sawMipmapping = -1;
int32_t g_sawAuto = -1;
// Opens no file and ignores the mask name: it returns a texture without a raster that carries just
// the name. The two values above stay at -1 as long as this has not been called.
RwTexture* flagNotingRead(const char* name, const char* maskName)
{
    g_sawMipmapping = RwTextureGetMipmapping();
    g_sawAuto = RwTextureGetAutoMipmapping();
    RwTexture* texture = RwTextureCreate(nullptr);
    RwTextureSetName(texture, name);
    return texture;
}

TEST_F(Textures, TheChunkWordSetsModesAndMipmapping)
{
    RwTextureSetReadCallBack(&flagNotingRead);
    // In the word the low byte is the filter, the next two digits are U and V, and bit 16 switches
    // automatic levels off. So 0x11104 gives modes 0x1104 with mipmapping on and automatic off.
    // Filters 4 and 6 turn mipmapping on here; 2 and 7 do not.
    struct Case {
        uint32_t word;
        uint32_t filterAddressing;
        int32_t mipmapping, automatic;
    } cases[] = {
        {0x0202, 0x2202, 0, 0},                          // V addressing 0 reads as U
        {0x3102, 0x3102, 0, 0},  {0x1104, 0x1104, 1, 1}, // a mipmapped filter turns mipmapping on
        {0x11104, 0x1104, 1, 0},                         // bit 16: explicit levels
        {0x1106, 0x1106, 1, 1},  {0x1107, 0x1107, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // A name of its own for each case keeps a texture from being found in the dictionary,
        // which would skip the read step and leave the flags of the case before.
        const std::string name = "chunk" + std::to_string(n++);
        RwTexture* texture = readTextureChunk(textureChunk(c.word, name, ""));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->filterAddressing, c.filterAddressing);
        EXPECT_EQ(g_sawMipmapping, c.mipmapping);
        EXPECT_EQ(g_sawAuto, c.automatic);
        EXPECT_EQ(RwTextureGetMipmapping(), 0) << "the flags are put back";
        RwTextureDestroy(texture);
    }
    // A name already loaded keeps its modes, and its extension chunk is skipped.
    RwTexture* first = readTextureChunk(textureChunk(0x2203, "shared", ""));
    ASSERT_NE(first, nullptr);
    // The length is given because the bytes contain zeros, and a plain literal would end after the
    // first byte. The literal is split before "data" because d and a are hex digits and would join
    // the escape. Twelve bytes are the header and four the content.
    const std::string pluginChunk("\x99\x00\x00\x00\x04\x00\x00\x00\x65\x00\x02\x1c"
                                  "data",
                                  16);
    RwTexture* second = readTextureChunk(textureChunk(0x1101, "shared", "", 0x37002, pluginChunk));
    EXPECT_EQ(second, first);
    // The second chunk asked for 0x1101, but the texture already loaded wins and keeps 0x2203. It
    // now has two references, hence the two destroys.
    EXPECT_EQ(first->filterAddressing, 0x2203u);
    EXPECT_EQ(first->refCount, 2);
    RwTextureDestroy(first);
    RwTextureDestroy(first);
}

TEST_F(Textures, StreamNamesThatWouldLeaveTheImagePathAreNotLookedUp)
{
    RwTextureSetReadCallBack(&flagNotingRead);
    for (const char* name : {"../secret", "..\\secret", "/etc/stone", "c:stone", "dir\\stone", "dir/stone"}) {
        SCOPED_TRACE(name);
        // Set again for each name, so that a call made for an earlier name cannot be mistaken for
        // one made for this name.
        g_sawMipmapping = -1;
        EXPECT_EQ(readTextureChunk(textureChunk(0x1101, name, "")), nullptr);
        EXPECT_EQ(g_sawMipmapping, -1) << "the read step was not asked";
        EXPECT_EQ(readTextureChunk(textureChunk(0x1101, "plain", name)), nullptr);
    }
    // A dot inside a name is allowed; what is refused above are separators, drive prefixes and
    // steps to a parent folder.
    RwTexture* plain = readTextureChunk(textureChunk(0x1101, "plain.v2", "mask"));
    ASSERT_NE(plain, nullptr);
    RwTextureDestroy(plain);
}

TEST_F(Textures, BadChunksAreRefused)
{
    RwTextureSetReadCallBack(&flagNotingRead);
    // Offsets in this chunk, used by the cuts below: outer header 0, struct header 12, word 24,
    // name header 28, name text 40, mask header 48. Cutting at 40 leaves a name header with no
    // text, at 26 leaves half the word, and at 48 ends just before the mask.
    const std::string good = textureChunk(0x1101, "good", "");
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"old version", textureChunk(0x1101, "old", "", 0x34000)},
        {"future version", textureChunk(0x1101, "new", "", 0x37003)},
        {"cut in the name", good.substr(0, 40)},
        {"cut in the word", good.substr(0, 26)},
        {"no mask string", good.substr(0, 12 + 16 + 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readTextureChunk(c.bytes), nullptr);
    }
    std::string wide = good;
    // Byte 16 is the low byte of the struct's size, behind the outer header and the struct's type.
    // Nothing else changes, so the refusal comes from the size not being 4.
    wide[12 + 4] = 8; // a struct of 8 bytes
    EXPECT_EQ(readTextureChunk(wide), nullptr);
}

TEST_F(Textures, ChunksWrittenReadBack)
{
    RwTextureSetReadCallBack(&flagNotingRead);
    RwTexture* texture = RwTextureCreate(nullptr);
    RwTextureSetName(texture, "written");
    RwTextureSetMaskName(texture, "writtenmask");
    texture->filterAddressing = 0x3204;
    const uint32_t size = RwTextureStreamGetSize(texture);
    // The 52 bytes are the struct with its header (16), two string headers (24) and an empty
    // extension (12). "written" is padded to 8 bytes and "writtenmask" to 12. The outer header is
    // not counted, which is why the stream ends up 12 bytes longer.
    EXPECT_EQ(size, 52u + 8u + 12u);
    RwMemory none{nullptr, 0};
    RwStream* out = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &none);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(RwTextureStreamWrite(texture, out), texture);
    RwMemory written{};
    // Closing hands the stream's buffer to the caller, who must release it with RwFree. The bytes
    // are copied into a string before that happens.
    RwStreamClose(out, &written);
    RwTextureDestroy(texture);
    ASSERT_EQ(written.length, size + 12);
    std::string bytes(reinterpret_cast<char*>(written.start), written.length);
    RwFree(written.start);
    EXPECT_EQ(bytes, textureChunk(0x3204, "written", "writtenmask"));
    RwTexture* back = readTextureChunk(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->name, "written");
    EXPECT_EQ(back->filterAddressing, 0x3204u);
    RwTextureDestroy(back);
}

TEST_F(Textures, DestroyingTheDictionaryLeavesReferencedTexturesValid)
{
    writePng("kept");
    writePng("dropped");
    RwTexture* kept = RwTextureRead("kept", nullptr);
    RwTexture* dropped = RwTextureRead("dropped", nullptr);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    // This second reference is what keeps the texture alive. Destroying the dictionary gives up
    // one reference per texture: this one falls from 2 to 1, while the other falls from 1 to 0 and
    // is freed.
    RwTextureAddRef(kept);
    RwTexDictionary* dict = RwTexDictionaryGetCurrent();
    int visited = 0;
    // The callback destroys the very dictionary it is visiting, so the walk must not read that
    // dictionary again afterwards. The counter goes through the data pointer because only a lambda
    // without captures converts to a plain function pointer.
    RwTexDictionaryForAllTexDictionaries(
        [](RwTexDictionary* d, void* data) -> RwTexDictionary* {
            ++*static_cast<int*>(data);
            return RwTexDictionaryDestroy(d) ? nullptr : d;
        },
        &visited);
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(RwTexDictionaryGetCurrent(), nullptr);
    (void)dict;
    // The survivor belongs to no dictionary now and lives until its last reference.
    EXPECT_EQ(kept->dict, nullptr);
    EXPECT_EQ(kept->refCount, 1);
    EXPECT_STREQ(kept->name, "kept");

    // With no current dictionary, reads return textures in no dictionary.
    RwTexture* loose = RwTextureRead("dropped", nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->dict, nullptr);
    RwTexture* another = RwTextureRead("dropped", nullptr);
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, loose) << "with no dictionary nothing is found again";
    RwTextureDestroy(another);
    RwTextureDestroy(loose);
    // Gives up the last reference, which has to work for a texture that no longer has a
    // dictionary.
    RwTextureDestroy(kept);
}

TEST_F(Textures, TheDeviceGetsBgraFromTheImage)
{
    RwImage* image = RwImageCreate(2, 1, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    const uint8_t rgba[8] = {1, 2, 3, 4, 5, 6, 7, 255};
    std::memcpy(image->cpPixels, rgba, 8);
    int32_t w = 0, h = 0, d = 0, f = 0;
    ASSERT_EQ(RwImageFindRasterFormat(image, rwRASTERTYPETEXTURE, &w, &h, &d, &f), image);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(d, 32);
    EXPECT_EQ(f, 0x0504) << "a pixel with alpha asks for 8888";
    RwRaster* raster = RwRasterCreate(w, h, d, f);
    ASSERT_NE(raster, nullptr);
    // The raster must stay locked until the comparisons are done, because the test reads its
    // pixels directly and the copy back uses them as well.
    ASSERT_NE(RwRasterLock(raster, 0, rwRASTERLOCKWRITE), nullptr);
    // The mark has to travel with the pixels: from the image to bit 0 of the raster's private
    // flags, and from there to the image read back.
    image->flags |= rwIMAGEGAMMACORRECTED;
    ASSERT_EQ(RwRasterSetFromImage(raster, image), raster);
    // Red and blue change places while green and alpha stay, so 1, 2, 3, 4 becomes 3, 2, 1, 4.
    // Reading back swaps them again and restores the first order.
    const uint8_t bgra[8] = {3, 2, 1, 4, 7, 6, 5, 255};
    EXPECT_EQ(std::memcmp(raster->pixels, bgra, 8), 0);
    EXPECT_EQ(raster->privateFlags & 1, 1);
    RwImage* back = RwImageCreate(2, 1, 32);
    ASSERT_NE(RwImageAllocatePixels(back), nullptr);
    ASSERT_EQ(RwImageSetFromRaster(back, raster), back);
    EXPECT_EQ(std::memcmp(back->cpPixels, rgba, 8), 0);
    EXPECT_EQ(back->flags & rwIMAGEGAMMACORRECTED, rwIMAGEGAMMACORRECTED);
    RwRasterUnlock(raster);
    RwRasterDestroy(raster);
    // The other pixel already has an alpha of 255, so this leaves no transparent pixel. One such
    // pixel was enough to ask for the format with alpha.
    image->cpPixels[3] = 255;
    ASSERT_EQ(RwImageFindRasterFormat(image, rwRASTERTYPETEXTURE, &w, &h, &d, &f), image);
    EXPECT_EQ(f, 0x0604) << "opaque pixels ask for 888";
    RwImageDestroy(image);
    RwImageDestroy(back);
}

TEST_F(Textures, QualitySkipCountIsStoredOnly)
{
    EXPECT_EQ(SetQelDDSMipmapSkipCnt(2), 2);
    EXPECT_EQ(GetQelDDSMipmapSkipCnt(), 2);
    // The count is not tied to a texture or a test, so it is set back to 0 for whatever runs next.
    SetQelDDSMipmapSkipCnt(0);
}

} // namespace
