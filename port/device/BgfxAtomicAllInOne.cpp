// The atomic all-in-one node body and its callback setters.
#include "port/device/BgfxAtomicAllInOne.h"

#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RwFrame.h"
#include "engine/RwResources.h"
#include "engine/RxPipeline.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"

namespace bgfxatomicallinone_detail {

// Per-draw body of the atomic pipeline node, plus access to the callbacks in its private data.
// atomicNode finds or builds the resource entry, then runs lighting, world transform, normal
// renormalisation and render in that order. The entry belongs to the geometry when it has one
// morph target and to the atomic otherwise, so several atomics can share a static mesh.
// BgfxInstanceAtomic drives the same path with lighting and render switched off for the duration
// of the call.
constexpr int32_t kInterpolatorDirtyInstance = 0x01;
constexpr DWORD kRsLighting = 137;
constexpr DWORD kRsNormalizeNormals = 143;

BgfxAllInOneCallbacks* callbacksOf(RxPipelineNode* node)
{
    return node ? static_cast<BgfxAllInOneCallbacks*>(node->privateData) : nullptr;
}

// Runs as the node's pipelineNodeInit, so the setters below override these defaults only when
// called after it.
int32_t installDefaults(RxPipelineNode* node)
{
    if (BgfxAllInOneCallbacks* c = callbacksOf(node))
        *c = BgfxAllInOneCallbacks{&D3D9AtomicDefaultInstanceCallback, &D3D9AtomicDefaultReinstanceCallback,
                                   &_rwD3D9AtomicDefaultLightingCallback, &_rxD3D9DefaultRenderCallback};
    return 1;
}

uint32_t bitsOf(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

bool offUnit(const RwV3d& v)
{
    const uint32_t b = bitsOf(v.x * v.x + v.y * v.y + v.z * v.z);
    return b < 0x3F666666u || b > 0x3F8CCCCDu;
}

void renormalisation(const RwMatrix* m)
{
    DWORD lighting = 0;
    RwD3D9GetRenderState(kRsLighting, &lighting);
    // With lighting off or no matrix the state is written as 0, so a value left by an earlier draw
    // does not carry over.
    const bool on = lighting && m && BgfxAxesNeedRenormalising(*m);
    RwD3D9SetRenderState(kRsNormalizeNormals, on ? 1 : 0);
}

// The entry of an atomic already instanced and still current, after any
// reinstancing; false when reinstancing failed.
bool refresh(RpAtomic* atomic, RpGeometry* g, RwResEntry* entry, const BgfxAllInOneCallbacks& cb)
{
    // Morphing geometry calls the reinstance callback on every draw, because the interpolator can
    // move without any lock on the geometry.
    if ((g->lockedSinceLastInst || g->numMorphTargets > 1) && cb.reinstance &&
        !cb.reinstance(atomic, entry, cb.instance)) {
        // The slot must match the one atomicNode chose, so that the owner does not keep a pointer
        // to the freed entry.
        BgfxD3D9FreeResEntry(entry, g->numMorphTargets == 1 ? &g->repEntry : &atomic->repEntry);
        return false;
    }
    // Both dirty marks are cleared only after reinstancing succeeded; the callback reads them to
    // decide what to rewrite.
    atomic->interpolator.flags &= ~kInterpolatorDirtyInstance;
    g->lockedSinceLastInst = 0;
    // Only an entry linked into a resource list is marked as used.
    if (entry->link.next)
        RwResourcesMarkResEntryUsed(entry);
    return true;
}

// Returns 0 only when instancing or reinstancing fails; an atomic with nothing to draw returns 1.
int32_t atomicNode(RxPipelineNode* self, const RxPipelineNodeParam* params)
{
    auto* atomic = params ? static_cast<RpAtomic*>(params->dataParam) : nullptr;
    RpGeometry* g = atomic ? atomic->geometry : nullptr;
    if (!g || g->numVertices < 1 || !g->mesh || g->mesh->numMeshes == 0)
        return 1;
    const BgfxAllInOneCallbacks cb = *callbacksOf(self);
    RwResEntry* entry = nullptr;
    // Native geometry already carries its entry, which is used as it stands with no serial check
    // or reinstancing.
    if (g->flags & GeometryNative) {
        entry = g->repEntry;
    } else {
        RwResEntry** slot = g->numMorphTargets == 1 ? &g->repEntry : &atomic->repEntry;
        entry = *slot;
        // A differing serial number means the mesh was rebuilt since instancing, so the entry is
        // freed and built anew rather than refreshed.
        if (entry && BgfxResEntryHeader(entry)->serialNumber == g->mesh->serialNum) {
            if (!refresh(atomic, g, entry, cb))
                return 0;
        } else {
            BgfxD3D9FreeResEntry(entry, slot);
            void* owner = g->numMorphTargets == 1 ? static_cast<void*>(g) : static_cast<void*>(atomic);
            entry =
                _rxD3D9Instance(atomic, owner, 1, slot, g->mesh, cb.instance, (g->flags & GeometryNativeInstance) != 0);
            if (!entry)
                return 0;
            g->lockedSinceLastInst = 0;
        }
    }
    if (!entry || (g->flags & GeometryNativeInstance))
        return 1;
    if (cb.lighting)
        cb.lighting(atomic);
    RwFrame* frame = static_cast<RwFrame*>(atomic->object.object.parent);
    const RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    // The world transform is set after the lighting callback and before render, which draws with
    // it. An atomic without a frame passes null.
    RwD3D9SetTransformWorld(ltm);
    renormalisation(ltm);
    if (cb.render)
        cb.render(entry, atomic, 1, g->flags);
    return 1;
}

RxNodeDefinition& definition()
{
    // A function-local static gives one shared definition, built on first use, so every caller
    // gets the same pointer.
    static RxNodeDefinition d = [] {
        RxNodeDefinition n{};
        n.name = "nodeD3D9AtomicAllInOne.csl";
        n.nodeMethods.nodeBody = &atomicNode;
        n.nodeMethods.pipelineNodeInit = &installDefaults;
        n.pipelineNodePrivateDataSize = sizeof(BgfxAllInOneCallbacks);
        return n;
    }();
    return d;
}

} // namespace bgfxatomicallinone_detail

using namespace bgfxatomicallinone_detail;

bool BgfxInstanceAtomic(RpAtomic* atomic)
{
    RpGeometry* g = atomic != nullptr ? atomic->geometry : nullptr;
    if (g == nullptr)
        return false;
    RxPipeline* pipeline = atomic->pipeline != nullptr ? atomic->pipeline : _rpAtomicGetDefaultPipeline();
    RxPipelineNode* node =
        pipeline != nullptr ? RxPipelineFindNodeByName(pipeline, definition().name, nullptr, nullptr) : nullptr;
    BgfxAllInOneCallbacks* callbacks = callbacksOf(node);
    if (callbacks == nullptr)
        return false;
    // The callbacks live in the pipeline's node, shared by the atomics that use it, so they are
    // put back whether or not execution succeeds. The node still sets the world transform on the
    // way through.
    const BgfxAllInOneCallbacks kept = *callbacks;
    callbacks->lighting = nullptr;
    callbacks->render = nullptr;
    const bool ran = RxPipelineExecute(pipeline, atomic, 1) != nullptr;
    *callbacks = kept;
    // Either slot counts as success, since the morph target count decides which of the two holds
    // the entry.
    return ran && (g->repEntry != nullptr || atomic->repEntry != nullptr);
}

bool BgfxAxesNeedRenormalising(const RwMatrix& m)
{
    // A matrix flagged normal or identity has unit axes by definition, so the three length tests
    // are skipped.
    if (m.flags & (MatrixFlagNormal | MatrixFlagIdentity))
        return false;
    return offUnit(m.right) || offUnit(m.up) || offUnit(m.at);
}

extern "C" {

RxNodeDefinition* RxNodeDefinitionGetD3D9AtomicAllInOne(void)
{
    return &definition();
}

RxPipelineNode* RxD3D9AllInOneSetInstanceCallBack(RxPipelineNode* node, RxD3D9AllInOneInstanceCallBack callback)
{
    if (BgfxAllInOneCallbacks* c = callbacksOf(node))
        c->instance = callback;
    return node;
}

RxPipelineNode* RxD3D9AllInOneSetLightingCallBack(RxPipelineNode* node, RxD3D9AllInOneLightingCallBack callback)
{
    // A null callback is accepted and makes the node skip lighting; the render setter works the
    // same way.
    if (BgfxAllInOneCallbacks* c = callbacksOf(node))
        c->lighting = callback;
    return node;
}

RxPipelineNode* RxD3D9AllInOneSetRenderCallBack(RxPipelineNode* node, RxD3D9AllInOneRenderCallBack callback)
{
    if (BgfxAllInOneCallbacks* c = callbacksOf(node))
        c->render = callback;
    return node;
}

} // extern "C"
