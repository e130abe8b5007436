// World membership: the world extension of cameras, atomics, clumps and
// lights, the ties between atomics or local lights and the sectors they
// overlap, and the sectors a camera sees, recomputed whenever the frame
// hierarchy synchronises.
#pragma once

#include <cstdint>

#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"

struct RpAtomic;
struct RpClump;
struct RpLight;
struct RpWorld;
struct RpWorldSector;
struct RwCamera;

// An atomic tied to a sector, on the sector's and the atomic's lists. A tie
// without an atomic or sector is an iteration marker.
struct RpTie {
    RwLLLink lWorldSector;
    RpAtomic* apAtom;
    RwLLLink lAtomic;
    RpWorldSector* worldSector;
};

// A local light tied to a sector it reaches.
struct RpLightTie {
    RwLLLink lightInWorldSector;
    RpLight* light;
    RwLLLink WorldSectorInLight;
    RpWorldSector* sect;
};

using RpWorldSectorCallBack = RpWorldSector* (*)(RpWorldSector* sector, void* data);
using RpAtomicCallBack = RpAtomic* (*)(RpAtomic* atomic, void* data);
using RpLightCallBack = RpLight* (*)(RpLight* light, void* data);

RpWorld* RpWorldAddClump(RpWorld* world, RpClump* clump);
RpWorld* RpWorldRemoveClump(RpWorld* world, RpClump* clump);
RpWorld* RpWorldAddLight(RpWorld* world, RpLight* light);
RpWorld* RpWorldRemoveLight(RpWorld* world, RpLight* light);
RpWorld* RpWorldAddCamera(RpWorld* world, RwCamera* camera);
RpWorld* RpWorldRemoveCamera(RpWorld* world, RwCamera* camera);
RpWorld* RpAtomicGetWorld(const RpAtomic* atomic);
RpWorld* RpClumpGetWorld(const RpClump* clump);
RpWorld* RpLightGetWorld(const RpLight* light);
RpWorld* RwCameraGetWorld(const RwCamera* camera);

RpWorldSector* RpWorldSectorForAllAtomics(RpWorldSector* sector, RpAtomicCallBack callback, void* data);
RpWorldSector* RpWorldSectorForAllLights(RpWorldSector* sector, RpLightCallBack callback, void* data);
RpAtomic* RpAtomicForAllWorldSectors(RpAtomic* atomic, RpWorldSectorCallBack callback, void* data);
RwCamera* RwCameraForAllSectorsInFrustum(RwCamera* camera, RpWorldSectorCallBack callback, void* data);

RwCamera* WorldCameraBeginUpdate(RwCamera* camera);
RwCamera* WorldCameraEndUpdate(RwCamera* camera);
RwObjectHasFrame* WorldCameraSync(RwObjectHasFrame* object);
RwObjectHasFrame* WorldAtomicSync(RwObjectHasFrame* object);
RwObjectHasFrame* WorldLightSync(RwObjectHasFrame* object);

// Takes every clump and light out of a world that is being destroyed, so
// none keeps a pointer to it.
void _rpWorldRemoveAllObjects(RpWorld* world);
// Destroys the atomic and light ties on a sector (its world is going).
void _rpWorldSectorDestroyTies(RpWorldSector* sector);
// The world-object module and the world extensions (plug-in 0x509).
int32_t _rpWorldObjectRegisterExtensions();
