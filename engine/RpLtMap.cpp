// The light-map plug-in. A light map named in a file that no dictionary or
// reader provides is made as a one-pixel checkerboard, so missing lighting
// shows instead of failing the load.
#include "engine/RpLtMap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"

namespace rpltmap_detail {
// The _rpLtMap data accessors treat a negative offset as not attached and return nullptr.
RwPluginOffset atomicOffset, geometryOffset, sectorOffset, worldOffset, materialOffset;
// Counts successful openings, which share one pair of pipelines.
int32_t opens = 0;
RxPipeline* atomicPipeline = nullptr;
RxPipeline* sectorPipeline = nullptr;
constexpr uint32_t kDefaultSize = 128;
constexpr uint32_t kLargestSide = 4096;
constexpr int32_t kRasterFlags = 0x9604;
// Three 4-byte words and a 32-byte name: 12 + 32 = 44.
constexpr uint32_t kObjectBody = 44;
constexpr uint32_t kWorldBody = 4;
// Flags, density, four colour bytes and two area-light reals: 4 + 4 + 4 + 8 = 20.
constexpr uint32_t kMaterialBody = 20;

// Address of the plug-in's data inside an object. It drops const, so the caller decides whether
// writing is allowed, and T has to match what was registered at that offset.
template <typename T>
T* at(const void* object, int32_t offset)
{
    return reinterpret_cast<T*>(const_cast<char*>(static_cast<const char*>(object)) + offset);
}

// Builds a pipeline with no nodes added here. It still passes through lock and unlock, since
// unlocking is the step that makes a pipeline ready for use; if either fails the pipeline is
// destroyed and nullptr returned.
RxPipeline* makePipeline()
{
    RxPipeline* pipeline = RxPipelineCreate();
    if (pipeline == nullptr)
        return nullptr;
    pipeline->pluginId = rwID_LTMAPPLUGIN;
    if (RxPipelineLock(pipeline) == nullptr || RxLockedPipeUnlock(pipeline) == nullptr) {
        RxPipelineDestroy(pipeline);
        return nullptr;
    }
    return pipeline;
}

void* openModule(void* instance, int32_t, int32_t)
{
    // Only the first opening makes the pipelines; later ones just raise the count.
    if (opens++ > 0)
        return instance;
    atomicPipeline = makePipeline();
    sectorPipeline = makePipeline();
    // Both are attempted before the test, so either one may exist on its own and has to be
    // destroyed. The count goes back down so that the next opening tries again.
    if (sectorPipeline == nullptr || atomicPipeline == nullptr) {
        if (atomicPipeline)
            RxPipelineDestroy(atomicPipeline);
        if (sectorPipeline)
            RxPipelineDestroy(sectorPipeline);
        atomicPipeline = sectorPipeline = nullptr;
        --opens;
        return nullptr;
    }
    return instance;
}
void* closeModule(void* instance, int32_t, int32_t)
{
    // After two openings the first close takes the count from 2 to 1 and keeps the pipelines; the
    // second reaches 0 and destroys them.
    if (--opens > 0)
        return instance;
    if (atomicPipeline)
        RxPipelineDestroy(atomicPipeline);
    if (sectorPipeline)
        RxPipelineDestroy(sectorPipeline);
    // Cleared so that the pipeline getters return nullptr after the last close.
    atomicPipeline = sectorPipeline = nullptr;
    return instance;
}

// Gives up the object's one reference to its light map. Clearing the pointer makes a second call
// harmless.
void releaseTexture(LtMapObjectData* data)
{
    if (data->lightMap)
        RwTextureDestroy(data->lightMap);
    data->lightMap = nullptr;
}

void* objectConstruct(void* object, int32_t offset, int32_t)
{
    // All zero means no texture, no shared block and no flags, and with flags 0 objectSize reports
    // nothing to write.
    std::memset(at<LtMapObjectData>(object, offset), 0, sizeof(LtMapObjectData));
    return object;
}
void* objectDestruct(void* object, int32_t offset, int32_t)
{
    auto* data = at<LtMapObjectData>(object, offset);
    releaseTexture(data);
    // The block begins with a count of the objects that share it, and the last one to leave frees
    // it: 2 drops to 1 and keeps it, 1 drops to 0 and frees it.
    if (data->sharedBlock && --*data->sharedBlock <= 0)
        RwFree(data->sharedBlock);
    data->sharedBlock = nullptr;
    return object;
}
void* objectCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    auto* to = at<LtMapObjectData>(dst, offset);
    // The destination may already hold a texture and a block. They are released before the
    // assignment overwrites the pointers, or their references would be lost.
    objectDestruct(dst, offset, 0);
    *to = *at<LtMapObjectData>(src, offset);
    // The assignment copied bare pointers, so the copy has to take its own texture reference and
    // its own share of the block. objectDestruct later gives back one of each per object.
    if (to->lightMap)
        RwTextureAddRef(to->lightMap);
    if (to->sharedBlock)
        ++*to->sharedBlock;
    return dst;
}

