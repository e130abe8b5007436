// Texture and dictionary records, loading by name with the default find and
// read steps (mip levels from files, built mip levels, palettising), and the
// texture chunk of streams.
#include "engine/RwTexture.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwImage.h"
#include "engine/RwPalQuant.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"

// Loads textures by name, shares them by reference count and keeps them in dictionaries.
// RwTextureRead first asks the find callback, then the read callback, and files a new texture in
// the current dictionary. The default read turns names into images, images into a raster and the
// raster into a texture record. Stream reading ends in the same RwTextureRead call after setting
// the mipmapping switches for it. The callbacks, switches, free lists and dictionary list live in
// the engine instance's block, which _rwTextureOpen must set up before textures are created and
// _rwTextureClose takes down.
RwPluginRegistry textureTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwTexture) + 7) & ~size_t{7}));
// Both registries start from the record size rounded up to a multiple of 8, so plugin data begins
// on an 8-byte boundary: a size of 84 would give 88, while 88 stays 88.
RwPluginRegistry texDictTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwTexDictionary) + 7) & ~size_t{7}));
int32_t QEL_DDS_MIPMAP_SKIP_CNT = 0;

namespace rwtexture_detail {
// Offset of this module's block inside the engine instance. It is set on opening, and globals()
// trusts it only while moduleOpens is above zero.
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
// Storage handed to the free list creation calls in _rwTextureOpen. It is static because it must
// outlive that function.
RwFreeList textureListRecord;
RwFreeList dictListRecord;

// Counts the terminator, so a name may hold 255 characters.
constexpr size_t kNameBuffer = 256;
// These masks apply to the raster's one-byte format field. In the combined int flags the format
// sits 8 bits higher, so 0x10 here matches 0x1000 there.
constexpr uint8_t kFormatAutoMipmap = 0x10;
// Covers two bits, 0x20 and 0x40. A raster with either one is palettised, and kFormatPal4 then
// chooses 4 bits, otherwise 8.
constexpr uint8_t kFormatPalettised = 0x60;
constexpr uint8_t kFormatPal4 = 0x40;

// Yields null while the module is closed, which most public functions turn into a harmless default
// result. Functions that use the result untested need the module open.
rwTextureGlobals* globals()
{
    return moduleOpens > 0 ? rwEngineModuleData<rwTextureGlobals>(moduleOffset) : nullptr;
}

// The link is embedded in the texture, so the record is found by stepping back from the link by
// the member's offset. The link must therefore not be the list's terminator.
RwTexture* textureOfLink(RwLLLink* link)
{
    return rwLLLinkGetData<RwTexture>(link, offsetof(RwTexture, lInDictionary));
}

RwTexDictionary* dictOfLink(RwLLLink* link)
{
    return rwLLLinkGetData<RwTexDictionary>(link, offsetof(RwTexDictionary, lInInstance));
}

// Folds only A to Z, whatever the locale: 'A' is 65 and becomes 97, 'a'. Other bytes must match
// exactly. Strings of different length differ at the shorter one's terminator, so neither is read
// past its end.
bool asciiEqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a);
        unsigned char y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

// A name with no folder separators, drive colon or parent step.
bool plainName(const char* name)
{
    return std::strpbrk(name, "/\\:") == nullptr && std::strstr(name, "..") == nullptr;
}

// Copies at most 32 characters; a longer name is cut to 31 and reported.
void setBaseName(char* field, const char* name)
{
    // A name of 31 characters fits with its terminator. One of 32 fills the field without a
    // terminator, so the last character is then overwritten with zero. For shorter names strncpy
    // zeroes the rest of the field.
    std::strncpy(field, name, rwTEXTUREBASENAMELENGTH);
    if (std::strlen(name) > rwTEXTUREBASENAMELENGTH - 1) {
        _rwErrorReport(E_RW_STRINGTRUNCATED);
        field[rwTEXTUREBASENAMELENGTH - 1] = '\0';
    }
}

// Copies into a name buffer of kNameBuffer bytes; a longer one is cut to 255.
void copyNameBuffer(char* buffer, const char* name)
{
    const size_t length = std::strlen(name);
    if (length >= kNameBuffer)
        _rwErrorReport(E_RW_STRINGTRUNCATED);
    // Lengths up to 255 are kept whole. From 256 on, 255 characters are copied, which leaves the
    // last byte for the terminator.
    const size_t kept = length < kNameBuffer ? length : kNameBuffer - 1;
    std::memcpy(buffer, name, kept);
    buffer[kept] = '\0';
}

