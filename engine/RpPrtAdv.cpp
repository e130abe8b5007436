// Advanced particle emitters: the class builders, shape emission,
// sub-emission, keyframed and stepped properties, and their create, stream
// and clone callbacks.
#include "engine/RpPrtAdv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtStd.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwStream.h"
#include "engine/RwVectorOps.h"

namespace {

// Builds emitter and particle classes from flag words and supplies the callbacks they run. The
// create functions turn flags and key counts into a property layout, and the setup callbacks turn
// the same flags into an ordered callback list headed by the standard emitter set. On emission the
// standard callback makes the particles first, then the callbacks here rewrite the new ones:
// shapes set position and velocity, keyframes and steps fill per-particle tables. On update the
// particle callbacks here run ahead of the standard one, moving table entries into the start and
// delta fields it works with. Property offsets come from one shared cache keyed by property table,
// and random draws go through the seed kept in the emitter's basic property.
constexpr float prtAdvPi = 3.1415925f;

// Byte offsets of the properties inside one emitter class and one particle class, with the two
// tables they were looked up from. An offset of -1 stands for a property the class does not have,
// so the code tests for a negative value before adding it to a pointer.
struct PrtAdvOffsets {
    const RpPrtStdPropTab* emtPropTab = nullptr;
    const RpPrtStdPropTab* prtPropTab = nullptr;
    int32_t emtStd = -1, emtPTank = -1, emtPrtEmt = -1, emtMultiCol = -1, emtMultiTex = -1, emtTexStep = -1,
            emtMultiSize = -1, emtPtList = -1, emtCircle = -1, emtSphere = -1;
    // Property sizes in bytes, kept for those properties whose length depends on a point or key
    // count. The room for keys, the bounds on stream reads and the length of clone copies are
    // derived from them.
    int32_t emtPtListSize = 0, emtMultiColSize = 0, emtMultiTexSize = 0, emtTexStepSize = 0, emtMultiSizeSize = 0;
    int32_t prtStd = -1, prtColor = -1, prtUV = -1, prtSize = -1, prtPosition = -1, prtVelocity = -1, prtEmitter = -1,
            prtMultiCol = -1, prtMultiTex = -1, prtTexStep = -1, prtMultiSize = -1;
};
// One cache for the whole module. Working on an emitter of another class overwrites it, so a
// reference to it holds good only until the next lookup for a different class.
PrtAdvOffsets prtAdvOffsets;

// Looks up the unaligned size, which is the size the builders asked for; key counts are recovered
// from it by subtracting the header and dividing. A missing property gives 0, which prtAdvCopyProp
// and prtAdvKeyRoom both treat as nothing there.
int32_t prtAdvRawSize(const RpPrtStdPropTab* table, int32_t code)
{
    const int32_t index = RpPrtStdPropTabGetPropIndex(table, code);
    return index < 0 ? 0 : table->propSizeUA[index];
}

// Refills the emitter half and the particle half separately, each when its table differs from the
// cached one, so a run of emitters of one class costs two pointer comparisons per call. The result
// is a reference to the shared cache: code that may trigger work on another emitter must take a
// copy, as RpPrtAdvPrtEmtUpdateCB does.
const PrtAdvOffsets& rpPrtAdvEmitterGetPropOffset(RpPrtStdEmitter* emitter)
{
    PrtAdvOffsets& o = prtAdvOffsets;
    const RpPrtStdPropTab* emt = emitter->emtClass->propTab;
    // A null table is looked up again each time, because null is also the cache's empty key and
    // would otherwise match offsets left from a table that has been destroyed.
    if (emt != o.emtPropTab || emt == nullptr) {
        o.emtPropTab = emt;
        o.emtStd = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERSTANDARD);
        o.emtPTank = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPTANK);
        o.emtPrtEmt = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPRTEMITTER);
        o.emtMultiCol = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR);
        o.emtMultiTex = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDS);
        o.emtTexStep = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDSSTEP);
        o.emtMultiSize = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE);
        o.emtPtList = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERPOINTLIST);
        o.emtCircle = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERCIRCLE);
        o.emtSphere = RpPrtStdPropTabGetPropOffset(emt, rpPRTADVPROPERTYCODEEMITTERSPHERE);
        o.emtPtListSize = prtAdvRawSize(emt, rpPRTADVPROPERTYCODEEMITTERPOINTLIST);
        o.emtMultiColSize = prtAdvRawSize(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR);
        o.emtMultiTexSize = prtAdvRawSize(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDS);
        o.emtTexStepSize = prtAdvRawSize(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDSSTEP);
        o.emtMultiSizeSize = prtAdvRawSize(emt, rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE);
    }
    // An emitter may have no particle class yet, as its class is stored separately; the particle
    // offsets are then looked up with a null table.
    const RpPrtStdPropTab* prt = emitter->prtClass ? emitter->prtClass->propTab : nullptr;
    if (prt != o.prtPropTab || prt == nullptr) {
        o.prtPropTab = prt;
        o.prtStd = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLESTANDARD);
        o.prtColor = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLECOLOR);
        o.prtUV = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLETEXCOORDS);
        o.prtSize = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLESIZE);
        o.prtPosition = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLEPOSITION);
        o.prtVelocity = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLEVELOCITY);
        o.prtEmitter = RpPrtStdPropTabGetPropOffset(prt, rpPRTADVPROPERTYCODEPARTICLEEMITTER);
        o.prtMultiCol = RpPrtStdPropTabGetPropOffset(prt, rpPRTADVPROPERTYCODEPARTICLEMULTICOLOR);
        o.prtMultiTex = RpPrtStdPropTabGetPropOffset(prt, rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDS);
        o.prtTexStep = RpPrtStdPropTabGetPropOffset(prt, rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDSSTEP);
        o.prtMultiSize = RpPrtStdPropTabGetPropOffset(prt, rpPRTADVPROPERTYCODEPARTICLEMULTISIZE);
    }
    return o;
}

// Forgets the table's key in the cache when the table goes away. A later table could be allocated
// at the same address, and without this the old offsets would be taken for its own. The stale
// offsets may stay, since a null key forces a fresh lookup.
RpPrtStdPropTab* prtAdvTableDestroyed(RpPrtStdPropTab* table)
{
    if (prtAdvOffsets.emtPropTab == table)
        prtAdvOffsets.emtPropTab = nullptr;
    if (prtAdvOffsets.prtPropTab == table)
        prtAdvOffsets.prtPropTab = nullptr;
    return table;
}

// Passes the table through unchanged: the cache fills itself on the first lookup, so nothing has
// to be prepared when a table is read.
RpPrtStdPropTab* prtAdvTablePostRead(RpPrtStdPropTab* table)
{
    return table;
}

// Hooks the table callbacks when the engine opens. The destructor callback is the one the offset
// cache depends on, so it has to be in place before property tables come and go.
void* rpPrtAdvEngineOpen(void* instance, int32_t, int32_t)
{
    _rpPrtStdSetPropTabPostReadCBack(prtAdvTablePostRead);
    _rpPrtStdSetPropTabDtorCBack(prtAdvTableDestroyed);
    return instance;
}

// Empties the cache so that an engine opened later does not start with offsets keyed to tables of
// the closed one.
void* rpPrtAdvEngineClose(void* instance, int32_t, int32_t)
{
    prtAdvOffsets = PrtAdvOffsets{};
    return instance;
}

// Shorthand for the standard property accessor. The callbacks test its result for null to find out
// whether the class carries the property, which is why most of them can run on a class that lacks
// it.
template <typename T>
T* prtAdvProp(void* object, int32_t offset)
{
    return rpPrtStdProperty<T>(object, offset);
}

// Takes one random number on each call, even when the variation is 0, so the number and order of
// calls decide what later values a particle gets. With base 5 and variation 2, a draw of 0.5 gives
// 6 and a draw of -0.5 gives 4.
float prtAdvSpread(float base, float variation, uint32_t& seed)
{
    return base + variation * rpPrtStdRandomSigned(seed);
}

// Works on its own copy, so a caller may pass a temporary or the vector it is about to overwrite.
RwV3d prtAdvNormalised(RwV3d v)
{
    RwV3d out = v;
    RwV3dNormalize(&out, &v);
    return out;
}