void* geometryConstruct(void* object, int32_t offset, int32_t)
{
    *at<void*>(object, offset) = nullptr;
    return object;
}
void* geometryDestruct(void* object, int32_t offset, int32_t)
{
    void*& data = *at<void*>(object, offset);
    RwFree(data);
    data = nullptr;
    return object;
}
void* plainCopy(void* dst, const void* src, int32_t offset, int32_t size)
{
    std::memcpy(static_cast<char*>(dst) + offset, static_cast<const char*>(src) + offset, static_cast<size_t>(size));
    return dst;
}

void* worldConstruct(void* object, int32_t offset, int32_t)
{
    *at<LtMapWorldData>(object, offset) = LtMapWorldData{0, 0};
    return object;
}
// Defaults are no flags, densities and radius of 1 and a white colour. Because the flags are 0,
// materialSize reports nothing for a material left like this.
void* materialConstruct(void* object, int32_t offset, int32_t)
{
    *at<LtMapMaterialData>(object, offset) = LtMapMaterialData{0, 1.0f, {255, 255, 255, 255}, 1.0f, 1.0f};
    return object;
}
// World and material data are plain values that own nothing, so there is nothing to release.
void* noDestruct(void* object, int32_t, int32_t)
{
    return object;
}

// The checkerboard a missing light map is made of.
RwTexture* fabricate(const char* name, uint32_t side)
{
    RwRaster* raster = RwRasterCreate(static_cast<int32_t>(side), static_cast<int32_t>(side), 0, kRasterFlags);
    if (raster == nullptr)
        return nullptr;
    RwTexture* texture = RwTextureCreate(raster);
    // The raster is destroyed by hand only here; once the texture exists, it holds the raster.
    if (texture == nullptr) {
        RwRasterDestroy(raster);
        return nullptr;
    }
    // Named before it joins the dictionary, so a later object asking for the same light map finds
    // this texture in findLightMap and no second one is made.
    RwTextureSetName(texture, name);
    if (RwTexDictionary* dict = RwTexDictionaryGetCurrent())
        RwTexDictionaryAddTexture(dict, texture);
    // Failing to get the image or its pixels only skips the fill; the texture is returned all the
    // same.
    if (RwImage* image = RwImageCreate(static_cast<int32_t>(side), static_cast<int32_t>(side), 32)) {
        if (RwImageAllocatePixels(image)) {
            for (uint32_t y = 0; y < side; ++y) {
                // Rows are found by the image's stride, which may be wider than 4 * side bytes.
                uint8_t* row = image->cpPixels + static_cast<size_t>(y) * static_cast<size_t>(image->stride);
                for (uint32_t x = 0; x < side; ++x) {
                    // White where x + y is even: (0,0) and (1,1) are 255, (1,0) and (0,1) are 0.
                    // Alpha is always 255.
                    const uint8_t v = (x + y) % 2 == 0 ? 255 : 0;
                    uint8_t* p = row + 4 * x;
                    p[0] = p[1] = p[2] = v;
                    p[3] = 255;
                }
            }
            RwRasterSetFromImage(raster, image);
        }
        RwImageDestroy(image);
    }
    return texture;
}

// Tries the current dictionary, then the texture reader, and only then makes a checkerboard. The
// result carries a reference that releaseTexture later drops; nullptr means the object goes
// without a light map.
RwTexture* findLightMap(LtMapObjectData* data)
{
    // One byte longer than the stored name, because all 32 stored bytes may be used with no
    // terminator among them.
    char name[33] = {};
    std::memcpy(name, data->name, 32);
    if (name[0] == '\0')
        return nullptr;
    if (RwTexDictionary* dict = RwTexDictionaryGetCurrent())
        if (RwTexture* found = RwTexDictionaryFindNamedTexture(dict, name))
            return RwTextureAddRef(found);
    if (RwTexture* read = RwTextureRead(name, nullptr))
        return read;
    // The default is written back to the object, so writeObject stores the size the texture was
    // really made with.
    if (data->lightMapSize == 0)
        data->lightMapSize = kDefaultSize;
    if (data->lightMapSize > kLargestSide)
        return nullptr;
    return fabricate(name, data->lightMapSize);
}