// Needs the module open, because the globals are used without a test. The new dictionary is listed
// with the instance but does not become the current one here.
RwTexDictionary* dictionaryCreate()
{
    rwTextureGlobals* g = globals();
    auto* dict = static_cast<RwTexDictionary*>(RwFreeListAlloc(g->texDictFreeList, 0x30016));
    if (dict == nullptr)
        return nullptr;
    dict->object = RwObject{rwTEXDICTIONARY, 0, 0, 0, nullptr};
    rwLinkListInitialize(&dict->texturesInDict);
    rwLinkListAddLLLink(&g->texDictList, &dict->lInInstance);
    // The dictionary is already in the instance's list when the plugins are set up, so a failure
    // must unlink it before its record is freed, or the list would point to a free record.
    if (_rwPluginRegistryInitObject(&texDictTKList, dict) == nullptr) {
        rwLinkListRemoveLLLink(&dict->lInInstance);
        RwFreeListFree(g->texDictFreeList, dict);
        return nullptr;
    }
    return dict;
}

void unlinkFromDictionary(RwTexture* texture)
{
    // A null dict marks a texture that is in no list. Its link fields are then meaningless and
    // must not be touched.
    if (texture->dict == nullptr)
        return;
    rwLinkListRemoveLLLink(&texture->lInDictionary);
    texture->dict = nullptr;
}

// Makes a texture with one reference. The raster is taken over only on success; when null comes
// back the caller still has to destroy it.
RwTexture* textureRecord(RwRaster* raster)
{
    rwTextureGlobals* g = globals();
    if (g == nullptr)
        return nullptr;
    auto* texture = static_cast<RwTexture*>(RwFreeListAlloc(g->textureFreeList, 0x30006));
    if (texture == nullptr)
        return nullptr;
    // Clears the base record only. Plugin data behind it is left to the plugin registry's
    // initialisation below.
    std::memset(texture, 0, sizeof(RwTexture));
    texture->raster = raster;
    // The low byte is the filter, here 1, and the two hex digits above it are the addressing
    // modes, here 1 and 1. RwTextureStreamRead splits the word the same way.
    texture->filterAddressing = 0x1101;
    texture->refCount = 1;
    if (_rwPluginRegistryInitObject(&textureTKList, texture) == nullptr) {
        RwFreeListFree(g->textureFreeList, texture);
        return nullptr;
    }
    return texture;
}

// The level's image read at the requested size; with a size of 0 the
// device's format search settles size, depth and raster flags.
RwImage* TextureImageReadAndSize(const char* name, const char* maskName, int32_t rasterFlags, int32_t* width,
                                 int32_t* height, int32_t* depth, int32_t* flags)
{
    // The extra 20 bytes are room for the file extension: a name cut to 255 characters, an
    // extension of up to 20 and the terminator fill the 276 bytes exactly.
    char nameBuffer[kNameBuffer + 20];
    char maskBuffer[kNameBuffer + 20];
    copyNameBuffer(nameBuffer, name);
    if (const char* extension = RwImageFindFileType(nameBuffer))
        std::strcat(nameBuffer, extension);
    // Without a mask name the image reader gets an empty string, not a null pointer.
    maskBuffer[0] = '\0';
    if (maskName && maskName[0]) {
        copyNameBuffer(maskBuffer, maskName);
        if (const char* extension = RwImageFindFileType(maskBuffer))
            std::strcat(maskBuffer, extension);
    }
    RwImage* image = RwImageReadMaskedImage(nameBuffer, maskBuffer);
    if (image == nullptr)
        return nullptr;
    // The base level arrives with size 0 and has its size and format chosen here. Later mip levels
    // arrive with the size of their raster level, skip this step and are resampled below if their
    // file has another size.
    if (*width == 0 || *height == 0) {
        if (RwImageFindRasterFormat(image, rasterFlags, width, height, depth, flags) == nullptr) {
            RwImageDestroy(image);
            _rwErrorReport(E_RW_INVIMAGEDEPTH);
            return nullptr;
        }
    }
    if (image->width == *width && image->height == *height)
        return image;
    // Noted before the source image is destroyed, because the depth decides whether the resampled
    // image must be made palettised again.
    const int32_t originalDepth = image->depth;
    RwImage* resampled = RwImageCreateResample(image, *width, *height);
    RwImageDestroy(image);
    if (resampled == nullptr)
        return nullptr;
    // A resampled image from a 4 or 8 bit source is quantised back to that depth, with 1 << 4 = 16
    // or 1 << 8 = 256 palette entries. Each failure exit ends the quantiser and destroys the
    // images made so far.
    if (originalDepth == 4 || originalDepth == 8) {
        RwPalQuant quantiser;
        if (!RwPalQuantInit(&quantiser)) {
            RwImageDestroy(resampled);
            return nullptr;
        }
        RwPalQuantAddImage(&quantiser, resampled, 1.0f);
        RwImage* palettised = RwImageCreate(*width, *height, originalDepth);
        if (palettised == nullptr || RwImageAllocatePixels(palettised) == nullptr) {
            if (palettised)
                RwImageDestroy(palettised);
            RwPalQuantTerm(&quantiser);
            RwImageDestroy(resampled);
            return nullptr;
        }
        RwPalQuantResolvePalette(palettised->palette, 1 << originalDepth, &quantiser);
        RwPalQuantMatchImage(palettised->cpPixels, palettised->stride, originalDepth, 0, &quantiser, resampled);
        RwPalQuantTerm(&quantiser);
        RwImageDestroy(resampled);
        return palettised;
    }
    return resampled;
}