// Right-handed cross product: (1,0,0) with (0,1,0) gives (0,0,1). Swapping the arguments flips the
// sign, which matters to the basis built in RpPrtAdvPrtEmtUpdateCB.
RwV3d prtAdvCross(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The new particles of this update: the first active batch from its first new index.
RpPrtStdParticleBatch* prtAdvNewParticles(RpPrtStdEmitter* emitter)
{
    // A newPrt that is negative or has reached numPrt means that nothing was added. With numPrt 10
    // and newPrt 7 the callers walk particles 7, 8 and 9.
    RpPrtStdParticleBatch* batch = emitter->activeBatch;
    if (batch == nullptr || batch->newPrt < 0 || batch->newPrt >= batch->numPrt)
        return nullptr;
    return batch;
}

// Rewrites the new particles' positions and velocities through a shape.
template <typename Shape>
RpPrtStdEmitter* prtAdvShapeEmit(RpPrtStdEmitter* emitter, int32_t shapeOffset, Shape shape)
{
    // Depends on the standard emission having run already, as it replaces values in particles that
    // exist. The shape works in the emitter's own space and returns whether it also chose a
    // direction and speed; if it returns false, the velocity already in the particle stays.
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* P = prtAdvProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    RpPrtStdParticleBatch* batch = prtAdvNewParticles(emitter);
    // The velocity property is required even for shapes that give no direction; without it the
    // particles keep the positions they already have.
    if (P == nullptr || batch == nullptr || shapeOffset < 0 || o.prtVelocity < 0)
        return emitter;
    // The seed is worked on as a local copy and stored back after the loop, so the draws made here
    // carry on into the next callback and the next update.
    uint32_t seed = P->seed;
    auto* link = prtAdvProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    uint8_t* tankPosition = nullptr;
    int32_t tankStride = 0;
    const int32_t fresh = batch->numPrt - batch->newPrt;
    // The tank is written only if the emitter is linked to one, output pointers are set, and
    // positions are both held by the tank and marked for update.
    if (link && link->pTank && link->dataOutPtrs && (link->updateFlags & link->dataFlags & rpPTANKDFLAGPOSITION)) {
        tankStride = link->dataStride[0];
        // The output pointer already stands past the particles just added, so it is moved back by
        // their number: 3 new particles at a stride of 16 start 48 bytes earlier. The pointer
        // stored in the link is left alone, as the loop moves a local copy.
        tankPosition = link->dataOutPtrs[0] - static_cast<std::ptrdiff_t>(fresh) * tankStride;
    }
    for (int32_t i = batch->newPrt; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        auto* velocity = prtAdvProp<RwV3d>(p, o.prtVelocity);
        RwV3d position{0, 0, 0};
        RwV3d direction{0, 0, 0};
        float speed = 0.0f;
        // Position, direction and speed are zeroed for each particle beforehand, so a shape that
        // returns false may leave direction and speed untouched.
        const bool aimed = shape(emitter, *P, seed, position, direction, speed);
        // The position goes through the full matrix, while the direction below is transformed as a
        // vector, without the translation. With no matrix set, the shape's values are used as they
        // are.
        if (P->ltm)
            RwV3dTransformPoint(&position, &position, P->ltm);
        if (aimed) {
            if (P->ltm)
                RwV3dTransformVector(&direction, &direction, P->ltm);
            *velocity = RwV3d{direction.x * speed, direction.y * speed, direction.z * speed};
        }
        // The position is stored in the particle if its class has that property, and in the tank
        // if there is one; either place may be missing, and both get the same value.
        if (auto* pos = prtAdvProp<RwV3d>(p, o.prtPosition))
            *pos = position;
        if (tankPosition) {
            std::memcpy(tankPosition, &position, sizeof position);
            tankPosition += tankStride;
        }
    }
    P->seed = seed;
    return emitter;
}

// This and the three helpers after it take a length in bytes, not a count of values, and turn the
// stream function's pointer result into success or failure. Integers and reals go through separate
// stream calls, so mixed structures are transferred in pieces.
bool prtAdvReadInts(RwStream* s, void* out, uint32_t bytes)
{
    return RwStreamReadInt32(s, static_cast<int32_t*>(out), bytes) != nullptr;
}
bool prtAdvReadReals(RwStream* s, void* out, uint32_t bytes)
{
    return RwStreamReadReal(s, static_cast<float*>(out), bytes) != nullptr;
}
bool prtAdvWriteInts(RwStream* s, const void* in, uint32_t bytes)
{
    return RwStreamWriteInt32(s, static_cast<const int32_t*>(in), bytes) != nullptr;
}
bool prtAdvWriteReals(RwStream* s, const void* in, uint32_t bytes)
{
    return RwStreamWriteReal(s, static_cast<const float*>(in), bytes) != nullptr;
}

// Copies a property to the same offset in the other emitter, so both must have the same class
// layout. Pointers inside the property still lead into the source afterwards; the clone callbacks
// for lists repair them.
void prtAdvCopyProp(RpPrtStdEmitter* from, RpPrtStdEmitter* to, int32_t offset, int32_t size)
{
    if (offset >= 0 && size > 0)
        std::memcpy(reinterpret_cast<uint8_t*>(to) + offset, reinterpret_cast<uint8_t*>(from) + offset,
                    static_cast<std::size_t>(size));
}

// How many keys a key table property has room for.
int32_t prtAdvKeyRoom(int32_t size, int32_t header, int32_t keySize)
{
    // Inverts the size formula of the class builder: 3 colour keys take 3 * 40 + 32 = 152 bytes,
    // and (152 - 32) / 40 gives 3 again. A property that is absent or no bigger than its header
    // has room for none.
    return size > header ? (size - header) / keySize : 0;
}

// One view of the colour, texture coordinate and size tables, so that a single pair of functions
// can stream them. The count and the keys point into the emitter itself, which makes a read
// through this view change the emitter.
struct PrtAdvKeyTable {
    uint32_t* count;
    void* keys;
    int32_t keySize;
    int32_t room;
};

// Stream form: a 32-bit key count, then that many keys as plain floats. The emitter's count is
// stored last, so a failed read leaves the old count in place, though some keys may already have
// been overwritten.
bool prtAdvReadKeys(RwStream* s, const PrtAdvKeyTable& t)
{
    int32_t count = 0;
    if (!prtAdvReadInts(s, &count, 4))
        return false;
    // A count beyond the room the class laid out would write past the emitter.
    // Departure [particle-lists-bounded]: such a key table fails the read.
    if (count < 0 || count > t.room)
        return false;
    // A count of 0 is valid and reads no key data.
    if (count > 0 && !prtAdvReadReals(s, t.keys, static_cast<uint32_t>(count * t.keySize)))
        return false;
    *t.count = static_cast<uint32_t>(count);
    return true;
}

// Mirrors prtAdvReadKeys. The room is not looked at here, so a caller that only writes may pass 0
// for it.
bool prtAdvWriteKeys(RwStream* s, const PrtAdvKeyTable& t)
{
    const auto count = static_cast<int32_t>(*t.count);
    return prtAdvWriteInts(s, &count, 4) &&
           (count == 0 || prtAdvWriteReals(s, t.keys, static_cast<uint32_t>(count * t.keySize)));
}

// The key tables present on the emitter, in stream order: colour, texture coordinates, size.
int32_t prtAdvMultiTables(RpPrtStdEmitter* emitter, const PrtAdvOffsets& o, PrtAdvKeyTable out[3])
{
    // The order of the three tests is the stream format, since reading, writing and sizing all
    // walk this list. The header lengths 32, 40 and 32 and key lengths 40, 40 and 24 must agree
    // with the class builder and the create callbacks.
    int32_t n = 0;
    if (auto* c = prtAdvProp<RpPrtAdvEmtPrtMultiColor>(emitter, o.emtMultiCol))
        out[n++] = {&c->numCol, c->list, 40, prtAdvKeyRoom(o.emtMultiColSize, 32, 40)};
    if (auto* t = prtAdvProp<RpPrtAdvEmtPrtMultiTextures>(emitter, o.emtMultiTex))
        out[n++] = {&t->numTex, t->list, 40, prtAdvKeyRoom(o.emtMultiTexSize, 40, 40)};
    if (auto* z = prtAdvProp<RpPrtAdvEmtPrtMultiSize>(emitter, o.emtMultiSize))
        out[n++] = {&z->numSize, z->list, 24, prtAdvKeyRoom(o.emtMultiSizeSize, 32, 24)};
    return n;
}

// Keyframes of `components` values: segment starts and slopes on the particle side.
struct PrtAdvSegments {
    int32_t components;
    float* times;     // K start times, seconds of age
    float* starts[2]; // per component group: K × width
    float* slopes[2];
    int32_t widths[2];
};

// The offset is in bytes from the start of the particle's property, while indexing the result
// counts floats. Offset 0 holds the segment counter, so the float arrays begin at 4.
float* prtAdvAt(uint8_t* property, int32_t offset)
{
    return reinterpret_cast<float*>(property + offset);
}

// Builds the segments of one key table for a new particle; each value and the end hold `components` floats.
void prtAdvBuildSegments(int32_t K, const float* keyTimes, const float* keyValues, const float* end, int32_t components,
                         float* starts, float* slopes)
{
    // Key times are fractions of the particle's life. Each start value is carried back to time 0,
    // so that start + slope * t gives the right value during the segment. Keys of 10 at 0.25 and
    // 30 at 0.75 give slope 40 and start 0, hence 20 at 0.5.
    for (int32_t i = 0; i < K; ++i) {
        const float* v = keyValues + i * components;
        const float ti = keyTimes[i];
        for (int32_t c = 0; c < components; ++c) {
            float slope = 0.0f;
            if (i < K - 1) {
                const float tn = keyTimes[i + 1];
                // Random variation can bring two keys to the same time or swap them. The slope
                // then stays 0 and the segment holds its key's value, which also avoids a division
                // by zero.
                if (tn > ti)
                    slope = (keyValues[(i + 1) * components + c] - v[c]) / (tn - ti);
            } else if (ti < 1.0f) {
                // The last key runs on to the particle's end value at time 1. From 30 at 0.75 to
                // an end of 50 the slope is 80 and the start -30, which gives 50 at time 1. A last
                // key at or beyond 1 keeps slope 0.
                slope = (end[c] - v[c]) / (1.0f - ti);
            }
            slopes[i * components + c] = slope;
            starts[i * components + c] = v[c] - slope * ti;
        }
    }
}

// The particle's standard start and delta so that it reaches V₀ at τ₀; a first
// key at or before birth is taken as the start instead of being divided by.
// Departure [first-key-at-birth]: no division by a time of zero, whose infinite delta would
// spoil every later value of the particle.
void prtAdvLeadIn(float* start, float* delta, const float* v0, float t0, int32_t components)
{
    // With start 0, a first value of 10 and a first time of 0.25, delta becomes 40, so the value
    // reaches 10 just as the first segment takes over. The old delta is lost here, so anything
    // derived from it has to be computed before.
    for (int32_t c = 0; c < components; ++c) {
        if (t0 > 0.0f) {
            delta[c] = (v0[c] - start[c]) / t0;
        } else {
            start[c] = v0[c];
            delta[c] = 0.0f;
        }
    }
}

// True once the emitter's clock has reached its next emission time. The keyframe and step
// callbacks do no work before that; an emitter without the basic property is never due.
bool prtAdvEmissionDue(RpPrtStdEmitter* emitter, const PrtAdvOffsets& o)
{
    const auto* P = prtAdvProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    return P && P->currTime >= P->emtNextEmitTime;
}

// The buffer is kept between calls so that its memory is reused from particle to particle. It is
// shared, so its contents last only until the next user reassigns it.
std::vector<float>& prtAdvScratch()
{
    static std::vector<float> scratch;
    return scratch;
}

} // namespace

// Registers with an extension size of 0, so the plugin claims no space in the engine's data, and
// judges success by the returned offset not being negative. The two setup callbacks are handed to
// the standard plugin whatever the outcome.
int32_t RpPrtAdvPluginAttach()
{
    prtAdvOffsets = PrtAdvOffsets{};
    const int32_t engine = RwEngineRegisterPlugin(0, rwID_PRTADVPLUGIN, rpPrtAdvEngineOpen, rpPrtAdvEngineClose);
    RpPrtStdSetEClassSetupCallBack(RpPrtAdvEClassStdSetupCB);
    RpPrtStdSetPClassSetupCallBack(RpPrtAdvPClassStdSetupCB);
    return engine >= 0 ? 1 : 0;
}

