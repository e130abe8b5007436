// Textures and texture dictionaries: named, reference-counted wrappers around
// one raster with their sampling modes, the dictionaries that hold them,
// loading by name through a find step and a replaceable read step (with mip
// levels read from files or built, and palettising), and the texture chunk.
#pragma once

#include <cstdint>

#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

// Declares the texture object, the dictionary that groups textures, and the module state used when
// textures are loaded. Filter and addressing modes share one packed word per texture, and each
// inline setter rewrites only its own bits of it, so changing the filter leaves the addressing
// alone. Reading, finding, mipmap building and mipmap naming are reached through function pointers
// held in the module globals, and the default functions declared near the end have matching
// signatures. The inline accessors dereference their argument unchecked, so they need a valid
// texture.
struct RwRaster;
struct RwImage;
struct RwStream;
struct RwFreeList;
struct RwTexDictionary;

// Byte size of each name buffer, terminator included, so a terminated name holds at most 31
// characters.
constexpr int32_t rwTEXTUREBASENAMELENGTH = 32;

struct RwTexture {
    RwRaster* raster;
    RwTexDictionary* dict;
    // The link is embedded in the texture, so joining a list allocates nothing, but the texture
    // can sit in only one list at a time through it.
    RwLLLink lInDictionary;
    char name[rwTEXTUREBASENAMELENGTH];
    char mask[rwTEXTUREBASENAMELENGTH];
    // For example, 0x3106 means filter 6, U addressing 1 and V addressing 3.
    uint32_t filterAddressing; // bits 0-7 filter, 8-11 U addressing, 12-15 V addressing
    int32_t refCount;
};

struct RwTexDictionary {
    // First member, so the address of a dictionary is also the address of its RwObject.
    RwObject object;
    RwLinkList texturesInDict;
    RwLLLink lInInstance;
};

// Each value must fit in four bits, because each axis gets one nibble of filterAddressing. Zero is
// not a named mode, so a zeroed word holds no named addressing.
enum RwTextureAddressMode : int32_t {
    rwTEXTUREADDRESSWRAP = 1,
    rwTEXTUREADDRESSMIRROR = 2,
    rwTEXTUREADDRESSCLAMP = 3,
    rwTEXTUREADDRESSBORDER = 4,
};

// Kept in the low byte of filterAddressing; a zeroed word therefore reads back as
// rwFILTERNAFILTERMODE.
enum RwTextureFilterMode : int32_t {
    rwFILTERNAFILTERMODE = 0,
    rwFILTERNEAREST = 1,
    rwFILTERLINEAR = 2,
    rwFILTERMIPNEAREST = 3,
    rwFILTERMIPLINEAR = 4,
    rwFILTERLINEARMIPNEAREST = 5,
    rwFILTERLINEARMIPLINEAR = 6,
};

enum : uint8_t { rwTEXDICTIONARY = 6 };

using RwTextureCallBackRead = RwTexture* (*)(const char* name, const char* maskName);
using RwTextureCallBackFind = RwTexture* (*)(const char* name, const char* maskName);
using RwTextureCallBackMipmapGeneration = RwRaster* (*)(RwRaster* raster, RwImage* image);
using RwTextureCallBackMipmapName = int32_t (*)(char* name, char* maskName, uint8_t mipLevel, int32_t format);
using RwTexDictionaryCallBack = RwTexDictionary* (*)(RwTexDictionary* dict, void* data);

// The texture module's block in the engine instance.
struct rwTextureGlobals {
    RwLinkList texDictList;
    RwFreeList* textureFreeList;
    RwFreeList* texDictFreeList;
    RwTexDictionary* currentTexDict;
    RwTextureCallBackRead textureReadFunc;
    RwTextureCallBackFind textureFindFunc;
    int32_t haveTexMipmaps;
    int32_t generateTexMipmaps;
    RwTextureCallBackMipmapGeneration mipmapGenerationFunc;
    // Receives both names as writable buffers, so a caller must pass arrays it owns and not string
    // literals.
    RwTextureCallBackMipmapName mipmapNameFunc;
};

extern RwPluginRegistry textureTKList;
extern RwPluginRegistry texDictTKList;
extern int32_t QEL_DDS_MIPMAP_SKIP_CNT;

RwTexture* RwTextureCreate(RwRaster* raster);
int32_t RwTextureDestroy(RwTexture* texture);
RwTexture* RwTextureSetName(RwTexture* texture, const char* name);
RwTexture* RwTextureSetMaskName(RwTexture* texture, const char* maskName);
RwTexture* RwTextureSetRaster(RwTexture* texture, RwRaster* raster);
int32_t RwTextureRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RwTextureRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                      RwPluginDataChunkWriteCallBack writeCallback,
                                      RwPluginDataChunkGetSizeCallBack sizeCallback);