// Reads the body shared by atomics and sectors. The plug-in's data is itself a chunk, so the outer
// length must be exactly one header plus 44 bytes, and the inner header has to agree on both type
// and size.
RwStream* readObject(RwStream* stream, int32_t length, LtMapObjectData* data)
{
    uint32_t type = 0, inner = 0;
    if (length != static_cast<int32_t>(rwCHUNKHEADERSIZE + kObjectBody) ||
        !_rwStreamReadChunkHeader(stream, &type, &inner, nullptr, nullptr) || type != rwID_LTMAPPLUGIN ||
        inner != kObjectBody)
        return nullptr;
    int32_t words[3];
    if (!RwStreamReadInt32(stream, words, 12) || RwStreamRead(stream, data->name, 32) != 32)
        return nullptr;
    data->flags = static_cast<uint32_t>(words[0]);
    data->secondWord = static_cast<uint32_t>(words[1]);
    data->lightMapSize = static_cast<uint32_t>(words[2]);
    // Tells writeObject that the name bytes came from a file and may be written back as they are.
    data->nameValid = 1;
    // The object may already hold a light map, whose reference has to go before the pointer is
    // replaced.
    releaseTexture(data);
    // Finding no light map does not fail the read: the pointer stays null and the stream is
    // returned.
    data->lightMap = findLightMap(data);
    return stream;
}

// Writes the layout readObject expects: the inner header, three words, then the 32-byte name.
RwStream* writeObject(RwStream* stream, const LtMapObjectData* data)
{
    if (!_rwStreamWriteVersionedChunkHeader(stream, rwID_LTMAPPLUGIN, kObjectBody, 0x37002, 0x65))
        return nullptr;
    // The size is written as 0 when there is no light map, whatever the object still remembers.
    const int32_t words[3] = {static_cast<int32_t>(data->flags), static_cast<int32_t>(data->secondWord),
                              static_cast<int32_t>(data->lightMap ? data->lightMapSize : 0)};
    char name[32] = {};
    const char* texName = data->lightMap ? data->lightMap->name : "";
    const size_t texLength = strnlen(texName, 32);
    // If the texture still has the name that was read, the stored 32 bytes are written whole,
    // including any that follow the terminator, so the file's bytes survive. Otherwise the
    // texture's current name is written, cut to 31 characters and padded with zeros.
    if (data->nameValid && texLength < 32 && std::strncmp(data->name, texName, 32) == 0)
        std::memcpy(name, data->name, 32);
    else
        std::memcpy(name, texName, std::min<size_t>(texLength, 31));
    if (!RwStreamWriteInt32(stream, words, 12))
        return nullptr;
    return RwStreamWrite(stream, name, 32);
}

int32_t objectSize(const LtMapObjectData* data)
{
    // The flags alone decide: an object with a light map but flags of 0 reports no data.
    return data->flags ? static_cast<int32_t>(rwCHUNKHEADERSIZE + kObjectBody) : 0;
}

RwStream* atomicRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    LtMapObjectData* data = at<LtMapObjectData>(object, offset);
    if (!readObject(stream, length, data))
        return nullptr;
    // The light-map pipeline is assigned only when a texture was found; otherwise the atomic keeps
    // the pipeline it had.
    if (data->lightMap)
        static_cast<RpAtomic*>(object)->pipeline = atomicPipeline;
    return stream;
}
RwStream* sectorRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    LtMapObjectData* data = at<LtMapObjectData>(object, offset);
    if (!readObject(stream, length, data))
        return nullptr;
    if (data->lightMap)
        static_cast<RpWorldSector*>(object)->pipeline = sectorPipeline;
    return stream;
}
// Serves atomics and sectors alike, since both carry LtMapObjectData and differ only in the
// offset.
RwStream* objectWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    return writeObject(stream, at<LtMapObjectData>(object, offset));
}
int32_t objectGetSize(const void* object, int32_t offset, int32_t)
{
    return objectSize(at<LtMapObjectData>(object, offset));
}