namespace {

// Parallel lists of property codes and byte sizes. Entry i of one belongs to entry i of the other,
// so both are filled through add, and the order of the calls is the order given to the property
// table.
struct PrtAdvLayout {
    std::vector<int32_t> codes;
    std::vector<int32_t> sizes;
    void add(int32_t code, int32_t size)
    {
        codes.push_back(code);
        sizes.push_back(size);
    }
};

// Null is accepted and later replaced by default settings. The upper limits keep the size sums
// inside int32_t: the largest point list, 1048575 points with normals, needs 1048575 * 24 + 32 =
// 25165832 bytes.
bool prtAdvSettingsValid(const RpPrtAdvSettings* s)
{
    return s == nullptr || (s->numPoints >= 0 && s->numColorKeys >= 0 && s->numSizeKeys >= 0 &&
                            s->numTexCoordKeys >= 0 && s->numPoints < (1 << 20) && s->numColorKeys < (1 << 16) &&
                            s->numSizeKeys < (1 << 16) && s->numTexCoordKeys < (1 << 16));
}

// Shared by both class builders; the function pointers supply the emitter or particle versions of
// the steps. It reuses a property table with the same codes and sizes if one exists, then a class
// already built on that table, and creates only what is missing.
template <typename Class>
Class* prtAdvBuild(uint32_t flags, const PrtAdvLayout& layout, Class* (*getByTable)(const RpPrtStdPropTab*),
                   Class* (*create)(), Class* (*setTable)(Class*, RpPrtStdPropTab*), Class* (*setup)(Class*))
{
    const auto count = static_cast<int32_t>(layout.codes.size());
    RpPrtStdPropTab* table = RpPrtStdPropTabGetByProperties(count, layout.codes.data(), layout.sizes.data());
    // Remembers whether the table was created here. Such a table is released again on each way
    // out, while one that was found is left alone.
    bool made = false;
    if (table == nullptr) {
        table = RpPrtStdPropTabCreate(count, layout.codes.data(), layout.sizes.data());
        if (table == nullptr)
            return nullptr;
        made = true;
    }
    // An existing class gains a reference and is returned as it stands; its id and callbacks are
    // not set again. The caller owes one release for each successful build, whether or not the
    // class was new.
    if (Class* existing = getByTable(table)) {
        ++existing->refCount;
        if (made)
            RpPrtStdPropTabDestroy(table);
        return existing;
    }
    Class* cls = create();
    if (cls == nullptr) {
        if (made)
            RpPrtStdPropTabDestroy(table);
        return nullptr;
    }
    setTable(cls, table);
    // The id must be stored before setup runs, because the setup callbacks read the flags back
    // from it to choose the callbacks.
    cls->id = flags;
    setup(cls);
    // Done only after the class has been given the table and set up, since both steps use it.
    if (made)
        RpPrtStdPropTabDestroy(table);
    return cls;
}

} // namespace

// Flags choose which properties an emitter holds, and the settings give the lengths of the point
// list and key tables. Sizes are in bytes and must match the structures the callbacks lay over
// them. Returns null for settings out of range or when a table or class cannot be made.
RpPrtStdEmitterClass* RpPrtAdvEClassStdCreate(uint32_t flags, const RpPrtAdvSettings* settings)
{
    if (!prtAdvSettingsValid(settings))
        return nullptr;
    const RpPrtAdvSettings s = settings ? *settings : RpPrtAdvSettings{};
    PrtAdvLayout l;
    // Present in every emitter class whatever the flags, and added first.
    l.add(rpPRTSTDPROPERTYCODEEMITTER, 72);
    if (flags & rpPRTADVEMITTERDATAFLAGSTANDARD)
        l.add(rpPRTSTDPROPERTYCODEEMITTERSTANDARD, 184);
    if (flags & rpPRTADVEMITTERDATAFLAGPRTCOLOR)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPRTCOLOR, 64);
    if (flags & rpPRTADVEMITTERDATAFLAGPRTTEXCOORDS)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPRTTEXCOORDS, 64);
    if (flags & rpPRTADVEMITTERDATAFLAGPTANK)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPTANK, 72);
    if (flags & rpPRTADVEMITTERDATAFLAGPRTMATRIX)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPRTMATRIX, 116);
    if (flags & rpPRTADVEMITTERDATAFLAGPRTSIZE)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPRTSIZE, 32);
    if (flags & rpPRTADVEMITTERDATAFLAGPRT2DROTATE)
        l.add(rpPRTSTDPROPERTYCODEEMITTERPRT2DROTATE, 16);
    if (flags & rpPRTADVEMITTERDATAFLAGPRTEMITTER)
        l.add(rpPRTADVPROPERTYCODEEMITTERPRTEMITTER, 24);
    // A 32-byte header followed by the keys, 40 bytes each. RpPrtAdvEmtMultiPropCreateCB works the
    // key count back out of this size, so the formula and that callback must change together.
    if (flags & rpPRTADVEMITTERDATAFLAGMULTICOLOR)
        l.add(rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR, s.numColorKeys * 40 + 32);
    if (flags & rpPRTADVEMITTERDATAFLAGMULTITEXCOORDS)
        l.add(rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDS, s.numTexCoordKeys * 40 + 40);
    // Takes its length from the same texture coordinate key count as the interpolated table above.
    if (flags & rpPRTADVEMITTERDATAFLAGMULTITEXCOORDSSTEP)
        l.add(rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDSSTEP, s.numTexCoordKeys * 40 + 40);
    if (flags & rpPRTADVEMITTERDATAFLAGMULTISIZE)
        l.add(rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE, s.numSizeKeys * 24 + 32);
    // Bits 16 to 23 hold a number, not separate flags, so an emitter has at most one of these
    // shapes: 0x00020000 selects 2, the circle. Other numbers add no shape.
    // RpPrtAdvEClassStdSetupCB decodes the same bits.
    switch ((flags >> 16) & 0xFF) {
    // 10 points take 10 * 24 + 32 = 272 bytes with normals and 152 without.
    case 1: l.add(rpPRTADVPROPERTYCODEEMITTERPOINTLIST, s.numPoints * (s.pointsHaveNormals == 1 ? 24 : 12) + 32); break;
    case 2: l.add(rpPRTADVPROPERTYCODEEMITTERCIRCLE, 20); break;
    case 3: l.add(rpPRTADVPROPERTYCODEEMITTERSPHERE, 12); break;
    default: break;
    }
    return prtAdvBuild<RpPrtStdEmitterClass>(flags, l, RpPrtStdEClassGetByPropTab, RpPrtStdEClassCreate,
                                             RpPrtStdEClassSetPropTab, RpPrtAdvEClassStdSetupCB);
}

// Sizes the particle side of the same features. Use the same key counts as for the emitter class:
// the emit callbacks write a particle's tables with counts and offsets taken from the emitter, so
// a particle class with fewer keys would be written past its property.
RpPrtStdParticleClass* RpPrtAdvPClassStdCreate(uint32_t flags, const RpPrtAdvSettings* settings)
{
    if (!prtAdvSettingsValid(settings))
        return nullptr;
    const RpPrtAdvSettings s = settings ? *settings : RpPrtAdvSettings{};
    PrtAdvLayout l;
    l.add(rpPRTSTDPROPERTYCODEPARTICLESTANDARD, 16);
    if (flags & rpPRTADVPARTICLEDATAFLAGVELOCITY)
        l.add(rpPRTSTDPROPERTYCODEPARTICLEVELOCITY, 12);
    if (flags & rpPRTADVPARTICLEDATAFLAGPOSITION)
        l.add(rpPRTSTDPROPERTYCODEPARTICLEPOSITION, 12);
    if (flags & rpPRTADVPARTICLEDATAFLAGCOLOR)
        l.add(rpPRTSTDPROPERTYCODEPARTICLECOLOR, 32);
    if (flags & rpPRTADVPARTICLEDATAFLAGTEXCOORDS)
        l.add(rpPRTSTDPROPERTYCODEPARTICLETEXCOORDS, 32);
    if (flags & rpPRTADVPARTICLEDATAFLAGMATRIX)
        l.add(rpPRTSTDPROPERTYCODEPARTICLEMATRIX, 64);
    if (flags & rpPRTADVPARTICLEDATAFLAGSIZE)
        l.add(rpPRTSTDPROPERTYCODEPARTICLESIZE, 32);
    if (flags & rpPRTADVPARTICLEDATAFLAG2DROTATE)
        l.add(rpPRTSTDPROPERTYCODEPARTICLE2DROTATE, 8);
    if (flags & rpPRTADVPARTICLEDATAFLAGEMITTER)
        l.add(rpPRTADVPROPERTYCODEPARTICLEEMITTER, 8);
    // 4 bytes for the segment counter, then for each key a 4-byte time, 16 bytes of starts and 16
    // of slopes, 36 in all.
    if (flags & rpPRTADVPARTICLEDATAFLAGMULTICOLOR)
        l.add(rpPRTADVPROPERTYCODEPARTICLEMULTICOLOR, s.numColorKeys * 36 + 4);
    if (flags & rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDS)
        l.add(rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDS, s.numTexCoordKeys * 36 + 4);
    // 20 bytes a key: a time and two coordinate pairs. Steps jump from value to value, so no
    // slopes are stored.
    if (flags & rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDSSTEP)
        l.add(rpPRTADVPROPERTYCODEPARTICLEMULTITEXCOORDSSTEP, s.numTexCoordKeys * 20 + 4);
    // Also 20 bytes a key, made up differently: a time, a start pair and a slope pair.
    if (flags & rpPRTADVPARTICLEDATAFLAGMULTISIZE)
        l.add(rpPRTADVPROPERTYCODEPARTICLEMULTISIZE, s.numSizeKeys * 20 + 4);
    return prtAdvBuild<RpPrtStdParticleClass>(flags, l, RpPrtStdPClassGetByPropTab, RpPrtStdPClassCreate,
                                              RpPrtStdPClassSetPropTab, RpPrtAdvPClassStdSetupCB);
}

