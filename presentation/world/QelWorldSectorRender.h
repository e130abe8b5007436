// The world sectors' render passes the visual manager hands the engine.
#pragma once

struct RpAtomic;
struct RpWorldSector;
struct RwV3d;

// Draws an atomic, or hands a translucent one (flag 0x40 or 0x10000) to the sorter.
void QelAtomicRender(RpAtomic* pAtomic, const RwV3d* pCamPos);
// The two passes over the sectors in the camera's view: terrain, plants and water, then the atomics.
RpWorldSector* QelWorldSectorRenderCallback(RpWorldSector* pSector, void*);
RpWorldSector* QelWorldSectorAtomicCallback(RpWorldSector* pSector, void*);
RpWorldSector* QelWorldSectorPlantRender(RpWorldSector* pSector);
RpWorldSector* QelWorldSectorRenderCallBack_PVS(RpWorldSector* pSector);