inline RwRaster* RwTextureGetRaster(const RwTexture* texture)
{
    return texture->raster;
}
inline char* RwTextureGetName(RwTexture* texture)
{
    return texture->name;
}
inline char* RwTextureGetMaskName(RwTexture* texture)
{
    return texture->mask;
}
inline RwTexDictionary* RwTextureGetDictionary(RwTexture* texture)
{
    return texture->dict;
}
inline RwTexture* RwTextureAddRef(RwTexture* texture)
{
    ++texture->refCount;
    return texture;
}
inline RwTexture* RwTextureSetFilterMode(RwTexture* texture, int32_t filtering)
{
    // The low byte is cleared first so the old filter cannot mix with the new one, and the
    // argument is masked so it cannot spill into the addressing bits. Filter 6 over 0x3301 gives
    // 0x3306.
    texture->filterAddressing = (texture->filterAddressing & ~0xFFu) | (static_cast<uint32_t>(filtering) & 0xFF);
    return texture;
}
inline int32_t RwTextureGetFilterMode(const RwTexture* texture)
{
    return static_cast<int32_t>(texture->filterAddressing & 0xFF);
}
inline RwTexture* RwTextureSetAddressing(RwTexture* texture, int32_t addressing)
{
    const uint32_t a = static_cast<uint32_t>(addressing) & 0xF;
    // One mode goes into both nibbles: mode 3 over 0x1106 gives 0x3306.
    texture->filterAddressing = (texture->filterAddressing & ~0xFF00u) | a << 8 | a << 12;
    return texture;
}
inline RwTexture* RwTextureSetAddressingU(RwTexture* texture, int32_t addressing)
{
    // Replaces the U nibble alone: mode 3 over 0x1106 gives 0x1306. Without the clearing, setting
    // 4 over 3 would leave 7.
    texture->filterAddressing = (texture->filterAddressing & ~0x0F00u) | (static_cast<uint32_t>(addressing) & 0xF) << 8;
    return texture;
}
inline RwTexture* RwTextureSetAddressingV(RwTexture* texture, int32_t addressing)
{
    // Replaces the V nibble alone: mode 4 over 0x1106 gives 0x4106.
    texture->filterAddressing = (texture->filterAddressing & ~0xF000u) | (static_cast<uint32_t>(addressing) & 0xF)
                                                                             << 12;
    return texture;
}
inline int32_t RwTextureGetAddressingU(const RwTexture* texture)
{
    // The shift binds tighter than the mask, so 0x3106 first becomes 0x31 and then 1.
    return static_cast<int32_t>(texture->filterAddressing >> 8 & 0xF);
}
inline int32_t RwTextureGetAddressingV(const RwTexture* texture)
{
    // Same order of operations: 0x3106 becomes 3.
    return static_cast<int32_t>(texture->filterAddressing >> 12 & 0xF);
}

int32_t RwTexDictionaryDestroy(RwTexDictionary* dict);
RwTexture* RwTexDictionaryAddTexture(RwTexDictionary* dict, RwTexture* texture);
RwTexture* RwTexDictionaryFindNamedTexture(RwTexDictionary* dict, const char* name);
RwTexDictionary* RwTexDictionaryGetCurrent();
int32_t RwTexDictionaryForAllTexDictionaries(RwTexDictionaryCallBack callBack, void* data);

RwTexture* RwTextureRead(const char* name, const char* maskName);
int32_t RwTextureSetReadCallBack(RwTextureCallBackRead callBack);
RwTextureCallBackRead RwTextureGetReadCallBack();
int32_t RwTextureSetMipmapping(int32_t enable);
int32_t RwTextureGetMipmapping();
int32_t RwTextureSetAutoMipmapping(int32_t enable);
int32_t RwTextureGetAutoMipmapping();
int32_t RwTextureRasterGenerateMipmaps(RwRaster* raster, RwImage* image);

// The steps installed at open.
RwTexture* TextureDefaultRead(const char* name, const char* maskName);
RwTexture* TextureDefaultFind(const char* name, const char* maskName);
RwRaster* TextureRasterDefaultBuildMipmaps(RwRaster* raster, RwImage* image);
int32_t TextureDefaultMipmapName(char* name, char* maskName, uint8_t mipLevel, int32_t format);

uint32_t RwTextureStreamGetSize(const RwTexture* texture);
const RwTexture* RwTextureStreamWrite(const RwTexture* texture, RwStream* stream);
RwTexture* RwTextureStreamRead(RwStream* stream);

int32_t SetQelDDSMipmapSkipCnt(int32_t count);
int32_t GetQelDDSMipmapSkipCnt();

// Derived from the struct, so a field added to the globals enlarges the module's block without a
// second edit.
constexpr int32_t rwTextureModuleDataSize = static_cast<int32_t>(sizeof(rwTextureGlobals));
void* _rwTextureOpen(void* instance, int32_t offset, int32_t size);
void* _rwTextureClose(void* instance, int32_t offset, int32_t size);
