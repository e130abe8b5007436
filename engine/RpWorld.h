// Worlds: the static scene as a binary space partition of plane sectors with
// atomic sectors at its leaves, sharing one material list, with the clumps
// and lights placed in it; the world chunk, and the world plug-in's
// attachment with its default atomic and world-sector pipelines.
#pragma once

#include <cstdint>

#include "engine/RpMaterial.h"
#include "engine/RpWorldSector.h"
#include "engine/RwBase.h"
#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

struct RpClump;
struct RpLight;
struct RwStream;
struct RxPipeline;

enum : uint32_t {
    rwID_WORLDPLUGIN = 0x509,
    rwID_NATIVEDATAPLUGIN = 0x510,
    rwID_WORLDMODULE = 0x507,
};

enum : uint8_t { rpWORLD = 7 };

enum RpWorldPrivateFlag : uint8_t { WorldSingleBlock = 0x01 };
enum RpWorldFlag : uint32_t { WorldSectorsOverlap = 0x40000000 };
enum RpWorldRenderOrder : uint32_t {
    WorldRenderFrontToBack = 1,
    WorldRenderBackToFront = 2,
};

struct RpWorld {
    RwObject object;
    uint32_t flags;
    uint32_t renderOrder;
    RpMaterialList matList;
    RpSector* rootSector;
    int32_t numTexCoordSets;
    int32_t numClumpsInWorld;
    RwLLLink* currentClumpLink;
    RwLinkList clumpList;
    RwLinkList lightList;            // point and spot lights
    RwLinkList directionalLightList; // directional and ambient lights
    RwV3d worldOrigin;
    RwBBox boundingBox;
    RpWorldSectorCallBackRender renderCallBack;
    RxPipeline* pipeline;
};

using RpWorldCallBack = RpWorld* (*)(RpWorld* world, void* data);
using RpClumpCallBackInWorld = RpClump* (*)(RpClump* clump, void* data);
using RpLightCallBackInWorld = RpLight* (*)(RpLight* light, void* data);

extern RwPluginRegistry worldTKList;

RpWorld* RpWorldCreate(const RwBBox* boundingBox);
int32_t RpWorldDestroy(RpWorld* world);
RpWorld* RpWorldStreamRead(RwStream* stream);
RpWorld* RpWorldUnlock(RpWorld* world);
RpWorld* RpWorldForAllWorldSectors(RpWorld* world, RpWorldSectorCallBack callback, void* data);
RpWorld* RpWorldForAllClumps(RpWorld* world, RpClumpCallBackInWorld callback, void* data);
RpWorld* RpWorldForAllLights(RpWorld* world, RpLightCallBackInWorld callback, void* data);
RpWorld* RpWorldSetSectorRenderCallBack(RpWorld* world, RpWorldSectorCallBackRender callback);
RpWorldSectorCallBackRender RpWorldGetSectorRenderCallBack(const RpWorld* world);
inline int32_t RpWorldGetNumMaterials(const RpWorld* world)
{
    return world->matList.numMaterials;
}

int32_t RpWorldRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpWorldRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback);
int32_t RpWorldSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack);

// The world module's list of existing worlds, each with its registered size.
int32_t _rpWorldRegisterWorld(RpWorld* world, uint32_t size);
void _rpWorldUnregisterWorld(RpWorld* world);
// Calls `visit` for each registered world with its size until it returns false.
void _rpWorldForAllRegistered(bool (*visit)(RpWorld* world, uint32_t size, void* data), void* data);
// The right-to-render record that world and sector reads fill (cleared before each).
rpRightToRender* _rpWorldPendingRightToRender();
int32_t _rpWorldRegisterRightToRender();
// Sector bounding boxes from the world's box and the planes' left and right values.
void _rpWorldSetSectorBoundingBoxes(RpWorld* world);

int32_t RpWorldPluginAttach();
RxPipeline* RpAtomicSetDefaultPipeline(RxPipeline* pipeline);
RxPipeline* RpWorldSetDefaultSectorPipeline(RxPipeline* pipeline);
RxPipeline* _rpAtomicGetDefaultPipeline();
RxPipeline* _rpWorldGetDefaultSectorPipeline();
// The world module's slots for the platform's own atomic and world-sector
// pipelines, which the device fills when it creates them.
RxPipeline** _rpWorldPlatformAtomicPipelineSlot();
RxPipeline** _rpWorldPlatformSectorPipelineSlot();
// The world module's open and close: the default pipelines and the list of worlds.
void* WorldOpen(void* instance, int32_t offset, int32_t size);
void* WorldClose(void* instance, int32_t offset, int32_t size);
