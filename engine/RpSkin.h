// Skinning: the skin geometry extension (bone indices and weights per vertex,
// a skin-to-bone matrix per bone, split data kept for writing back), the
// atomic's hierarchy and skinning type, the bone palette and the CPU path
// that deforms one vertex by it.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpAtomic;
struct RpGeometry;
struct RpHAnimHierarchy;

enum : uint32_t { rwID_SKINPLUGIN = 0x116 };
constexpr int32_t rpSKINMAXPALETTE = 256;
constexpr uint32_t rpSKINGPUMAXBONES = 48;

using RpSkinGpuDataDestructor = void (*)(void* plan);

struct RpSkin {
    int32_t vertexCount;
    int32_t numBones;
    int32_t numBoneIds;
    int32_t maxNumWeightsForVertex;
    uint8_t* boneIds;
    RwMatrix* skinToBoneMatrices;
    uint32_t* vertexBoneIndices;
    float* vertexBoneWeights;
    void* dataBlock;
    int32_t boneLimit;
    int32_t numMeshes;
    int32_t numRLE;
    uint8_t* meshBoneRemapIndices;
    uint8_t* meshBoneRLECount;
    uint8_t* meshBoneRLE;
    void* splitBlock;
    void* gpuData;
    RpSkinGpuDataDestructor gpuDataDestructor;
};

struct RpSkinAtomicExtension {
    RpHAnimHierarchy* hierarchy;
    int32_t type;
};

// Which bones a skin's vertices use, and where each sits in the palette.
struct RpSkinPlan {
    uint32_t vertexCount;
    uint32_t weightsPerVertex;
    uint32_t paletteSize;
    uint8_t paletteBones[rpSKINMAXPALETTE];
    uint8_t boneSlots[rpSKINMAXPALETTE];
};

int32_t RpSkinPluginAttach();
// The skin module's open and close: the device's skin pipeline and its
// vertex-program context, when the device has them.
void* SkinMotorAbrir(void* instance, int32_t offset, int32_t size);
void* SkinMotorCerrar(void* instance, int32_t offset, int32_t size);

RpSkin* RpSkinGeometryGetSkin(RpGeometry* geometry);
RpSkin* RpSkinDestroy(RpSkin* skin);
int32_t RpSkinGetNumBones(const RpSkin* skin);
const float* RpSkinGetVertexBoneWeights(const RpSkin* skin);
const uint32_t* RpSkinGetVertexBoneIndices(const RpSkin* skin);
const RwMatrix* RpSkinGetSkinToBoneMatrices(const RpSkin* skin);
RpSkin* _rpSkinSplitDataCreate(RpSkin* skin, int32_t boneLimit, int32_t numBones, int32_t numMeshes, int32_t numRLE);
void* _rpSkinGetGpuData(const RpSkin* skin);
RpSkin* _rpSkinSetGpuData(RpSkin* skin, void* plan, RpSkinGpuDataDestructor destructor);

RpAtomic* RpSkinAtomicSetHAnimHierarchy(RpAtomic* atomic, RpHAnimHierarchy* hierarchy);
RpHAnimHierarchy* RpSkinAtomicGetHAnimHierarchy(const RpAtomic* atomic);
RpAtomic* RpSkinAtomicSetType(RpAtomic* atomic, int32_t type);
int32_t RpSkinAtomicGetType(const RpAtomic* atomic);

// The plan of a skin: false when it names a bone not below its bone count.
bool skinPlanArmar(const RpSkin* skin, uint32_t vertexCount, RpSkinPlan* plan);
// The skin's plan, made on first use and kept with the skin; null on failure.
RpSkinPlan* _rpSkinGetOrMakePlan(RpSkin* skin);
// P[i] = S[b] x M[b] (x inverse) for each palette slot; false when a palette
// bone has no node in the hierarchy's matrices.
bool skinPaleta(const RpSkin* skin, const RpSkinPlan* plan, const RwMatrix* matrices, int32_t matrixCount,
                const RwMatrix* inverse, RwMatrix* palette);
// Weights as four bytes summing to 255, the first taking the remainder.
void skinWeightsToBytes(const float weights[4], uint8_t out[4]);
void skinCpuVertice(const RpSkinPlan* plan, const RwMatrix* palette, uint32_t boneIndices, const float weights[4],
                    const RwV3d* position, const RwV3d* normal, RwV3d* outPosition, RwV3d* outNormal);
// The affine product of two engine matrices, fourth column 0, 0, 0, 1.
void mult4x3(RwMatrix* out, const RwMatrix* a, const RwMatrix* b);
