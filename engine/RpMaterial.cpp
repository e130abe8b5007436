// Materials from their free list, material lists, their chunks and the
// right-to-render extension.
#include "engine/RpMaterial.h"

#include <cstring>
#include <vector>

#include "engine/RwError.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"

// Creates, shares, reads and destroys reference-counted materials, and keeps the growable lists
// that hold them. Each material comes from a free list opened by _rpMaterialOpen, and its plugin
// data is set up and torn down through the registry declared here. Reading a material fills its
// own fields first, then its texture, then its plugin chunks, and last applies any right to render
// found among them. That right passes through one shared pending record, which is reset for each
// material. The object size given to the registry is rounded up to a multiple of 8, so 42 would
// become 48.
RwPluginRegistry materialTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpMaterial) + 7) & ~size_t{7}));

namespace rpmaterial_detail {
RwFreeList* freeList = nullptr;
RwFreeList listRecord;
// Filled by rightsRead while a material's extension chunks are read, and used by
// RpMaterialStreamRead once they are done. A pluginId of 0 means no right was found.
rpRightToRender pending{};

RwStream* rightsRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return _rpRightToRenderRead(stream, length, &pending);
}
RwStream* rightsWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    return _rpRightToRenderWrite(stream, static_cast<const RpMaterial*>(object)->pipeline);
}
int32_t rightsSize(const void* object, int32_t, int32_t)
{
    return _rpRightToRenderSize(static_cast<const RpMaterial*>(object)->pipeline);
}

// Sets the material's own fields before the plugin constructors run, so they see a complete
// object. If the constructors fail, the cell goes back to the free list and the caller gets null.
RpMaterial* initialise(RpMaterial* m)
{
    m->texture = nullptr;
    m->color = RwRGBA{255, 255, 255, 255};
    m->pipeline = nullptr;
    m->surfaceProps = RwSurfaceProperties{1.0f, 1.0f, 1.0f};
    m->refCount = 1;
    m->pad = 0;
    if (_rwPluginRegistryInitObject(&materialTKList, m) == nullptr) {
        RwFreeListFree(freeList, m);
        return nullptr;
    }
    return m;
}
} // namespace rpmaterial_detail

// Finds the next chunk of the given type and checks its version and length. The length may be
// null, but then the bound below is not checked. For example, with 100 bytes in the memory stream
// and the position at 60, a chunk claiming 50 is refused because only 40 remain.
bool _rpStreamFindVersionedChunk(RwStream* stream, uint32_t type, uint32_t* length)
{
    uint32_t version = 0;
    if (!RwStreamFindChunk(stream, type, length, &version))
        return false;
    if (!rwStreamVersionAccepted(version)) {
        _rwErrorReport(E_RW_BADVERSION);
        return false;
    }
    // Departure [chunk-length-within-stream]: a chunk claiming more bytes than a
    // memory stream holds fails the read, before anything is sized by its length.
    if (stream->type == rwSTREAMMEMORY && length &&
        *length > stream->Type.memory.nSize - stream->Type.memory.position) {
        _rwErrorReport(E_RW_READFAIL);
        return false;
    }
    return true;
}

// Takes the plugin id from the first word and the extra data from the second only when the length
// is exactly 8. With length 12 the id is read, 8 bytes are skipped and extraData keeps its earlier
// value.
RwStream* _rpRightToRenderRead(RwStream* stream, int32_t length, rpRightToRender* pending)
{
    if (length < 4)
        return nullptr;
    int32_t words[2] = {0, 0};
    if (!RwStreamReadInt32(stream, words, 4))
        return nullptr;
    pending->pluginId = static_cast<uint32_t>(words[0]);
    if (length == 8) {
        if (!RwStreamReadInt32(stream, words + 1, 4))
            return nullptr;
        pending->extraData = static_cast<uint32_t>(words[1]);
    } else if (length > 4 && !RwStreamSkip(stream, static_cast<uint32_t>(length - 4))) {
        return nullptr;
    }
    return stream;
}

// The pipeline must not be null; _rpRightToRenderSize gives 0 for a null pipeline or one without a
// plugin id.
RwStream* _rpRightToRenderWrite(RwStream* stream, const RxPipeline* pipeline)
{
    const int32_t words[2] = {static_cast<int32_t>(pipeline->pluginId), static_cast<int32_t>(pipeline->pluginData)};
    return RwStreamWriteInt32(stream, words, 8);
}

int32_t _rpRightToRenderSize(const RxPipeline* pipeline)
{
    return (pipeline && pipeline->pluginId) ? 8 : 0;
}

