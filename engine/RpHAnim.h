// Hierarchical animation: the bone key-frame scheme (rotation and
// translation), bone hierarchies with their matrices, and the frame extension
// carrying a node id and, on a skeleton's root, its hierarchy.
#pragma once

#include <cstdint>

#include "engine/RtAnim.h"
#include "engine/RtQuat.h"

// Declares the data and entry points through which one animated skeleton drives a set of matrices
// or frames. A key-frame scheme, made of the RpHAnimKeyFrame functions, blends stored keys into
// interpolated frames and turns those into matrices. A hierarchy joins an interpolator in
// currentAnim with a node table and a matrix array, and RpHAnimHierarchyUpdateMatrices walks them
// together. Each frame reaches its hierarchy through the extension at
// _rpHAnimFrameExtensionOffset, so the plug-in has to be attached before frames are created.
struct RwFrame;

enum : uint32_t { rwID_HANIMPLUGIN = 0x11E };
constexpr int32_t rpHANIMSTDKEYFRAMETYPEID = 1;
constexpr int32_t rpHANIMSTREAMCURRENTVERSION = 0x100;
// Kept apart from sizeof(RpHAnimKeyFrame), because the prevFrame pointer makes the size in memory
// depend on the platform's pointer width.
constexpr int32_t rpHANIMKEYFRAMESTREAMSIZE = 36;
constexpr int32_t rpHANIMMAXSAVEDMATRICES = 256;

// Single bits, so they combine: updating both modelling matrices and LTMs is 0x1000 | 0x2000 =
// 0x3000.
enum RpHAnimHierarchyFlag : int32_t {
    rpHANIMHIERARCHYSUBHIERARCHY = 0x0001,
    rpHANIMHIERARCHYNOMATRICES = 0x0002,
    rpHANIMHIERARCHYUPDATEMODELLINGMATRICES = 0x1000,
    rpHANIMHIERARCHYUPDATELTMS = 0x2000,
    rpHANIMHIERARCHYLOCALSPACEMATRICES = 0x4000,
};

// A node may carry both bits, giving 3.
enum RpHAnimNodeFlag : int32_t {
    rpHANIMPOPPARENTMATRIX = 0x01,
    rpHANIMPUSHPARENTMATRIX = 0x02,
};

struct RpHAnimKeyFrame {
    RpHAnimKeyFrame* prevFrame;
    float time;
    RtQuat q;
    RwV3d t;
};

struct RpHAnimInterpFrame {
    RpHAnimKeyFrame* keyFrame1;
    RpHAnimKeyFrame* keyFrame2;
    RtQuat q;
    RwV3d t;
};

// nodeID is the identifier that also appears on frames, while nodeIndex is a position in the
// hierarchy's node array; the two need not be equal.
struct RpHAnimNodeInfo {
    int32_t nodeID;
    int32_t nodeIndex;
    int32_t flags;
    RwFrame* pFrame;
};

struct RpHAnimHierarchy {
    int32_t flags;
    int32_t numNodes;
    RwMatrix* pMatrixArray;
    // The block as allocated; pMatrixArray is the aligned address inside it, so memory is released
    // through this pointer.
    void* pMatrixArrayUnaligned;
    RpHAnimNodeInfo* pNodeInfo;
    RwFrame* parentFrame;
    RpHAnimHierarchy* parentHierarchy;
    RtAnimInterpolator* currentAnim;
};

struct RpHAnimFrameExtension {
    int32_t id;
    RpHAnimHierarchy* hierarchy;
};

int32_t RpHAnimPluginAttach();

RpHAnimHierarchy* RpHAnimHierarchyCreate(int32_t numNodes, const int32_t* nodeFlags, const int32_t* nodeIDs,
                                         int32_t flags, int32_t maxInterpKeyFrameSize);
RpHAnimHierarchy* RpHAnimHierarchyCreateFromHierarchy(RpHAnimHierarchy* hierarchy, int32_t flags,
                                                      int32_t maxInterpKeyFrameSize);
RpHAnimHierarchy* RpHAnimHierarchyDestroy(RpHAnimHierarchy* hierarchy);
RpHAnimHierarchy* RpHAnimHierarchyAttach(RpHAnimHierarchy* hierarchy);
RpHAnimHierarchy* RpHAnimHierarchyDetach(RpHAnimHierarchy* hierarchy);
RpHAnimHierarchy* RpHAnimFrameGetHierarchy(RwFrame* frame);
RwFrame* RpHAnimFrameSetHierarchy(RwFrame* frame, RpHAnimHierarchy* hierarchy);
int32_t RpHAnimFrameGetID(RwFrame* frame);
RwFrame* RpHAnimFrameSetID(RwFrame* frame, int32_t id);
RwMatrix* RpHAnimHierarchyGetMatrixArray(RpHAnimHierarchy* hierarchy);
int32_t RpHAnimHierarchyUpdateMatrices(RpHAnimHierarchy* hierarchy);

// The scheme functions take untyped pointers so that they fit the generic callbacks of the
// animation library.
void RpHAnimKeyFrameApply(void* matrix, void* voidIFrame);
void RpHAnimKeyFrameBlend(void* voidOut, void* voidIn1, void* voidIn2, float alpha);
void RpHAnimKeyFrameInterpolate(void* voidOut, void* voidIn1, void* voidIn2, float time, void* customData);
void RpHAnimKeyFrameAdd(void* voidOut, void* voidIn1, void* voidIn2);
void RpHAnimKeyFrameMulRecip(void* voidFrame, void* voidStart);
RtAnimAnimation* RpHAnimKeyFrameStreamRead(RwStream* stream, RtAnimAnimation* animation);
int32_t RpHAnimKeyFrameStreamWrite(const RtAnimAnimation* animation, RwStream* stream);
int32_t RpHAnimKeyFrameStreamGetSize(const RtAnimAnimation* animation);

// Offset of the frame extension, -1 before the plug-in is attached.
int32_t _rpHAnimFrameExtensionOffset();
