// Material effects data: the effect slots of a material, their chunk with
// its textures, and the atomic's effects-enabled flag.
#include "engine/RpMatFX.h"

#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorldSector.h"
#include "engine/RwEngine.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"

namespace rpmatfx_detail {
// Byte offsets of this plugin's data inside a material, an atomic and a world sector, set by
// RpMatFXPluginAttach. A negative value marks a failed registration, which the public functions
// test before they touch an object.
RwPluginOffset materialOffset;
RwPluginOffset atomicOffset;
RwPluginOffset sectorOffset;
constexpr uint32_t kHint = 0x30120;
// Indexed by the effect flags; the two entries of a row become the kinds of slots 0 and 1. Flags 3
// give kinds 1 and 2 (bump map and environment map), flags 6 give kinds 5 and 4 (UV transform and
// dual texture). A 0 marks an unused slot. There are seven rows, so flags must be checked against
// rpMATFXEFFECTMAX before they index it.
constexpr uint32_t kSlotKinds[7][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {4, 0}, {5, 0}, {5, 4}};

// Gives a reference to the pointer kept inside the material, so callers can both read and replace
// it. The block it points to is a separate allocation owned by that one material. Const is cast
// away so that the size, write and copy callbacks can share this accessor.
rpMatFXMaterialData*& dataOf(const void* material)
{
    return *reinterpret_cast<rpMatFXMaterialData**>(const_cast<char*>(static_cast<const char*>(material)) +
                                                    materialOffset);
}
// The effects-enabled flag atomics and world sectors carry at `offset`.
int32_t& flagAt(const void* object, int32_t offset)
{
    return *reinterpret_cast<int32_t*>(const_cast<char*>(static_cast<const char*>(object)) + offset);
}

void* noModule(void* instance, int32_t, int32_t)
{
    return instance;
}

// Gives up the one reference the pointer stands for, then clears it, so releasing the same slot
// twice drops only one reference.
void release(RwTexture*& texture)
{
    if (texture != nullptr)
        RwTextureDestroy(texture);
    texture = nullptr;
}
void releaseAll(rpMatFXMaterialData* data)
{
    for (rpMatFXEffectSlot& slot : data->data) {
        release(slot.texture);
        release(slot.bumpTexture);
    }
}
// The width of one texel in texture coordinates: a raster 128 wide gives 0.0078125. Without a
// texture, a raster or a positive width it gives 0, which also keeps the division away from zero.
float inverseWidth(const RwTexture* texture)
{
    const RwRaster* raster = texture != nullptr ? RwTextureGetRaster(texture) : nullptr;
    return raster != nullptr && raster->width > 0 ? 1.0f / float(raster->width) : 0.0f;
}
// Returns the first match. Unused slots have kind 0, so a search for 0 would find one of them
// instead of failing.
rpMatFXEffectSlot* slotOfKind(rpMatFXMaterialData* data, uint32_t kind)
{
    for (rpMatFXEffectSlot& slot : data->data)
        if (slot.kind == kind)
            return &slot;
    return nullptr;
}

void* construct(void* material, int32_t, int32_t)
{
    // Null means no effects; the block is made on the first call to RpMatFXMaterialSetEffects.
    dataOf(material) = nullptr;
    return material;
}
void* destruct(void* material, int32_t, int32_t)
{
    if (rpMatFXMaterialData* data = dataOf(material)) {
        releaseAll(data);
        RwFree(data);
    }
    dataOf(material) = nullptr;
    return material;
}
void* copy(void* dst, const void* src, int32_t, int32_t)
{
    // Cleared first, so that a failed allocation below leaves null rather than a stray pointer for
    // destruct to free. Whatever was there is overwritten without being released, so dst must not
    // own a block yet.
    dataOf(dst) = nullptr;
    const rpMatFXMaterialData* from = dataOf(src);
    if (from == nullptr)
        return dst;
    auto* to = static_cast<rpMatFXMaterialData*>(RwMalloc(sizeof(rpMatFXMaterialData), kHint));
    if (to == nullptr)
        return nullptr;
    *to = *from;
    // The structure copy duplicated only the pointers. Both materials will release their textures,
    // so the copy needs references of its own. The matrix pointers stay shared with the source,
    // and neither material frees them.
    for (rpMatFXEffectSlot& slot : to->data) {
        if (slot.texture)
            RwTextureAddRef(slot.texture);
        if (slot.bumpTexture)
            RwTextureAddRef(slot.bumpTexture);
    }
    dataOf(dst) = to;
    return dst;
}

// A texture announced by a presence word: false on a short read or a missing
// chunk. A texture the reader cannot find leaves null, as a material's own does.
bool readTexture(RwStream* stream, RwTexture** texture)
{
    *texture = nullptr;
    int32_t present = 0;
    if (RwStreamReadInt32(stream, &present, 4) == nullptr)
        return false;
    if (present == 0)
        return true;
    if (!RwStreamFindChunk(stream, rwID_TEXTURE, nullptr, nullptr))
        return false;
    *texture = RwTextureStreamRead(stream);
    return true;
}

// Hands the caller's reference on a texture just read to the slot, or drops it when there is no
// slot. A null texture leaves the slot as it was.
void adopt(rpMatFXEffectSlot* slot, RwTexture* texture)
{
    if (texture == nullptr)
        return;
    if (slot != nullptr) {
        // The new reference is taken before the old texture is released, so a slot that already
        // holds this same texture cannot lose it in between. The final destroy then gives back the
        // reader's reference, leaving exactly one with the slot.
        RwTextureAddRef(texture);
        release(slot->texture);
        slot->texture = texture;
    }
    RwTextureDestroy(texture);
}

// Reads one kind word and the payload that kind calls for. The payload is consumed even when the
// material has no slot of that kind, so that the next slot is read from the right position. Kinds
// other than 1, 2 and 4 have no payload.
bool readSlot(RwStream* stream, rpMatFXMaterialData* data)
{
    int32_t kind = 0;
    if (RwStreamReadInt32(stream, &kind, 4) == nullptr)
        return false;
    // Kind 0 is not looked up, because it would match an unused slot.
    rpMatFXEffectSlot* slot = kind != 0 ? slotOfKind(data, uint32_t(kind)) : nullptr;
    if (kind == rpMATFXEFFECTDUAL) {
        int32_t blend[2];
        RwTexture* texture = nullptr;
        if (RwStreamReadInt32(stream, blend, sizeof(blend)) == nullptr || !readTexture(stream, &texture))
            return false;
        if (slot != nullptr) {
            slot->srcBlendMode = blend[0];
            slot->dstBlendMode = blend[1];
        }
        adopt(slot, texture);
    } else if (kind == rpMATFXEFFECTENVMAP) {
        float coefficient = 0;
        int32_t alpha = 0;
        RwTexture* texture = nullptr;
        if (RwStreamReadReal(stream, &coefficient, 4) == nullptr || RwStreamReadInt32(stream, &alpha, 4) == nullptr ||
            !readTexture(stream, &texture))
            return false;
        if (slot != nullptr) {
            slot->coefficient = coefficient;
            slot->fbAlpha = alpha;
        }
        adopt(slot, texture);
    } else if (kind == rpMATFXEFFECTBUMPMAP) {
        float coefficient = 0;
        RwTexture *bump = nullptr, *texture = nullptr;
        if (RwStreamReadReal(stream, &coefficient, 4) == nullptr || !readTexture(stream, &bump))
            return false;
        // The bump texture is held only by this local variable so far, so its reference must be
        // dropped before failing.
        if (!readTexture(stream, &texture)) {
            if (bump)
                RwTextureDestroy(bump);
            return false;
        }
        // Both references move straight into the slot without a new count, since the locals are
        // not used again. The second texture may be null here.
        if (slot != nullptr && bump != nullptr) {
            release(slot->texture);
            release(slot->bumpTexture);
            slot->bumpTexture = bump;
            slot->texture = texture;
            slot->invBumpWidth = inverseWidth(bump);
        } else {
            if (bump)
                RwTextureDestroy(bump);
            // With no separate bump texture, the base texture supplies the width and any earlier
            // bump texture is dropped. If both are null, the slot's textures and width stay as
            // they were.
            if (slot != nullptr && texture != nullptr) {
                release(slot->bumpTexture);
                slot->invBumpWidth = inverseWidth(texture);
            }
            adopt(slot, texture);
        }
        if (slot != nullptr)
            slot->coefficient = coefficient;
    }
    return true;
}

RwStream* materialRead(RwStream* stream, int32_t, void* material, int32_t, int32_t)
{
    int32_t flags = 0;
    if (RwStreamReadInt32(stream, &flags, 4) == nullptr)
        return nullptr;
    // Must come before the slots are read: it creates the block, gives the slots the kinds
    // readSlot searches for, and rejects flags outside 0 to 6.
    if (RpMatFXMaterialSetEffects(static_cast<RpMaterial*>(material), flags) == nullptr)
        return nullptr;
    rpMatFXMaterialData* data = dataOf(material);
    for (int i = 0; i < 2; ++i)
        if (!readSlot(stream, data))
            return nullptr;
    return stream;
}

int32_t textureSize(const RwTexture* texture)
{
    return texture != nullptr ? int32_t(RwTextureStreamGetSize(texture) + rwCHUNKHEADERSIZE) : 0;
}

// Must match materialWrite byte for byte. Flags 3 without textures give 4 for the flags, then 4 +
// 12 for each slot, 36 in all. The 12 is a coefficient and two presence words for kind 1, a
// coefficient, alpha and one presence word for kind 2, or two blend modes and one presence word
// for kind 4.
int32_t materialSize(const void* material, int32_t, int32_t)
{
    const rpMatFXMaterialData* data = dataOf(material);
    if (data == nullptr || data->flags == 0)
        return 0;
    int32_t size = 4;
    for (const rpMatFXEffectSlot& slot : data->data) {
        size += 4;
        if (slot.kind == 1)
            size += 12 + textureSize(slot.bumpTexture) + textureSize(slot.texture);
        if (slot.kind == 2 || slot.kind == 4)
            size += 12 + textureSize(slot.texture);
    }
    return size;
}

bool writeTexture(RwStream* stream, const RwTexture* texture)
{
    const int32_t present = texture != nullptr ? 1 : 0;
    if (RwStreamWriteInt32(stream, &present, 4) == nullptr)
        return false;
    return texture == nullptr || RwTextureStreamWrite(texture, stream) != nullptr;
}

// Needs a material that has effect data; materialSize gives 0 for one without. UV transform slots
// write their kind alone, so their matrices are not saved.
RwStream* materialWrite(RwStream* stream, int32_t, const void* material, int32_t, int32_t)
{
    const rpMatFXMaterialData* data = dataOf(material);
    const int32_t flags = int32_t(data->flags);
    if (RwStreamWriteInt32(stream, &flags, 4) == nullptr)
        return nullptr;
    for (const rpMatFXEffectSlot& slot : data->data) {
        const int32_t kind = int32_t(slot.kind);
        if (RwStreamWriteInt32(stream, &kind, 4) == nullptr)
            return nullptr;
        // For kind 4 a single 8-byte write starting at srcBlendMode covers dstBlendMode too, so
        // those two fields must stay next to each other in that order.
        bool ok = true;
        if (kind == 1)
            ok = RwStreamWriteReal(stream, &slot.coefficient, 4) && writeTexture(stream, slot.bumpTexture) &&
                 writeTexture(stream, slot.texture);
        else if (kind == 2)
            ok = RwStreamWriteReal(stream, &slot.coefficient, 4) && RwStreamWriteInt32(stream, &slot.fbAlpha, 4) &&
                 writeTexture(stream, slot.texture);
        else if (kind == 4)
            ok = RwStreamWriteInt32(stream, &slot.srcBlendMode, 8) && writeTexture(stream, slot.texture);
        if (!ok)
            return nullptr;
    }
    return stream;
}

void* flagConstruct(void* object, int32_t offset, int32_t)
{
    flagAt(object, offset) = 0;
    return object;
}
void* flagDestruct(void* object, int32_t, int32_t)
{
    return object;
}
void* flagCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    flagAt(dst, offset) = flagAt(src, offset);
    return dst;
}
RwStream* flagRead(RwStream* stream, int32_t, void* object, int32_t offset, int32_t)
{
    int32_t value = 0;
    if (RwStreamReadInt32(stream, &value, 4) == nullptr)
        return nullptr;
    // Any nonzero word becomes 1. A zero word leaves the flag alone, so reading can switch effects
    // on but not off.
    if (value != 0)
        flagAt(object, offset) = 1;
    return stream;
}
RwStream* flagWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    return RwStreamWriteInt32(stream, &flagAt(object, offset), 4);
}
int32_t flagSize(const void* object, int32_t offset, int32_t)
{
    return flagAt(object, offset) ? 4 : 0;
}
} // namespace rpmatfx_detail

