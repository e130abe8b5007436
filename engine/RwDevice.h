// The engine's side of its device: the device record copied into the engine
// instance at open, the standard-function slots, the video-mode and
// sub-system records, and the entry through which the device driver (built
// above the engine) hands the engine its entry points.
#pragma once

#include <cstdint>

struct RxPipeline;
struct RpAtomic;
struct RwV3d;

// Device requests issued through the device record's `system` entry.
enum RwDeviceRequest : int32_t {
    rwDEVICESYSTEMOPEN = 0,
    rwDEVICESYSTEMCLOSE = 1,
    rwDEVICESYSTEMSTART = 2,
    rwDEVICESYSTEMSTOP = 3,
    rwDEVICESYSTEMREGISTER = 4,
    rwDEVICESYSTEMGETNUMMODES = 5,
    rwDEVICESYSTEMGETMODEINFO = 6,
    rwDEVICESYSTEMUSEMODE = 7,
    rwDEVICESYSTEMGETMODE = 10,
    rwDEVICESYSTEMSTANDARDS = 11,
    rwDEVICESYSTEMGETNUMSUBSYSTEMS = 13,
    rwDEVICESYSTEMGETSUBSYSTEMINFO = 14,
    rwDEVICESYSTEMGETCURRENTSUBSYSTEM = 15,
    rwDEVICESYSTEMSETSUBSYSTEM = 16,
    rwDEVICESYSTEMFINALIZESTART = 17,
    rwDEVICESYSTEMINITIATESTOP = 18,
};

// Slots of the standard-function table.
enum RwStandardFunctionSlot : int32_t {
    rwSTANDARDNASTANDARD = 0,
    rwSTANDARDCAMERABEGINUPDATE = 1,
    rwSTANDARDRGBTOPIXEL = 2,
    rwSTANDARDPIXELTORGB = 3,
    rwSTANDARDRASTERCREATE = 4,
    rwSTANDARDRASTERDESTROY = 5,
    rwSTANDARDIMAGEGETRASTER = 6,
    rwSTANDARDRASTERSETIMAGE = 7,
    rwSTANDARDTEXTURESETRASTER = 8,
    rwSTANDARDIMAGEFINDRASTERFORMAT = 9,
    rwSTANDARDCAMERAENDUPDATE = 10,
    rwSTANDARDSETRASTERCONTEXT = 11,
    rwSTANDARDRASTERSUBRASTER = 12,
    rwSTANDARDRASTERCLEARRECT = 13,
    rwSTANDARDRASTERCLEAR = 14,
    rwSTANDARDRASTERLOCK = 15,
    rwSTANDARDRASTERUNLOCK = 16,
    rwSTANDARDRASTERRENDER = 17,
    rwSTANDARDRASTERRENDERSCALED = 18,
    rwSTANDARDRASTERRENDERFAST = 19,
    rwSTANDARDRASTERSHOWRASTER = 20,
    rwSTANDARDCAMERACLEAR = 21,
    rwSTANDARDHINTRENDERF2B = 22,
    rwSTANDARDRASTERLOCKPALETTE = 23,
    rwSTANDARDRASTERUNLOCKPALETTE = 24,
    rwSTANDARDRASTERGETMIPLEVELS = 28,
    rwSTANDARDNUMOFSTANDARD = 29,
};

// (target, source, integer) → non-zero on success.
using RwStandardFunc = int32_t (*)(void* out, void* inOut, int32_t number);
// (request, out, in, integer) → non-zero on success.
using RwSystemFunc = int32_t (*)(int32_t request, void* out, void* in, int32_t number);

using RwRenderStateSetFunction = int32_t (*)(int32_t state, void* value);
using RwRenderStateGetFunction = int32_t (*)(int32_t state, void* value);
using RwIm2DRenderLineFunction = int32_t (*)(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2);
using RwIm2DRenderTriangleFunction = int32_t (*)(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2,
                                                 int32_t vert3);
using RwIm2DRenderPrimitiveFunction = int32_t (*)(int32_t primType, void* vertices, int32_t numVertices);
using RwIm2DRenderIndexedPrimitiveFunction = int32_t (*)(int32_t primType, void* vertices, int32_t numVertices,
                                                         uint16_t* indices, int32_t numIndices);

