// The key-frame animation toolkit: a registry of interpolation schemes,
// animations of one scheme read and written as chunks, and interpolators that
// step per-node cursors through an animation as time passes.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RwStream;
struct RtAnimAnimation;
struct RtAnimInterpolator;

// Every key frame of every scheme starts with this header.
struct RtAnimKeyFrameHeader {
    // A pointer member makes the header's size depend on the platform: with padding it takes 16
    // bytes on a 64-bit target and 8 on a 32-bit one. A raw memory image of key frames can't be
    // carried from one to the other.
    void* prevFrame;
    float time;
};

// Every interpolated frame starts with the two key frames bracketing the time.
struct RtAnimInterpFrameHeader {
    void* keyFrame1;
    void* keyFrame2;
};

using RtAnimKeyFrameApplyCallBack = void (*)(void* result, void* voidIFrame);
using RtAnimKeyFrameBlendCallBack = void (*)(void* voidOut, void* voidIn1, void* voidIn2, float alpha);
using RtAnimKeyFrameInterpolateCallBack = void (*)(void* voidOut, void* voidIn1, void* voidIn2, float time,
                                                   void* customData);
using RtAnimKeyFrameAddCallBack = void (*)(void* voidOut, void* voidIn1, void* voidIn2);
using RtAnimKeyFrameMulRecipCallBack = void (*)(void* voidFrame, void* voidStart);
using RtAnimKeyFrameStreamReadCallBack = RtAnimAnimation* (*)(RwStream* stream, RtAnimAnimation* animation);
using RtAnimKeyFrameStreamWriteCallBack = int32_t (*)(const RtAnimAnimation* animation, RwStream* stream);
using RtAnimKeyFrameStreamGetSizeCallBack = int32_t (*)(const RtAnimAnimation* animation);

// Describes one scheme: its id, its frame sizes and the operations on its frames. The callbacks
// see frames as void pointers, so the sizes and the callbacks must all belong to the same frame
// layout; nothing in the types would catch a mix.
struct RtAnimInterpolatorInfo {
    // The key that RtAnimGetInterpolatorInfo and RtAnimAnimationCreate take to name a scheme.
    int32_t typeID;
    int32_t interpKeyFrameSize;
    int32_t animKeyFrameSize;
    RtAnimKeyFrameApplyCallBack keyFrameApplyCB;
    RtAnimKeyFrameBlendCallBack keyFrameBlendCB;
    RtAnimKeyFrameInterpolateCallBack keyFrameInterpolateCB;
    RtAnimKeyFrameAddCallBack keyFrameAddCB;
    RtAnimKeyFrameMulRecipCallBack keyFrameMulRecipCB;
    RtAnimKeyFrameStreamReadCallBack keyFrameStreamReadCB;
    RtAnimKeyFrameStreamWriteCallBack keyFrameStreamWriteCB;
    RtAnimKeyFrameStreamGetSizeCallBack keyFrameStreamGetSizeCB;
    int32_t customDataSize;
};

// Key frames of one scheme, with the scheme they belong to. The frames are untyped here, so only
// interpInfo tells how large they are and which callbacks may touch them.
struct RtAnimAnimation {
    RtAnimInterpolatorInfo* interpInfo;
    int32_t numFrames;
    int32_t flags;
    float duration;
    // Being void, this pointer can't be indexed directly: cast it to the scheme's frame type or
    // step it in bytes.
    void* pFrames;
    void* customData;
};

using RtAnimCallBack = RtAnimInterpolator* (*)(RtAnimInterpolator* animInstance, void* data);

// Playback state for one animation at a time. It has its own apply, blend, interpolate and add
// callbacks, but no field for the scheme's keyFrameMulRecipCB, which is reached through
// pCurrentAnim->interpInfo.
struct RtAnimInterpolator {
    RtAnimAnimation* pCurrentAnim;
    float currentTime;
    void* pNextFrame;
    // This callback is paired with its own data pointer and with animCallBackTime. The loop
    // callback below has a data pointer too, but no time field.
    RtAnimCallBack pAnimCallBack;
    void* pAnimCallBackData;
    float animCallBackTime;
    RtAnimCallBack pAnimLoopCallBack;
    void* pAnimLoopCallBackData;
    // Matches the size given to RtAnimInterpolatorCreate and is kept apart from
    // currentInterpKeyFrameSize, the size for the scheme in use.
    int32_t maxInterpKeyFrameSize;
    int32_t currentInterpKeyFrameSize;
    int32_t currentAnimKeyFrameSize;
    int32_t numNodes;
    RtAnimKeyFrameApplyCallBack keyFrameApplyCB;
    RtAnimKeyFrameBlendCallBack keyFrameBlendCB;
    RtAnimKeyFrameInterpolateCallBack keyFrameInterpolateCB;
    RtAnimKeyFrameAddCallBack keyFrameAddCB;
};

constexpr int32_t rtANIMMAXSCHEMES = 16;
constexpr int32_t rtANIMSTREAMCURRENTVERSION = 0x100;
constexpr uint32_t rtANIMMEMORYHINT = 0x30000;

int32_t RtAnimInitialize();
int32_t RtAnimRegisterInterpolationScheme(const RtAnimInterpolatorInfo* interpolatorInfo);
RtAnimInterpolatorInfo* RtAnimGetInterpolatorInfo(int32_t typeID);

// Takes a frame count and a duration but no key frames, so their contents have to be put in
// through pFrames afterwards.
RtAnimAnimation* RtAnimAnimationCreate(int32_t typeID, int32_t numFrames, int32_t flags, float duration);
int32_t RtAnimAnimationDestroy(RtAnimAnimation* animation);
int32_t RtAnimAnimationGetNumNodes(const RtAnimAnimation* animation);
RtAnimAnimation* RtAnimAnimationStreamRead(RwStream* stream);
int32_t RtAnimAnimationStreamWrite(const RtAnimAnimation* animation, RwStream* stream);
int32_t RtAnimAnimationStreamGetSize(const RtAnimAnimation* animation);

// Needs only a node count and a frame size, so an interpolator can be made before its animation is
// known. RtAnimInterpolatorSetCurrentAnim attaches one later.
RtAnimInterpolator* RtAnimInterpolatorCreate(int32_t numNodes, int32_t maxInterpKeyFrameSize);
void RtAnimInterpolatorDestroy(RtAnimInterpolator* anim);
int32_t RtAnimInterpolatorSetKeyFrameCallBacks(RtAnimInterpolator* anim, int32_t keyFrameTypeID);
int32_t RtAnimInterpolatorSetCurrentAnim(RtAnimInterpolator* animI, RtAnimAnimation* anim);
int32_t RtAnimInterpolatorAddAnimTime(RtAnimInterpolator* anim, float deltaTime);
int32_t RtAnimInterpolatorSubAnimTime(RtAnimInterpolator* anim, float time);
int32_t RtAnimInterpolatorSetCurrentTime(RtAnimInterpolator* anim, float time);
int32_t RtAnimInterpolatorBlend(RtAnimInterpolator* outAnim, RtAnimInterpolator* inAnim1, RtAnimInterpolator* inAnim2,
                                float alpha);
int32_t RtAnimInterpolatorCopy(RtAnimInterpolator* outAnim, RtAnimInterpolator* inAnim);

// Per-node slot of an interpolator's frame area.
void* rtANIMGETINTERPFRAME(RtAnimInterpolator* anim, int32_t nodeIndex);