// Turns the flags in the class id into a list of callback sets. The standard set comes first, so
// its emission has created the particles by the time the later emit callbacks rewrite them.
RpPrtStdEmitterClass* RpPrtAdvEClassStdSetupCB(RpPrtStdEmitterClass* eClass)
{
    const uint32_t flags = eClass->id;
    std::vector<std::array<RpPrtStdEmitterCallBack, rpPRTSTDEMITTERCALLBACKMAX>> sets;
    sets.push_back({RpPrtStdEmitterStdEmitCB, RpPrtStdEmitterStdBeginUpdateCB, RpPrtStdEmitterStdEndUpdateCB,
                    RpPrtStdEmitterStdRenderCB, nullptr, RpPrtStdEmitterStdCreateCB, RpPrtStdEmitterStdDestroyCB,
                    RpPrtStdEmitterStdStreamReadCB, RpPrtStdEmitterStdStreamWriteCB, RpPrtStdEmitterStdStreamGetSizeCB,
                    RpPrtStdEmitterStdCloneCB});
    // Fills the slots an added feature may use and leaves begin update, end update, render and
    // destroy empty. The positions in this list must follow the callback enumeration, as the sets
    // are copied slot by slot.
    auto feature = [&](RpPrtStdEmitterCallBack emit, RpPrtStdEmitterCallBack create, RpPrtStdEmitterCallBack read,
                       RpPrtStdEmitterCallBack write, RpPrtStdEmitterCallBack size, RpPrtStdEmitterCallBack clone) {
        sets.push_back({emit, nullptr, nullptr, nullptr, nullptr, create, nullptr, read, write, size, clone});
    };
    switch ((flags >> 16) & 0xFF) {
    case 1:
        feature(RpPrtAdvEmtPtListEmitCB, RpPrtAdvEmtPtListCreateCB, RpPrtAdvEmtPtListStreamReadCB,
                RpPrtAdvEmtPtListStreamWriteCB, RpPrtAdvEmtPtListStreamGetSizeCB, RpPrtAdvEmtPtListCloneCB);
        break;
    case 2:
        // The circle and the sphere need no create callback: their properties hold plain values,
        // with no pointers or offsets to set up.
        feature(RpPrtAdvEmtCircleEmitCB, nullptr, RpPrtAdvEmtCircleStreamReadCB, RpPrtAdvEmtCircleStreamWriteCB,
                RpPrtAdvEmtCircleStreamGetSizeCB, RpPrtAdvEmtCircleCloneCB);
        break;
    case 3:
        feature(RpPrtAdvEmtSphereEmitCB, nullptr, RpPrtAdvEmtSphereStreamReadCB, RpPrtAdvEmtSphereStreamWriteCB,
                RpPrtAdvEmtSphereStreamGetSizeCB, RpPrtAdvEmtSphereCloneCB);
        break;
    default: break;
    }
    if (flags & rpPRTADVEMITTERDATAFLAGPRTEMITTER)
        feature(RpPrtAdvEmtPrtEmtEmitCB, nullptr, RpPrtAdvEmtPrtEmtStreamReadCB, RpPrtAdvEmtPrtEmtStreamWriteCB,
                RpPrtAdvEmtPrtEmtStreamGetSizeCB, RpPrtAdvEmtPrtEmtCloneCB);
    // One callback set serves all three tables, however many of them are present, because its
    // callbacks test each property. Adding it once per flag would stream the same tables several
    // times.
    if (flags &
        (rpPRTADVEMITTERDATAFLAGMULTICOLOR | rpPRTADVEMITTERDATAFLAGMULTITEXCOORDS | rpPRTADVEMITTERDATAFLAGMULTISIZE))
        feature(RpPrtAdvEmtMultiPropEmitCB, RpPrtAdvEmtMultiPropCreateCB, RpPrtAdvEmtMultiPropStreamReadCB,
                RpPrtAdvEmtMultiPropStreamWriteCB, RpPrtAdvEmtMultiPropStreamGetSizeCB, RpPrtAdvEmtMultiPropCloneCB);
    if (flags & rpPRTADVEMITTERDATAFLAGMULTITEXCOORDSSTEP)
        feature(RpPrtAdvEmtTexStepEmitCB, RpPrtAdvEmtTexStepCreateCB, RpPrtAdvEmtTexStepStreamReadCB,
                RpPrtAdvEmtTexStepStreamWriteCB, RpPrtAdvEmtTexStepStreamGetSizeCB, RpPrtAdvEmtTexStepCloneCB);
    // Gathers the sets into one contiguous block, the form RpPrtStdEClassSetCallBack takes.
    std::vector<RpPrtStdEClassCallBack> block(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        std::copy(sets[i].begin(), sets[i].end(), block[i]);
    RpPrtStdEClassSetCallBack(eClass, static_cast<int32_t>(block.size()), block.data());
    return eClass;
}

// Builds the update chain for a particle class. The standard update comes last: the keyframe and
// step callbacks add the time step to the particle's age themselves, and switch to a new segment
// before the standard update runs.
RpPrtStdParticleClass* RpPrtAdvPClassStdSetupCB(RpPrtStdParticleClass* pClass)
{
    const uint32_t flags = pClass->id;
    std::vector<RpPrtStdParticleCallBack> updates;
    if (flags & rpPRTADVPARTICLEDATAFLAGEMITTER)
        updates.push_back(RpPrtAdvPrtEmtUpdateCB);
    if (flags & (rpPRTADVPARTICLEDATAFLAGMULTICOLOR | rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDS |
                 rpPRTADVPARTICLEDATAFLAGMULTISIZE))
        updates.push_back(RpPrtAdvPrtMultiPropUpdateCB);
    if (flags & rpPRTADVPARTICLEDATAFLAGMULTITEXCOORDSSTEP)
        updates.push_back(RpPrtAdvPrtTexStepUpdateCB);
    updates.push_back(RpPrtStdParticleStdUpdateCB);
    std::vector<RpPrtStdPClassCallBack> block(updates.size());
    // Each added function gets a callback block of its own with just the update slot set, so the
    // blocks are run one after another.
    for (std::size_t i = 0; i < updates.size(); ++i) {
        std::fill(std::begin(block[i]), std::end(block[i]), nullptr);
        block[i][rpPRTSTDPARTICLECALLBACKUPDATE] = updates[i];
    }
    RpPrtStdPClassSetCallBack(pClass, static_cast<int32_t>(block.size()), block.data());
    return pClass;
}

// ---- Shapes ----

RpPrtStdEmitter* RpPrtAdvEmtPtListEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    // An empty list has no point to choose, and numPoint - 1 below would wrap around, so it stops
    // here and leaves the standard positions in place.
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* list = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList);
    if (list == nullptr || list->numPoint == 0)
        return emitter;
    return prtAdvShapeEmit(emitter, o.emtPtList,
                           [list](RpPrtStdEmitter*, const RpPrtStdEmitterBasic& P, uint32_t& seed, RwV3d& position,
                                  RwV3d& direction, float& speed) {
                               // Drawn in both modes, so switching between random and sequential
                               // order does not shift the random numbers used for the rest of the
                               // particle.
                               const float u = rpPrtStdRandomUnit(seed);
                               uint32_t index = 0;
                               if (list->random) {
                                   // With 4 points a draw of 0.6 gives 2.4 and so index 2. The
                                   // minimum keeps a draw that reaches 1 on the last point instead
                                   // of one past it.
                                   index = std::min(static_cast<uint32_t>(u * static_cast<float>(list->numPoint)),
                                                    list->numPoint - 1);
                               } else {
                                   // Despite its name, lastPoint is the index to use next. It is
                                   // checked against the count before use and wraps after the last
                                   // point, so 3 points are taken as 0, 1, 2, 0, and so on across
                                   // updates.
                                   index = list->lastPoint < list->numPoint ? list->lastPoint : 0;
                                   list->lastPoint = index + 1 >= list->numPoint ? 0 : index + 1;
                               }
                               const RwV3d& point = list->pointList[index];
                               // The emitter's size acts as the spread around the chosen point on
                               // each axis; a size of 0 puts particles exactly on the points.
                               position.x = prtAdvSpread(point.x, P.emtSize.x, seed);
                               position.y = prtAdvSpread(point.y, P.emtSize.y, seed);
                               position.z = prtAdvSpread(point.z, P.emtSize.z, seed);
                               // Without directions the velocity from the standard emission stays.
                               // Only the value 1 turns them on, matching the tests in the stream
                               // callbacks.
                               if (list->useDirection != 1)
                                   return false;
                               const RwV3d& normal = list->pointDir[index];
                               // Members of a braced initialiser are evaluated from left to right,
                               // so the three draws are taken in the order x, y, z; the same calls
                               // as function arguments would have no fixed order.
                               direction = prtAdvNormalised(RwV3d{prtAdvSpread(normal.x, P.prtInitDirVar.x, seed),
                                                                  prtAdvSpread(normal.y, P.prtInitDirVar.y, seed),
                                                                  prtAdvSpread(normal.z, P.prtInitDirVar.z, seed)});
                               speed = prtAdvSpread(P.prtInitVel, P.prtInitVelVar, seed);
                               return true;
                           });
}

RpPrtStdEmitter* RpPrtAdvEmtCircleEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* circle = prtAdvProp<RpPrtAdvEmtCircle>(emitter, o.emtCircle);
    if (circle == nullptr)
        return emitter;
    return prtAdvShapeEmit(
        emitter, o.emtCircle,
        [circle](RpPrtStdEmitter*, const RpPrtStdEmitterBasic& P, uint32_t& seed, RwV3d& position, RwV3d& direction,
                 float& speed) {
            // The angle covers the full turn, and the distance runs from radius towards radius +
            // radiusGap. The circle lies in the emitter's XY plane, with height spreading
            // particles to both sides of it along Z.
            const float a = rpPrtStdRandomSigned(seed) * prtAdvPi;
            const float m = circle->radius + circle->radiusGap * rpPrtStdRandomUnit(seed);
            position = RwV3d{std::sin(a) * m, std::cos(a) * m, circle->height * rpPrtStdRandomSigned(seed)};
            if (circle->useCircleEmission != 1)
                return false;
            // dirRotation tilts the direction between the axis and the plane: at 0 the sine is 0
            // and particles leave along +Z, at a quarter turn they leave straight outwards from
            // the centre. The variation is added before normalising, so it changes the angle but
            // not the speed.
            const float s = std::sin(circle->dirRotation), c = std::cos(circle->dirRotation);
            direction = prtAdvNormalised(RwV3d{prtAdvSpread(std::sin(a) * s, P.prtInitDirVar.x, seed),
                                               prtAdvSpread(std::cos(a) * s, P.prtInitDirVar.y, seed),
                                               prtAdvSpread(c, P.prtInitDirVar.z, seed)});
            speed = prtAdvSpread(P.prtInitVel, P.prtInitVelVar, seed);
            return true;
        });
}

