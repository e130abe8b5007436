// Fuzz target over RtAnimAnimationStreamRead with the bone scheme registered,
// over clumps whose frames carry the hierarchy extension, and over geometries
// carrying a skin (its plan and one CPU-skinned vertex made from what was read)
// or a collision tree (either layout), or materials naming UV animations or
// carrying effects, and over UV animation dictionaries.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RpClump.h"
#include "engine/RpCollision.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpMatFX.h"
#include "engine/RpSkin.h"
#include "engine/RpUVAnim.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"

namespace {

// Starts the engine once per process and remembers the outcome, so a failed start makes later
// inputs return at once instead of trying again. Plug-ins must attach between RwEngineInit and
// RwEngineOpen, because they extend the engine's object layouts before objects exist. The world
// plug-in goes first since the others build on its clumps, atomics and geometries.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x10000))
            return false;
        RtAnimInitialize();
        if (!RpWorldPluginAttach() || !RpHAnimPluginAttach() || !RpSkinPluginAttach() || !RpUVAnimPluginAttach() ||
            !RpMatFXPluginAttach() || !RpCollisionPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// Hands read a stream placed just after the header of the first chunk of the wanted type; if there
// is none, read is not called and the stream is still closed. The callback must not close the
// stream itself. Each call opens the input from its first byte, so the four passes in the entry
// point do not depend on each other.
template <typename Read>
void readAs(const uint8_t* data, size_t size, uint32_t chunk, Read read)
{
    // A heap copy of the input's own size gives the stream writable memory and puts a read past
    // the end outside the allocation. It must outlive the stream, which reads from it.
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
    readAs(data, size, rwID_ANIMANIMATION, [](RwStream* s) {
        RtAnimAnimation* animation = RtAnimAnimationStreamRead(s);
        if (animation == nullptr)
            return;
        // The interpolator is sized from the node count of the animation just read, so that count
        // drives the allocation.
        const int32_t nodes = RtAnimAnimationGetNumNodes(animation);
        // Time advances only if the animation was accepted. The interpolator refers to the
        // animation, so it is destroyed first.
        if (RtAnimInterpolator* i = RtAnimInterpolatorCreate(nodes, sizeof(RpHAnimInterpFrame))) {
            if (RtAnimInterpolatorSetCurrentAnim(i, animation))
                RtAnimInterpolatorAddAnimTime(i, 0.37f);
            RtAnimInterpolatorDestroy(i);
        }
        RtAnimAnimationDestroy(animation);
    });
    readAs(data, size, rwID_CLUMP, [](RwStream* s) {
        if (RpClump* clump = RpClumpStreamRead(s)) {
            // Only the clump's root frame is asked for a hierarchy. Attaching ties the hierarchy's
            // nodes to frames, which the matrix update then reads, so the order matters.
            if (RpHAnimHierarchy* h = RpHAnimFrameGetHierarchy(RpClumpGetFrame(clump))) {
                RpHAnimHierarchyAttach(h);
                RpHAnimHierarchyUpdateMatrices(h);
            }
            RpClumpDestroy(clump);
        }
    });
    readAs(data, size, rwID_UVANIMDICT, [](RwStream* s) {
        RtDict* dict = RtDictSchemaStreamReadDict(&_rpUVAnimDictSchema, s);
        if (dict == nullptr)
            return;
        // Making the dictionary current first means the destroy below runs on one the schema has
        // been given as its current dictionary.
        RtDictSchemaSetCurrentDict(&_rpUVAnimDictSchema, dict);
        RtDictDestroy(dict);
    });
    readAs(data, size, rwID_GEOMETRY, [](RwStream* s) {
        RpGeometry* geometry = RpGeometryStreamRead(s);
        if (geometry == nullptr)
            return;
        if (RpSkin* skin = RpSkinGeometryGetSkin(geometry)) {
            // Static storage keeps this large array off the stack. It holds matrices from earlier
            // inputs, so it is used only after skinPaleta has succeeded in filling it.
            static RwMatrix palette[rpSKINMAXPALETTE];
            // One matrix more than the bone count, so that a skin with zero bones still yields a
            // real pointer from data().
            std::vector<RwMatrix> bones(size_t(skin->numBones) + 1);
            RpSkinPlan* plan = _rpSkinGetOrMakePlan(skin);
            // Vertex 0 is skinned below, so the skin needs at least one vertex; without the count
            // test, an empty skin would have its index array read at entry 0.
            if (plan != nullptr && skin->vertexCount > 0 &&
                skinPaleta(skin, plan, bones.data(), skin->numBones, nullptr, palette)) {
                const RwV3d position{1, 2, 3};
                RwV3d out;
                skinCpuVertice(plan, palette, skin->vertexBoneIndices[0], skin->vertexBoneWeights, &position, nullptr,
                               &out, nullptr);
            }
        }
        // A line through the read geometry walks whatever tree it carries.
        RpIntersection line{};
        line.type = rpINTERSECTLINE;
        // The segment slants on all three axes and passes its midpoint at (0, 0.375, 0), so it is
        // parallel to no axis plane.
        line.t.line = {{-3, 0.5f, 2}, {3, 0.25f, -2}};
        // Returning the triangle keeps the iteration going; a null return would end it at the
        // first hit. This runs for geometries without a skin too.
        RpCollisionGeometryForAllIntersections(
            geometry, &line, [](RpIntersection*, RpCollisionTriangle* t, float, void*) { return t; }, nullptr);
        RpGeometryDestroy(geometry);
    });
    return 0;
}