// Quantises one image alone and puts the palettised image in its place.
bool PalettizeImage(RwImage** image, int32_t bits)
{
    RwPalQuant quantiser;
    if (!RwPalQuantInit(&quantiser))
        return false;
    // The quantiser must see the pixels before the palette is resolved, and the palette must be
    // resolved before pixels can be matched to it.
    RwPalQuantAddImage(&quantiser, *image, 1.0f);
    RwImage* result = RwImageCreate((*image)->width, (*image)->height, bits);
    if (result == nullptr || RwImageAllocatePixels(result) == nullptr) {
        if (result)
            RwImageDestroy(result);
        RwPalQuantTerm(&quantiser);
        return false;
    }
    RwPalQuantResolvePalette(result->palette, 1 << bits, &quantiser);
    RwPalQuantMatchImage(result->cpPixels, result->stride, bits, 0, &quantiser, *image);
    RwPalQuantTerm(&quantiser);
    RwImageDestroy(*image);
    *image = result;
    return true;
}

// Gives every level one shared palette, in `palette` (4 × 256 bytes).
bool PalettizeMipmaps(uint8_t* palette, const RwImage* kept, std::vector<RwImage*>& images, int32_t bits)
{
    const RwImage* level0 = images[0];
    // Four bytes per entry: 4 << 4 is 64 bytes for 16 entries, 4 << 8 is 1024 bytes for 256.
    const size_t compared = static_cast<size_t>(4) << bits;
    bool shared = level0->palette != nullptr && (level0->depth == 4 || level0->depth == 8);
    // Stops at the first level that has no palette or a different one. If none differs, the images
    // stay as they are and no quantising is done.
    for (size_t i = 1; shared && i < images.size(); ++i) {
        shared = images[i]->palette != nullptr && std::memcmp(images[i]->palette, level0->palette, compared) == 0;
    }
    if (shared) {
        std::memcpy(palette, level0->palette, static_cast<size_t>(4) << level0->depth);
        return true;
    }
    RwPalQuant quantiser;
    if (!RwPalQuantInit(&quantiser))
        return false;
    // Each level feeds the one quantiser before the palette is resolved, so the entries suit the
    // whole chain and not just the base level.
    for (RwImage* image : images)
        RwPalQuantAddImage(&quantiser, image, 1.0f);
    RwPalQuantResolvePalette(palette, 1 << bits, &quantiser);
    for (RwImage*& image : images) {
        RwImage* replacement = RwImageCreate(image->width, image->height, bits);
        if (replacement == nullptr || RwImageAllocatePixels(replacement) == nullptr) {
            if (replacement)
                RwImageDestroy(replacement);
            RwPalQuantTerm(&quantiser);
            return false;
        }
        RwPalQuantMatchImage(replacement->cpPixels, replacement->stride, bits, 0, &quantiser, image);
        // The levels share the one output palette; their own block's palette
        // room is left unused.
        replacement->palette = palette;
        // The caller's image is spared, but its slot still receives the replacement. From then on
        // the vector holds only images that may be destroyed.
        if (image != kept)
            RwImageDestroy(image);
        image = replacement;
    }
    RwPalQuantTerm(&quantiser);
    return true;
}

void destroyImages(std::vector<RwImage*>& images, const RwImage* kept)
{
    // Null entries occur because fillLevels clears each slot once its level is done, so a later
    // cleanup does not destroy an image twice.
    for (RwImage* image : images)
        if (image && image != kept)
            RwImageDestroy(image);
    images.clear();
}

// Palettises (when the raster is) and gamma-corrects the levels, then fills
// each level of the raster from its image. The images are destroyed, the
// caller's own excepted.
bool fillLevels(RwRaster* raster, std::vector<RwImage*>& images, const RwImage* kept)
{
    // Stays in scope for the whole fill because replaced levels point to it. They are destroyed
    // before this function returns.
    uint8_t palette[4 * 256];
    if (raster->format & kFormatPalettised) {
        if (!PalettizeMipmaps(palette, kept, images, (raster->format & kFormatPal4) ? 4 : 8)) {
            destroyImages(images, kept);
            return false;
        }
        RwImageGammaCorrect(images[0]);
    } else {
        for (RwImage* image : images)
            RwImageGammaCorrect(image);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        bool filled = false;
        // A level that cannot be locked counts as a failed fill. The unlock follows the copy
        // whether or not the copy worked.
        if (RwRasterLock(raster, static_cast<uint8_t>(i), 5)) {
            filled = RwRasterSetFromImage(raster, images[i]) != nullptr;
            RwRasterUnlock(raster);
        }
        // The image goes as soon as its level is filled, and the slot is cleared before the
        // failure check so that destroyImages sees only the levels still waiting.
        if (images[i] != kept)
            RwImageDestroy(images[i]);
        images[i] = nullptr;
        if (!filled) {
            destroyImages(images, kept);
            return false;
        }
    }
    images.clear();
    return true;
}

