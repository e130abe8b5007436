// Fuzz target over RpWorldStreamRead: the partition, sectors with their
// arrays, meshes, collision trees, visibility sets, light maps, effects
// flags and toon data from outside bytes. Each world read is then walked by
// a line, a sphere and a box query and a view position before it is
// destroyed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RpCollision.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpLtMap.h"
#include "engine/RpMatFX.h"
#include "engine/RpPVS.h"
#include "engine/RpToon.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"

namespace {

// Starts the engine once and keeps the result. The world plug-in comes first because the others
// extend its types, and all of them must attach before the engine opens, or worlds would be read
// without their data.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x10000))
            return false;
        if (!RpWorldPluginAttach() || !RpPVSPluginAttach() || !RpCollisionPluginAttach() || !RpLtMapPluginAttach() ||
            !RpMatFXPluginAttach() || !RpToonPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// Returning the triangle asks for the next one; null would stop the query at its first hit.
// touchSector does the same for sectors.
RpCollisionTriangle* touchTriangle(RpIntersection*, RpWorldSector*, RpCollisionTriangle* triangle, float, void*)
{
    return triangle;
}
RpWorldSector* touchSector(RpIntersection*, RpWorldSector* sector, void*)
{
    return sector;
}

// Queries the world through its own bounding box, so the shapes land where its sectors claim to
// be. The query's shapes share storage, so type and shape are set together before each call.
void walk(RpWorld* world)
{
    const RwBBox& box = world->boundingBox;
    RpIntersection query{};
    query.type = rpINTERSECTLINE;
    // The diagonal from the lowest to the highest corner, which crosses the whole box.
    query.t.line = RwLine{box.inf, box.sup};
    RpCollisionWorldForAllIntersections(world, &query, touchTriangle, nullptr);
    RpWorldForAllWorldSectorIntersections(world, &query, touchSector, nullptr);
    query.type = rpINTERSECTSPHERE;
    // A sphere of radius 1 at the box's centre: corners (0, 0, 0) and (10, 4, 6) give (5, 2, 3).
    query.t.sphere =
        RwSphere{{(box.inf.x + box.sup.x) / 2, (box.inf.y + box.sup.y) / 2, (box.inf.z + box.sup.z) / 2}, 1};
    RpCollisionWorldForAllIntersections(world, &query, touchTriangle, nullptr);
    query.type = rpINTERSECTBOX;
    // The full bounding box, the widest of the three queries.
    query.t.box = box;
    RpCollisionWorldForAllIntersections(world, &query, touchTriangle, nullptr);
    RpPVSSetViewPosition(world, &box.inf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine())
        return 0;
    // The stream reads from this copy, so it has to stay alive until the close at the end.
    std::vector<uint8_t> copy(data, data + size);
    RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    if (stream == nullptr)
        return 0;
    if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr)) {
        if (RpWorld* world = RpWorldStreamRead(stream)) {
            // Must come before the destroy, since the walk keeps a reference into the world.
            walk(world);
            RpWorldDestroy(world);
        }
    }
    // Reached whether or not a world was found or read.
    RwStreamClose(stream, &memory);
    return 0;
}
