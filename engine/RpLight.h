// Lights placed by frames: directional and ambient lights for a whole world,
// point and spot lights with a radius for what they reach; their setters and
// the light chunk.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

// Declares the light record, its type and flag values, and the functions that create, change,
// stream and register it. Type and flags live in the common object header inside RpLight, and the
// frame in that header's parent pointer, which is why small inline getters read them from there.
// The module pair _rpLightOpen and _rpLightClose brackets the life of all lights.
struct RwStream;

struct RpLight {
    // Has to stay the first member: the frame helpers are given the RpLight pointer itself and
    // treat it as this header.
    RwObjectHasFrame object;
    float radius;
    RwRGBAReal color;
    // Negated cosine of the cone angle: -1 for an angle of 0, about 0 for a quarter turn.
    float minusCosAngle;
    // Initialised empty by RpLightCreate, as the list of sectors this light is linked to.
    RwLinkList WorldSectorsInLight;
    RwLLLink inWorld;
    uint16_t lightFrame;
    uint16_t pad;
};

// Stored in the 8-bit subType of the object header, so a new value must fit in a byte.
enum RpLightType : int32_t {
    rpNALIGHTTYPE = 0,
    LightDirectional = 1,
    LightAmbient = 2,
    LightPoint = 0x80,
    LightSpot = 0x81,
    LightSoftSpot = 0x82,
};

// Kept in objectFlags; RpLightCreate sets both bits, and a stream read replaces them with the
// file's.
enum RpLightFlag : uint8_t {
    LightLightsAtomics = 0x01,
    LightLightsWorld = 0x02,
};

enum : uint32_t { rwID_LIGHTMODULE = 0x505 };
enum : uint8_t { rpLIGHT = 3 };

extern RwPluginRegistry lightTKList;

RpLight* RpLightCreate(int32_t type);
int32_t RpLightDestroy(RpLight* light);
RpLight* RpLightSetRadius(RpLight* light, float radius);
RpLight* RpLightSetColor(RpLight* light, const RwRGBAReal* color);
RpLight* RpLightSetConeAngle(RpLight* light, float angle);
float RpLightGetConeAngle(const RpLight* light);
RpLight* RpLightSetFrame(RpLight* light, RwFrame* frame);
inline RwFrame* RpLightGetFrame(const RpLight* light)
{
    return static_cast<RwFrame*>(light->object.object.parent);
}
inline int32_t RpLightGetType(const RpLight* light)
{
    return light->object.object.subType;
}
RwObjectHasFrame* LightSync(RwObjectHasFrame* light);
int32_t RpLightRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpLightRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback);
RpLight* RpLightStreamRead(RwStream* stream);

constexpr int32_t rpLightModuleDataSize = sizeof(void*);
void* _rpLightOpen(void* instance, int32_t offset, int32_t size);
void* _rpLightClose(void* instance, int32_t offset, int32_t size);