// Fills a raster without mip levels from one image (palettised first when
// the raster is, unless mipmapping is on).
bool fillSingle(RwRaster* raster, RwImage*& image, bool mipmapping)
{
    if (!mipmapping && (raster->format & kFormatPalettised)) {
        if (!PalettizeImage(&image, (raster->format & kFormatPal4) ? 4 : 8))
            return false;
    }
    RwImageGammaCorrect(image);
    return RwRasterSetFromImage(raster, image) != nullptr;
}

} // namespace rwtexture_detail

RwTexture* RwTextureCreate(RwRaster* raster)
{
    return rwtexture_detail::textureRecord(raster);
}

// With several references this only gives one back: a count of 3 becomes 2 and the texture stays
// usable. The last reference also destroys the raster.
int32_t RwTextureDestroy(RwTexture* texture)
{
    if (texture->refCount > 1) {
        --texture->refCount;
        return 1;
    }
    // The plugins are shut down first, while the texture still has its raster and its dictionary.
    _rwPluginRegistryDeInitObject(&textureTKList, texture);
    rwtexture_detail::unlinkFromDictionary(texture);
    if (texture->raster)
        RwRasterDestroy(texture->raster);
    texture->raster = nullptr;
    texture->refCount = 0;
    if (rwTextureGlobals* g = rwtexture_detail::globals())
        RwFreeListFree(g->textureFreeList, texture);
    return 1;
}

RwTexture* RwTextureSetName(RwTexture* texture, const char* name)
{
    rwtexture_detail::setBaseName(texture->name, name);
    return texture;
}

RwTexture* RwTextureSetMaskName(RwTexture* texture, const char* maskName)
{
    rwtexture_detail::setBaseName(texture->mask, maskName);
    return texture;
}

RwTexture* RwTextureSetRaster(RwTexture* texture, RwRaster* raster)
{
    // Clearing the raster only drops the pointer. The raster it held is not destroyed here and
    // stays the caller's concern.
    if (raster == nullptr) {
        texture->raster = nullptr;
        return texture;
    }
    if (!rwStandardFunction(rwSTANDARDTEXTURESETRASTER, texture, raster, 0))
        return nullptr;
    return texture;
}

// The size of the texture records is taken from this registry when _rwTextureOpen creates the free
// list, so a plugin must be registered before that to have room in them.
int32_t RwTextureRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&textureTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RwTextureRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                      RwPluginDataChunkWriteCallBack writeCallback,
                                      RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&textureTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

// A texture is in at most one dictionary, so it leaves its old one first. The reference count does
// not change.
RwTexture* RwTexDictionaryAddTexture(RwTexDictionary* dict, RwTexture* texture)
{
    rwtexture_detail::unlinkFromDictionary(texture);
    rwLinkListAddLLLink(&dict->texturesInDict, &texture->lInDictionary);
    texture->dict = dict;
    return texture;
}

// Ignores ASCII case and returns the first match in list order, so a second texture of the same
// name stays hidden behind it. No reference is added for the caller.
RwTexture* RwTexDictionaryFindNamedTexture(RwTexDictionary* dict, const char* name)
{
    RwLinkList* list = &dict->texturesInDict;
    for (RwLLLink* l = rwLinkListGetFirstLLLink(list); l != rwLinkListGetTerminator(list); l = l->next) {
        RwTexture* texture = rwtexture_detail::textureOfLink(l);
        if (rwtexture_detail::asciiEqualNoCase(texture->name, name))
            return texture;
    }
    return nullptr;
}

RwTexDictionary* RwTexDictionaryGetCurrent()
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    return g ? g->currentTexDict : nullptr;
}

int32_t RwTexDictionaryForAllTexDictionaries(RwTexDictionaryCallBack callBack, void* data)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    if (g == nullptr)
        return 1;
    RwLinkList* list = &g->texDictList;
    for (RwLLLink* l = rwLinkListGetFirstLLLink(list); l != rwLinkListGetTerminator(list);) {
        // Taken before the call, so the callback may destroy the dictionary it is given. It must
        // not destroy the following one.
        RwLLLink* next = l->next;
        // A null result ends the walk early. The function returns 1 in that case too.
        if (callBack(rwtexture_detail::dictOfLink(l), data) == nullptr)
            break;
        l = next;
    }
    return 1;
}