// World and material data: an inner chunk of a fixed body.
bool readInner(RwStream* stream, int32_t length, uint32_t body)
{
    uint32_t type = 0, inner = 0;
    // The outer length is tested first, so a wrong length is refused before any bytes are
    // consumed.
    return length == static_cast<int32_t>(rwCHUNKHEADERSIZE + body) &&
           _rwStreamReadChunkHeader(stream, &type, &inner, nullptr, nullptr) && type == rwID_LTMAPPLUGIN &&
           inner == body;
}

RwStream* worldRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto* data = at<LtMapWorldData>(object, offset);
    // Read into a local first, so a failed read leaves the world's data unchanged.
    int32_t value = 0;
    if (!readInner(stream, length, kWorldBody) || !RwStreamReadInt32(stream, &value, 4))
        return nullptr;
    data->value = static_cast<uint32_t>(value);
    // Marks the value as present, which is what makes worldSize report a chunk when the world is
    // written.
    data->flags |= 0x01;
    return stream;
}
RwStream* worldWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const auto* data = at<LtMapWorldData>(object, offset);
    const int32_t value = static_cast<int32_t>(data->value);
    if (!_rwStreamWriteVersionedChunkHeader(stream, rwID_LTMAPPLUGIN, kWorldBody, 0x37002, 0x65))
        return nullptr;
    return RwStreamWriteInt32(stream, &value, 4);
}
int32_t worldSize(const void* object, int32_t offset, int32_t)
{
    return (at<LtMapWorldData>(object, offset)->flags & 0x01) ? static_cast<int32_t>(rwCHUNKHEADERSIZE + kWorldBody)
                                                              : 0;
}

RwStream* materialRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto* data = at<LtMapMaterialData>(object, offset);
    int32_t flags = 0;
    float density = 0, areaDensity = 0, areaRadius = 0;
    uint8_t colour[4];
    // The fields come in the order materialWrite puts them: flags, density, colour, area density,
    // area radius. The material is assigned only after all of them were read, so a short stream
    // leaves it untouched.
    if (!readInner(stream, length, kMaterialBody) || !RwStreamReadInt32(stream, &flags, 4) ||
        !RwStreamReadReal(stream, &density, 4) || RwStreamRead(stream, colour, 4) != 4 ||
        !RwStreamReadReal(stream, &areaDensity, 4) || !RwStreamReadReal(stream, &areaRadius, 4))
        return nullptr;
    *data = LtMapMaterialData{
        static_cast<uint32_t>(flags), density, {colour[0], colour[1], colour[2], colour[3]}, areaDensity, areaRadius};
    return stream;
}
RwStream* materialWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const auto* data = at<LtMapMaterialData>(object, offset);
    const int32_t flags = static_cast<int32_t>(data->flags);
    if (!_rwStreamWriteVersionedChunkHeader(stream, rwID_LTMAPPLUGIN, kMaterialBody, 0x37002, 0x65) ||
        !RwStreamWriteInt32(stream, &flags, 4) || !RwStreamWriteReal(stream, &data->lightMapDensity, 4) ||
        !RwStreamWrite(stream, data->colour, 4) || !RwStreamWriteReal(stream, &data->areaLightDensity, 4))
        return nullptr;
    return RwStreamWriteReal(stream, &data->areaLightRadius, 4);
}
int32_t materialSize(const void* object, int32_t offset, int32_t)
{
    // With flags of 0 nothing is reported, even if the densities or the colour differ from their
    // defaults.
    return at<LtMapMaterialData>(object, offset)->flags ? static_cast<int32_t>(rwCHUNKHEADERSIZE + kMaterialBody) : 0;
}

bool isPowerOfTwoSquare(const RwRaster* raster)
{
    if (raster == nullptr || raster->width != raster->height)
        return false;
    const int32_t side = raster->width;
    // A power of two shares no bits with the number below it: 128 & 127 is 0, while 96 & 95 is 64
    // and is refused. Testing the sign first keeps side - 1 from overflowing.
    return side >= 0 && (side & (side - 1)) == 0;
}