RpPrtStdEmitter* RpPrtAdvEmtSphereEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* sphere = prtAdvProp<RpPrtAdvEmtSphere>(emitter, o.emtSphere);
    if (sphere == nullptr)
        return emitter;
    return prtAdvShapeEmit(emitter, o.emtSphere,
                           [sphere](RpPrtStdEmitter*, const RpPrtStdEmitterBasic& P, uint32_t& seed, RwV3d& position,
                                    RwV3d& direction, float& speed) {
                               const float a = rpPrtStdRandomSigned(seed) * prtAdvPi;
                               // Choosing z evenly and deriving the ring radius from it spreads
                               // the points evenly over the sphere; choosing two angles evenly
                               // would crowd them at the poles. For z = 0.6 the ring radius is
                               // 0.8.
                               const float z = rpPrtStdRandomSigned(seed);
                               const float rho = sphere->radius + sphere->radiusGap * rpPrtStdRandomUnit(seed);
                               // The maximum guards the square root against a slightly negative
                               // value from rounding when z is close to 1 or -1.
                               const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                               position = RwV3d{std::cos(a) * ring * rho, std::sin(a) * ring * rho, z * rho};
                               if (sphere->useSphereEmission != 1)
                                   return false;
                               // The direction is straight out from the centre, taken before the
                               // emitter's matrix is applied. Unlike the other shapes, no
                               // direction variation is added.
                               direction = prtAdvNormalised(position);
                               speed = prtAdvSpread(P.prtInitVel, P.prtInitVelVar, seed);
                               return true;
                           });
}

RpPrtStdEmitter* RpPrtAdvEmtPtListCreateCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* list = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList);
    if (list == nullptr)
        return emitter;
    // Points and normals live inside the property, after its 32-byte header, so the list needs no
    // allocation and no destroy callback.
    auto* base = reinterpret_cast<uint8_t*>(list) + 32;
    // Uses the number of points that fit together with normals: 272 bytes give (272 - 32) / 24 =
    // 10, and the normals start 120 bytes after the points. Streaming may later set another count
    // and move pointDir.
    const int32_t withNormals = std::max(0, (o.emtPtListSize - 32) / 24);
    list->pointList = reinterpret_cast<RwV3d*>(base);
    list->pointDir = reinterpret_cast<RwV3d*>(base) + withNormals;
    list->numPoint = static_cast<uint32_t>(withNormals);
    list->lastPoint = 0;
    list->useDirection = 0;
    list->random = 0;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPtListStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* s = static_cast<RwStream*>(data);
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* list = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList);
    if (list == nullptr)
        return emitter;
    // The header holds the point count, the next point, the direction switch and the random
    // switch, in the order the write callback stores them.
    uint32_t head[4];
    if (!prtAdvReadInts(s, head, 16))
        return nullptr;
    // The room depends on whether the stream carries normals: a 272-byte property takes 10 points
    // with them or 20 without.
    const uint32_t room = static_cast<uint32_t>(std::max(0, o.emtPtListSize - 32)) / (head[2] == 1 ? 24 : 12);
    // Departure [particle-lists-bounded]: points beyond the room the class laid out fail the read
    // instead of being written past it.
    if (head[0] > room)
        return nullptr;
    auto* base = reinterpret_cast<uint8_t*>(list) + 32;
    list->pointList = reinterpret_cast<RwV3d*>(base);
    // The normals are packed directly behind the points actually read, not where the create
    // callback placed them, so pointDir depends on the count. Without normals it may point to the
    // end of the property, and it is not read then.
    list->pointDir = list->pointList + head[0];
    if (!prtAdvReadReals(s, list->pointList, head[0] * 12))
        return nullptr;
    if (head[2] == 1 && !prtAdvReadReals(s, list->pointDir, head[0] * 12))
        return nullptr;
    // The fields are set only after the data has been read in full, so a failed read does not
    // raise the count. A next point outside the list restarts at 0.
    list->numPoint = head[0];
    list->lastPoint = head[1] < head[0] ? head[1] : 0;
    list->useDirection = head[2];
    list->random = head[3];
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPtListStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* s = static_cast<RwStream*>(data);
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* list = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList);
    if (list == nullptr)
        return emitter;
    // Writes the count in use rather than the room in the class, so the length must be computed
    // the same way in RpPrtAdvEmtPtListStreamGetSizeCB.
    const uint32_t head[4] = {list->numPoint, list->lastPoint, list->useDirection, list->random};
    if (!prtAdvWriteInts(s, head, 16) || !prtAdvWriteReals(s, list->pointList, list->numPoint * 12) ||
        (list->useDirection == 1 && !prtAdvWriteReals(s, list->pointDir, list->numPoint * 12)))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPtListStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    // 16 bytes of header plus the points: 10 points with normals give 256. The result is left
    // unwritten if the emitter has no point list.
    if (auto* list = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList))
        *static_cast<int32_t*>(data) = 16 + static_cast<int32_t>(list->numPoint) * (list->useDirection == 1 ? 24 : 12);
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPtListCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* to = static_cast<RpPrtStdEmitter*>(data);
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* from = prtAdvProp<RpPrtAdvEmtPtList>(emitter, o.emtPtList);
    if (from == nullptr)
        return to;
    // Copies the whole property, unused room included, and then moves the two pointers, which
    // would otherwise lead into the source emitter.
    prtAdvCopyProp(emitter, to, o.emtPtList, o.emtPtListSize);
    auto* list = prtAdvProp<RpPrtAdvEmtPtList>(to, o.emtPtList);
    // Each pointer keeps its distance from the start of the property. A fixed distance would not
    // do for pointDir, whose place depends on whether the list was created or read from a stream.
    // This requires both arrays to lie inside the source property.
    list->pointList =
        reinterpret_cast<RwV3d*>(reinterpret_cast<uint8_t*>(list) +
                                 (reinterpret_cast<uint8_t*>(from->pointList) - reinterpret_cast<uint8_t*>(from)));
    list->pointDir =
        reinterpret_cast<RwV3d*>(reinterpret_cast<uint8_t*>(list) +
                                 (reinterpret_cast<uint8_t*>(from->pointDir) - reinterpret_cast<uint8_t*>(from)));
    return to;
}

RpPrtStdEmitter* RpPrtAdvEmtCircleStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* c = prtAdvProp<RpPrtAdvEmtCircle>(emitter, o.emtCircle);
    auto* s = static_cast<RwStream*>(data);
    // Reads 12 bytes from radius onwards, so that field and the two floats after it must stay
    // adjacent in the structure. Then come one integer and one float, 20 bytes in all; an emitter
    // without a circle reads nothing and succeeds.
    if (c && (!prtAdvReadReals(s, &c->radius, 12) || !prtAdvReadInts(s, &c->useCircleEmission, 4) ||
              !prtAdvReadReals(s, &c->dirRotation, 4)))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtCircleStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* c = prtAdvProp<RpPrtAdvEmtCircle>(emitter, o.emtCircle);
    auto* s = static_cast<RwStream*>(data);
    // Must store the same pieces in the same order as the read callback, and as many bytes as the
    // size callback reports.
    if (c && (!prtAdvWriteReals(s, &c->radius, 12) || !prtAdvWriteInts(s, &c->useCircleEmission, 4) ||
              !prtAdvWriteReals(s, &c->dirRotation, 4)))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtCircleStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    // Stays in step with the write callback: 12 + 4 + 4 bytes.
    if (rpPrtAdvEmitterGetPropOffset(emitter).emtCircle >= 0)
        *static_cast<int32_t*>(data) = 20;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtCircleCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    // A plain copy is enough, as the property is not given any pointers into the emitter.
    prtAdvCopyProp(emitter, static_cast<RpPrtStdEmitter*>(data), rpPrtAdvEmitterGetPropOffset(emitter).emtCircle,
                   sizeof(RpPrtAdvEmtCircle));
    return static_cast<RpPrtStdEmitter*>(data);
}

RpPrtStdEmitter* RpPrtAdvEmtSphereStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* sp = prtAdvProp<RpPrtAdvEmtSphere>(emitter, o.emtSphere);
    auto* s = static_cast<RwStream*>(data);
    // Two adjacent floats starting at radius, then the emission switch: 12 bytes, the number
    // RpPrtAdvEmtSphereStreamGetSizeCB reports.
    if (sp && (!prtAdvReadReals(s, &sp->radius, 8) || !prtAdvReadInts(s, &sp->useSphereEmission, 4)))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtSphereStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* sp = prtAdvProp<RpPrtAdvEmtSphere>(emitter, o.emtSphere);
    auto* s = static_cast<RwStream*>(data);
    // Keeps the field order of the read callback; a short write fails the whole emitter with null.
    if (sp && (!prtAdvWriteReals(s, &sp->radius, 8) || !prtAdvWriteInts(s, &sp->useSphereEmission, 4)))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtSphereStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    if (rpPrtAdvEmitterGetPropOffset(emitter).emtSphere >= 0)
        *static_cast<int32_t*>(data) = 12;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtSphereCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    // Does nothing for a class without a sphere, as the offset is then negative, and still returns
    // the clone.
    prtAdvCopyProp(emitter, static_cast<RpPrtStdEmitter*>(data), rpPrtAdvEmitterGetPropOffset(emitter).emtSphere,
                   sizeof(RpPrtAdvEmtSphere));
    return static_cast<RpPrtStdEmitter*>(data);
}

// ---- Sub-emission ----

