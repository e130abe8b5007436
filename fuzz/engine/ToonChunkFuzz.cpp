// Fuzz target over the toon chunks: the same bytes read as a toon geometry
// chunk body (for a geometry of up to 64 vertices) and as a material's
// extension chunks with the toon material chunk among them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RpMaterial.h"
#include "engine/RpToon.h"
#include "engine/RpToonEdge.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"

namespace {

bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x10000))
            return false;
        if (!RpWorldPluginAttach() || !RpToonPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine())
        return 0;
    std::vector<uint8_t> copy(data, data + size);
    RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
    if (RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory)) {
        if (RpToonGeo* g = _rpToonGeoRead(s, static_cast<int32_t>(copy.size()), 64)) {
            // What was read must hold for the outline pass.
            std::vector<RwV3d> points(static_cast<std::size_t>(g->numVerts), RwV3d{0, 0, 1});
            _rpToonBruteSilhouetteRender(g, points.data(), nullptr, true);
            _rpToonCreaseRender(g, points.data(), nullptr);
            _rpToonGeoDestroy(g);
        }
        RwStreamClose(s, &memory);
    }
    memory = RwMemory{copy.data(), static_cast<uint32_t>(copy.size())};
    if (RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory)) {
        if (RpMaterial* material = RpMaterialCreate()) {
            _rwPluginRegistryReadDataChunks(&materialTKList, s, material);
            RpMaterialDestroy(material);
        }
        RwStreamClose(s, &memory);
    }
    return 0;
}
