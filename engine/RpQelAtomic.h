// The game's per-atomic record: the presentation object owning the atomic,
// classification flags, a user pointer, alpha, an environment-texture index,
// a render callback and two stored values, with the persistent part streamed
// with the atomic. Failed preconditions are reported on the debug stream.
#pragma once

#include <cstdint>

struct RpAtomic;
struct RpClump;
struct RwTexture;

using RpQelAtomicRenderCallBack = RpAtomic* (*)(RpAtomic* atomic);

struct RpQelAtomicPlugin {
    void* data;
    uint16_t streamFormat;
    uint32_t flags;
    void* userData;
    uint16_t value1;
    float value2;
    uint8_t alpha;
    RpQelAtomicRenderCallBack renderCallBack;
    uint16_t envTexIndex;
};

enum : uint32_t { rwID_QELATOMIC = 0x7FE };

int32_t RpQelAtomicPluginAttach();
RpQelAtomicPlugin* QelGetPluginData(RpAtomic* atomic);
const RpQelAtomicPlugin* QelGetPluginData(const RpAtomic* atomic);
RpAtomic* RpQelAtomicSetData(RpAtomic* atomic, void* data);
void* RpQelAtomicGetData(const RpAtomic* atomic);
RpClump* RpQelClumpSetData(RpClump* clump, void* data);
RpAtomic* RpQelAtomicSetFlag(RpAtomic* atomic, uint32_t flags);
uint32_t RpQelAtomicGetFlag(const RpAtomic* atomic);
RpAtomic* RpQelAtomicSetUserDat(RpAtomic* atomic, void* userData);
void* RpQelAtomicGetUserDat(const RpAtomic* atomic);
RpAtomic* RpQelAtomicSetUserDat4RwTex(RpAtomic* atomic, RwTexture* texture);
RwTexture* RpQelAtomicGetUserDat4RwTex(const RpAtomic* atomic);
RpAtomic* RpQelAtomicSetAlpha(RpAtomic* atomic, uint8_t alpha);
uint8_t RpQelAtomicGetAlpha(const RpAtomic* atomic);
uint16_t RpQelAtomicGetEnvTexName(const RpAtomic* atomic);
RpAtomic* RpQelAtomicSetRenderCallBack(RpAtomic* atomic, RpQelAtomicRenderCallBack callback);
RpQelAtomicRenderCallBack RpQelAtomicGetRenderCallBack(const RpAtomic* atomic);

// The registry callbacks.
void* Plugin_Constructor(void* object, int32_t offset, int32_t size);
void* Plugin_Destructor(void* object, int32_t offset, int32_t size);
void* Plugin_Copy(void* dst, const void* src, int32_t offset, int32_t size);
struct RwStream;
RwStream* Plugin_StreamRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t size);
RwStream* Plugin_StreamWrite(RwStream* stream, int32_t length, const void* object, int32_t offset, int32_t size);
int32_t Plugin_StreamGetSize(const void* object, int32_t offset, int32_t size);