RpPrtStdEmitter* RpPrtAdvEmtPrtEmtEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    // Gives each new particle a timer for its own emissions. RpPrtAdvPrtEmtUpdateCB compares these
    // times with the particle's age.
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* P = prtAdvProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    auto* emt = prtAdvProp<RpPrtAdvEmtPrtEmt>(emitter, o.emtPrtEmt);
    RpPrtStdParticleBatch* batch = prtAdvNewParticles(emitter);
    if (P == nullptr || emt == nullptr || batch == nullptr || o.prtEmitter < 0)
        return emitter;
    uint32_t seed = P->seed;
    for (int32_t i = batch->newPrt; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        auto* timer = prtAdvProp<RpPrtAdvPrtEmitter>(p, o.prtEmitter);
        // The first emission is set relative to the age the particle starts with. An age of 0, a
        // time of 0.5 and no variation make it due once the particle is older than 0.5 seconds.
        timer->emtTime = (std ? std->currTime : 0.0f) + prtAdvSpread(emt->time, emt->timeVar, seed);
        // The gap is drawn once, so a particle keeps its own steady interval while neighbours may
        // differ.
        timer->emtGap = prtAdvSpread(emt->timeGap, emt->timeGapVar, seed);
    }
    P->seed = seed;
    return emitter;
}

RpPrtStdParticleBatch* RpPrtAdvPrtEmtUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data)
{
    // A copy, not a reference: updating the sub-emitter below can refill the shared cache with the
    // offsets of another class while this loop still needs its own.
    const PrtAdvOffsets o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* emt = prtAdvProp<RpPrtAdvEmtPrtEmt>(emitter, o.emtPrtEmt);
    RpAtomic* atomic = emitter->atomic;
    RwFrame* frame = atomic ? RpAtomicGetFrame(atomic) : nullptr;
    if (emt == nullptr || o.prtEmitter < 0 || frame == nullptr)
        return batch;
    // With no sub-emitter named, the next emitter in the list is taken, and the choice is
    // remembered for later updates.
    if (emt->emitter == nullptr)
        emt->emitter = emitter->next;
    RpPrtStdEmitter* sub = emt->emitter;
    // Departure [sub-emitter-not-self]: an emitter named as its own sub-emitter emits
    // nothing, since it would emit into the batches being walked.
    if (sub == nullptr || sub == emitter)
        return batch;
    auto* link = prtAdvProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    const uint8_t* tankPositions = nullptr;
    int32_t tankStride = 0;
    // Positions held in a tank are read from there, particle i at i * stride; otherwise the
    // particle's own position property is used further down.
    if (link && link->pTank && link->dataInPtrs && (link->dataFlags & rpPTANKDFLAGPOSITION)) {
        tankPositions = link->dataInPtrs[0];
        tankStride = link->dataStride[0];
    }
    // The atomic's frame is borrowed to place the sub-emitter at each particle in turn, so its
    // matrix is kept here to be put back after the loop.
    const RwMatrix saved = *RwFrameGetMatrix(frame);
    bool moved = false;
    for (int32_t i = 0; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        auto* timer = prtAdvProp<RpPrtAdvPrtEmitter>(p, o.prtEmitter);
        // Skips particles that have reached the end of their life and those whose next emission is
        // not due yet.
        if (std == nullptr || !(std->currTime < std->endTime) || !(timer->emtTime < std->currTime))
            continue;
        const auto* velocity = prtAdvProp<RwV3d>(p, o.prtVelocity);
        // Particles without a velocity emit along +Z.
        const RwV3d d = prtAdvNormalised(velocity ? *velocity : RwV3d{0, 0, 1});
        const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
        // Picks the axis on which the direction is smallest, so it is never close to parallel and
        // the cross product cannot collapse. For d = (0,0,1) that is (1,0,0), which gives right =
        // (0,-1,0) and up = (1,0,0).
        const RwV3d e = (ax <= ay && ax <= az) ? RwV3d{1, 0, 0} : (ay <= az ? RwV3d{0, 1, 0} : RwV3d{0, 0, 1});
        RwMatrix m{};
        rwMatrixSetIdentity(&m);
        m.right = prtAdvCross(e, d);
        m.up = prtAdvCross(d, m.right);
        m.at = d;
        if (tankPositions)
            std::memcpy(&m.pos, tankPositions + static_cast<std::ptrdiff_t>(i) * tankStride, sizeof(RwV3d));
        else if (const auto* pos = prtAdvProp<RwV3d>(p, o.prtPosition))
            m.pos = *pos;
        // Drops the flags set for the identity matrix, which no longer describe the matrix once
        // its axes and position are replaced.
        m.flags = 0;
        // Combine operation 0 replaces the frame's matrix, so one particle's placement does not
        // build on the previous one.
        RwFrameTransform(frame, &m, 0);
        moved = true;
        // The standard plugin keeps its own shared offsets; they must be switched to the
        // sub-emitter before its basic property is looked up through them.
        _rpPrtStdEmitterGetPropOffset(sub);
        auto* subBasic = rpPrtStdProperty<RpPrtStdEmitterBasic>(sub, rpPrtStdPropOffsets.emtStd);
        if (subBasic) {
            // The sub-emitter is placed by the world matrix of the borrowed frame, fetched after
            // the frame has been moved.
            subBasic->ltm = RwFrameGetLTM(frame);
            const float time = subBasic->currTime, next = subBasic->emtNextEmitTime;
            // Setting both times to the particle's age makes the sub-emitter due at once. Its own
            // clock is put back afterwards, so it is not disturbed by the particles that drive it.
            subBasic->currTime = std->currTime;
            subBasic->emtNextEmitTime = std->currTime;
            // The sub-emitter is to emit but not to advance particles it already has; otherwise
            // they would be moved once more for every parent particle that emits.
            sub->flag = (sub->flag | EmitterSubEmission | EmitterEmit) & ~EmitterUpdateParticles;
            _rpPrtStdEmitterUpdate(atomic, sub, data);
            sub->flag = (sub->flag & ~(EmitterSubEmission | EmitterEmit)) | EmitterUpdateParticles;
            _rpPrtStdEmitterGetPropOffset(sub);
            subBasic->currTime = time;
            subBasic->emtNextEmitTime = next;
        }
        // One emission per particle and update: with a timer at 0.5, a gap of 0.2 and an age of
        // 1.0 it emits now, moves to 0.7 and emits again on the next update. The gap is added even
        // if the sub-emitter has no basic property.
        timer->emtTime += timer->emtGap;
    }
    // The frame is touched again only if some particle moved it. Asking for the world matrix
    // afterwards brings it up to date with the restored placement.
    if (moved) {
        RwFrameTransform(frame, &saved, 0);
        RwFrameUpdateObjects(frame);
        RwFrameGetLTM(frame);
    }
    // Points both offset caches back at this emitter's classes, since the sub-emitter's update may
    // have changed them and callbacks that follow for this emitter look properties up through
    // them.
    rpPrtAdvEmitterGetPropOffset(emitter);
    _rpPrtStdEmitterGetPropOffset(emitter);
    return batch;
}

RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* e = prtAdvProp<RpPrtAdvEmtPrtEmt>(emitter, rpPrtAdvEmitterGetPropOffset(emitter).emtPrtEmt);
    // Reads the four floats that start at time. The sub-emitter pointer is not part of the stream.
    if (e && !prtAdvReadReals(static_cast<RwStream*>(data), &e->time, 16))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* e = prtAdvProp<RpPrtAdvEmtPrtEmt>(emitter, rpPrtAdvEmitterGetPropOffset(emitter).emtPrtEmt);
    // Writes the same 16 bytes the read callback expects, again without the pointer.
    if (e && !prtAdvWriteReals(static_cast<RwStream*>(data), &e->time, 16))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPrtEmtStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    if (rpPrtAdvEmitterGetPropOffset(emitter).emtPrtEmt >= 0)
        *static_cast<int32_t*>(data) = 16;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtPrtEmtCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* to = static_cast<RpPrtStdEmitter*>(data);
    const int32_t offset = rpPrtAdvEmitterGetPropOffset(emitter).emtPrtEmt;
    prtAdvCopyProp(emitter, to, offset, sizeof(RpPrtAdvEmtPrtEmt));
    // The copied pointer names the source's sub-emitter. Cleared, it makes the clone's first
    // update choose the emitter that follows the clone itself.
    if (auto* e = prtAdvProp<RpPrtAdvEmtPrtEmt>(to, offset))
        e->emitter = nullptr;
    return to;
}

// ---- Keyframed properties ----