int32_t RwTexDictionaryDestroy(RwTexDictionary* dict)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    // Cleared first, so that later lookups and loads do not use a dictionary that no longer
    // exists.
    if (g->currentTexDict == dict)
        g->currentTexDict = nullptr;
    RwLinkList* list = &dict->texturesInDict;
    for (RwLLLink* l = rwLinkListGetFirstLLLink(list); l != rwLinkListGetTerminator(list);) {
        // Read before the texture is destroyed, because the link is part of the record that may go
        // back to the free list.
        RwLLLink* next = l->next;
        RwTexture* texture = rwtexture_detail::textureOfLink(l);
        // A texture still referenced elsewhere survives: it leaves the
        // dictionary so that nothing later reaches the freed record.
        const bool survives = texture->refCount > 1;
        RwTextureDestroy(texture);
        if (survives)
            rwtexture_detail::unlinkFromDictionary(texture);
        l = next;
    }
    _rwPluginRegistryDeInitObject(&texDictTKList, dict);
    rwLinkListRemoveLLLink(&dict->lInInstance);
    RwFreeListFree(g->texDictFreeList, dict);
    return 1;
}

// A current dictionary is searched alone, even if the name exists in another one. Only without a
// current dictionary are all of them searched in list order. The mask name plays no part in the
// match.
RwTexture* TextureDefaultFind(const char* name, const char* maskName)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    if (g == nullptr)
        return nullptr;
    if (g->currentTexDict)
        return RwTexDictionaryFindNamedTexture(g->currentTexDict, name);
    RwLinkList* list = &g->texDictList;
    for (RwLLLink* l = rwLinkListGetFirstLLLink(list); l != rwLinkListGetTerminator(list); l = l->next) {
        if (RwTexture* texture = RwTexDictionaryFindNamedTexture(rwtexture_detail::dictOfLink(l), name))
            return texture;
    }
    return nullptr;
}

int32_t TextureDefaultMipmapName(char* name, char* maskName, uint8_t mipLevel, int32_t format)
{
    // Level 0 keeps its plain name, and from 16 on a single hex digit would not do.
    if (mipLevel < 1 || mipLevel > 15)
        return 1;
    // Level 1 turns "wall" into "wallm1" and level 10 gives "wallma".
    const char suffix[3] = {'m', "0123456789abcdef"[mipLevel], '\0'};
    // Two characters are added, so the longest name that is still extended has 253 characters,
    // giving 255 and the terminator. A longer one is left as it is.
    if (std::strlen(name) + 2 < rwtexture_detail::kNameBuffer)
        std::strcat(name, suffix);
    if (maskName && maskName[0] && std::strlen(maskName) + 2 < rwtexture_detail::kNameBuffer)
        std::strcat(maskName, suffix);
    return 1;
}

RwTexture* TextureDefaultRead(const char* name, const char* maskName)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    if (g == nullptr || name == nullptr)
        return nullptr;
    int32_t rasterFlags = rwRASTERTYPETEXTURE;
    // 0x8000 asks for mip levels. The added 0x1000 is kFormatAutoMipmap moved up by 8 bits and
    // asks for them to be generated instead of read from files.
    if (g->haveTexMipmaps)
        rasterFlags |= g->generateTexMipmaps ? 0x9000 : 0x8000;
    char nameBuffer[rwtexture_detail::kNameBuffer];
    char maskBuffer[rwtexture_detail::kNameBuffer];
    // Starts again from the original names each time, because the name callback appends in place.
    // Without the fresh copy level 2 would be looked up as "wallm1m2".
    auto prepareNames = [&](uint8_t level) {
        rwtexture_detail::copyNameBuffer(nameBuffer, name);
        maskBuffer[0] = '\0';
        if (maskName && maskName[0])
            rwtexture_detail::copyNameBuffer(maskBuffer, maskName);
        g->mipmapNameFunc(nameBuffer, maskBuffer, level, rasterFlags);
    };
    prepareNames(0);
    // The zero size tells TextureImageReadAndSize to choose the format and fill in all four
    // values, which then create the raster.
    int32_t width = 0, height = 0, depth = 0, flags = 0;
    RwImage* image =
        rwtexture_detail::TextureImageReadAndSize(nameBuffer, maskBuffer, rasterFlags, &width, &height, &depth, &flags);
    if (image == nullptr)
        return nullptr;
    RwRaster* raster = RwRasterCreate(width, height, depth, flags);
    if (raster == nullptr) {
        RwImageDestroy(image);
        return nullptr;
    }
    bool filled;
    // There are three ways to fill. Mip levels without automatic generation are read from one file
    // each, automatic ones need the base image only, and a raster without levels goes through
    // fillSingle.
    if ((flags & rwRASTERFORMATMIPMAP) && !(flags & rwRASTERFORMATAUTOMIPMAP)) {
        std::vector<RwImage*> levels{image};
        const int32_t count = RwRasterGetNumLevels(raster);
        bool read = true;
        // The chain must be complete: the first level that cannot be locked or read ends the loop
        // and the whole texture is given up.
        for (int32_t i = 1; read && i < count; ++i) {
            prepareNames(static_cast<uint8_t>(i));
            int32_t w = 0, h = 0, d = 0, f = 0;
            // The size is read between lock and unlock, where the raster describes the locked
            // level. If the lock fails, width and height stay 0 and the file is not read.
            if (RwRasterLock(raster, static_cast<uint8_t>(i), 5)) {
                w = raster->width;
                h = raster->height;
                d = raster->depth;
                f = raster->type | raster->format << 8;
                RwRasterUnlock(raster);
            }
            RwImage* level = (w && h) ? rwtexture_detail::TextureImageReadAndSize(nameBuffer, maskBuffer, rasterFlags,
                                                                                  &w, &h, &d, &f)
                                      : nullptr;
            if (level)
                levels.push_back(level);
            else
                read = false;
        }
        if (!read) {
            rwtexture_detail::destroyImages(levels, nullptr);
            RwRasterDestroy(raster);
            return nullptr;
        }
        // fillLevels destroys the base image along with the others, also on failure, so the
        // pointer is cleared next to keep the cleanup below from destroying it again.
        filled = rwtexture_detail::fillLevels(raster, levels, nullptr);
        image = nullptr;
    } else if (flags & rwRASTERFORMATMIPMAP) {
        filled = RwRasterSetFromImage(raster, image) != nullptr;
    } else {
        filled = rwtexture_detail::fillSingle(raster, image, g->haveTexMipmaps != 0);
    }
    if (image)
        RwImageDestroy(image);
    if (!filled) {
        RwRasterDestroy(raster);
        return nullptr;
    }
    // The record is made last, so up to this point a failure has only the raster left to destroy.
    RwTexture* texture = rwtexture_detail::textureRecord(raster);
    if (texture == nullptr) {
        RwRasterDestroy(raster);
        return nullptr;
    }
    // The name as requested is stored, without level suffix or extension, because later lookups
    // compare against it.
    rwtexture_detail::setBaseName(texture->name, name);
    rwtexture_detail::setBaseName(texture->mask, maskName ? maskName : "");
    return texture;
}

