// The material extension's data, setters with their reference counting and
// flag rules, and its stream chunk.
#include "engine/RpQelMaterialExt.h"

#include <initializer_list>

#include "engine/RpMaterial.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"

namespace rpqelmaterialext_detail {
// Byte distance from the start of a material to its extension, filled in by
// RpQelMatFxPluginAttach. The public setters and getters depend on it, so attaching has to come
// first.
RwPluginOffset offset;

RpQelMaterialExt* ext(void* object, int32_t at)
{
    return reinterpret_cast<RpQelMaterialExt*>(static_cast<char*>(object) + at);
}

// Null slots let destruct and setSlot tell an empty slot from a held reference. With inlineTexture
// at 0, a texture set later counts as carried by the stream.
void* construct(void* object, int32_t at, int32_t)
{
    *ext(object, at) = RpQelMaterialExt{0, nullptr,      nullptr, nullptr,         nullptr, nullptr, {0, 0, 0, 0},
                                        0, {0, 0, 0, 0}, nullptr, {0, 0, 255, 255}};
    return object;
}

void* destruct(void* object, int32_t at, int32_t)
{
    RpQelMaterialExt* e = ext(object, at);
    // Each of these slots owns one reference and gives it back here. uvTransform is left out
    // because the extension only borrows that matrix.
    for (RwTexture** slot : {&e->texture, &e->uvTexture, &e->envMapTexture, &e->emblemTexture}) {
        if (*slot)
            RwTextureDestroy(*slot);
        *slot = nullptr;
    }
    return object;
}

// The copy keeps its constructed values.
void* copy(void* dst, const void*, int32_t, int32_t)
{
    // Duplicating the raw pointers without adding references would make both materials release the
    // same textures in destruct.
    return dst;
}

bool carriesTexture(const RpQelMaterialExt* e)
{
    return e->inlineTexture == 0 && e->texture != nullptr;
}

RwStream* streamRead(RwStream* stream, int32_t length, void* object, int32_t at, int32_t)
{
    RpQelMaterialExt* e = ext(object, at);
    const uint64_t end = static_cast<uint64_t>(_rwStreamConsumed(stream)) + static_cast<uint32_t>(length);
    if (length < 2 || RwStreamRead(stream, &e->inlineTexture, 2) != 2)
        return nullptr;
    // Departure [extension-subchunk-bounds]: the texture is taken only from a texture
    // chunk right after the flag and inside this sub-chunk, where a search for one
    // would skip past the sub-chunk's end into the next object's bytes.
    if (e->inlineTexture == 0 && end - _rwStreamConsumed(stream) >= rwCHUNKHEADERSIZE) {
        uint32_t type = 0, chunkLength = 0, version = 0;
        if (!_rwStreamReadChunkHeader(stream, &type, &chunkLength, &version, nullptr))
            return nullptr;
        // Another chunk type, a refused version or a body running past end leaves the texture
        // alone; the skip at the bottom passes over the rest.
        if (type == rwID_TEXTURE && rwStreamVersionAccepted(version) &&
            chunkLength <= end - _rwStreamConsumed(stream)) {
            // The old texture is released only once a new one has been read. The slot takes over
            // the new texture's reference, so none is added.
            if (RwTexture* texture = RwTextureStreamRead(stream)) {
                if (e->texture)
                    RwTextureDestroy(e->texture);
                e->texture = texture;
            }
        }
    }
    const uint64_t consumed = _rwStreamConsumed(stream);
    if (consumed > end)
        return nullptr;
    // With 100 bytes in the sub-chunk and 60 taken, the remaining 40 are skipped so that the next
    // reader starts in step.
    return consumed < end ? RwStreamSkip(stream, static_cast<uint32_t>(end - consumed)) : stream;
}

// The texture is written without a test, so one must be present; streamSize reports 0 when
// carriesTexture says no.
RwStream* streamWrite(RwStream* stream, int32_t, const void* object, int32_t at, int32_t)
{
    const RpQelMaterialExt* e = ext(const_cast<void*>(object), at);
    if (!RwStreamWrite(stream, &e->inlineTexture, 2))
        return nullptr;
    return RwTextureStreamWrite(e->texture, stream) ? stream : nullptr;
}

// Counts the two flag bytes, the texture's size and one chunk header: a texture size of 80 gives
// 82 plus rwCHUNKHEADERSIZE.
int32_t streamSize(const void* object, int32_t at, int32_t)
{
    const RpQelMaterialExt* e = ext(const_cast<void*>(object), at);
    if (!carriesTexture(e))
        return 0;
    return static_cast<int32_t>(2 + RwTextureStreamGetSize(e->texture) + rwCHUNKHEADERSIZE);
}

// Returns 0 only for clearing a slot that is already empty; the UV and environment-map setters use
// that to decide whether to reset the flags.
int32_t setSlot(RwTexture*& slot, RwTexture* texture)
{
    if (texture == nullptr) {
        if (slot == nullptr)
            return 0;
        RwTextureDestroy(slot);
        slot = nullptr;
        return 1;
    }
    // The new reference first, so that setting the same texture is safe.
    RwTextureAddRef(texture);
    if (slot)
        RwTextureDestroy(slot);
    slot = texture;
    return 1;
}
} // namespace rpqelmaterialext_detail

int32_t RpQelMatFxPluginAttach()
{
    using namespace rpqelmaterialext_detail;
    offset = RpMaterialRegisterPlugin(sizeof(RpQelMaterialExt), rwID_QELMATERIALEXT, construct, destruct, copy);
    if (offset < 0)
        return 0;
    return RpMaterialRegisterPluginStream(rwID_QELMATERIALEXT, streamRead, streamWrite, streamSize) >= 0;
}