RpPrtStdEmitter* RpPrtAdvEmtMultiPropCreateCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    // Recovers each key count from the property size and records where the arrays lie inside a
    // particle's property. The offsets belong to the count the class was built for; a stream may
    // later bring fewer keys, and the arrays still fit.
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    if (auto* c = prtAdvProp<RpPrtAdvEmtPrtMultiColor>(emitter, o.emtMultiCol)) {
        const int32_t K = prtAdvKeyRoom(o.emtMultiColSize, 32, 40);
        c->numCol = static_cast<uint32_t>(K);
        c->list = reinterpret_cast<RpPrtAdvEmtColorKey*>(reinterpret_cast<uint8_t*>(c) + 32);
        // For 2 keys the times start at 4, the starts at 12 and the slopes at 44, ending at 76,
        // the 2 * 36 + 4 bytes the particle class sets aside.
        c->offsetTime = 4;
        c->offsetStart = K * 4 + 4;
        c->offsetSlope = K * 20 + 4;
    }
    if (auto* t = prtAdvProp<RpPrtAdvEmtPrtMultiTextures>(emitter, o.emtMultiTex)) {
        const int32_t K = prtAdvKeyRoom(o.emtMultiTexSize, 40, 40);
        t->numTex = static_cast<uint32_t>(K);
        t->list = reinterpret_cast<RpPrtAdvEmtTexCoordKey*>(reinterpret_cast<uint8_t*>(t) + 40);
        // The two coordinate sets are kept apart, each with its own starts and slopes: for 2 keys
        // at 12 and 28 for the first set, 44 and 60 for the second, ending at 76.
        t->offsetTime = 4;
        t->offsetStart0 = K * 4 + 4;
        t->offsetSlope0 = K * 12 + 4;
        t->offsetStart1 = K * 20 + 4;
        t->offsetSlope1 = K * 28 + 4;
    }
    if (auto* z = prtAdvProp<RpPrtAdvEmtPrtMultiSize>(emitter, o.emtMultiSize)) {
        const int32_t K = prtAdvKeyRoom(o.emtMultiSizeSize, 32, 24);
        z->numSize = static_cast<uint32_t>(K);
        z->list = reinterpret_cast<RpPrtAdvEmtSizeKey*>(reinterpret_cast<uint8_t*>(z) + 32);
        // For 2 keys the times start at 4, the starts at 12 and the slopes at 28, ending at 44.
        z->offsetTime = 4;
        z->offsetStart = K * 4 + 4;
        z->offsetSlope = K * 12 + 4;
    }
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepCreateCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    if (auto* t = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep)) {
        const int32_t K = prtAdvKeyRoom(o.emtTexStepSize, 40, 40);
        t->numTex = static_cast<uint32_t>(K);
        t->list = reinterpret_cast<RpPrtAdvEmtTexCoordKey*>(reinterpret_cast<uint8_t*>(t) + 40);
        // For 2 keys the times start at 4 and the two coordinate sets at 12 and 28, ending at 44.
        // The slope offsets are 0 because a stepped property has no slopes.
        t->offsetTime = 4;
        t->offsetStart0 = K * 4 + 4;
        t->offsetSlope0 = 0;
        t->offsetStart1 = K * 12 + 4;
        t->offsetSlope1 = 0;
    }
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtMultiPropEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* P = prtAdvProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    RpPrtStdParticleBatch* batch = prtAdvNewParticles(emitter);
    // Checked before any draw is made, so an update without emission leaves the seed as it was.
    if (P == nullptr || batch == nullptr || !prtAdvEmissionDue(emitter, o))
        return emitter;
    auto* colours = prtAdvProp<RpPrtAdvEmtPrtMultiColor>(emitter, o.emtMultiCol);
    auto* textures = prtAdvProp<RpPrtAdvEmtPrtMultiTextures>(emitter, o.emtMultiTex);
    auto* sizes = prtAdvProp<RpPrtAdvEmtPrtMultiSize>(emitter, o.emtMultiSize);
    std::vector<float>& scratch = prtAdvScratch();
    uint32_t seed = P->seed;
    for (int32_t i = batch->newPrt; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        // Tables are built at birth only; a particle whose age is no longer exactly 0 is passed
        // over.
        if (std == nullptr || std->currTime != 0.0f)
            continue;
        const float life = std->endTime;
        // Shared by the three properties: it draws the keys, turns them into segments, lets place
        // store them in the particle, and finally bends the particle's own start and delta towards
        // the first key.
        auto run = [&](int32_t K, int32_t components, auto drawKey, float* start, float* delta, uint8_t* segment,
                       auto place) {
            if (K < 1)
                return;
            // Room for the times, values, starts and slopes in one buffer: 3 keys of 4 components
            // need 3 + 12 + 12 + 12 = 39 floats, which 3 * 5 + 2 * 3 * 4 gives.
            scratch.assign(static_cast<std::size_t>(K * (components + 1) + 2 * K * components), 0.0f);
            float* times = scratch.data();
            float* values = times + K;
            float* segStarts = values + K * components;
            float* segSlopes = segStarts + K * components;
            for (int32_t k = 0; k < K; ++k)
                drawKey(k, times[k], values + k * components);
            // The end value comes from the start and delta of the standard emission and must be
            // taken before prtAdvLeadIn overwrites them. The array holds 4 floats, the largest
            // component count used here.
            float end[4];
            for (int32_t c = 0; c < components; ++c)
                end[c] = start[c] + delta[c];
            prtAdvBuildSegments(K, times, values, end, components, segStarts, segSlopes);
            // Once the arrays are stored the counter is set to 0, meaning that the first key has
            // not been reached yet.
            place(segment, times, segStarts, segSlopes, K);
            *reinterpret_cast<uint32_t*>(segment) = 0;
            prtAdvLeadIn(start, delta, values, times[0], components);
        };
        if (auto* c = prtAdvProp<RpPrtStdParticleColor>(p, o.prtColor); c && colours && o.prtMultiCol >= 0) {
            // Each block draws the key's time before its values. The blocks run colour, texture
            // coordinates, size, so adding or removing one table changes the draws of those after
            // it.
            run(
                static_cast<int32_t>(colours->numCol), 4,
                [&](int32_t k, float& t, float* v) {
                    const RpPrtAdvEmtColorKey& key = colours->list[k];
                    t = prtAdvSpread(key.time, key.timeVar, seed);
                    for (int32_t n = 0; n < 4; ++n)
                        v[n] = prtAdvSpread(key.color[n], key.colorVar[n], seed);
                },
                c->startCol, c->deltaCol, p + o.prtMultiCol,
                [&](uint8_t* seg, const float* times, const float* st, const float* sl, int32_t K) {
                    // Times are stored as seconds of age, because the update compares them with
                    // the particle's clock: 0.25 of a 4 second life becomes 1 second. The slopes
                    // stay per whole life, like the standard delta.
                    for (int32_t k = 0; k < K; ++k)
                        prtAdvAt(seg, colours->offsetTime)[k] = times[k] * life;
                    std::memcpy(prtAdvAt(seg, colours->offsetStart), st, sizeof(float) * 4 * K);
                    std::memcpy(prtAdvAt(seg, colours->offsetSlope), sl, sizeof(float) * 4 * K);
                });
        }
        if (auto* uv = prtAdvProp<RpPrtStdParticleUV>(p, o.prtUV); uv && textures && o.prtMultiTex >= 0) {
            run(
                static_cast<int32_t>(textures->numTex), 4,
                [&](int32_t k, float& t, float* v) {
                    const RpPrtAdvEmtTexCoordKey& key = textures->list[k];
                    t = prtAdvSpread(key.time, key.timeVar, seed);
                    v[0] = prtAdvSpread(key.uv0[0], key.uv0Var[0], seed);
                    v[1] = prtAdvSpread(key.uv0[1], key.uv0Var[1], seed);
                    v[2] = prtAdvSpread(key.uv1[0], key.uv1Var[0], seed);
                    v[3] = prtAdvSpread(key.uv1[1], key.uv1Var[1], seed);
                },
                uv->startUV, uv->deltaUV, p + o.prtMultiTex,
                [&](uint8_t* seg, const float* times, const float* st, const float* sl, int32_t K) {
                    // The segments hold both coordinate pairs side by side, while the particle
                    // stores them in separate arrays; so for each key floats 0 and 1 go to the
                    // first set and floats 2 and 3 to the second.
                    for (int32_t k = 0; k < K; ++k) {
                        prtAdvAt(seg, textures->offsetTime)[k] = times[k] * life;
                        std::memcpy(prtAdvAt(seg, textures->offsetStart0) + 2 * k, st + 4 * k, 8);
                        std::memcpy(prtAdvAt(seg, textures->offsetSlope0) + 2 * k, sl + 4 * k, 8);
                        std::memcpy(prtAdvAt(seg, textures->offsetStart1) + 2 * k, st + 4 * k + 2, 8);
                        std::memcpy(prtAdvAt(seg, textures->offsetSlope1) + 2 * k, sl + 4 * k + 2, 8);
                    }
                });
        }
        if (auto* sz = prtAdvProp<RpPrtStdParticleSize>(p, o.prtSize); sz && sizes && o.prtMultiSize >= 0) {
            // The size is handled as an array of two floats starting at x, which relies on y
            // following it directly.
            run(
                static_cast<int32_t>(sizes->numSize), 2,
                [&](int32_t k, float& t, float* v) {
                    const RpPrtAdvEmtSizeKey& key = sizes->list[k];
                    t = prtAdvSpread(key.time, key.timeVar, seed);
                    v[0] = prtAdvSpread(key.size.x, key.sizeVar.x, seed);
                    v[1] = prtAdvSpread(key.size.y, key.sizeVar.y, seed);
                },
                &sz->startSize.x, &sz->deltaSize.x, p + o.prtMultiSize,
                [&](uint8_t* seg, const float* times, const float* st, const float* sl, int32_t K) {
                    for (int32_t k = 0; k < K; ++k)
                        prtAdvAt(seg, sizes->offsetTime)[k] = times[k] * life;
                    std::memcpy(prtAdvAt(seg, sizes->offsetStart), st, sizeof(float) * 2 * K);
                    std::memcpy(prtAdvAt(seg, sizes->offsetSlope), sl, sizeof(float) * 2 * K);
                });
        }
    }
    P->seed = seed;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    auto* P = prtAdvProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    auto* steps = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep);
    RpPrtStdParticleBatch* batch = prtAdvNewParticles(emitter);
    // Particles need room for the step table and an emission must be due; otherwise nothing is
    // drawn from the seed.
    if (P == nullptr || steps == nullptr || batch == nullptr || o.prtTexStep < 0 || !prtAdvEmissionDue(emitter, o))
        return emitter;
    uint32_t seed = P->seed;
    for (int32_t i = batch->newPrt; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        if (std == nullptr || std->currTime != 0.0f)
            continue;
        uint8_t* seg = p + o.prtTexStep;
        for (uint32_t k = 0; k < steps->numTex; ++k) {
            const RpPrtAdvEmtTexCoordKey& key = steps->list[k];
            // Key times are fractions of life and are stored as seconds of age. The values are
            // stored as drawn, with no segments to build.
            prtAdvAt(seg, steps->offsetTime)[k] = prtAdvSpread(key.time, key.timeVar, seed) * std->endTime;
            float* uv0 = prtAdvAt(seg, steps->offsetStart0) + 2 * k;
            float* uv1 = prtAdvAt(seg, steps->offsetStart1) + 2 * k;
            uv0[0] = prtAdvSpread(key.uv0[0], key.uv0Var[0], seed);
            uv0[1] = prtAdvSpread(key.uv0[1], key.uv0Var[1], seed);
            uv1[0] = prtAdvSpread(key.uv1[0], key.uv1Var[0], seed);
            uv1[1] = prtAdvSpread(key.uv1[1], key.uv1Var[1], seed);
        }
        *reinterpret_cast<uint32_t*>(seg) = 0;
        // A zero delta keeps the coordinates constant between steps. Until the first key is
        // reached the particle shows the start value from the standard emission.
        if (auto* uv = prtAdvProp<RpPrtStdParticleUV>(p, o.prtUV))
            std::fill(std::begin(uv->deltaUV), std::end(uv->deltaUV), 0.0f);
    }
    P->seed = seed;
    return emitter;
}

