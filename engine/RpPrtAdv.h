// Advanced particle emitters: emission shapes (point lists, circles,
// spheres), particles that trigger another emitter, keyframed colour, texture
// coordinates and size, stepped texture coordinates, and the class builders
// that lay out the property tables and install the callback sets.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

// Declares the property records, flag words and callbacks from which advanced emitter and particle
// classes are assembled on top of the standard particle system. A builder takes one flag word and
// an RpPrtAdvSettings record, and the property codes identify records such as RpPrtAdvEmtCircle in
// a class's property table. The emitter callbacks share the signature that prtStdEmitterCall
// invokes, and the particle callbacks the one prtStdParticleCall invokes, so they can be placed in
// a class's callback sets. In both cases a null return stops the sets that follow.
struct RpAtomic;
struct RpPrtStdEmitter;
struct RpPrtStdEmitterClass;
struct RpPrtStdParticleClass;
struct RpPrtStdParticleBatch;

enum : uint32_t { rwID_PRTADVPLUGIN = 0x132 };

// Emitter and particle codes overlap: 0x1000001 appears on both sides. That works because an
// emitter class and a particle class each point to a property table of their own; a code looked up
// in the wrong table can find a different record instead of failing.
enum RpPrtAdvPropertyCode : int32_t {
    rpPRTADVPROPERTYCODEEMITTERPRTEMITTER = 0x1000001,
    rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR = 0x1000002,
    rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDS = 0x1000003,
    rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDSSTEP = 0x1000004,
    rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE = 0x1000005,
    rpPRTADVPROPERTYCODEEMITTERPOINTLIST = 0x1000006,
    rpPRTADVPROPERTYCODEEMITTERCIRCLE = 0x1000007,
    rpPRTADVPROPERTYCODEEMITTERSPHERE = 0x1000008,
    rpPRTADVPROPERTYCODEPARTICLEEMITTER = 0x1000001,
    rpPRTADVPROPERTYCODEPARTICLEMULTICOLOR = 0x1000002,
    rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDS = 0x1000003,
    rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDSSTEP = 0x1000004,
    rpPRTADVPROPERTYCODEPARTICLEMULTISIZE = 0x1000005,
};

// Flag words of the builders.
enum RpPrtAdvEmitterClassFlags : uint32_t {
    rpPRTADVEMITTERDATAFLAGSTANDARD = 0x0001,
    rpPRTADVEMITTERDATAFLAGPRTCOLOR = 0x0002,
    rpPRTADVEMITTERDATAFLAGPRTTEXCOORDS = 0x0004,
    rpPRTADVEMITTERDATAFLAGPRT2DROTATE = 0x0008,
    rpPRTADVEMITTERDATAFLAGPRTSIZE = 0x0010,
    rpPRTADVEMITTERDATAFLAGPTANK = 0x0020,
    rpPRTADVEMITTERDATAFLAGPRTMATRIX = 0x0040,
    rpPRTADVEMITTERDATAFLAGPRTEMITTER = 0x0100,
    rpPRTADVEMITTERDATAFLAGMULTICOLOR = 0x0200,
    rpPRTADVEMITTERDATAFLAGMULTITEXCOORDS = 0x0400,
    rpPRTADVEMITTERDATAFLAGMULTITEXCOORDSSTEP = 0x0800,
    rpPRTADVEMITTERDATAFLAGMULTISIZE = 0x1000,
    // The shapes are the values 1, 2 and 3 of a field above bit 15, not separate bits. Sphere,
    // 0x030000, contains the bits of point list and circle, so a plain test with 0x010000 also
    // succeeds for a sphere; mask with 0x030000 and compare. One word can name just one shape.
    rpPRTADVEMITTERDATAFLAGPOINTLIST = 0x010000,
    rpPRTADVEMITTERDATAFLAGCIRCLE = 0x020000,
    rpPRTADVEMITTERDATAFLAGSPHERE = 0x030000,
};

// Not interchangeable with the emitter word: the low entries sit one bit higher, so 0x0002 is
// colour for an emitter but position for a particle. From 0x0100 to 0x1000 the five entries have
// the same values in both.
enum RpPrtAdvParticleClassFlags : uint32_t {
    rpPRTADVPARTICLEDATAFLAGPOSITION = 0x0002,
    rpPRTADVPARTICLEDATAFLAGCOLOR = 0x0004,
    rpPRTADVPARTICLEDATAFLAGTEXCOORDS = 0x0008,
    rpPRTADVPARTICLEDATAFLAG2DROTATE = 0x0010,
    rpPRTADVPARTICLEDATAFLAGSIZE = 0x0020,
    rpPRTADVPARTICLEDATAFLAGVELOCITY = 0x0040,
    rpPRTADVPARTICLEDATAFLAGMATRIX = 0x0080,
    rpPRTADVPARTICLEDATAFLAGEMITTER = 0x0100,
    rpPRTADVPARTICLEDATAFLAGMULTICOLOR = 0x0200,
    rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDS = 0x0400,
    rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDSSTEP = 0x0800,
    rpPRTADVPARTICLEDATAFLAGMULTISIZE = 0x1000,
};

// The builders' settings record.
struct RpPrtAdvSettings {
    int32_t numPoints;
    int32_t pointsHaveNormals;
    int32_t numColorKeys;
    int32_t numSizeKeys;
    // One count serves both the keyframed and the stepped texture coordinate flags, as there is no
    // second field for the steps.
    int32_t numTexCoordKeys;
};

