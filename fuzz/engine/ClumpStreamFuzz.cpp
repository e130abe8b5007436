// Fuzz target over RpClumpStreamRead: frame lists, geometry lists with
// materials, textures and meshes, atomics, lights and cameras from outside
// bytes, on an engine with the world plug-in and the game's plug-ins (material
// extension, atomic record, user data, ids) attached. The same bytes are
// also read as a stand-alone atomic, geometry and texture chunk.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpId.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpUserData.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "tests/engine/EngineDevice.h"

namespace {

bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        // Pooling off, as the application runs: every record is its own
        // allocation, so a record left behind shows as a leak.
        if (!RwEngineInit(nullptr, 1, 0x10000))
            return false;
        if (!RpWorldPluginAttach() || !RpQelMatFxPluginAttach() || !RpQelAtomicPluginAttach() ||
            !RpUserDataPluginAttach() || !RpIdPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

template <typename Read>
void readAs(const uint8_t* data, size_t size, uint32_t chunk, Read read)
{
    std::vector<uint8_t> copy(data, data + size);
    RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    if (stream == nullptr)
        return;
    if (RwStreamFindChunk(stream, chunk, nullptr, nullptr))
        read(stream);
    RwStreamClose(stream, &memory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine())
        return 0;
    readAs(data, size, rwID_CLUMP, [](RwStream* s) {
        if (RpClump* clump = RpClumpStreamRead(s))
            RpClumpDestroy(clump);
    });
    readAs(data, size, rwID_ATOMIC, [](RwStream* s) {
        if (RpAtomic* atomic = RpAtomicStreamRead(s))
            RpAtomicDestroy(atomic);
    });
    readAs(data, size, rwID_GEOMETRY, [](RwStream* s) {
        if (RpGeometry* geometry = RpGeometryStreamRead(s))
            RpGeometryDestroy(geometry);
    });
    readAs(data, size, rwID_TEXTURE, [](RwStream* s) {
        if (RwTexture* texture = RwTextureStreamRead(s))
            RwTextureDestroy(texture);
    });
    return 0;
}