// A null image means that level 0 is taken from the raster itself. The caller's image is never
// destroyed, but a 32 bit one is used directly as level 0 and goes through the gamma step in
// fillLevels.
RwRaster* TextureRasterDefaultBuildMipmaps(RwRaster* raster, RwImage* image)
{
    RwImage* level0 = image;
    // The work is done on 32 bit pixels. An image of another depth is copied into a new one, which
    // belongs to this function.
    if (image == nullptr || image->depth != 32) {
        level0 = RwImageCreate(raster->width, raster->height, 32);
        if (level0 == nullptr)
            return nullptr;
        if (RwImageAllocatePixels(level0) == nullptr) {
            RwImageDestroy(level0);
            return nullptr;
        }
        const bool made =
            image ? RwImageCopy(level0, image) != nullptr : RwImageSetFromRaster(level0, raster) != nullptr;
        if (!made) {
            RwImageDestroy(level0);
            return nullptr;
        }
    }
    // The automatic bit is taken off while the levels are counted, locked and filled one by one.
    // Both exits after this point must put the saved format back.
    const uint8_t savedFormat = raster->format;
    raster->format = static_cast<uint8_t>(raster->format & ~rwtexture_detail::kFormatAutoMipmap);
    std::vector<RwImage*> levels{level0};
    const int32_t count = RwRasterGetNumLevels(raster);
    for (int32_t i = 1; i < count; ++i) {
        RwImage* next = nullptr;
        if (RwRasterLock(raster, static_cast<uint8_t>(i), 2)) {
            const int32_t w = raster->width;
            const int32_t h = raster->height;
            RwRasterUnlock(raster);
            // Each level is made from the one before it, not from level 0, at the size the raster
            // gives for that level.
            next = RwImageCreateResample(levels.back(), w, h);
        }
        if (next == nullptr) {
            // Passing the caller's image as the kept one spares it, while a 32 bit copy made above
            // is destroyed with the other levels.
            rwtexture_detail::destroyImages(levels, image);
            raster->format = savedFormat;
            return nullptr;
        }
        levels.push_back(next);
    }
    const bool filled = rwtexture_detail::fillLevels(raster, levels, image);
    raster->format = savedFormat;
    return filled ? raster : nullptr;
}

// Each successful call hands the caller one reference, to be given back with RwTextureDestroy. A
// found texture gains one; a new one from the default reader starts with one.
RwTexture* RwTextureRead(const char* name, const char* maskName)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    if (g == nullptr || name == nullptr)
        return nullptr;
    if (RwTexture* found = g->textureFindFunc(name, maskName)) {
        ++found->refCount;
        return found;
    }
    RwTexture* texture = g->textureReadFunc(name, maskName);
    if (texture == nullptr) {
        _rwErrorReport(E_RW_TEXTURENOTFOUND);
        return nullptr;
    }
    // Filing the new texture lets the next request for the same name find it. Without a current
    // dictionary it is left unfiled.
    if (g->currentTexDict)
        RwTexDictionaryAddTexture(g->currentTexDict, texture);
    return texture;
}

