// Standard particle systems: property tables, emitter and particle classes
// with their callback sets, emitters holding batches of particles, the atomic
// plug-in that carries a circle of emitters, and the per-frame update and
// render sequence that drives the callbacks. The standard property records
// are laid out here too.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

// Lays out emitters and particles as raw memory blocks whose contents a property table describes.
// An emitter class or particle class joins one table to its callback sets, and code reaches a
// property by adding the table's offset to the object's address. An emitter points to both classes
// and to its lists of batches, and a batch is one block that carries its own particles. The
// offsets last looked up sit in a single global table, so they have to be looked up again whenever
// the code turns to another emitter.
struct RpAtomic;
struct RwTexture;
struct RpPrtStdEmitter;
struct RpPrtStdParticleBatch;

enum : uint32_t { rwID_PRTSTDPLUGIN = 0x130 };

// Emitter property codes.
enum RpPrtStdEmitterPropertyCode : int32_t {
    // These ids overlap with the particle codes below, so an id has a meaning only together with
    // the kind of table it stands in: 6 is the tank link here and the velocity there.
    rpPRTSTDPROPERTYCODEEMITTER = 0,
    rpPRTSTDPROPERTYCODEEMITTERSTANDARD = 1,
    rpPRTSTDPROPERTYCODEEMITTERPRTCOLOR = 2,
    rpPRTSTDPROPERTYCODEEMITTERPRTTEXCOORDS = 3,
    rpPRTSTDPROPERTYCODEEMITTERPRT2DROTATE = 4,
    rpPRTSTDPROPERTYCODEEMITTERPRTSIZE = 5,
    rpPRTSTDPROPERTYCODEEMITTERPTANK = 6,
    rpPRTSTDPROPERTYCODEEMITTERPRTMATRIX = 8,
};

// Particle property codes.
enum RpPrtStdParticlePropertyCode : int32_t {
    rpPRTSTDPROPERTYCODEPARTICLESTANDARD = 0,
    rpPRTSTDPROPERTYCODEPARTICLEPOSITION = 1,
    rpPRTSTDPROPERTYCODEPARTICLECOLOR = 2,
    rpPRTSTDPROPERTYCODEPARTICLETEXCOORDS = 3,
    rpPRTSTDPROPERTYCODEPARTICLE2DROTATE = 4,
    rpPRTSTDPROPERTYCODEPARTICLESIZE = 5,
    rpPRTSTDPROPERTYCODEPARTICLEVELOCITY = 6,
    rpPRTSTDPROPERTYCODEPARTICLEMATRIX = 7,
};

// Bits combined in an emitter's flag field. The standard create callback ORs in 0x7F, the seven
// bits up to EmitterRenderCalls, and leaves the last three as they were.
enum RpPrtStdEmitterFlags : int32_t {
    rpPRTSTDEMITTERCREATED = 0x001,
    EmitterAlive = 0x002,
    EmitterUseTank = 0x004,
    EmitterEmit = 0x008,
    EmitterUpdateCalls = 0x010,
    EmitterUpdateParticles = 0x020,
    EmitterRenderCalls = 0x040,
    EmitterRenderParticles = 0x080,
    EmitterSubEmission = 0x100,
    // The standard destroy callback releases the texture only when this bit is set. Stream reading
    // sets it for a texture it has read itself; a texture assigned without it remains the
    // assigner's to release.
    EmitterOwnsTexture = 0x200,
};

// Entry i of each array describes the same property. propOffset is one entry longer than propID.
struct RpPrtStdPropTab {
    RpPrtStdPropTab* next;
    uint32_t id;
    int32_t refCount;
    int32_t numProp;
    int32_t* propID;
    int32_t* propOffset; // numProp offsets, then the total size
    int32_t* propSize;
    int32_t* propSizeUA;
};

