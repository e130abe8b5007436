// UV animation: key-framed transforms of texture space in two schemes (a
// 2x3 affine and rotation/scale/skew/translation parameters), shared by name
// through a dictionary, up to eight running on a material and combined into
// one or two UV matrices.
#pragma once

#include <cstdint>

#include "engine/RtAnim.h"
#include "engine/RtDict.h"

// Declares the data that moves texture coordinates over time and the calls that attach, advance
// and apply it. A material's extension pairs its interpolator slots with the matrix pointers for
// the UV channels, and an animation's custom data maps its nodes to those channels. Both key-frame
// schemes keep six floats in the same structs and offer matching callbacks to apply, interpolate,
// blend, add and take the reciprocal.
struct RpMaterial;

enum : uint32_t { rwID_UVANIMPLUGIN = 0x135 };
constexpr int32_t rpUVANIMLINEARKEYFRAMETYPEID = 0x1C0;
constexpr int32_t rpUVANIMPARAMKEYFRAMETYPEID = 0x1C1;
// Sizes both the node map in the custom data and the interpolator array on the material, so the
// two change together.
constexpr int32_t rpUVANIMMAXSLOT = 8;
constexpr int32_t rpUVANIMNUMCHANNELS = 2;
constexpr int32_t rpUVANIMNAMELENGTH = 32;

// Both schemes use this one layout, so nothing in a frame tells which scheme its six floats belong
// to; the type IDs above keep them apart.
struct RpUVAnimKeyFrame {
    RpUVAnimKeyFrame* prevFrame;
    float time;
    float uv[6];
};

struct RpUVAnimInterpFrame {
    RtAnimInterpFrameHeader header;
    float uv[6];
};

struct RpUVAnimCustomData {
    char name[rpUVANIMNAMELENGTH];
    uint32_t nodeToUVChannelMap[rpUVANIMMAXSLOT];
    int32_t refCount;
};

// The arrays are fixed in size: a channel index must stay below 2 and a slot index below 8.
struct RpUVAnimMaterialExtension {
    RwMatrix* uv[rpUVANIMNUMCHANNELS];
    RtAnimInterpolator* interp[rpUVANIMMAXSLOT];
};

extern const RwV3d rpUVAnimPivot;
extern const RwV3d rpUVAnimInvPivot;
extern RtDictSchema _rpUVAnimDictSchema;
// The name the presentation layer knows the schema by.
inline RtDictSchema& rpUVAnimDictSchema = _rpUVAnimDictSchema;

int32_t RpUVAnimPluginAttach();
int32_t RpMaterialUVAnimExists(const RpMaterial* material);
RpMaterial* RpMaterialUVAnimSetCurrentTime(RpMaterial* material, float time);
RpMaterial* RpMaterialUVAnimAddAnimTime(RpMaterial* material, float deltaTime);
RpMaterial* RpMaterialUVAnimApplyUpdate(RpMaterial* material);
RpUVAnimMaterialExtension* _rpUVAnimMaterialExtension(const RpMaterial* material);
RpUVAnimCustomData* RpUVAnimGetCustomData(const RtAnimAnimation* animation);
RtAnimAnimation* RpUVAnimAddRef(RtAnimAnimation* animation);
int32_t RpUVAnimDestroy(RtAnimAnimation* animation);

// These callbacks take untyped pointers so that both schemes fit the same signatures; the compiler
// cannot catch a matrix passed where a frame belongs.
void RpUVAnimLinearKeyFrameApply(void* matrix, void* voidIFrame);
void RpUVAnimLinearKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void* customData);
void RpUVAnimLinearKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha);
void RpUVAnimLinearKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2);
void RpUVAnimLinearKeyFrameMulRecip(void* voidFrame, void* voidStart);
void RpUVAnimParamKeyFrameApply(void* matrix, void* voidIFrame);
void RpUVAnimParamKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void* customData);
void RpUVAnimParamKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha);
void RpUVAnimParamKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2);
void RpUVAnimParamKeyFrameMulRecip(void* voidFrame, void* voidStart);
RtAnimAnimation* RpUVAnimKeyFrameStreamRead(RwStream* stream, RtAnimAnimation* animation);
int32_t RpUVAnimKeyFrameStreamWrite(const RtAnimAnimation* animation, RwStream* stream);
int32_t RpUVAnimKeyFrameStreamGetSize(const RtAnimAnimation* animation);