// Returns 1 on success and 0 at the first failed step. Registrations made before the failure are
// not undone.
int32_t RpMatFXPluginAttach()
{
    using namespace rpmatfx_detail;
    const uint32_t id = rwID_MATERIALEFFECTSPLUGIN;
    if (RwEngineRegisterPlugin(0, id, noModule, noModule) < 0)
        return 0;
    materialOffset = RpMaterialRegisterPlugin(sizeof(rpMatFXMaterialData*), id, construct, destruct, copy);
    if (materialOffset < 0 || RpMaterialRegisterPluginStream(id, materialRead, materialWrite, materialSize) < 0)
        return 0;
    atomicOffset = RpAtomicRegisterPlugin(sizeof(int32_t), id, flagConstruct, flagDestruct, flagCopy);
    if (atomicOffset < 0 || RpAtomicRegisterPluginStream(id, flagRead, flagWrite, flagSize) < 0)
        return 0;
    sectorOffset = RpWorldSectorRegisterPlugin(sizeof(int32_t), id, flagConstruct, flagDestruct, flagCopy);
    if (sectorOffset < 0 || RpWorldSectorRegisterPluginStream(id, flagRead, flagWrite, flagSize) < 0)
        return 0;
    return 1;
}

rpMatFXMaterialData* _rpMatFXMaterialData(const RpMaterial* material)
{
    return rpmatfx_detail::materialOffset < 0 || material == nullptr ? nullptr : rpmatfx_detail::dataOf(material);
}