int32_t _rpMaterialRegisterRightToRender()
{
    using namespace rpmaterial_detail;
    // Takes no space in the material and has no constructors; the registration is there for the
    // stream callbacks added next under the same id.
    RpMaterialRegisterPlugin(0, rwID_RIGHTTORENDER, nullptr, nullptr, nullptr);
    return RpMaterialRegisterPluginStream(rwID_RIGHTTORENDER, rightsRead, rightsWrite, rightsSize);
}

RpMaterial* RpMaterialCreate()
{
    if (rpmaterial_detail::freeList == nullptr)
        return nullptr;
    auto* m = static_cast<RpMaterial*>(RwFreeListAlloc(rpmaterial_detail::freeList, 0x30007));
    return m ? rpmaterial_detail::initialise(m) : nullptr;
}

// Drops one reference, and only the last one frees the material. The plugin destructors run before
// the texture is released, so they can still use it.
int32_t RpMaterialDestroy(RpMaterial* material)
{
    if (material->refCount > 1) {
        --material->refCount;
        return 1;
    }
    _rwPluginRegistryDeInitObject(&materialTKList, material);
    if (material->texture)
        RwTextureDestroy(material->texture);
    material->texture = nullptr;
    material->refCount = 0;
    RwFreeListFree(rpmaterial_detail::freeList, material);
    return 1;
}

RpMaterial* RpMaterialSetTexture(RpMaterial* material, RwTexture* texture)
{
    // Counting the new texture first keeps it alive when it is the one already set and the
    // material holds its last reference.
    if (texture)
        ++texture->refCount;
    if (material->texture)
        RwTextureDestroy(material->texture);
    material->texture = texture;
    return material;
}

int32_t RpMaterialRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                 RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&materialTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpMaterialRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                       RwPluginDataChunkWriteCallBack writeCallback,
                                       RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&materialTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

RpMaterial* RpMaterialStreamRead(RwStream* stream)
{
    uint32_t length = 0;
    if (!_rpStreamFindVersionedChunk(stream, rwID_STRUCT, &length))
        return nullptr;
    // A body longer than the buffer is refused; a shorter one is accepted, and the fields it does
    // not reach read as zero.
    if (length > 28)
        return nullptr;
    uint8_t body[28] = {};
    if (RwStreamRead(stream, body, length) != length)
        return nullptr;
    RpMaterial* material = RpMaterialCreate();
    if (material == nullptr)
        return nullptr;
    // The body holds the colour at byte 4, the textured word at 12 and three surface floats from
    // 16 to 27. The words at 0 and 8 are not used.
    std::memcpy(&material->color, body + 4, 4);
    uint32_t textured = 0;
    std::memcpy(&textured, body + 12, 4);
    std::memcpy(&material->surfaceProps, body + 16, 12);
    material->texture = nullptr;
    if (textured) {
        if (!_rpStreamFindVersionedChunk(stream, rwID_TEXTURE, &length)) {
            RpMaterialDestroy(material);
            return nullptr;
        }
        // The material takes over the reader's reference, so no count is added. A null result does
        // not fail the read; the material simply stays without a texture.
        material->texture = RwTextureStreamRead(stream);
    }
    // Reset so that a right read for an earlier material cannot be applied to this one.
    rpmaterial_detail::pending = rpRightToRender{};
    if (!_rwPluginRegistryReadDataChunks(&materialTKList, stream, material)) {
        RpMaterialDestroy(material);
        return nullptr;
    }
    // Applied only after all the chunks are read, so the plugin's own data is already in the
    // material when its callback runs.
    if (rpmaterial_detail::pending.pluginId) {
        _rwPluginRegistryInvokeRights(&materialTKList, rpmaterial_detail::pending.pluginId, material,
                                      rpmaterial_detail::pending.extraData);
    }
    return material;
}

RpMaterialList* _rpMaterialListInitialize(RpMaterialList* list)
{
    *list = RpMaterialList{nullptr, 0, 0};
    return list;
}

// Gives up the list's reference on each material, frees the array and leaves an empty list that
// can be filled again. Materials held elsewhere survive.
RpMaterialList* _rpMaterialListDeinitialize(RpMaterialList* list)
{
    for (int32_t i = 0; i < list->numMaterials; ++i) {
        if (list->materials[i])
            RpMaterialDestroy(list->materials[i]);
        list->materials[i] = nullptr;
    }
    if (list->materials)
        RwFree(list->materials);
    return _rpMaterialListInitialize(list);
}

