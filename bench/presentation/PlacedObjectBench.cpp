// The placed objects' render callback on the no-op device: 100 objects of 50
// atomics, each atomic with 50 materials, tinted and half faded, so that
// every call saves, colours and restores all 50 materials around the
// atomic's own draw (a call that draws nothing, to leave the device out).
// The goal: the 5,000 atomics of a frame within 2 ms.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/RpQelAtomic.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/object/QelPLObject.h"
#include "presentation/object/QelPLObjectProperty.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"

namespace {

constexpr int kObjects = 100;
constexpr int kAtomicsPerObject = 50;
constexpr int kMaterials = 50;

long long g_draws = 0;
RpAtomic* countDraw(RpAtomic* atomic)
{
    ++g_draws;
    return atomic;
}

class BenchObject : public CQelPLObject
{
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

struct SYard {
    SYard()
    {
        if (!world.Started())
            return;
        CQelPLEntityFreeList::AllocFreeList();
        CQelPLAttach::AllocFreeList();
        vyr::tools::PropModel model;
        for (int i = 0; i < kAtomicsPerObject; ++i)
            model.boxes.push_back(vyr::tools::PropBox{"panel" + std::to_string(i),
                                                      {static_cast<float>(i), 1, 0},
                                                      {0.4f, 0.4f, 0.4f},
                                                      {200, 180, 160, 255},
                                                      0,
                                                      kMaterials});
        FigureWorld::write(world.Root(), "object/yard.dff", vyr::tools::PropModelWriter::Clump(model));
        CQelPLObjectProperty::m_strMeshPath = "object\\";
        property.SetName("yard");
        property.m_strMeshFileName = "yard.dff";
        for (int i = 0; i < kObjects; ++i) {
            auto object = std::make_unique<BenchObject>();
            object->SetProperty(&property);
            const RwV3d at{0, 0, static_cast<float>(i) * 3.0f};
            _SPLObjectCreateParam param;
            param.pPos = &at;
            if (object->Create(&param) != 1)
                continue;
            object->SetColor(128, 200, 255);
            object->SetAlpha(128);
            for (RpAtomic* atomic : object->GetAtomics()) {
                RpQelAtomicSetRenderCallBack(atomic, &countDraw);
                atomics.push_back(atomic);
            }
            objects.push_back(std::move(object));
        }
    }
    ~SYard()
    {
        for (auto& object : objects)
            object->Destroy();
        objects.clear();
        if (world.Started()) {
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }
    FigureWorld world;
    CQelPLObjectProperty property;
    std::vector<std::unique_ptr<BenchObject>> objects;
    std::vector<RpAtomic*> atomics;
};

void BM_ObjectRenderCallbackOf5000Atomics(benchmark::State& state)
{
    static SYard yard;
    if (yard.atomics.size() != static_cast<std::size_t>(kObjects * kAtomicsPerObject)) {
        state.SkipWithError("the objects were not made");
        return;
    }
    g_draws = 0;
    for (auto _ : state)
        for (RpAtomic* atomic : yard.atomics)
            CQelPLObject::RenderCallBack(atomic);
    state.counters["atomics"] = static_cast<double>(yard.atomics.size());
    state.counters["draws_per_frame"] = static_cast<double>(g_draws) / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = 2.0;
}
BENCHMARK(BM_ObjectRenderCallbackOf5000Atomics)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