// Chooses the effects and sets up the slots for them. Setting the flags a material already has
// keeps its textures and parameters; changing them releases the textures and zeroes both slots.
// Flags 0 still leave an allocated block, one with two unused slots.
RpMaterial* RpMatFXMaterialSetEffects(RpMaterial* material, int32_t flags)
{
    using namespace rpmatfx_detail;
    if (material == nullptr || materialOffset < 0 || flags < 0 || flags > rpMATFXEFFECTMAX)
        return nullptr;
    rpMatFXMaterialData*& data = dataOf(material);
    if (data == nullptr) {
        data = static_cast<rpMatFXMaterialData*>(RwMalloc(sizeof(rpMatFXMaterialData), kHint));
        if (data == nullptr)
            return nullptr;
        std::memset(data, 0, sizeof(rpMatFXMaterialData));
    } else if (data->flags != uint32_t(flags)) {
        // The textures must be released before the memset erases the only pointers to them.
        releaseAll(data);
        std::memset(data, 0, sizeof(rpMatFXMaterialData));
    }
    data->flags = uint32_t(flags);
    data->data[0].kind = kSlotKinds[flags][0];
    data->data[1].kind = kSlotKinds[flags][1];
    return material;
}

RpMaterial* RpMatFXMaterialSetUVTransformMatrices(RpMaterial* material, RwMatrix* baseTransform,
                                                  RwMatrix* dualTransform)
{
    rpMatFXMaterialData* data = _rpMatFXMaterialData(material);
    rpMatFXEffectSlot* slot = data != nullptr ? rpmatfx_detail::slotOfKind(data, rpMATFXEFFECTUVTRANSFORM) : nullptr;
    if (slot == nullptr)
        return nullptr;
    // Only the pointers are stored, so the caller keeps ownership and the matrices must outlive
    // their use by the material. Null is accepted, and a later change of flags clears both.
    slot->baseTransform = baseTransform;
    slot->dualTransform = dualTransform;
    return material;
}

// Gives 0 when the plugin has no place in atomics; otherwise the atomic is read directly and must
// not be null.
int32_t RpMatFXAtomicQueryEffects(const RpAtomic* atomic)
{
    using namespace rpmatfx_detail;
    return atomicOffset < 0 ? 0 : flagAt(atomic, atomicOffset);
}

RpAtomic* RpMatFXAtomicEnableEffects(RpAtomic* atomic)
{
    using namespace rpmatfx_detail;
    if (atomicOffset < 0)
        return nullptr;
    flagAt(atomic, atomicOffset) = 1;
    return atomic;
}

int32_t RpMatFXWorldSectorQueryEffects(const RpWorldSector* sector)
{
    using namespace rpmatfx_detail;
    return sectorOffset < 0 ? 0 : flagAt(sector, sectorOffset);
}

RpWorldSector* RpMatFXWorldSectorEnableEffects(RpWorldSector* sector)
{
    using namespace rpmatfx_detail;
    if (sectorOffset < 0)
        return nullptr;
    flagAt(sector, sectorOffset) = 1;
    return sector;
}
