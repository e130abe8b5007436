// World plug-in attachment and the default pipelines. The platform's own
// atomic and world-sector pipelines are the device's; until it provides them
// the defaults stay empty and atomics without a pipeline of their own do not
// render.
#include "engine/RpWorld.h"

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RwBase.h"
#include "engine/RwEngine.h"

namespace rpworld_detail {
RxPipeline* defaultAtomicPipeline = nullptr;
RxPipeline* defaultSectorPipeline = nullptr;
RxPipeline* platformAtomicPipeline = nullptr;
RxPipeline* platformSectorPipeline = nullptr;
RwFreeList* registrationFreeList = nullptr;
RwFreeList registrationListRecord;

// Records of the world registration list (filled in by the world objects).
struct WorldRegistration {
    void* world;
    void* next;
};
} // namespace rpworld_detail

void* WorldOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rpworld_detail;
    // The platform's pipelines are the device's; none are made here yet.
    defaultAtomicPipeline = platformAtomicPipeline;
    defaultSectorPipeline = platformSectorPipeline;
    registrationFreeList = RwFreeListCreateAndPreallocateSpace(static_cast<int32_t>(sizeof(WorldRegistration)), 8, 4, 1,
                                                               &registrationListRecord, 0x4000B);
    return registrationFreeList ? instance : nullptr;
}

void* WorldClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rpworld_detail;
    if (registrationFreeList)
        RwFreeListDestroy(registrationFreeList);
    registrationFreeList = nullptr;
    defaultAtomicPipeline = nullptr;
    defaultSectorPipeline = nullptr;
    return instance;
}

int32_t RpWorldPluginAttach()
{
    struct Module {
        int32_t size;
        uint32_t id;
        RwPluginObjectConstructor open;
        RwPluginObjectDestructor close;
    };
    const Module modules[] = {
        {rpMaterialModuleDataSize, rwID_MATERIALMODULE, _rpMaterialOpen, _rpMaterialClose},
        {rpMeshModuleDataSize, rwID_MESHMODULE, _rpMeshOpen, _rpMeshClose},
        {rpGeometryModuleDataSize, rwID_GEOMETRYMODULE, _rpGeometryOpen, _rpGeometryClose},
        {rpClumpModuleDataSize, rwID_CLUMPMODULE, _rpClumpOpen, _rpClumpClose},
        {rpLightModuleDataSize, rwID_LIGHTMODULE, _rpLightOpen, _rpLightClose},
        {static_cast<int32_t>(sizeof(void*)), rwID_WORLDMODULE, WorldOpen, WorldClose},
    };
    for (const Module& m : modules) {
        if (RwEngineRegisterPlugin(m.size, m.id, m.open, m.close) < 0)
            return 0;
    }
    bool ok = _rpGeometryRegisterMeshAndNativeStreams() != 0;
    ok = _rpAtomicRegisterRightToRender() >= 0 && ok;
    ok = _rpMaterialRegisterRightToRender() >= 0 && ok;
    if (!ok)
        return 0;
    return _rpClumpRegisterExtensions();
}

RxPipeline* RpAtomicSetDefaultPipeline(RxPipeline* pipeline)
{
    using namespace rpworld_detail;
    defaultAtomicPipeline = pipeline ? pipeline : platformAtomicPipeline;
    return defaultAtomicPipeline;
}

RxPipeline* RpWorldSetDefaultSectorPipeline(RxPipeline* pipeline)
{
    using namespace rpworld_detail;
    defaultSectorPipeline = pipeline ? pipeline : platformSectorPipeline;
    return defaultSectorPipeline;
}

RxPipeline* _rpAtomicGetDefaultPipeline()
{
    return rpworld_detail::defaultAtomicPipeline;
}
RxPipeline* _rpWorldGetDefaultSectorPipeline()
{
    return rpworld_detail::defaultSectorPipeline;
}