// Holds pointers to the point arrays, so copying the record byte by byte makes two emitters share
// them; cloning code has to settle who owns the arrays.
struct RpPrtAdvEmtPtList {
    uint32_t numPoint;
    uint32_t lastPoint;
    uint32_t useDirection;
    uint32_t random;
    RwV3d* pointList;
    RwV3d* pointDir;
};
// Four 32-bit fields and two pointers take 32 bytes with 8-byte pointers and 24 with 4-byte ones,
// so the limit holds for both.
static_assert(sizeof(RpPrtAdvEmtPtList) <= 32);

// Plain numbers without pointers, so a byte copy is a complete copy.
struct RpPrtAdvEmtCircle {
    float radius;
    float radiusGap;
    float height;
    int32_t useCircleEmission;
    float dirRotation;
};

struct RpPrtAdvEmtSphere {
    float radius;
    float radiusGap;
    int32_t useSphereEmission;
};

// The emitter field is a bare pointer: a byte copy of the record refers to the same target, which
// has to outlive the records that name it.
struct RpPrtAdvEmtPrtEmt {
    float time;
    float timeVar;
    float timeGap;
    float timeGapVar;
    RpPrtStdEmitter* emitter;
};
static_assert(sizeof(RpPrtAdvEmtPrtEmt) <= 24);

// Particle-side counterpart of RpPrtAdvEmtPrtEmt. Its two floats fill 8 bytes, which prtStdAlign8
// leaves unchanged.
struct RpPrtAdvPrtEmitter {
    float emtTime;
    float emtGap;
};

struct RpPrtAdvEmtColorKey {
    float time;
    float timeVar;
    float color[4];
    float colorVar[4];
};
struct RpPrtAdvEmtTexCoordKey {
    float time;
    float timeVar;
    float uv0[2];
    float uv0Var[2];
    float uv1[2];
    float uv1Var[2];
};
struct RpPrtAdvEmtSizeKey {
    float time;
    float timeVar;
    RwV2d size;
    RwV2d sizeVar;
};
// Keys are packed floats: ten for colour and for texture coordinates, six for size. A key list is
// an array of them, so a changed layout also changes the step from one key to the next.
static_assert(sizeof(RpPrtAdvEmtColorKey) == 40 && sizeof(RpPrtAdvEmtTexCoordKey) == 40 &&
              sizeof(RpPrtAdvEmtSizeKey) == 24);

// A key table: the keys and where the particle side keeps its segments.
struct RpPrtAdvEmtPrtMultiColor {
    uint32_t numCol;
    RpPrtAdvEmtColorKey* list;
    int32_t offsetTime;
    int32_t offsetStart;
    int32_t offsetSlope;
};
// Also serves as the stepped table under the name RpPrtAdvEmtTexStep, so a change here affects
// both. It has two start and slope pairs because a key carries two coordinate pairs, uv0 and uv1.
struct RpPrtAdvEmtPrtMultiTextures {
    uint32_t numTex;
    RpPrtAdvEmtTexCoordKey* list;
    int32_t offsetTime;
    int32_t offsetStart0;
    int32_t offsetSlope0;
    int32_t offsetStart1;
    int32_t offsetSlope1;
};
using RpPrtAdvEmtTexStep = RpPrtAdvEmtPrtMultiTextures;
struct RpPrtAdvEmtPrtMultiSize {
    uint32_t numSize;
    RpPrtAdvEmtSizeKey* list;
    int32_t offsetTime;
    int32_t offsetStart;
    int32_t offsetSlope;
};
// With 8-byte pointers the colour record holds 4 bytes, 4 of padding, 8 and 12, which is 28 and
// rounds to 32; the texture record reaches 36 and rounds to 40.
static_assert(sizeof(RpPrtAdvEmtPrtMultiColor) <= 32 && sizeof(RpPrtAdvEmtPrtMultiTextures) <= 40 &&
              sizeof(RpPrtAdvEmtPrtMultiSize) <= 32);

int32_t RpPrtAdvPluginAttach();
// Expects RpPrtAdvEmitterClassFlags bits. A particle word has the same integer type and compiles
// too, but selects other properties.
RpPrtStdEmitterClass* RpPrtAdvEClassStdCreate(uint32_t dataFlags, const RpPrtAdvSettings* settings);
RpPrtStdParticleClass* RpPrtAdvPClassStdCreate(uint32_t dataFlags, const RpPrtAdvSettings* settings);
// Has the signature that RpPrtStdSetEClassSetupCallBack accepts, so it can stand in for
// RpPrtStdEClassStdSetupCB.
RpPrtStdEmitterClass* RpPrtAdvEClassStdSetupCB(RpPrtStdEmitterClass* eClass);
RpPrtStdParticleClass* RpPrtAdvPClassStdSetupCB(RpPrtStdParticleClass* pClass);

RpPrtStdEmitter* RpPrtAdvEmtPtListEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
// Run from RpPrtStdEmitterCreate, a create callback gets a null atomic, and returning null cancels
// the creation.
RpPrtStdEmitter* RpPrtAdvEmtPtListCreateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPtListStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPtListStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPtListStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
// RpPrtStdEmitterClone passes the source as emitter and the new emitter as data, after the new
// one's create callbacks have run.
RpPrtStdEmitter* RpPrtAdvEmtPtListCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtCircleEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtCircleStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtCircleStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtCircleStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtCircleCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtSphereEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtSphereStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtSphereStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtSphereStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtSphereCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPrtEmtEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtPrtEmtCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropCreateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtMultiPropCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepCreateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtAdvEmtTexStepCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);

// prtStdUpdateBatches calls update callbacks with a batch that was not empty when its turn came.
// Returning null makes the whole emitter update fail.
RpPrtStdParticleBatch* RpPrtAdvPrtEmtUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data);
RpPrtStdParticleBatch* RpPrtAdvPrtMultiPropUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data);
RpPrtStdParticleBatch* RpPrtAdvPrtTexStepUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data);