// Adds a texture once; null and textures already in the list are ignored.
void collect(std::vector<RwTexture*>& textures, RwTexture* texture)
{
    if (texture == nullptr || std::find(textures.begin(), textures.end(), texture) != textures.end())
        return;
    // Room is made by hand so that running out of memory drops this texture instead of throwing
    // through the world's callbacks. Capacity goes to at least 64 and then doubles, and the
    // push_back below never has to allocate.
    if (textures.size() == textures.capacity()) {
        try {
            textures.reserve(std::max<size_t>(64, textures.capacity() * 2));
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    textures.push_back(texture);
}
} // namespace rpltmap_detail

// Registers the engine module, then the data and stream callbacks of each object kind, and returns
// 0 at the first failure without undoing what was registered before.
int32_t RpLtMapPluginAttach()
{
    using namespace rpltmap_detail;
    // Size 0, because the module keeps its state in the variables above and needs no space in the
    // engine instance.
    if (RwEngineRegisterPlugin(0, rwID_LTMAPPLUGIN, openModule, closeModule) < 0)
        return 0;
    atomicOffset =
        RpAtomicRegisterPlugin(sizeof(LtMapObjectData), rwID_LTMAPPLUGIN, objectConstruct, objectDestruct, objectCopy);
    // Geometry gets a pointer-sized slot but no stream callbacks, so that data is not written to
    // files.
    geometryOffset =
        RpGeometryRegisterPlugin(sizeof(void*), rwID_LTMAPPLUGIN, geometryConstruct, geometryDestruct, plainCopy);
    if (atomicOffset < 0 || geometryOffset < 0 ||
        RpAtomicRegisterPluginStream(rwID_LTMAPPLUGIN, atomicRead, objectWrite, objectGetSize) < 0)
        return 0;
    sectorOffset = RpWorldSectorRegisterPlugin(sizeof(LtMapObjectData), rwID_LTMAPPLUGIN, objectConstruct,
                                               objectDestruct, objectCopy);
    if (sectorOffset < 0 ||
        RpWorldSectorRegisterPluginStream(rwID_LTMAPPLUGIN, sectorRead, objectWrite, objectGetSize) < 0)
        return 0;
    worldOffset =
        RpWorldRegisterPlugin(sizeof(LtMapWorldData), rwID_LTMAPPLUGIN, worldConstruct, noDestruct, plainCopy);
    if (worldOffset < 0 || RpWorldRegisterPluginStream(rwID_LTMAPPLUGIN, worldRead, worldWrite, worldSize) < 0)
        return 0;
    materialOffset =
        RpMaterialRegisterPlugin(sizeof(LtMapMaterialData), rwID_LTMAPPLUGIN, materialConstruct, noDestruct, plainCopy);
    return materialOffset >= 0 &&
           RpMaterialRegisterPluginStream(rwID_LTMAPPLUGIN, materialRead, materialWrite, materialSize) >= 0;
}

RxPipeline* RpLtMapGetPlatformAtomicPipeline()
{
    using namespace rpltmap_detail;
    return atomicPipeline;
}
RxPipeline* RpLtMapGetPlatformWorldSectorPipeline()
{
    using namespace rpltmap_detail;
    return sectorPipeline;
}

// nullptr before the plug-in is attached; the getters and setters below rely on that and test for
// it.
LtMapObjectData* _rpLtMapAtomicData(const RpAtomic* atomic)
{
    using namespace rpltmap_detail;
    return atomicOffset < 0 ? nullptr : at<LtMapObjectData>(atomic, atomicOffset);
}
LtMapObjectData* _rpLtMapSectorData(const RpWorldSector* sector)
{
    using namespace rpltmap_detail;
    return sectorOffset < 0 ? nullptr : at<LtMapObjectData>(sector, sectorOffset);
}
LtMapWorldData* _rpLtMapWorldData(const RpWorld* world)
{
    using namespace rpltmap_detail;
    return worldOffset < 0 ? nullptr : at<LtMapWorldData>(world, worldOffset);
}
LtMapMaterialData* _rpLtMapMaterialData(const RpMaterial* material)
{
    using namespace rpltmap_detail;
    return materialOffset < 0 ? nullptr : at<LtMapMaterialData>(material, materialOffset);
}

// The texture is returned without adding a reference, so it stays the atomic's; a caller that
// keeps it has to add its own.
RwTexture* RpLtMapAtomicGetLightMap(RpAtomic* atomic)
{
    using namespace rpltmap_detail;
    LtMapObjectData* data = _rpLtMapAtomicData(atomic);
    return data ? data->lightMap : nullptr;
}

RwTexture* RpLtMapWorldSectorGetLightMap(RpWorldSector* sector)
{
    using namespace rpltmap_detail;
    LtMapObjectData* data = _rpLtMapSectorData(sector);
    return data ? data->lightMap : nullptr;
}

RpAtomic* RpLtMapAtomicSetLightMap(RpAtomic* atomic, RwTexture* texture)
{
    using namespace rpltmap_detail;
    LtMapObjectData* data = _rpLtMapAtomicData(atomic);
    // Needs an attached plug-in and a texture whose raster is square with a power-of-two side. All
    // of it is checked before anything changes, so a refusal leaves the old light map in place.
    if (data == nullptr || texture == nullptr || !isPowerOfTwoSquare(texture->raster))
        return nullptr;
    // Keeps the stored size in step with the texture, since writeObject writes this field and not
    // the raster's width.
    data->lightMapSize = static_cast<uint32_t>(texture->raster->width);
    releaseTexture(data);
    // No reference is added, yet releaseTexture will drop one later, so the caller hands its
    // reference over. The atomic's flags and pipeline are not changed here.
    data->lightMap = texture;
    return atomic;
}

// Gathers the light maps of the world's sectors and of the atomics in them, then sets one filter
// mode on each. Returns 1 even when there is no world or the plug-in is not attached.
int32_t RpLtMapSetRenderStyle(uint32_t style, RpWorld* world)
{
    using namespace rpltmap_detail;
    if (world == nullptr || sectorOffset < 0)
        return 1;
    std::vector<RwTexture*> textures;
    RpWorldForAllWorldSectors(
        world,
        [](RpWorldSector* sector, void* data) {
            auto* list = static_cast<std::vector<RwTexture*>*>(data);
            collect(*list, RpLtMapWorldSectorGetLightMap(sector));
            // An atomic that spans several sectors is met once in each; collect keeps its texture
            // from being listed twice.
            RpWorldSectorForAllAtomics(
                sector,
                [](RpAtomic* atomic, void* inner) {
                    collect(*static_cast<std::vector<RwTexture*>*>(inner), RpLtMapAtomicGetLightMap(atomic));
                    return atomic;
                },
                list);
            // Returning the sector lets the walk go on to the next one.
            return sector;
        },
        &textures);
    // kRasterFlags contains the bit 0x8000, so without the point-sample style the mode is 6; with
    // it the mode is 1.
    const int32_t filter = (style & rpLTMAPSTYLEPOINTSAMPLE) ? 1 : ((kRasterFlags & 0x8000) ? 6 : 2);
    for (RwTexture* texture : textures)
        RwTextureSetFilterMode(texture, filter);
    return 1;
}

uint32_t RtLtMapAtomicGetFlags(RpAtomic* atomic)
{
    using namespace rpltmap_detail;
    LtMapObjectData* data = _rpLtMapAtomicData(atomic);
    return data ? data->flags : 0;
}

// Replaces the whole flag word and does not merge. Both refusals come before the write, so the old
// flags survive a nullptr result.
RpAtomic* RtLtMapAtomicSetFlags(RpAtomic* atomic, uint32_t flags)
{
    using namespace rpltmap_detail;
    LtMapObjectData* data = _rpLtMapAtomicData(atomic);
    if (data == nullptr)
        return nullptr;
    // The light-map flag cannot be taken away while a texture is still held. With no texture the
    // same change goes through.
    const bool clearsLightMap = (data->flags & LtMapObjectLightMap) && !(flags & LtMapObjectLightMap);
    if (clearsLightMap && data->lightMap != nullptr)
        return nullptr;
    // Vertex lighting needs a geometry that has both prelit colours and normals; lacking either,
    // the request is refused.
    if (flags & LtMapObjectVertexLight) {
        const RpGeometry* g = atomic->geometry;
        if (g == nullptr || !(g->flags & GeometryPrelit) || !(g->flags & GeometryNormals))
            return nullptr;
    }
    data->flags = flags;
    return atomic;
}

uint32_t RtLtMapMaterialGetFlags(RpMaterial* material)
{
    using namespace rpltmap_detail;
    LtMapMaterialData* data = _rpLtMapMaterialData(material);
    // 0 stands both for a material without flags and for a plug-in that is not attached.
    return data ? data->flags : 0;
}

// Returns the material even when the plug-in is not attached and nothing was stored, unlike
// RtLtMapAtomicSetFlags, which returns nullptr then.
RpMaterial* RtLtMapMaterialSetFlags(RpMaterial* material, uint32_t flags)
{
    using namespace rpltmap_detail;
    if (LtMapMaterialData* data = _rpLtMapMaterialData(material))
        data->flags = flags;
    return material;
}