RpQelMaterialExt* _rpQelMaterialExtOf(RpMaterial* material)
{
    return rpqelmaterialext_detail::ext(material, rpqelmaterialext_detail::offset);
}

int32_t RpQelMaterialExtSetTexture(RpMaterial* material, RwTexture* texture)
{
    return rpqelmaterialext_detail::setSlot(_rpQelMaterialExtOf(material)->texture, texture);
}

int32_t RpQelMaterialExtSetEmblemTex(RpMaterial* material, RwTexture* texture)
{
    return rpqelmaterialext_detail::setSlot(_rpQelMaterialExtOf(material)->emblemTexture, texture);
}

// Raises the UV animation bit only when a transform is already stored;
// RpQelMaterialExtSetUVTransform covers the opposite order. Removing a held texture zeroes the
// whole flag word, not just this bit.
int32_t RpQelMaterialExtSetUVTexture(RpMaterial* material, RwTexture* texture)
{
    RpQelMaterialExt* e = _rpQelMaterialExtOf(material);
    const int32_t result = rpqelmaterialext_detail::setSlot(e->uvTexture, texture);
    if (texture == nullptr) {
        if (result)
            e->flags = 0;
    } else if (e->uvTransform) {
        e->flags |= rpQELMATEXTUVANIM;
    }
    return result;
}

// Keeps the caller's pointer without copying, so the matrix must outlive its use by the material.
int32_t RpQelMaterialExtSetUVTransform(RpMaterial* material, RwMatrix* transform)
{
    RpQelMaterialExt* e = _rpQelMaterialExtOf(material);
    e->uvTransform = transform;
    if (e->uvTexture)
        e->flags |= rpQELMATEXTUVANIM;
    return 1;
}

// The texture alone is enough to raise its bit. Removing a held one zeroes all flags, while
// clearing an empty slot leaves them as they were.
int32_t RpQelMaterialExtSetEnvMapTexture(RpMaterial* material, RwTexture* texture)
{
    RpQelMaterialExt* e = _rpQelMaterialExtOf(material);
    const int32_t result = rpqelmaterialext_detail::setSlot(e->envMapTexture, texture);
    if (texture == nullptr) {
        if (result)
            e->flags = 0;
    } else {
        e->flags |= rpQELMATEXTENVMAP;
    }
    return result;
}

// Black counts as no additive colour. With flags at 0x24, passing 0, 0, 0 leaves 0x20, and passing
// 0, 0, 1 brings back 0x24.
int32_t RpQelMaterialExtSetAddColor(RpMaterial* material, uint8_t red, uint8_t green, uint8_t blue)
{
    RpQelMaterialExt* e = _rpQelMaterialExtOf(material);
    e->addColor = RwRGBA{red, green, blue, 255};
    if (red || green || blue)
        e->flags |= rpQELMATEXTADDCOLOR;
    else
        e->flags &= ~static_cast<uint32_t>(rpQELMATEXTADDCOLOR);
    return 1;
}

int32_t RpQelMaterialExtSetSkinColor(RpMaterial* material, const RwRGBA* color)
{
    _rpQelMaterialExtOf(material)->skinColor = *color;
    return 1;
}

int32_t RpQelMaterialExtSetDogiColor(RpMaterial* material, const RwRGBA* color)
{
    _rpQelMaterialExtOf(material)->dogiColor = *color;
    return 1;
}

// Replaces the whole word, so bits raised by the texture and colour setters are lost unless the
// caller passes them too.
int32_t RpQelMaterialExtSetFlag(RpMaterial* material, uint32_t flags)
{
    _rpQelMaterialExtOf(material)->flags = flags;
    return 1;
}

// Hands out the pointer without adding a reference; a caller who keeps it must add its own.
RwTexture* RpQelMaterialExtGetTexture(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->texture;
}
RwTexture* RpQelMaterialExtGetEmblemTex(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->emblemTexture;
}
RwTexture* RpQelMaterialExtGetUVTexture(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->uvTexture;
}
RwMatrix* RpQelMaterialExtGetUVTransform(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->uvTransform;
}
RwTexture* RpQelMaterialExtGetEnvMapTexture(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->envMapTexture;
}
// Points into the extension itself, so writing through it changes the colour without updating the
// additive bit.
RwRGBA* RpQelMaterialExtGetAddColor(RpMaterial* material)
{
    return &_rpQelMaterialExtOf(material)->addColor;
}
RwRGBA* RpQelMaterialExtGetSkinColor(RpMaterial* material)
{
    return &_rpQelMaterialExtOf(material)->skinColor;
}
RwRGBA* RpQelMaterialExtGetDogiColor(RpMaterial* material)
{
    return &_rpQelMaterialExtOf(material)->dogiColor;
}
uint32_t RpQelMaterialExtGetFlag(RpMaterial* material)
{
    return _rpQelMaterialExtOf(material)->flags;
}

int32_t RpQelMaterialSetRenderCB(RpMaterial* material, RpQelMaterialRenderCB callback)
{
    _rpQelMaterialExtOf(material)->renderCB = callback;
    return 1;
}

// Reads the material from the first entry of the block. Without a callback, params comes back
// unchanged.
void* RpQelMaterialExecuteRenderCB(void* params)
{
    auto* material = *static_cast<RpMaterial**>(params);
    RpQelMaterialRenderCB callback = _rpQelMaterialExtOf(material)->renderCB;
    return callback ? callback(params) : params;
}
