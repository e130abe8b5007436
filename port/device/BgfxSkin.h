// The skin plug-in's device side: the skin pipeline (the atomic node with
// the skin's instance and render callbacks), drawing each mesh with a
// skinning vertex program for palettes of up to 48 bones and skinning on
// the CPU otherwise.
#pragma once

#include <cstdint>

#include "port/device/BgfxD3D9ResEntry.h"

struct RxPipeline;
struct RpSkinPlan;
struct RwMatrixTag;

extern "C" {

int32_t _rpSkinBgfxOpen(void);
void _rpSkinBgfxClose(void);
RxPipeline* RpSkinGetD3D9Pipeline(int32_t type);
int32_t SkinInstance(void* atomic, RxD3D9ResEntryHeader* header, int32_t reinstance);
void SkinRender(RwResEntry* entry, void* atomic, uint8_t type, uint32_t flags);

} // extern "C"

// Binds the skinning program of a header's layout, plan and palette; false
// (with a message for the first four failures) when none can be made.
bool ArmarGpu(const RxD3D9ResEntryHeader& header, const RpSkinPlan& plan, const RwMatrixTag* palette);
// Meshes drawn by each path since the module opened (the tests ask).
struct BgfxSkinDraws {
    uint32_t gpu;
    uint32_t cpu;
};
BgfxSkinDraws BgfxSkinDrawCounts();
