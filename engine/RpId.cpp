// The id extension on each object kind and its 4-byte stream chunk.
#include "engine/RpId.h"

#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"

namespace rpid_detail {
// Filled by RpIdPluginAttach and read through _rpIdGetOffsets. One set of callbacks serves seven
// object kinds, since each callback is handed the offset that applies to its object.
rpIdOffsets offsets;

void* construct(void* object, int32_t offset, int32_t)
{
    *_rpIdOf(object, offset) = 0;
    return object;
}
// The identifier is a plain number inside the object's own memory, so nothing has to be released.
void* destruct(void* object, int32_t, int32_t)
{
    return object;
}
void* copy(void* dst, const void* src, int32_t offset, int32_t)
{
    *_rpIdOf(dst, offset) = *_rpIdOf(const_cast<void*>(src), offset);
    return dst;
}
RwStream* read(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    // A chunk too short for the identifier, or a stream that ends early, fails the read.
    if (length < 4 || RwStreamRead(stream, _rpIdOf(object, offset), 4) != 4)
        return nullptr;
    // Extra bytes are skipped so that the stream stands at the end of the chunk: a length of 12
    // reads 4 and skips 8.
    return length > 4 ? RwStreamSkip(stream, static_cast<uint32_t>(length - 4)) : stream;
}
RwStream* write(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    return RwStreamWrite(stream, _rpIdOf(const_cast<void*>(object), offset), 4);
}
int32_t size(const void* object, int32_t offset, int32_t)
{
    // Zero means no identifier, as construct leaves it, and reports no data to write.
    return *_rpIdOf(const_cast<void*>(object), offset) ? 4 : 0;
}
} // namespace rpid_detail

uint32_t* _rpIdOf(void* object, int32_t offset)
{
    return reinterpret_cast<uint32_t*>(static_cast<char*>(object) + offset);
}

const rpIdOffsets& _rpIdGetOffsets()
{
    return rpid_detail::offsets;
}

// Registers the same callbacks on each kind in turn and returns 0 at the first failure; kinds
// registered before that stay registered.
int32_t RpIdPluginAttach()
{
    using namespace rpid_detail;
    const uint32_t id = rwID_IDPLUGIN;
    const int32_t bytes = sizeof(uint32_t);
    // The offset is stored before it is tested, and the stream callbacks are added only once the
    // kind has accepted the data.
    if ((offsets.geometry = RpGeometryRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RpGeometryRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.sector = RpWorldSectorRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RpWorldSectorRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.frame = RwFrameRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RwFrameRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.camera = RwCameraRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RwCameraRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.light = RpLightRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RpLightRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.material = RpMaterialRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RpMaterialRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    if ((offsets.texture = RwTextureRegisterPlugin(bytes, id, construct, destruct, copy)) < 0 ||
        RwTextureRegisterPluginStream(id, read, write, size) < 0)
        return 0;
    return 1;
}