int32_t RwTextureSetReadCallBack(RwTextureCallBackRead callBack)
{
    if (rwTextureGlobals* g = rwtexture_detail::globals())
        g->textureReadFunc = callBack;
    return 1;
}

RwTextureCallBackRead RwTextureGetReadCallBack()
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    return g ? g->textureReadFunc : nullptr;
}

// A module-wide switch, read by TextureDefaultRead at load time. Textures that are already loaded
// do not change.
int32_t RwTextureSetMipmapping(int32_t enable)
{
    if (rwTextureGlobals* g = rwtexture_detail::globals())
        g->haveTexMipmaps = enable;
    return 1;
}

int32_t RwTextureGetMipmapping()
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    return g ? g->haveTexMipmaps : 0;
}

// Matters only while mipmapping itself is on, since TextureDefaultRead looks at this switch inside
// that case.
int32_t RwTextureSetAutoMipmapping(int32_t enable)
{
    if (rwTextureGlobals* g = rwtexture_detail::globals())
        g->generateTexMipmaps = enable;
    return 1;
}

int32_t RwTextureGetAutoMipmapping()
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    return g ? g->generateTexMipmaps : 0;
}

int32_t RwTextureRasterGenerateMipmaps(RwRaster* raster, RwImage* image)
{
    rwTextureGlobals* g = rwtexture_detail::globals();
    // The callback must return the very raster it was given to count as a success. With the module
    // closed the result is 0.
    return g && g->mipmapGenerationFunc(raster, image) == raster;
}

// RwTextureStreamWrite puts this value in the chunk header before the contents, so it must change
// together with whatever that function writes.
uint32_t RwTextureStreamGetSize(const RwTexture* texture)
{
    return 52 + _rwStringStreamGetSize(texture->name) + _rwStringStreamGetSize(texture->mask) +
           static_cast<uint32_t>(_rwPluginRegistryGetSize(&textureTKList, texture));
}

const RwTexture* RwTextureStreamWrite(const RwTexture* texture, RwStream* stream)
{
    if (!RwStreamWriteChunkHeader(stream, rwID_TEXTURE, RwTextureStreamGetSize(texture)))
        return nullptr;
    if (!RwStreamWriteChunkHeader(stream, rwID_STRUCT, 4))
        return nullptr;
    uint32_t word = texture->filterAddressing;
    // Bit 0x10000 records that the raster does not generate its levels itself, so 0x1101 is
    // written as 0x11101. The reader then leaves automatic generation off.
    if (texture->raster && !(texture->raster->format & rwtexture_detail::kFormatAutoMipmap))
        word |= 0x10000;
    const auto value = static_cast<int32_t>(word);
    if (!RwStreamWriteInt32(stream, &value, 4))
        return nullptr;
    if (!_rwStringStreamWrite(texture->name, stream) || !_rwStringStreamWrite(texture->mask, stream))
        return nullptr;
    if (!_rwPluginRegistryWriteDataChunks(&textureTKList, stream, texture))
        return nullptr;
    return texture;
}

// Expects the stream to be inside a texture chunk, as the first thing it looks for is the struct.
// The order that follows is name, mask and plugin data, as RwTextureStreamWrite lays them out.
RwTexture* RwTextureStreamRead(RwStream* stream)
{
    uint32_t length = 0, version = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, &version))
        return nullptr;
    if (!rwStreamVersionAccepted(version)) {
        _rwErrorReport(E_RW_BADVERSION);
        return nullptr;
    }
    // A struct shorter than four bytes is accepted, and the bytes it lacks stay zero.
    if (length > 4)
        return nullptr;
    uint8_t bytes[4] = {0, 0, 0, 0};
    if (RwStreamRead(stream, bytes, length) != length)
        return nullptr;
    // Put together from the lowest byte up, whatever the machine's byte order: 01 11 01 00 gives
    // 0x00011101.
    uint32_t word = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    // When the second addressing digit is zero it is copied from the first, so 0x0101 becomes
    // 0x1101.
    if ((word & 0xF000) == 0)
        word |= (word & 0x0F00) << 4;

    // The loader takes its mipmapping choice from module-wide switches, so they are changed for
    // this one texture. Each return from here on must come after restore(), or later loads would
    // inherit the settings.
    const int32_t savedMipmapping = RwTextureGetMipmapping();
    const int32_t savedAuto = RwTextureGetAutoMipmapping();
    const uint32_t filter = word & 0xFF;
    const bool mipmapped = filter >= rwFILTERMIPNEAREST && filter <= rwFILTERLINEARMIPLINEAR;
    RwTextureSetMipmapping(mipmapped);
    // Generation is asked for only when the filter uses mip levels and the writer did not set bit
    // 0x10000.
    RwTextureSetAutoMipmapping(mipmapped && !(word & 0x10000));
    auto restore = [&] {
        RwTextureSetMipmapping(savedMipmapping);
        RwTextureSetAutoMipmapping(savedAuto);
    };
    char name[128];
    char mask[128];
    if (!_rwStringStreamFindAndRead(name, stream) || !_rwStringStreamFindAndRead(mask, stream)) {
        restore();
        return nullptr;
    }
    // Names from a stream become file names: only plain names are looked up.
    // Departure [path-climb-refused]: a name with a folder, a drive or ".." is not read.
    if (!rwtexture_detail::plainName(name) || !rwtexture_detail::plainName(mask)) {
        restore();
        _rwErrorReport(E_RW_TEXTURENOTFOUND);
        // The plugin data is still passed over, so that the stream does not stop in the middle of
        // this texture.
        _rwPluginRegistrySkipDataChunks(&textureTKList, stream);
        return nullptr;
    }
    RwTexture* texture = RwTextureRead(name, mask);
    restore();
    if (texture == nullptr) {
        _rwPluginRegistrySkipDataChunks(&textureTKList, stream);
        return nullptr;
    }
    // A count of 1 means the texture was loaded just now. One that was found has at least 2, is in
    // use elsewhere and keeps its filter, addressing and plugin data, so the stream's values are
    // skipped.
    if (texture->refCount == 1) {
        texture->filterAddressing = word & 0xFFFF;
        if (!_rwPluginRegistryReadDataChunks(&textureTKList, stream, texture))
            return nullptr;
    } else if (!_rwPluginRegistrySkipDataChunks(&textureTKList, stream)) {
        // The shared texture gained a reference above; give it back.
        RwTextureDestroy(texture);
        return nullptr;
    }
    return texture;
}

