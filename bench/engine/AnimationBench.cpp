// Animation and skinning costs per frame: advancing a 60-node bone
// interpolator through a looping four-key animation, and CPU skinning of a
// 5,000-vertex mesh over 48 bones with two weights per vertex.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/RpHAnim.h"
#include "engine/RpSkin.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"
#include "tests/engine/EngineDevice.h"

namespace {

// The static makes the start run once; later calls return the first result, failure included. The
// library may call a bench function several times to settle its iteration count, and all those
// calls share this one engine.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x400000))
            return false;
        RtAnimInitialize();
        // Plugins are attached between init and open, because the engine fixes its object layouts
        // when it opens.
        if (!RpHAnimPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// Keys at 0, 1/3, 2/3 and 1 s per node, each turning further about y.
RtAnimAnimation* boneAnimation(int32_t nodes, int32_t keysPerNode)
{
    RtAnimAnimation* a = RtAnimAnimationCreate(rpHANIMSTDKEYFRAMETYPEID, nodes * keysPerNode, 0, 1.0f);
    auto* keys = static_cast<RpHAnimKeyFrame*>(a->pFrames);
    // Keys are laid out by time first and node second: all nodes' first keys, then all second
    // keys. With 60 nodes, key 2 of node 5 is at 2 * 60 + 5 = 125, and its prevFrame is 60 places
    // earlier, at 65.
    for (int32_t k = 0; k < keysPerNode; ++k)
        for (int32_t n = 0; n < nodes; ++n) {
            // Spreads the keys evenly from 0 to the animation's full second, so keysPerNode must
            // be at least 2 or this divides by zero.
            const float time = float(k) / float(keysPerNode - 1);
            // Half the turning angle, as a quaternion needs. Node 2 has the factor 2 % 7 + 1 = 3,
            // so at 1 s it has turned 3 radians and half is 1.5. Sine and cosine of the same angle
            // keep the quaternion at unit length.
            const float half = 0.5f * time * float(n % 7 + 1);
            RpHAnimKeyFrame& key = keys[k * nodes + n];
            key.prevFrame = k == 0 ? nullptr : &keys[(k - 1) * nodes + n];
            key.time = time;
            key.q = {{0, std::sin(half), 0}, std::cos(half)};
            key.t = {float(n), time, 0};
        }
    return a;
}

void BM_AnimInterpolatorAddAnimTime60Nodes(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    RtAnimAnimation* animation = boneAnimation(60, 4);
    RtAnimInterpolator* anim = RtAnimInterpolatorCreate(60, sizeof(RpHAnimInterpFrame));
    RtAnimInterpolatorSetCurrentAnim(anim, animation);
    for (auto _ : state)
        benchmark::DoNotOptimize(RtAnimInterpolatorAddAnimTime(anim, 1.0f / 60.0f));
    // The library multiplies this by the iterations and divides by the time, so the 60 is the work
    // of one iteration.
    state.counters["nodes_per_s"] = benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate);
    // The interpolator goes first, since it still refers to the animation it plays.
    RtAnimInterpolatorDestroy(anim);
    RtAnimAnimationDestroy(animation);
}
BENCHMARK(BM_AnimInterpolatorAddAnimTime60Nodes);

void BM_CpuSkinning5000Vertices48Bones(benchmark::State& state)
{
    constexpr int kVertices = 5000, kBones = 48;
    RpSkinPlan plan{};
    plan.vertexCount = kVertices;
    plan.weightsPerVertex = 2;
    plan.paletteSize = kBones;
    std::vector<RwMatrix> palette(kBones);
    for (int b = 0; b < kBones; ++b) {
        // Palette entry, bone and slot all have the same number, so no remapping is involved. The
        // numbers are stored in bytes, which limits kBones to 256.
        plan.paletteBones[b] = uint8_t(b);
        plan.boneSlots[b] = uint8_t(b);
        rwMatrixSetIdentity(&palette[size_t(b)]);
        // Bone b moves its vertices b units along x and does not rotate them.
        palette[size_t(b)].pos = {float(b), 0, 0};
    }
    std::vector<RwV3d> positions(kVertices), normals(kVertices), outPositions(kVertices), outNormals(kVertices);
    std::vector<uint32_t> bones(kVertices);
    std::vector<float> weights(kVertices * 4);
    for (int v = 0; v < kVertices; ++v) {
        positions[size_t(v)] = {float(v % 100), float(v / 100), 0};
        normals[size_t(v)] = {0, 0, 1};
        // Two bone numbers packed into one word, the first in the low byte and the second in the
        // next. Vertex 47 gets bones 47 and 0, vertex 48 gets 0 and 1, which packs to 256.
        bones[size_t(v)] = uint32_t(v % kBones) | (uint32_t((v + 1) % kBones) << 8);
        // There are four floats per vertex, of which two are used; the others stay zero. The pair
        // adds up to 1.
        weights[size_t(v) * 4] = 0.7f;
        weights[size_t(v) * 4 + 1] = 0.3f;
    }
    for (auto _ : state) {
        for (int v = 0; v < kVertices; ++v)
            skinCpuVertice(&plan, palette.data(), bones[size_t(v)], &weights[size_t(v) * 4], &positions[size_t(v)],
                           &normals[size_t(v)], &outPositions[size_t(v)], &outNormals[size_t(v)]);
        benchmark::DoNotOptimize(outPositions.data());
    }
    state.counters["vertices_per_s"] = benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CpuSkinning5000Vertices48Bones);

} // namespace
BENCHMARK_MAIN();