// Emitter callbacks: (atomic or null, emitter, data) → the emitter, null on failure.
using RpPrtStdEmitterCallBack = RpPrtStdEmitter* (*)(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
// Particle callbacks: (emitter or null, batch, data) → the batch, null on failure.
using RpPrtStdParticleCallBack = RpPrtStdParticleBatch* (*)(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch,
                                                            void* data);

// Indexes into an emitter callback set. The last value is the length of the set, so the valid
// indexes are 0 to 10 and a new code has to come before it and raise it.
enum RpPrtStdEmitterCallBackCode : int32_t {
    rpPRTSTDEMITTERCALLBACKEMIT = 0,
    rpPRTSTDEMITTERCALLBACKBEGINUPDATE = 1,
    rpPRTSTDEMITTERCALLBACKENDUPDATE = 2,
    rpPRTSTDEMITTERCALLBACKBEGINRENDER = 3,
    rpPRTSTDEMITTERCALLBACKENDRENDER = 4,
    rpPRTSTDEMITTERCALLBACKCREATE = 5,
    rpPRTSTDEMITTERCALLBACKDESTROY = 6,
    rpPRTSTDEMITTERCALLBACKSTREAMREAD = 7,
    rpPRTSTDEMITTERCALLBACKSTREAMWRITE = 8,
    rpPRTSTDEMITTERCALLBACKSTREAMGETSIZE = 9,
    rpPRTSTDEMITTERCALLBACKCLONE = 10,
    rpPRTSTDEMITTERCALLBACKMAX = 11,
};

// Only 0 to 3 have names, while a set has 7 slots. That length is part of the array type, so
// changing it changes the size of each set passed to RpPrtStdPClassSetCallBack.
enum RpPrtStdParticleCallBackCode : int32_t {
    rpPRTSTDPARTICLECALLBACKUPDATE = 0,
    rpPRTSTDPARTICLECALLBACKRENDER = 1,
    rpPRTSTDPARTICLECALLBACKCREATE = 2,
    rpPRTSTDPARTICLECALLBACKDESTROY = 3,
    rpPRTSTDPARTICLECALLBACKMAX = 7,
};

using RpPrtStdEClassCallBack = RpPrtStdEmitterCallBack[rpPRTSTDEMITTERCALLBACKMAX];
using RpPrtStdPClassCallBack = RpPrtStdParticleCallBack[rpPRTSTDPARTICLECALLBACKMAX];

// callback points to whole arrays of 11 function pointers, so callback[s][c] is the function for
// code c in set s.
struct RpPrtStdEmitterClass {
    RpPrtStdEmitterClass* next;
    uint32_t id;
    int32_t refCount;
    int32_t objSize;
    RpPrtStdPropTab* propTab;
    int32_t numCallback;
    RpPrtStdEClassCallBack* callback;
};

// objSize is the distance in bytes from one particle to the next in a batch, so it has to cover
// all the properties in propTab.
struct RpPrtStdParticleClass {
    RpPrtStdParticleClass* next;
    uint32_t id;
    int32_t refCount;
    int32_t objSize;
    RpPrtStdPropTab* propTab;
    int32_t numCallback;
    RpPrtStdPClassCallBack* callback;
};

// The emitter header (property 0). Pointers first, so it fits its 72 bytes
// on 64-bit hosts.
struct RpPrtStdEmitter {
    RpPrtStdEmitter* next;
    RpAtomic* atomic;
    RpPrtStdEmitterClass* emtClass;
    RpPrtStdParticleClass* prtClass;
    RpPrtStdParticleBatch* inactiveBatch;
    // Emission fills the first batch of this list and asks for a new one when that batch has too
    // little room.
    RpPrtStdParticleBatch* activeBatch;
    int32_t flag;
    // Emission adds to this total. The standard particle update lowers only the batch's numPrt, so
    // the total has to be brought into line outside that callback.
    int32_t prtActive;
    int32_t maxPrtPerBatch;
    // Holds a squared distance, not a radius: a particle 5 units from the reference point gives
    // 25. The standard update only ever raises it.
    float boundingSphere;
};
static_assert(sizeof(RpPrtStdEmitter) <= 72);

// Header of a block whose particles start offset bytes from the header itself. Particles 0 to
// numPrt - 1 are live and packed without gaps; the update restores this packing after particles
// expire.
struct RpPrtStdParticleBatch {
    RpPrtStdParticleBatch* next;
    RpPrtStdParticleClass* prtClass;
    int32_t numPrt;
    int32_t maxPrt;
    // Index of the first particle of the latest emission: with 10 present and 4 added, this is 10
    // and numPrt becomes 14.
    int32_t newPrt;
    int32_t offset;
};
static_assert(sizeof(RpPrtStdParticleBatch) == 32);

// Standard emitter property.
struct RpPrtStdEmitterBasic {
    // State of the emitter's random sequence. Callbacks draw from a local copy and store it back
    // afterwards.
    uint32_t seed;
    int32_t maxPrt;
    float currTime;
    RwV3d force;
    RwV3d emtPos;
    // A new position is emtPos plus emtSize times a signed random number on each axis, before ltm
    // is applied.
    RwV3d emtSize;
    float emtEmitGap;
    float emtEmitGapVar;
    float emtPrevEmitTime;
    float emtNextEmitTime;
    int32_t emtPrtEmit;
    int32_t emtPrtEmitVar;
    float prtInitVel;
    float prtInitVelVar;
    float prtLife;
    float prtLifeVar;
    RwV3d prtInitDir;
    RwV3d prtInitDirVar;
    RwV2d prtSize;
    RwRGBA prtColor;
    float rotationSpeed;
    float prtUV[4];
    // The standard callbacks only carry these four values through streaming and cloning.
    float streamedExtra[4];
    RwTexture* texture;
    // Borrowed from the atomic's frame and set again at the start of each update. Null means that
    // emission does not transform positions or directions.
    RwMatrix* ltm;
};
static_assert(sizeof(RpPrtStdEmitterBasic) <= 184);

// Components run from 0 to 255, not 0 to 1, because they become bytes without scaling.
struct RpPrtStdEmitterPrtColor {
    float prtStartCol[4];
    float prtStartColVar[4];
    float prtEndCol[4];
    float prtEndColVar[4];
};
static_assert(sizeof(RpPrtStdEmitterPrtColor) == 64);

struct RpPrtStdEmitterPrtUV {
    float prtStartUV[4];
    float prtStartUVVar[4];
    float prtEndUV[4];
    float prtEndUVVar[4];
};
static_assert(sizeof(RpPrtStdEmitterPrtUV) == 64);

struct RpPrtStdEmitterPrtScale {
    RwV2d prtStartSize;
    RwV2d prtStartSizeVar;
    RwV2d prtEndSize;
    RwV2d prtEndSizeVar;
};
static_assert(sizeof(RpPrtStdEmitterPrtScale) == 32);

struct RpPrtStdEmitterPrtSpin {
    float prtStartAngle;
    float prtStartAngleVar;
    float prtEndAngle;
    float prtEndAngleVar;
};

struct RpPrtStdEmitterPrtOrient {
    RwMatrix matrix;
    RwV3d prtInitDir;
    RwV3d prtInitDirVar;
    RwV3d prtInitUp;
    RwV3d prtInitUpVar;
    // When not 0, each update multiplies the particle's tank matrix by matrix, unless the particle
    // has a matrix property, which then takes its place.
    int32_t follow;
};
static_assert(sizeof(RpPrtStdEmitterPrtOrient) == 116);

// Tank link: per tank array a read pointer, a write pointer and a stride,
// in data-bit order (position, colour, size, matrix, 2-D rotation, pair).
struct RpPrtStdEmitterTank {
    uint32_t dataFlags;
    uint32_t platFlags;
    int32_t numPrt;
    int32_t maxPrt;
    // updateFlags and emitFlags are masks over dataFlags. An array whose bit is clear gets no new
    // values in that phase, but its pointers still advance.
    uint32_t updateFlags;
    uint32_t emitFlags;
    RpAtomic* pTank;
    // Start of one allocation that also contains dataOutPtrs and dataStride, so this is the only
    // one of the three to free.
    uint8_t** dataInPtrs;
    uint8_t** dataOutPtrs;
    int32_t* dataStride;
    int32_t srcBlend;
    int32_t dstBlend;
    int32_t vtxAlphaBlend;
};
static_assert(sizeof(RpPrtStdEmitterTank) <= 72);

// invEndTime turns an age into the range 0 to 1 with one multiplication: age 1.5 in a life of 2
// gives 1.5 * 0.5 = 0.75.
struct RpPrtStdParticleStandard {
    float unused;
    float currTime;
    float endTime;
    float invEndTime;
};

// deltaCol is the end minus the start, not the end itself. Going from 200 to 50 stores -150, and
// halfway through life the value is 200 - 150 * 0.5 = 125.
struct RpPrtStdParticleColor {
    float startCol[4];
    float deltaCol[4];
};

struct RpPrtStdParticleUV {
    float startUV[4];
    float deltaUV[4];
};

struct RpPrtStdParticle2DRotate {
    float start;
    float delta;
};

struct RpPrtStdParticleSize {
    RwV2d startSize;
    RwV2d deltaSize;
    // Size at the last update. A tank matrix has the size built into its axes, so the next update
    // needs this value to work out the scaling ratio.
    RwV2d currSize;
};

// Offsets of the standard properties in the emitter and particle last seen
// (−1 when absent).
struct RpPrtStdPropOffsets {
    const RpPrtStdPropTab* emtPropTab;
    const RpPrtStdPropTab* prtPropTab;
    int32_t emtStd;
    int32_t emtPrtCol;
    int32_t emtPrtUV;
    int32_t emtPrtSize;
    int32_t emtPTank;
    int32_t emtPrtOrient;
    int32_t emtPrt2DRotate;
    int32_t prtPosition;
    int32_t prtStd;
    int32_t prtColor;
    int32_t prtUV;
    int32_t prtSize;
    int32_t prtVelocity;
    int32_t prtMatrix;
    int32_t prt2DRotate;
};
// Shared by all callbacks. A call that deals with another emitter can change it, so refresh it or
// take a copy before relying on it across such a call.
extern RpPrtStdPropOffsets rpPrtStdPropOffsets;

using RpPrtStdEClassSetupCallBack = RpPrtStdEmitterClass* (*)(RpPrtStdEmitterClass* eClass);
using RpPrtStdPClassSetupCallBack = RpPrtStdParticleClass* (*)(RpPrtStdParticleClass* pClass);
using RpPrtStdPropTabCallBack = RpPrtStdPropTab* (*)(RpPrtStdPropTab* propTab);

// Property tables and classes.
RpPrtStdPropTab* RpPrtStdPropTabCreate(int32_t numProp, const int32_t* propID, const int32_t* propSize);
RpPrtStdPropTab* RpPrtStdPropTabGetByProperties(int32_t numProp, const int32_t* propID, const int32_t* propSize);
int32_t RpPrtStdPropTabDestroy(RpPrtStdPropTab* propTab);
int32_t RpPrtStdPropTabGetPropIndex(const RpPrtStdPropTab* propTab, int32_t propID);
int32_t RpPrtStdPropTabGetPropOffset(const RpPrtStdPropTab* propTab, int32_t propID);
int32_t _rpPrtStdSetPropTabPostReadCBack(RpPrtStdPropTabCallBack callback);
int32_t _rpPrtStdSetPropTabDtorCBack(RpPrtStdPropTabCallBack callback);

RpPrtStdEmitterClass* RpPrtStdEClassCreate();
int32_t RpPrtStdEClassDestroy(RpPrtStdEmitterClass* eClass);
RpPrtStdEmitterClass* RpPrtStdEClassSetCallBack(RpPrtStdEmitterClass* eClass, int32_t count,
                                                const RpPrtStdEClassCallBack* sets);
RpPrtStdEmitterClass* RpPrtStdEClassSetPropTab(RpPrtStdEmitterClass* eClass, RpPrtStdPropTab* propTab);
RpPrtStdEmitterClass* RpPrtStdEClassGetByPropTab(const RpPrtStdPropTab* propTab);
RpPrtStdParticleClass* RpPrtStdPClassCreate();
int32_t RpPrtStdPClassDestroy(RpPrtStdParticleClass* pClass);
RpPrtStdParticleClass* RpPrtStdPClassSetCallBack(RpPrtStdParticleClass* pClass, int32_t count,
                                                 const RpPrtStdPClassCallBack* sets);
RpPrtStdParticleClass* RpPrtStdPClassSetPropTab(RpPrtStdParticleClass* pClass, RpPrtStdPropTab* propTab);
RpPrtStdParticleClass* RpPrtStdPClassGetByPropTab(const RpPrtStdPropTab* propTab);
int32_t RpPrtStdSetEClassSetupCallBack(RpPrtStdEClassSetupCallBack callback);
int32_t RpPrtStdSetPClassSetupCallBack(RpPrtStdPClassSetupCallBack callback);
RpPrtStdEClassSetupCallBack RpPrtStdGetEClassSetupCallBack();
RpPrtStdPClassSetupCallBack RpPrtStdGetPClassSetupCallBack();
RpPrtStdEmitterClass* RpPrtStdEClassStdSetupCB(RpPrtStdEmitterClass* eClass);
RpPrtStdParticleClass* RpPrtStdPClassStdSetupCB(RpPrtStdParticleClass* pClass);

// Emitters, batches and atomics.
RpPrtStdEmitter* RpPrtStdEmitterCreate(RpPrtStdEmitterClass* eClass, void* data);
int32_t RpPrtStdEmitterDestroy(RpPrtStdEmitter* emitter);
RpPrtStdEmitter* RpPrtStdEmitterAddEmitter(RpPrtStdEmitter* list, RpPrtStdEmitter* emitter);
RpPrtStdEmitter* RpPrtStdEmitterSetPClass(RpPrtStdEmitter* emitter, RpPrtStdParticleClass* pClass,
                                          int32_t maxPrtPerBatch);
RpPrtStdParticleBatch* RpPrtStdEmitterNewParticleBatch(RpPrtStdEmitter* emitter);
RpPrtStdEmitter* RpPrtStdEmitterClone(RpPrtStdEmitter* emitter);
RpPrtStdEmitter* _rpPrtStdEmitterUpdate(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* _rpPrtStdEmitterGetPropOffset(RpPrtStdEmitter* emitter);
RpAtomic* RpPrtStdAtomicCreate(RpPrtStdEmitterClass* eClass, void* data);
RpPrtStdEmitter* RpPrtStdAtomicGetEmitter(const RpAtomic* atomic);
RpAtomic* RpPrtStdAtomicSetEmitter(RpAtomic* atomic, RpPrtStdEmitter* emitter);
RpAtomic* RpPrtStdAtomicUpdate(RpAtomic* atomic, void* data);
RpAtomic* PrtStdAtomicRender(RpAtomic* atomic);
int32_t RpPrtStdPluginAttach();

// A property of an emitter or particle at its offset.
template <typename T>
T* rpPrtStdProperty(void* object, int32_t offset)
{
    // Offset 0 is valid and means the start of the object; only a negative offset means that the
    // property is absent.
    return offset < 0 ? nullptr : reinterpret_cast<T*>(static_cast<uint8_t*>(object) + offset);
}

inline uint8_t* rpPrtStdBatchParticle(RpPrtStdParticleBatch* batch, int32_t index)
{
    // There is no range check, and emission passes indexes from numPrt upward to reach free slots.
    // With offset 32 and objSize 40, particle 2 starts 32 + 2 * 40 = 112 bytes after the batch
    // header.
    return reinterpret_cast<uint8_t*>(batch) + batch->offset + index * batch->prtClass->objSize;
}