// Returns the new count, not the one it replaces.
int32_t SetQelDDSMipmapSkipCnt(int32_t count)
{
    QEL_DDS_MIPMAP_SKIP_CNT = count;
    return count;
}

int32_t GetQelDDSMipmapSkipCnt()
{
    return QEL_DDS_MIPMAP_SKIP_CNT;
}

// Returns the instance on success. On failure it returns null with the free lists destroyed and
// the block zeroed again.
void* _rwTextureOpen(void* instance, int32_t offset, int32_t size)
{
    rwtexture_detail::moduleOffset = offset;
    auto* g = reinterpret_cast<rwTextureGlobals*>(static_cast<char*>(instance) + offset);
    std::memset(g, 0, sizeof *g);
    rwLinkListInitialize(&g->texDictList);
    g->textureFreeList = RwFreeListCreateAndPreallocateSpace(textureTKList.sizeOfObject, 128, 4, 1,
                                                             &rwtexture_detail::textureListRecord, 0x40006);
    g->texDictFreeList = RwFreeListCreateAndPreallocateSpace(texDictTKList.sizeOfObject, 5, 4, 1,
                                                             &rwtexture_detail::dictListRecord, 0x40408);
    if (g->textureFreeList == nullptr || g->texDictFreeList == nullptr) {
        // Either list may be the one that failed, so each is tested before it is destroyed.
        if (g->textureFreeList)
            RwFreeListDestroy(g->textureFreeList);
        if (g->texDictFreeList)
            RwFreeListDestroy(g->texDictFreeList);
        std::memset(g, 0, sizeof *g);
        return nullptr;
    }
    // Must come before dictionaryCreate, which reaches the block through globals() and would get
    // null while the count is zero. The failure path below takes it back.
    ++rwtexture_detail::moduleOpens;
    g->textureReadFunc = &TextureDefaultRead;
    g->textureFindFunc = &TextureDefaultFind;
    g->mipmapGenerationFunc = &TextureRasterDefaultBuildMipmaps;
    g->mipmapNameFunc = &TextureDefaultMipmapName;
    g->currentTexDict = rwtexture_detail::dictionaryCreate();
    if (g->currentTexDict == nullptr) {
        --rwtexture_detail::moduleOpens;
        RwFreeListDestroy(g->textureFreeList);
        RwFreeListDestroy(g->texDictFreeList);
        std::memset(g, 0, sizeof *g);
        return nullptr;
    }
    return instance;
}

void* _rwTextureClose(void* instance, int32_t offset, int32_t size)
{
    auto* g = reinterpret_cast<rwTextureGlobals*>(static_cast<char*>(instance) + offset);
    // Every dictionary still listed goes; there is only ever the default one.
    while (!rwLinkListEmpty(&g->texDictList))
        RwTexDictionaryDestroy(rwtexture_detail::dictOfLink(rwLinkListGetFirstLLLink(&g->texDictList)));
    RwFreeListDestroy(g->textureFreeList);
    RwFreeListDestroy(g->texDictFreeList);
    std::memset(g, 0, sizeof *g);
    // Lowered last, because destroying dictionaries and textures above still needs globals() to
    // find the block.
    --rwtexture_detail::moduleOpens;
    return instance;
}
