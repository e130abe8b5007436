// The world plug-in's attachment: the scene modules it registers with the
// engine, the object extensions and streams it adds, and the default atomic
// and world-sector pipelines.
#pragma once

#include <cstdint>

struct RxPipeline;

enum : uint32_t {
    rwID_WORLDPLUGIN = 0x509,
    rwID_NATIVEDATAPLUGIN = 0x510,
    rwID_WORLDMODULE = 0x507,
};

int32_t RpWorldPluginAttach();
RxPipeline* RpAtomicSetDefaultPipeline(RxPipeline* pipeline);
RxPipeline* RpWorldSetDefaultSectorPipeline(RxPipeline* pipeline);
RxPipeline* _rpAtomicGetDefaultPipeline();
RxPipeline* _rpWorldGetDefaultSectorPipeline();
// The world module's open and close: the default pipelines and the list of worlds.
void* WorldOpen(void* instance, int32_t offset, int32_t size);
void* WorldClose(void* instance, int32_t offset, int32_t size);