// Adds a reference of the list's own and returns the new index; the caller keeps its reference. A
// full array grows by 20 entries. On failure it returns -1 with the list and the material's count
// unchanged.
int32_t _rpMaterialListAppendMaterial(RpMaterialList* list, RpMaterial* material)
{
    if (list->numMaterials >= list->space) {
        const size_t bytes = sizeof(RpMaterial*) * static_cast<size_t>(list->space + 20);
        auto* grown = static_cast<RpMaterial**>(list->materials ? RwRealloc(list->materials, bytes, 0x1030008)
                                                                : RwMalloc(bytes, 0x1030008));
        if (grown == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return -1;
        }
        list->materials = grown;
        list->space += 20;
    }
    list->materials[list->numMaterials] = material;
    ++material->refCount;
    return list->numMaterials++;
}

int32_t _rpMaterialListFindMaterialIndex(const RpMaterialList* list, const RpMaterial* material)
{
    // Searches from the end, so a material listed more than once gives its highest index.
    for (int32_t i = list->numMaterials - 1; i >= 0; --i)
        if (list->materials[i] == material)
            return i;
    return -1;
}

// Each entry is either negative, meaning a new material chunk follows, or the index of an earlier
// entry to share. Entries -1, -1, 0 read two materials and make the third the same as the first.
// On failure the list is left empty.
RpMaterialList* _rpMaterialListStreamRead(RwStream* stream, RpMaterialList* list)
{
    _rpMaterialListInitialize(list);
    uint32_t length = 0;
    if (!_rpStreamFindVersionedChunk(stream, rwID_STRUCT, &length))
        return nullptr;
    int32_t count = 0;
    if (length < 4 || !RwStreamReadInt32(stream, &count, 4))
        return nullptr;
    const auto n = static_cast<uint32_t>(count);
    if (n == 0)
        return list;
    // Departure [chunk-length-within-stream]: every entry is four bytes of the
    // struct, so a count the chunk cannot hold is refused before the array is made.
    if (n > 65536 || length < 4 + 4 * static_cast<uint64_t>(n))
        return nullptr;
    std::vector<int32_t> entries(n);
    list->materials = static_cast<RpMaterial**>(RwMalloc(sizeof(RpMaterial*) * n, 0x1030008));
    if (list->materials == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    // The array already has room for every entry, so the appends below never need to grow it.
    // numMaterials is still 0, so a failure releases only what has been appended.
    list->space = static_cast<int32_t>(n);
    auto fail = [&]() -> RpMaterialList* {
        _rpMaterialListDeinitialize(list);
        return nullptr;
    };
    if (!RwStreamReadInt32(stream, entries.data(), 4 * n))
        return fail();
    if (length > 4 + 4 * n && !RwStreamSkip(stream, length - 4 - 4 * n))
        return fail();
    for (uint32_t i = 0; i < n; ++i) {
        RpMaterial* material;
        if (entries[i] < 0) {
            uint32_t chunkLength = 0;
            if (!_rpStreamFindVersionedChunk(stream, rwID_MATERIAL, &chunkLength))
                return fail();
            material = RpMaterialStreamRead(stream);
            if (material == nullptr)
                return fail();
        } else {
            // Only indices below the current one are filled in, so an entry naming itself or a
            // later one is refused.
            if (static_cast<uint32_t>(entries[i]) >= i)
                return fail();
            material = RpMaterialAddRef(list->materials[entries[i]]);
        }
        const int32_t index = _rpMaterialListAppendMaterial(list, material);
        // The list has taken its own reference, so the one from reading or sharing is given back.
        // If the append failed, this frees a newly read material.
        RpMaterialDestroy(material);
        if (index < 0)
            return fail();
    }
    return list;
}

void* _rpMaterialOpen(void* instance, int32_t offset, int32_t size)
{
    // The cell size is fixed here from the registry's current object size, so plugins that add
    // data to materials must be registered before this runs.
    rpmaterial_detail::freeList = RwFreeListCreateAndPreallocateSpace(materialTKList.sizeOfObject, 256, 4, 1,
                                                                      &rpmaterial_detail::listRecord, 0x40007);
    return rpmaterial_detail::freeList ? instance : nullptr;
}

void* _rpMaterialClose(void* instance, int32_t offset, int32_t size)
{
    if (rpmaterial_detail::freeList)
        RwFreeListDestroy(rpmaterial_detail::freeList);
    // Cleared so that RpMaterialCreate returns null after closing instead of using a destroyed
    // list.
    rpmaterial_detail::freeList = nullptr;
    return instance;
}
