// The engine instance and its lifecycle: init, open, start, stop, close,
// term, with the device's sub-system and video-mode queries.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwDevice.h"
#include "engine/RwLinkList.h"
#include "engine/RwString.h"

struct RwCamera;

enum RwEngineStatus : int32_t {
    rwENGINESTATUSIDLE = 0,
    rwENGINESTATUSINITED = 1,
    rwENGINESTATUSOPENED = 2,
    rwENGINESTATUSSTARTED = 3,
};

// The instance record's base fields. The live instance carries every
// module's and plug-in's data after them, at the registry's offsets.
struct RwGlobals {
    void* currentCamera;
    void* currentWorld;
    uint16_t renderFrameCount;
    uint16_t lightFrameCount;
    RwEngineDevice device;
    RwStandardFunc standardFunctions[rwSTANDARDNUMOFSTANDARD];
    RwLinkList dirtyFrames;
    RwStringFunctions stringFunctions;
    // The memory functions and free-list entries live below the engine, in
    // RwMemoryInstance, so lower layers allocate through the same ones.
    int32_t state;
    uint32_t resourceArenaSize;
    uint32_t padding;
};

extern RwGlobals* RwEngineInstance;

enum : uint32_t {
    rwENGINEVERSION = 0x37002,
    rwENGINEBUILD = 0x65,
    rwENGINEINITNOFREELISTS = 0x1,
};

int32_t RwEngineInit(const RwMemoryFunctions* memoryFunctions, uint32_t flags, uint32_t resourceArenaSize);
int32_t RwEngineOpen(RwEngineOpenParams* parameters);
int32_t RwEngineStart();
int32_t RwEngineStop();
int32_t RwEngineClose();
int32_t RwEngineTerm();
int32_t RwEngineGetVersion();

int32_t RwEngineRegisterPlugin(int32_t size, uint32_t pluginId, void* (*constructor)(void*, int32_t, int32_t),
                               void* (*destructor)(void*, int32_t, int32_t));

int32_t RwEngineGetNumSubSystems();
RwSubSystemInfo* RwEngineGetSubSystemInfo(RwSubSystemInfo* info, int32_t index);
int32_t RwEngineGetCurrentSubSystem();
int32_t RwEngineSetSubSystem(int32_t index);
int32_t RwEngineGetNumVideoModes();
RwVideoMode* RwEngineGetVideoModeInfo(RwVideoMode* mode, int32_t index);
int32_t RwEngineGetCurrentVideoMode();
int32_t RwEngineSetVideoMode(int32_t index);

int32_t _rwGetNumEngineInstances();

// A module's per-instance data at `offset` inside the live instance.
template <typename T>
inline T* rwEngineModuleData(int32_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(RwEngineInstance) + offset);
}

// Calls a standard function of the instance's table.
inline int32_t rwStandardFunction(int32_t slot, void* out, void* inOut, int32_t number)
{
    return RwEngineInstance->standardFunctions[slot](out, inOut, number);
}