RpPrtStdParticleBatch* RpPrtAdvPrtMultiPropUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    // The callback data is the time step in seconds; with none given the particle's present age is
    // used.
    const float dt = data ? *static_cast<const float*>(data) : 0.0f;
    auto* colours = prtAdvProp<RpPrtAdvEmtPrtMultiColor>(emitter, o.emtMultiCol);
    auto* textures = prtAdvProp<RpPrtAdvEmtPrtMultiTextures>(emitter, o.emtMultiTex);
    auto* sizes = prtAdvProp<RpPrtAdvEmtPrtMultiSize>(emitter, o.emtMultiSize);
    for (int32_t i = 0; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        if (std == nullptr || !(std->currTime < std->endTime))
            continue;
        // The age the particle reaches in this update, so that a key falling within the step takes
        // effect now and not one update later.
        const float age = std->currTime + dt;
        // The first word of the property counts the keys already used. If the next one is due, its
        // index is returned and the counter moves on; -1 means not due or none left. With key
        // times 1 and 2 and an age of 1.2 it returns 0, then -1 until the age reaches 2.
        auto take = [&](uint8_t* seg, uint32_t K, int32_t offsetTime) -> int32_t {
            auto* current = reinterpret_cast<uint32_t*>(seg);
            const uint32_t k = *current;
            if (k >= K || age < prtAdvAt(seg, offsetTime)[k])
                return -1;
            *current = k + 1;
            return static_cast<int32_t>(k);
        };
        if (auto* c = prtAdvProp<RpPrtStdParticleColor>(p, o.prtColor); c && colours && o.prtMultiCol >= 0) {
            uint8_t* seg = p + o.prtMultiCol;
            // At most one segment is taken per update, so a long step that passes several keys
            // catches up one per call. Colour, texture coordinates and size have separate counters
            // and may be in different segments.
            if (const int32_t k = take(seg, colours->numCol, colours->offsetTime); k >= 0) {
                // The stored start is already carried back to birth, so start and delta can be
                // replaced in mid-life without resetting the particle's age.
                std::memcpy(c->startCol, prtAdvAt(seg, colours->offsetStart) + 4 * k, 16);
                std::memcpy(c->deltaCol, prtAdvAt(seg, colours->offsetSlope) + 4 * k, 16);
            }
        }
        if (auto* uv = prtAdvProp<RpPrtStdParticleUV>(p, o.prtUV); uv && textures && o.prtMultiTex >= 0) {
            uint8_t* seg = p + o.prtMultiTex;
            if (const int32_t k = take(seg, textures->numTex, textures->offsetTime); k >= 0) {
                // Brings the two separately stored sets back together: the first into elements 0
                // and 1, the second into 2 and 3.
                std::memcpy(uv->startUV, prtAdvAt(seg, textures->offsetStart0) + 2 * k, 8);
                std::memcpy(uv->deltaUV, prtAdvAt(seg, textures->offsetSlope0) + 2 * k, 8);
                std::memcpy(uv->startUV + 2, prtAdvAt(seg, textures->offsetStart1) + 2 * k, 8);
                std::memcpy(uv->deltaUV + 2, prtAdvAt(seg, textures->offsetSlope1) + 2 * k, 8);
            }
        }
        if (auto* sz = prtAdvProp<RpPrtStdParticleSize>(p, o.prtSize); sz && sizes && o.prtMultiSize >= 0) {
            uint8_t* seg = p + o.prtMultiSize;
            if (const int32_t k = take(seg, sizes->numSize, sizes->offsetTime); k >= 0) {
                std::memcpy(&sz->startSize, prtAdvAt(seg, sizes->offsetStart) + 2 * k, 8);
                std::memcpy(&sz->deltaSize, prtAdvAt(seg, sizes->offsetSlope) + 2 * k, 8);
            }
        }
    }
    return batch;
}

RpPrtStdParticleBatch* RpPrtAdvPrtTexStepUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    const float dt = data ? *static_cast<const float*>(data) : 0.0f;
    auto* steps = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep);
    // Checked once for the whole batch, since these offsets are the same for all its particles.
    if (steps == nullptr || o.prtTexStep < 0)
        return batch;
    for (int32_t i = 0; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = prtAdvProp<RpPrtStdParticleStandard>(p, o.prtStd);
        auto* uv = prtAdvProp<RpPrtStdParticleUV>(p, o.prtUV);
        if (std == nullptr || uv == nullptr || !(std->currTime < std->endTime))
            continue;
        uint8_t* seg = p + o.prtTexStep;
        auto* current = reinterpret_cast<uint32_t*>(seg);
        const uint32_t k = *current;
        // Steps are used in order, one per update at most, and the last one stays in force until
        // the particle dies.
        if (k >= steps->numTex || std->currTime + dt < prtAdvAt(seg, steps->offsetTime)[k])
            continue;
        // Only the start changes; the delta was set to 0 at emission, so the coordinates jump to
        // the new value.
        std::memcpy(uv->startUV, prtAdvAt(seg, steps->offsetStart0) + 2 * k, 8);
        std::memcpy(uv->startUV + 2, prtAdvAt(seg, steps->offsetStart1) + 2 * k, 8);
        *current = k + 1;
    }
    return batch;
}

namespace {
// Runs `step` over the emitter's key tables in order; null when a step fails.
template <class Step>
RpPrtStdEmitter* prtAdvEachMultiTable(RpPrtStdEmitter* emitter, Step step)
{
    // Three entries are enough for the three kinds of table prtAdvMultiTables can report. Tables
    // handled before a failing one keep whatever the step did to them.
    PrtAdvKeyTable tables[3];
    const int32_t n = prtAdvMultiTables(emitter, rpPrtAdvEmitterGetPropOffset(emitter), tables);
    for (int32_t i = 0; i < n; ++i)
        if (!step(tables[i]))
            return nullptr;
    return emitter;
}
} // namespace

RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* stream = static_cast<RwStream*>(data);
    // Each table is checked against its own room. A stream carries no mark of which tables it
    // holds, so it must come from an emitter whose class has the same ones.
    return prtAdvEachMultiTable(emitter, [stream](PrtAdvKeyTable& t) { return prtAdvReadKeys(stream, t); });
}

RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* stream = static_cast<RwStream*>(data);
    // Writes each table as a count followed by the keys in use, without the header or the offsets,
    // which the create callback supplies again.
    return prtAdvEachMultiTable(emitter, [stream](PrtAdvKeyTable& t) { return prtAdvWriteKeys(stream, t); });
}

RpPrtStdEmitter* RpPrtAdvEmtMultiPropStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    // Starts from 0 and is stored even if no table is present. 3 colour keys and 2 size keys give
    // 4 + 120 + 4 + 48 = 176 bytes.
    int32_t size = 0;
    prtAdvEachMultiTable(emitter, [&size](PrtAdvKeyTable& t) {
        size += 4 + static_cast<int32_t>(*t.count) * t.keySize;
        return true;
    });
    *static_cast<int32_t*>(data) = size;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtMultiPropCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* to = static_cast<RpPrtStdEmitter*>(data);
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    // Whole properties are copied, so counts, particle offsets and unused key room come along.
    prtAdvCopyProp(emitter, to, o.emtMultiCol, o.emtMultiColSize);
    prtAdvCopyProp(emitter, to, o.emtMultiTex, o.emtMultiTexSize);
    prtAdvCopyProp(emitter, to, o.emtMultiSize, o.emtMultiSizeSize);
    // The copied list pointers still lead into the source, so each is set to the space behind the
    // clone's own header: 32 bytes for colour and size, 40 for texture coordinates.
    if (auto* c = prtAdvProp<RpPrtAdvEmtPrtMultiColor>(to, o.emtMultiCol))
        c->list = reinterpret_cast<RpPrtAdvEmtColorKey*>(reinterpret_cast<uint8_t*>(c) + 32);
    if (auto* t = prtAdvProp<RpPrtAdvEmtPrtMultiTextures>(to, o.emtMultiTex))
        t->list = reinterpret_cast<RpPrtAdvEmtTexCoordKey*>(reinterpret_cast<uint8_t*>(t) + 40);
    if (auto* z = prtAdvProp<RpPrtAdvEmtPrtMultiSize>(to, o.emtMultiSize))
        z->list = reinterpret_cast<RpPrtAdvEmtSizeKey*>(reinterpret_cast<uint8_t*>(z) + 32);
    return to;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    // Uses the key format of the interpolated tables, with a 40-byte header and 40-byte keys. A
    // count too large for the class or a short stream fails the read; a class without the property
    // reads nothing.
    if (auto* t = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep);
        t && !prtAdvReadKeys(static_cast<RwStream*>(data),
                             {&t->numTex, t->list, 40, prtAdvKeyRoom(o.emtTexStepSize, 40, 40)}))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    // The room is given as 0 because writing does not use it.
    if (auto* t = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep);
        t && !prtAdvWriteKeys(static_cast<RwStream*>(data), {&t->numTex, t->list, 40, 0}))
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    if (auto* t = prtAdvProp<RpPrtAdvEmtTexStep>(emitter, o.emtTexStep))
        *static_cast<int32_t*>(data) = 4 + static_cast<int32_t>(t->numTex) * 40;
    return emitter;
}

RpPrtStdEmitter* RpPrtAdvEmtTexStepCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* to = static_cast<RpPrtStdEmitter*>(data);
    const PrtAdvOffsets& o = rpPrtAdvEmitterGetPropOffset(emitter);
    prtAdvCopyProp(emitter, to, o.emtTexStep, o.emtTexStepSize);
    // Points the clone at its own keys, so that later changes to one emitter do not show in the
    // other.
    if (auto* t = prtAdvProp<RpPrtAdvEmtTexStep>(to, o.emtTexStep))
        t->list = reinterpret_cast<RpPrtAdvEmtTexCoordKey*>(reinterpret_cast<uint8_t*>(t) + 40);
    return to;
}