// The device record. The device copies its whole block over this at the
// register request, so the four 3-D entries the device leaves empty are here too.
struct RwEngineDevice {
    float gamma;
    RwSystemFunc system;
    float depthNear;
    float depthFar;
    RwRenderStateSetFunction renderStateSet;
    RwRenderStateGetFunction renderStateGet;
    RwIm2DRenderLineFunction im2DRenderLine;
    RwIm2DRenderTriangleFunction im2DRenderTriangle;
    RwIm2DRenderPrimitiveFunction im2DRenderPrimitive;
    RwIm2DRenderIndexedPrimitiveFunction im2DRenderIndexedPrimitive;
    void* im3DRenderLine;
    void* im3DRenderTriangle;
    void* im3DRenderPrimitive;
    void* im3DRenderIndexedPrimitive;
};

// Parameter record of RwEngineOpen: an opaque display handle (the window).
struct RwEngineOpenParams {
    void* displayID;
};

struct RwVideoMode {
    int32_t width;
    int32_t height;
    int32_t depth;
    uint32_t flags; // bit 0: exclusive full screen
    int32_t refRate;
    int32_t format;
};

enum : uint32_t { rwVIDEOMODEEXCLUSIVE = 0x1 };

struct RwSubSystemInfo {
    char name[80];
};

// The render pipelines of immediate-mode 3-D, one per primitive type in the
// order the Im3D module keeps them. The device fills the first five.
struct rwIm3DRenderPipelines {
    RxPipeline* triList;
    RxPipeline* triFan;
    RxPipeline* triStrip;
    RxPipeline* lineList;
    RxPipeline* polyLine;
    RxPipeline* pointList;
};

// What the device driver provides. It lives above the engine in the build,
// so instead of the engine linking to it the driver installs these entries
// with _rwDeviceSetEntry before RwEngineInit. With none installed the engine
// has no device: initialisation still succeeds, opening fails.
struct RwDeviceEntry {
    RwEngineDevice* (*getHandle)(); // _rwDeviceGetHandle
    int32_t (*registerPlugin)();    // _rwDeviceRegisterPlugin
    int32_t (*im3DCreatePlatformTransformPipeline)(RxPipeline** pipeline);
    void (*im3DDestroyPlatformTransformPipeline)(RxPipeline** pipeline);
    int32_t (*im3DCreatePlatformRenderPipelines)(rwIm3DRenderPipelines* pipelines);
    void (*im3DDestroyPlatformRenderPipelines)(rwIm3DRenderPipelines* pipelines);
    // The world plug-in's device support: its own plug-ins, attached with the
    // world plug-in, and the platform pipelines made and destroyed with the
    // world module (empty entries: nothing to attach, no pipelines).
    int32_t (*worldPluginAttach)();               // _rxWorldDevicePluginAttach
    int32_t (*createPlatformMaterialPipelines)(); // _rpCreatePlatformMaterialPipelines
    void (*destroyPlatformMaterialPipelines)();
    int32_t (*createPlatformAtomicPipelines)(); // _rpCreatePlatformAtomicPipelines
    void (*destroyPlatformAtomicPipelines)();
    int32_t (*createPlatformWorldSectorPipelines)(); // _rpCreatePlatformWorldSectorPipelines
    void (*destroyPlatformWorldSectorPipelines)();
    // The skin plug-in's device side, opened and closed with the skin
    // module, and its pipeline for skinning types 1 to 4.
    int32_t (*skinOpen)();                        // _rpSkinBgfxOpen
    void (*skinClose)();                          // _rpSkinBgfxClose
    RxPipeline* (*skinGetPipeline)(int32_t type); // RpSkinGetD3D9Pipeline
    // The toon plug-in's atomic pipeline, made at its open, and the
    // read-back of an atomic's instanced positions and normals.
    RxPipeline* (*toonAtomicPipelineCreate)();
    int32_t (*atomicInstancedVertices)(RpAtomic* atomic, RwV3d* positions, RwV3d* normals, int32_t count);
    // The toon plug-in's world-sector pipeline, made at its open.
    RxPipeline* (*toonWorldSectorPipelineCreate)();
};

// Installs the device entry (copied); null removes it.
void _rwDeviceSetEntry(const RwDeviceEntry* entry);
// The installed entry, or null.
const RwDeviceEntry* _rwDeviceGetEntry();
