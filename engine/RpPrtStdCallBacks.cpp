// The standard emitter and particle callbacks and the emitter's tank.
#include "engine/RpPrtStdCallBacks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtStd.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"

namespace {

// Implements the standard life of a particle: emission fills free slots in a batch, the update
// ages, moves and packs the survivors, and rendering hands the result to a particle tank.
// Callbacks refresh the shared offset table for their emitter before using it, and treat most
// absent properties as features that are switched off. Batch particles and tank entries stay
// matched because both are walked in the same order, through read and write pointers that must be
// set before a frame's first update. The begin-update callback has to run first, as it moves the
// clock, and the end-update callback after emission, as it schedules the next one.
constexpr uint32_t prtCbHint = 0x30130;
// The data bits that own an array with one entry per particle. Slot numbers are counted over this
// set alone, so bits for constant values, which have no array, must stay out of it.
constexpr uint32_t prtCbTankBits = rpPTANKDFLAGPOSITION | rpPTANKDFLAGCOLOR | rpPTANKDFLAGSIZE | rpPTANKDFLAGMATRIX |
                                   rpPTANKDFLAG2DROTATE | rpPTANKDFLAGVTX2TEXCOORDS;
constexpr float prtCbPi = std::numbers::pi_v<float>;

// Returns a reference to the global table, not a copy. It describes this emitter only until the
// table is next refreshed for another one.
const RpPrtStdPropOffsets& prtCbOffsets(RpPrtStdEmitter* emitter)
{
    _rpPrtStdEmitterGetPropOffset(emitter);
    return rpPrtStdPropOffsets;
}

template <typename T>
T* prtCbEmitterProp(RpPrtStdEmitter* emitter, int32_t offset)
{
    return rpPrtStdProperty<T>(emitter, offset);
}

// Draws a random number even when the variation is 0, so the number of draws does not depend on
// the settings. The seed is passed by reference to let the sequence continue from one call to the
// next.
float prtCbSpread(float base, float variation, uint32_t& seed)
{
    return base + variation * rpPrtStdRandomSigned(seed);
}

// Draws separately for x, y and z, in that order, so results spread over a box around the base.
// Separate statements keep the order fixed, and with it the result for a given seed.
RwV3d prtCbSpread3(const RwV3d& base, const RwV3d& variation, uint32_t& seed)
{
    RwV3d v;
    v.x = prtCbSpread(base.x, variation.x, seed);
    v.y = prtCbSpread(base.y, variation.y, seed);
    v.z = prtCbSpread(base.z, variation.z, seed);
    return v;
}

RwV3d prtCbNormalised(const RwV3d& v)
{
    RwV3d out = v;
    RwV3dNormalize(&out, &v);
    return out;
}

RwV3d prtCbCross(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

RwV3d prtCbScaled(const RwV3d& v, float s)
{
    return RwV3d{v.x * s, v.y * s, v.z * s};
}

RwV3d prtCbAdd(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x + b.x, a.y + b.y, a.z + b.z};
}

float prtCbDistance2(const RwV3d& a, const RwV3d& b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// A float times a variation as an integer; values outside the 32-bit range give the smallest one.
int32_t prtCbEmitCount(int32_t base, float r, int32_t variation)
{
    const float spread = r * static_cast<float>(variation);
    // Converting a float outside the integer's range is undefined in C++, so the range is tested
    // first; the test also catches NaN and infinity. The conversion drops the fraction: r = -0.6
    // with a variation of 4 gives -2.4, then -2, so a base of 10 yields 8.
    const int64_t extra = (std::isfinite(spread) && spread >= -2147483648.0f && spread < 2147483648.0f)
                              ? static_cast<int64_t>(spread)
                              : INT32_MIN;
    // The sum is made in 64 bits because a large base plus a large extra could overflow 32 bits
    // before the clamp.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{base} + extra, INT32_MIN, INT32_MAX));
}

// Adds or removes one turn at most, so the result lies within -pi to pi only for inputs within
// three times that range. An angle of 4 becomes 4 - 6.283 = -2.283.
float prtCbWrapAngle(float angle)
{
    if (angle > prtCbPi)
        return angle - 2.0f * prtCbPi;
    if (angle < -prtCbPi)
        return angle + 2.0f * prtCbPi;
    return angle;
}

// The tank array slot of a data bit: arrays follow the bits' order.
int32_t prtCbTankSlot(uint32_t dataFlags, uint32_t bit)
{
    // Subtracting 1 from a single bit gives a mask of all the lower bits, so the count is the
    // number of arrays before this one. In a tank with position, colour and 2-D rotation, rotation
    // has two lower bits present and gets slot 2.
    return std::popcount(dataFlags & prtCbTankBits & (bit - 1));
}

void prtCbWriteColour(uint8_t* out, const float colour[4])
{
    for (int k = 0; k < 4; ++k)
        out[k] = rpPrtStdColourByte(colour[k]);
}

// Rebuilds the matrix's type flags from its contents, within the engine's tolerances. Needed after
// axes have been written directly, since later matrix operations may rely on those flags.
void prtCbOptimise(RwMatrix* m)
{
    RwMatrixTolerance tolerance{};
    RwEngineGetMatrixTolerances(&tolerance);
    RwMatrixOptimize(m, &tolerance);
}

// Where a new particle's tank entries go and what they hold.
struct PrtCbNewParticle {
    RwV3d position{0, 0, 0};
    RwV2d size{1, 1};
    float colour[4] = {0, 0, 0, 0};
    float uv[4] = {0, 0, 0, 0};
    float angle = 0;
};

// Appends one entry to each tank array at the write pointers. The order list is not slot order, so
// each slot is looked up; only the matrix case draws random numbers.
void prtCbWriteTankEntry(RpPrtStdEmitterTank* link, const PrtCbNewParticle& n, const RpPrtStdEmitterPrtOrient* orient,
                         uint32_t& seed)
{
    const uint32_t present = link->dataFlags & prtCbTankBits;
    const uint32_t wanted = present & link->emitFlags;
    static constexpr uint32_t order[] = {rpPTANKDFLAGPOSITION, rpPTANKDFLAGMATRIX,        rpPTANKDFLAGSIZE,
                                         rpPTANKDFLAGCOLOR,    rpPTANKDFLAGVTX2TEXCOORDS, rpPTANKDFLAG2DROTATE};
    for (uint32_t bit : order) {
        if ((present & bit) == 0)
            continue;
        const int32_t slot = prtCbTankSlot(link->dataFlags, bit);
        uint8_t* out = link->dataOutPtrs[slot];
        // The pointer advances before the emit mask is tested. If masked-out arrays stood still,
        // their later entries would belong to the wrong particles.
        link->dataOutPtrs[slot] += link->dataStride[slot];
        if ((wanted & bit) == 0)
            continue;
        switch (bit) {
        case rpPTANKDFLAGPOSITION: std::memcpy(out, &n.position, sizeof(RwV3d)); break;
        case rpPTANKDFLAGMATRIX: {
            RwMatrix m{};
            rwMatrixSetIdentity(&m);
            if (orient) {
                const RwV3d dir = prtCbNormalised(prtCbSpread3(orient->prtInitDir, orient->prtInitDirVar, seed));
                const RwV3d up = prtCbNormalised(prtCbSpread3(orient->prtInitUp, orient->prtInitUpVar, seed));
                // The second cross product makes up perpendicular to dir, whatever tilt the random
                // spread gave it. With dir (0,0,1) and up (0,1,0), right is (-1,0,0) and up comes
                // out as (0,1,0) again. The size is then built into the lengths of right and up.
                const RwV3d right = prtCbCross(dir, up);
                m.right = prtCbScaled(right, n.size.x);
                m.up = prtCbScaled(prtCbCross(right, dir), n.size.y);
                m.at = dir;
            }
            m.pos = n.position;
            // The identity set above no longer describes the matrix, so its flags are cleared
            // before they are worked out again.
            m.flags = 0;
            prtCbOptimise(&m);
            std::memcpy(out, &m, sizeof m);
            break;
        }
        case rpPTANKDFLAGSIZE: std::memcpy(out, &n.size, sizeof(RwV2d)); break;
        case rpPTANKDFLAGCOLOR: prtCbWriteColour(out, n.colour); break;
        case rpPTANKDFLAGVTX2TEXCOORDS: std::memcpy(out, n.uv, sizeof n.uv); break;
        case rpPTANKDFLAG2DROTATE: std::memcpy(out, &n.angle, sizeof(float)); break;
        default: break;
        }
    }
}

// Fills one free slot and, with a tank, its entry. Start values are drawn first and end values
// only when the particle has a property to hold them, so the length of the random sequence per
// particle depends on the property tables.
void prtCbEmitOne(RpPrtStdEmitter* emitter, const RpPrtStdPropOffsets& o, RpPrtStdEmitterBasic* P, uint8_t* p,
                  RpPrtStdEmitterTank* tank, uint32_t& seed)
{
    auto* std = rpPrtStdProperty<RpPrtStdParticleStandard>(p, o.prtStd);
    // Drawn even when the particle has no standard property, which keeps the later draws the same
    // in both cases.
    const float life = prtCbSpread(P->prtLife, P->prtLifeVar, seed);
    if (std) {
        std->currTime = 0.0f;
        std->endTime = life;
        // Departure [particle-zero-life]: a life of 0 or less stores a reciprocal of 0, where
        // 1/0 would make the normalised age infinite or not a number.
        std->invEndTime = life > 0.0f ? 1.0f / life : 0.0f;
    }
    PrtCbNewParticle n;
    if (auto* velocity = rpPrtStdProperty<RwV3d>(p, o.prtVelocity)) {
        RwV3d dir = prtCbNormalised(prtCbSpread3(P->prtInitDir, P->prtInitDirVar, seed));
        // Direction and position are taken into world space at birth, so a particle does not
        // follow its emitter afterwards. The direction is not normalised again, so a frame that
        // scales by 2 also doubles the speed.
        if (P->ltm)
            RwV3dTransformVector(&dir, &dir, P->ltm);
        const float speed = prtCbSpread(P->prtInitVel, P->prtInitVelVar, seed);
        *velocity = prtCbScaled(dir, speed);
        n.position = prtCbSpread3(P->emtPos, P->emtSize, seed);
        if (P->ltm)
            RwV3dTransformPoint(&n.position, &n.position, P->ltm);
    }
    if (auto* position = rpPrtStdProperty<RwV3d>(p, o.prtPosition))
        *position = n.position;
    if (auto* matrix = rpPrtStdProperty<RwMatrix>(p, o.prtMatrix))
        rwMatrixSetIdentity(matrix);
    if (auto* scale = prtCbEmitterProp<RpPrtStdEmitterPrtScale>(emitter, o.emtPrtSize)) {
        n.size.x = prtCbSpread(scale->prtStartSize.x, scale->prtStartSizeVar.x, seed);
        n.size.y = prtCbSpread(scale->prtStartSize.y, scale->prtStartSizeVar.y, seed);
        if (auto* size = rpPrtStdProperty<RpPrtStdParticleSize>(p, o.prtSize)) {
            size->startSize = n.size;
            size->currSize = n.size;
            // Storing the difference lets the update use start + delta * t. A start of 2 and an
            // end of 5 store 3, giving 3.5 at half life and 5 at t = 1.
            size->deltaSize.x = prtCbSpread(scale->prtEndSize.x, scale->prtEndSizeVar.x, seed) - n.size.x;
            size->deltaSize.y = prtCbSpread(scale->prtEndSize.y, scale->prtEndSizeVar.y, seed) - n.size.y;
        }
    } else {
        // Without the size property, particles use the emitter's single size. The tank matrix
        // still needs it for its axes.
        n.size = P->prtSize;
    }
    if (auto* colour = prtCbEmitterProp<RpPrtStdEmitterPrtColor>(emitter, o.emtPrtCol)) {
        for (int k = 0; k < 4; ++k)
            n.colour[k] = prtCbSpread(colour->prtStartCol[k], colour->prtStartColVar[k], seed);
        if (auto* c = rpPrtStdProperty<RpPrtStdParticleColor>(p, o.prtColor))
            for (int k = 0; k < 4; ++k) {
                c->startCol[k] = n.colour[k];
                c->deltaCol[k] = prtCbSpread(colour->prtEndCol[k], colour->prtEndColVar[k], seed) - n.colour[k];
            }
    }
    if (auto* spin = prtCbEmitterProp<RpPrtStdEmitterPrtSpin>(emitter, o.emtPrt2DRotate)) {
        n.angle = prtCbWrapAngle(prtCbSpread(spin->prtStartAngle, spin->prtStartAngleVar, seed));
        if (auto* r = rpPrtStdProperty<RpPrtStdParticle2DRotate>(p, o.prt2DRotate)) {
            r->start = n.angle;
            // Only the start angle is wrapped. The end stays as it is, so spins of several turns
            // survive: from 1 to 20 radians stores 19, about three turns.
            r->delta = prtCbSpread(spin->prtEndAngle, spin->prtEndAngleVar, seed) - n.angle;
        }
    }
    if (auto* uv = prtCbEmitterProp<RpPrtStdEmitterPrtUV>(emitter, o.emtPrtUV)) {
        for (int k = 0; k < 4; ++k)
            n.uv[k] = prtCbSpread(uv->prtStartUV[k], uv->prtStartUVVar[k], seed);
        if (auto* u = rpPrtStdProperty<RpPrtStdParticleUV>(p, o.prtUV))
            for (int k = 0; k < 4; ++k) {
                u->startUV[k] = n.uv[k];
                u->deltaUV[k] = prtCbSpread(uv->prtEndUV[k], uv->prtEndUVVar[k], seed) - n.uv[k];
            }
    }
    if (tank)
        prtCbWriteTankEntry(tank, n, prtCbEmitterProp<RpPrtStdEmitterPrtOrient>(emitter, o.emtPrtOrient), seed);
}

// Gives the link only when both a tank and its pointer arrays are there. Emission and update then
// run on batch data alone if either is missing, as after a failed allocation of the arrays.
RpPrtStdEmitterTank* prtCbLiveTank(RpPrtStdEmitter* emitter, const RpPrtStdPropOffsets& o)
{
    auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    return link && link->pTank && link->dataInPtrs ? link : nullptr;
}

// One tank entry of a surviving particle, read at the read pointers and written at the write pointers.
struct PrtCbUpdate {
    float dt;
    float t;
    RwV3d reference;
    float maxDistance2;
};

// Expects p to be the particle at its packed place, with velocity and size already updated. Until
// the first expired particle the read and write pointers are equal and entries are rewritten in
// place; after it, writing lags behind reading.
void prtCbUpdateTankEntry(RpPrtStdEmitter* emitter, const RpPrtStdPropOffsets& o, RpPrtStdEmitterTank* link, uint8_t* p,
                          const RwV2d* previousSize, PrtCbUpdate& u)
{
    const uint32_t present = link->dataFlags & prtCbTankBits;
    const uint32_t wanted = present & link->updateFlags;
    const auto* velocity = rpPrtStdProperty<RwV3d>(p, o.prtVelocity);
    const auto* size = rpPrtStdProperty<RpPrtStdParticleSize>(p, o.prtSize);
    const RwV3d motion = velocity ? prtCbScaled(*velocity, u.dt) : RwV3d{0, 0, 0};
    int32_t slot = 0;
    // Walking the bits upward and counting the present ones gives the same slots as prtCbTankSlot.
    // The loop must end at the highest bit of prtCbTankBits, or the arrays above it would fall out
    // of step.
    for (uint32_t bit = 1; bit <= rpPTANKDFLAGVTX2TEXCOORDS; bit <<= 1) {
        if ((present & bit) == 0)
            continue;
        uint8_t* in = link->dataInPtrs[slot];
        uint8_t* out = link->dataOutPtrs[slot];
        const int32_t stride = link->dataStride[slot];
        link->dataInPtrs[slot] += stride;
        link->dataOutPtrs[slot] += stride;
        ++slot;
        std::size_t bytes = 0;
        switch (bit) {
        case rpPTANKDFLAGPOSITION: bytes = sizeof(RwV3d); break;
        case rpPTANKDFLAGCOLOR: bytes = 4; break;
        case rpPTANKDFLAGSIZE: bytes = sizeof(RwV2d); break;
        case rpPTANKDFLAGMATRIX: bytes = sizeof(RwMatrix); break;
        case rpPTANKDFLAG2DROTATE: bytes = sizeof(float); break;
        default: bytes = 4 * sizeof(float); break;
        }
        // An array the update does not change must still be packed. If entry 1 has expired, the
        // data of entry 2 has to move down to 1, or the next particle would show the expired one's
        // values.
        if ((wanted & bit) == 0) {
            if (in != out)
                std::memmove(out, in, bytes);
            continue;
        }
        switch (bit) {
        case rpPTANKDFLAGPOSITION: {
            RwV3d pos;
            std::memcpy(&pos, in, sizeof pos);
            if (velocity) {
                pos = prtCbAdd(pos, motion);
                // Squared distances are compared to avoid a square root for each particle.
                u.maxDistance2 = std::max(u.maxDistance2, prtCbDistance2(pos, u.reference));
            }
            std::memcpy(out, &pos, sizeof pos);
            break;
        }
        case rpPTANKDFLAGMATRIX: {
            RwMatrix old;
            std::memcpy(&old, in, sizeof old);
            float sx = 1.0f, sy = 1.0f;
            if (size && previousSize) {
                // The old axes already contain the old size, so they are scaled by the ratio:
                // growing from 2 to 3 gives 1.5 and turns an axis of length 2 into 3. A previous
                // size of 0 keeps the ratio at 1 to avoid dividing by 0.
                if (previousSize->x != 0.0f)
                    sx = size->currSize.x / previousSize->x;
                if (previousSize->y != 0.0f)
                    sy = size->currSize.y / previousSize->y;
            }
            const auto* orient = prtCbEmitterProp<RpPrtStdEmitterPrtOrient>(emitter, o.emtPrtOrient);
            const auto* own = rpPrtStdProperty<RwMatrix>(p, o.prtMatrix);
            RwMatrix result = old;
            result.right = prtCbScaled(old.right, sx);
            result.up = prtCbScaled(old.up, sy);
            // The particle's own matrix takes precedence over the emitter's. When it is absent,
            // this condition guarantees that orient is not null in the multiplication below.
            if ((orient && orient->follow) || own) {
                RwMatrix scaled = result;
                // With the position cleared, the multiplication turns the particle on the spot
                // instead of swinging it round the origin. The old position and this step's motion
                // are added back afterwards.
                scaled.pos = RwV3d{0, 0, 0};
                RwMatrixMultiply(&result, &scaled, own ? own : &orient->matrix);
                result.pos = prtCbAdd(prtCbAdd(result.pos, old.pos), motion);
                prtCbOptimise(&result);
            } else {
                result.pos = prtCbAdd(old.pos, motion);
            }
            u.maxDistance2 = std::max(u.maxDistance2, prtCbDistance2(result.pos, u.reference));
            std::memcpy(out, &result, sizeof result);
            break;
        }
        case rpPTANKDFLAGSIZE:
            if (size) {
                const RwV2d s{size->startSize.x + size->deltaSize.x * u.t, size->startSize.y + size->deltaSize.y * u.t};
                std::memcpy(out, &s, sizeof s);
            } else if (in != out) {
                std::memmove(out, in, bytes);
            }
            break;
        case rpPTANKDFLAGCOLOR:
            if (const auto* c = rpPrtStdProperty<RpPrtStdParticleColor>(p, o.prtColor)) {
                float colour[4];
                for (int k = 0; k < 4; ++k)
                    colour[k] = c->startCol[k] + c->deltaCol[k] * u.t;
                prtCbWriteColour(out, colour);
            } else if (in != out) {
                std::memmove(out, in, bytes);
            }
            break;
        case rpPTANKDFLAGVTX2TEXCOORDS:
            if (const auto* uv = rpPrtStdProperty<RpPrtStdParticleUV>(p, o.prtUV)) {
                float v[4];
                for (int k = 0; k < 4; ++k)
                    v[k] = uv->startUV[k] + uv->deltaUV[k] * u.t;
                std::memcpy(out, v, sizeof v);
            } else if (in != out) {
                std::memmove(out, in, bytes);
            }
            break;
        case rpPTANKDFLAG2DROTATE:
            if (const auto* r = rpPrtStdProperty<RpPrtStdParticle2DRotate>(p, o.prt2DRotate)) {
                const float angle = r->start + r->delta * u.t;
                std::memcpy(out, &angle, sizeof angle);
            } else if (in != out) {
                std::memmove(out, in, bytes);
            }
            break;
        default: break;
        }
    }
}

// Steps the read pointers past an expired particle and leaves the write pointers where they are,
// so the next survivor overwrites its entry.
void prtCbSkipTankEntry(RpPrtStdEmitterTank* link)
{
    const int32_t arrays = std::popcount(link->dataFlags & prtCbTankBits);
    for (int32_t slot = 0; slot < arrays; ++slot)
        link->dataInPtrs[slot] += link->dataStride[slot];
}

// Replaces the link's three arrays with one zeroed block. The link's pointers are cleared before
// the allocation, so on failure prtCbLiveTank returns null instead of a link to freed memory. The
// new entries still have to be filled before an update or emission uses them.
bool prtCbMakeArrayBlock(RpPrtStdEmitterTank* link)
{
    if (link->dataInPtrs)
        RwFree(link->dataInPtrs);
    link->dataInPtrs = nullptr;
    link->dataOutPtrs = nullptr;
    link->dataStride = nullptr;
    const RpPTankFormatDescriptor* format = RpPTankAtomicGetDataFormat(link->pTank);
    const auto arrays = static_cast<std::size_t>(std::max(format ? format->numClusters : 0, 1));
    // Pointers come first and the 32-bit strides last, which keeps both aligned. Three arrays with
    // 8-byte pointers take 3 * (16 + 4) = 60 bytes: read pointers at 0, write pointers at 24,
    // strides at 48.
    void* block = RwMalloc(arrays * (2 * sizeof(uint8_t*) + sizeof(int32_t)), prtCbHint);
    if (block == nullptr)
        return false;
    std::memset(block, 0, arrays * (2 * sizeof(uint8_t*) + sizeof(int32_t)));
    link->dataInPtrs = static_cast<uint8_t**>(block);
    link->dataOutPtrs = link->dataInPtrs + arrays;
    link->dataStride = reinterpret_cast<int32_t*>(link->dataOutPtrs + arrays);
    return true;
}

RpMaterial* prtCbTankMaterial(RpAtomic* tank)
{
    RpGeometry* g = tank ? tank->geometry : nullptr;
    return g && g->matList.numMaterials > 0 ? g->matList.materials[0] : nullptr;
}

// Stream helpers: each returns false on a short read or write.
bool prtCbReadInts(RwStream* s, void* out, uint32_t bytes)
{
    return RwStreamReadInt32(s, static_cast<int32_t*>(out), bytes) != nullptr;
}
bool prtCbReadReals(RwStream* s, void* out, uint32_t bytes)
{
    return RwStreamReadReal(s, static_cast<float*>(out), bytes) != nullptr;
}
bool prtCbWriteInts(RwStream* s, const void* in, uint32_t bytes)
{
    return RwStreamWriteInt32(s, static_cast<const int32_t*>(in), bytes) != nullptr;
}
bool prtCbWriteReals(RwStream* s, const void* in, uint32_t bytes)
{
    return RwStreamWriteReal(s, static_cast<const float*>(in), bytes) != nullptr;
}

// Builds the value with shifts, so it is the same on any byte order: red 1, green 2, blue 3, alpha
// 4 gives 0x01020304. prtCbReadBasic undoes it with the same shifts.
int32_t prtCbReversedColour(const RwRGBA& c)
{
    return static_cast<int32_t>(uint32_t{c.red} << 24 | uint32_t{c.green} << 16 | uint32_t{c.blue} << 8 | c.alpha);
}

// The order and sizes here must match prtCbReadBasic and the byte count in the size callback.
// Clock, emission times and ltm are run-time state and are not written.
bool prtCbWriteBasic(RwStream* s, const RpPrtStdEmitterBasic& P)
{
    const int32_t ints[2] = {static_cast<int32_t>(P.seed), P.maxPrt};
    const int32_t emit[2] = {P.emtPrtEmit, P.emtPrtEmitVar};
    const float gaps[2] = {P.emtEmitGap, P.emtEmitGapVar};
    const float speeds[4] = {P.prtInitVel, P.prtInitVelVar, P.prtLife, P.prtLifeVar};
    // Packs the two size floats and the four colour bytes into 12 bytes that are written raw. The
    // colour is written again as an integer just after, and the reader takes it from there.
    float sizeColour[3];
    std::memcpy(sizeColour, &P.prtSize, sizeof(RwV2d));
    std::memcpy(sizeColour + 2, &P.prtColor, sizeof(RwRGBA));
    const int32_t colour = prtCbReversedColour(P.prtColor);
    float uv[8];
    std::memcpy(uv, P.prtUV, sizeof P.prtUV);
    std::memcpy(uv + 4, P.streamedExtra, sizeof P.streamedExtra);
    const int32_t textured = P.texture ? 1 : 0;
    if (!prtCbWriteInts(s, ints, 8) || !prtCbWriteReals(s, &P.force, 12) || !prtCbWriteReals(s, &P.emtPos, 12) ||
        !prtCbWriteReals(s, &P.emtSize, 12) || !prtCbWriteReals(s, gaps, 8) || !prtCbWriteInts(s, emit, 8) ||
        !prtCbWriteReals(s, speeds, 16) || !prtCbWriteReals(s, &P.prtInitDir, 12) ||
        !prtCbWriteReals(s, &P.prtInitDirVar, 12) || !RwStreamWrite(s, sizeColour, 12) ||
        !prtCbWriteInts(s, &colour, 4) || !prtCbWriteReals(s, uv, 32) || !prtCbWriteInts(s, &textured, 4))
        return false;
    if (P.texture && !RwTextureStreamWrite(P.texture, s))
        return false;
    return prtCbWriteReals(s, &P.rotationSpeed, 4);
}

// Reads into local variables and changes the emitter only after the last read has succeeded, so a
// short stream leaves the property as it was.
bool prtCbReadBasic(RwStream* s, RpPrtStdEmitter* emitter, RpPrtStdEmitterBasic& P)
{
    int32_t ints[2], emit[2], colour = 0, textured = 0;
    float gaps[2], speeds[4], sizeColour[3], uv[8];
    RwV3d force, pos, box, dir, dirVar;
    if (!prtCbReadInts(s, ints, 8) || !prtCbReadReals(s, &force, 12) || !prtCbReadReals(s, &pos, 12) ||
        !prtCbReadReals(s, &box, 12) || !prtCbReadReals(s, gaps, 8) || !prtCbReadInts(s, emit, 8) ||
        !prtCbReadReals(s, speeds, 16) || !prtCbReadReals(s, &dir, 12) || !prtCbReadReals(s, &dirVar, 12) ||
        RwStreamRead(s, sizeColour, 12) != 12 || !prtCbReadInts(s, &colour, 4) || !prtCbReadReals(s, uv, 32) ||
        !prtCbReadInts(s, &textured, 4))
        return false;
    // A negative capacity would size the emitter's tank.
    if (ints[1] < 0)
        return false;
    RwTexture* texture = nullptr;
    // Only the value 1 announces a texture, which then has to be found and read or the whole read
    // fails.
    if (textured == 1) {
        if (!RwStreamFindChunk(s, rwID_TEXTURE, nullptr, nullptr) || (texture = RwTextureStreamRead(s)) == nullptr)
            return false;
    }
    // The rotation speed is always written, so it is always read.
    float rotationSpeed = 0.0f;
    if (!prtCbReadReals(s, &rotationSpeed, 4)) {
        // The texture has not been handed to the emitter yet, so this path has to release it.
        if (texture)
            RwTextureDestroy(texture);
        return false;
    }
    P.seed = static_cast<uint32_t>(ints[0]);
    P.maxPrt = ints[1];
    P.force = force;
    P.emtPos = pos;
    P.emtSize = box;
    P.emtEmitGap = gaps[0];
    P.emtEmitGapVar = gaps[1];
    P.emtPrtEmit = emit[0];
    P.emtPrtEmitVar = emit[1];
    P.prtInitVel = speeds[0];
    P.prtInitVelVar = speeds[1];
    P.prtLife = speeds[2];
    P.prtLifeVar = speeds[3];
    P.prtInitDir = dir;
    P.prtInitDirVar = dirVar;
    std::memcpy(&P.prtSize, sizeColour, sizeof(RwV2d));
    const auto c = static_cast<uint32_t>(colour);
    P.prtColor = RwRGBA{static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                        static_cast<uint8_t>(c)};
    std::memcpy(P.prtUV, uv, sizeof P.prtUV);
    std::memcpy(P.streamedExtra, uv + 4, sizeof P.streamedExtra);
    if (texture) {
        // The previous texture is released only if the emitter owned it; otherwise someone else
        // still holds that reference. A stream without a texture leaves the previous one in place.
        if (P.texture && (emitter->flag & EmitterOwnsTexture))
            RwTextureDestroy(P.texture);
        // The emitter holds the only reference to what it read.
        P.texture = texture;
        emitter->flag |= EmitterOwnsTexture;
    }
    P.rotationSpeed = rotationSpeed;
    return true;
}

} // namespace

// The negated comparison also sends NaN to 0, which a plain test for 0 or less would let through
// to the conversion. Fractions are dropped, so 254.9 gives 254.
uint8_t rpPrtStdColourByte(float component)
{
    // Departure [particle-colour-clamped]: components beyond 0..255 clamp instead of keeping the
    // low byte, so an overbright colour stays bright rather than wrapping round to dark.
    if (!(component > 0.0f))
        return 0;
    if (component >= 255.0f)
        return 255;
    return static_cast<uint8_t>(static_cast<int32_t>(component));
}

// Emits when the clock has reached emtNextEmitTime, but does not move that time on; the end-update
// callback does. Adding nothing, whether too early, full or out of memory, still counts as
// success.
RpPrtStdEmitter* RpPrtStdEmitterStdEmitCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    if (P == nullptr || P->currTime < P->emtNextEmitTime)
        return emitter;
    uint32_t seed = P->seed;
    int32_t n = prtCbEmitCount(P->emtPrtEmit, rpPrtStdRandomSigned(seed), P->emtPrtEmitVar);
    if (auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank))
        n = std::min(n, link->maxPrt - emitter->prtActive);
    RpPrtStdParticleBatch* batch = emitter->activeBatch;
    // An emission is never split over two batches. If 48 of 50 slots are used and 5 are wanted,
    // all 5 go to a new batch, cut down only if that batch itself is smaller.
    if (n >= 1 && (batch == nullptr || batch->maxPrt - batch->numPrt < n)) {
        batch = RpPrtStdEmitterNewParticleBatch(emitter);
        // o refers to the shared table, so it is refreshed in case creating the batch changed it.
        _rpPrtStdEmitterGetPropOffset(emitter);
        if (batch)
            n = std::min(n, batch->maxPrt - batch->numPrt);
    }
    if (n < 1 || batch == nullptr) {
        // A random number has already been drawn, so the seed is stored here too. The next attempt
        // then draws a fresh count instead of repeating this one.
        P->seed = seed;
        return emitter;
    }
    // New entries go where the write pointers now stand. After an update that is just behind the
    // survivors.
    RpPrtStdEmitterTank* tank = prtCbLiveTank(emitter, o);
    for (int32_t i = 0; i < n; ++i)
        prtCbEmitOne(emitter, o, P, rpPrtStdBatchParticle(batch, batch->numPrt + i), tank, seed);
    if (tank)
        tank->numPrt += n;
    // Set before numPrt grows, so it marks the first new particle. The loop above also relies on
    // numPrt staying unchanged while it runs.
    batch->newPrt = batch->numPrt;
    batch->numPrt += n;
    emitter->prtActive += n;
    P->seed = seed;
    return emitter;
}

// Advances the clock that the emission test reads and fetches the frame's matrix again, since the
// atomic may have moved or changed frames. A null data pointer counts as a time step of 0.
RpPrtStdEmitter* RpPrtStdEmitterStdBeginUpdateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    if (P == nullptr)
        return emitter;
    const float dt = data ? *static_cast<const float*>(data) : 0.0f;
    RwFrame* frame = atomic ? RpAtomicGetFrame(atomic) : nullptr;
    P->ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    P->currTime += dt;
    auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    // Turns all particles by one shared angle. RpPrtStdEmitterCreatePTank sets this update bit
    // only when there is no angle per particle, and the instance flag marks the constant as
    // changed.
    if (link && (link->updateFlags & rpPTANKDFLAGCNS2DROTATE) && link->pTank) {
        RpPTankData* tank = RpPTankAtomicGetData(link->pTank);
        tank->publicData.cRotate = prtCbWrapAngle(tank->publicData.cRotate + dt * P->rotationSpeed);
        tank->instFlags |= rpPTANKIFLAGCNS2DROTATE;
    }
    return emitter;
}

// Uses the same due test as the emit callback, so it must run after it: the other way round, the
// time would already have moved on and nothing would be emitted.
RpPrtStdEmitter* RpPrtStdEmitterStdEndUpdateCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    if (P == nullptr || P->emtNextEmitTime > P->currTime)
        return emitter;
    uint32_t seed = P->seed;
    const float r = rpPrtStdRandomSigned(seed);
    P->emtPrevEmitTime = P->currTime;
    // Counts from the current time, not from the planned one, so a late frame shifts the schedule
    // instead of causing a burst. If emission was due at 1.0 and the frame comes at 1.2, a gap of
    // 0.5 without variation gives 1.7.
    P->emtNextEmitTime = P->currTime + P->emtEmitGap + P->emtEmitGapVar * r;
    P->seed = seed;
    return emitter;
}

// Ages, moves and packs one batch in a single pass, keeping the order of the survivors. The tank
// pointers run on from one batch to the next, so batches must be visited in the order in which
// their entries lie in the tank. The emitter must not be null.
RpPrtStdParticleBatch* RpPrtStdParticleStdUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    const auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    RpPrtStdEmitterTank* tank = prtCbLiveTank(emitter, o);
    PrtCbUpdate u{data ? *static_cast<const float*>(data) : 0.0f, 0.0f, RwV3d{0, 0, 0}, emitter->boundingSphere};
    if (P && P->ltm)
        u.reference = P->ltm->pos;
    const RwV3d force = P ? prtCbScaled(P->force, u.dt) : RwV3d{0, 0, 0};
    const int32_t size = batch->prtClass->objSize;
    int32_t kept = 0;
    for (int32_t i = 0; i < batch->numPrt; ++i) {
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        auto* std = rpPrtStdProperty<RpPrtStdParticleStandard>(p, o.prtStd);
        // Tests the age from before this step, so a particle gets one last update after crossing
        // its end. With a life of 1.0, age 0.9 and a step of 0.2, it is kept at t = 1 and dropped
        // next time. Particles without a standard property do not expire here.
        if (std && !(std->currTime < std->endTime)) {
            if (tank)
                prtCbSkipTankEntry(tank);
            continue;
        }
        if (std) {
            std->currTime += u.dt;
            // The cap keeps that last update exactly at the end values instead of running past
            // them.
            u.t = std::min(1.0f, std->currTime * std->invEndTime);
        }
        if (auto* velocity = rpPrtStdProperty<RwV3d>(p, o.prtVelocity)) {
            *velocity = prtCbAdd(*velocity, force);
            if (auto* position = rpPrtStdProperty<RwV3d>(p, o.prtPosition))
                *position = prtCbAdd(*position, prtCbScaled(*velocity, u.dt));
        }
        RwV2d previous{0, 0};
        const RwV2d* previousSize = nullptr;
        if (auto* s = rpPrtStdProperty<RpPrtStdParticleSize>(p, o.prtSize)) {
            // Saved before currSize is overwritten, because the tank matrix is scaled by the ratio
            // of the two.
            previous = s->currSize;
            previousSize = &previous;
            s->currSize = RwV2d{s->startSize.x + s->deltaSize.x * u.t, s->startSize.y + s->deltaSize.y * u.t};
        }
        // kept never exceeds i, so a particle moves only towards the front, over slots already
        // dealt with. The move comes before the tank update, which reads the particle at its new
        // place.
        uint8_t* to = rpPrtStdBatchParticle(batch, kept);
        if (to != p)
            std::memmove(to, p, static_cast<std::size_t>(size));
        if (tank)
            prtCbUpdateTankEntry(emitter, o, tank, to, previousSize, u);
        ++kept;
    }
    batch->numPrt = kept;
    // Adds instead of assigning because several batches can share the tank. The count therefore
    // has to be 0 before a frame's first batch.
    if (tank)
        tank->numPrt += kept;
    emitter->boundingSphere = std::max(emitter->boundingSphere, u.maxDistance2);
    return batch;
}

// Attaches an empty tank to an emitter that has none yet. On failure the link is left without a
// tank, and the caller still has to dispose of the one it passed in.
RpPrtStdEmitter* RpPrtStdEmitterLinkPTank(RpPrtStdEmitter* emitter, RpAtomic* ptank)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    RpPTankData* data = RpPTankAtomicGetData(ptank);
    if (link == nullptr || link->pTank != nullptr || data == nullptr)
        return nullptr;
    link->pTank = ptank;
    // Taken from the tank's actual format, since the slots are worked out from these bits and must
    // match the arrays it really has.
    link->dataFlags = data->publicData.format.dataFlags;
    link->numPrt = 0;
    link->platFlags = 0;
    link->maxPrt = data->maxPCount;
    data->instFlags |= rpPTANKIFLAGACTNUMCHG;
    data->actPCount = 0;
    if (!prtCbMakeArrayBlock(link)) {
        link->pTank = nullptr;
        return nullptr;
    }
    return emitter;
}

// Derives the tank's format from the properties the emitter has, then links the new tank. An
// emitter with colour and size, a texture but no texture coordinate property gets position, colour
// and size arrays plus constant texture coordinates. If a tank is already linked, only its pointer
// arrays are made anew.
RpPrtStdEmitter* RpPrtStdEmitterCreatePTank(RpPrtStdEmitter* emitter)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    if (link == nullptr || P == nullptr)
        return nullptr;
    if (link->pTank)
        return prtCbMakeArrayBlock(link) ? emitter : nullptr;
    // A matrix holds position, size and rotation together, so the separate size and rotation
    // arrays below are added only for tanks with positions.
    uint32_t flags = o.emtPrtOrient >= 0 ? rpPTANKDFLAGMATRIX : rpPTANKDFLAGPOSITION;
    if (o.emtPrtCol >= 0)
        flags |= rpPTANKDFLAGCOLOR;
    if (P->texture)
        flags |= o.emtPrtUV >= 0 ? rpPTANKDFLAGVTX2TEXCOORDS : rpPTANKDFLAGCNSVTX2TEXCOORDS;
    const bool positions = (flags & rpPTANKDFLAGPOSITION) != 0;
    if (o.emtPrtSize >= 0 && positions)
        flags |= rpPTANKDFLAGSIZE;
    // Cleared first, so a bit set earlier or read from a stream cannot make the begin-update
    // callback rotate a tank that has no constant rotation.
    link->updateFlags &= ~rpPTANKDFLAGCNS2DROTATE;
    if (positions) {
        if (o.emtPrt2DRotate >= 0) {
            flags |= rpPTANKDFLAG2DROTATE;
        } else if (std::fabs(P->rotationSpeed) > 1e-5f) {
            flags |= rpPTANKDFLAGCNS2DROTATE;
            link->updateFlags |= rpPTANKDFLAGCNS2DROTATE;
        }
    }
    RpAtomic* tank = RpPTankAtomicCreate(P->maxPrt, flags, link->platFlags);
    if (tank == nullptr)
        return nullptr;
    if (RwFrame* frame = RwFrameCreate()) {
        // Particles are already in world space, so the tank's own frame must not move them again.
        RwFrameSetIdentity(frame);
        RpAtomicSetFrame(tank, frame);
    }
    RpPTankData* data = RpPTankAtomicGetData(tank);
    RpPTankCallBackArea& area = data->publicData;
    area.cCenter = RwV2d{-0.0f, -0.0f};
    data->instFlags |= rpPTANKIFLAGCENTER;
    RpMaterial* material = prtCbTankMaterial(tank);
    // From here on, each value without an array is stored once for the whole tank, and its
    // instance flag is raised along with it so that the tank takes it up.
    if ((flags & rpPTANKDFLAGCOLOR) == 0) {
        area.cColor = P->prtColor;
        if (material)
            material->color = P->prtColor;
        data->instFlags |= rpPTANKIFLAGCNSCOLOR;
    }
    if (flags & rpPTANKDFLAGCNSVTX2TEXCOORDS) {
        std::memcpy(area.cUV, P->prtUV, sizeof P->prtUV);
        data->instFlags |= rpPTANKIFLAGCNSVTX2TEXCOORDS;
    }
    if ((flags & rpPTANKDFLAGSIZE) == 0) {
        area.cSize = P->prtSize;
        data->instFlags |= rpPTANKIFLAGCNSSIZE;
    }
    if (P->texture && material)
        RpMaterialSetTexture(material, P->texture);
    // Linking sets platFlags to 0, so the value the tank was created with is kept aside and put
    // back afterwards.
    const uint32_t platFlags = link->platFlags;
    if (RpPrtStdEmitterLinkPTank(emitter, tank) == nullptr) {
        RwFrame* frame = RpAtomicGetFrame(tank);
        // The atomic is detached before its frame is destroyed, so it does not hold a pointer to a
        // freed frame when it is destroyed in turn.
        RpAtomicSetFrame(tank, nullptr);
        if (frame)
            RwFrameDestroy(frame);
        RpAtomicDestroy(tank);
        return nullptr;
    }
    link->platFlags = platFlags;
    area.srcBlend = link->srcBlend;
    area.dstBlend = link->dstBlend;
    area.vertexAlphaBlend = link->vtxAlphaBlend;
    data->instFlags |= rpPTANKIFLAGALPHABLENDING;
    return emitter;
}

// Having nothing to draw is success, and so is a link without a tank or render callback. Live
// particles on an emitter without the tank property, or a tank callback that returns null, give
// null.
RpPrtStdEmitter* RpPrtStdEmitterStdRenderCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    if (emitter->prtActive == 0)
        return emitter;
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    if (link == nullptr)
        return nullptr;
    if (link->numPrt != 0 && link->pTank && link->pTank->renderCallBack &&
        link->pTank->renderCallBack(link->pTank) == nullptr)
        return nullptr;
    return emitter;
}

RpPrtStdEmitter* RpPrtStdEmitterStdCreateCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    emitter->flag |= 0x7F;
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    if (auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd)) {
        // A fixed seed gives new emitters the same random sequence, so equal settings give equal
        // particles until a different seed is set.
        P->seed = 1;
        P->prtSize = RwV2d{1.0f, 1.0f};
        P->prtColor = RwRGBA{255, 255, 255, 255};
        const float uv[4] = {0, 0, 1, 1};
        std::memcpy(P->prtUV, uv, sizeof uv);
    }
    return emitter;
}

// Clears the pointer after the release, so a second call does not release the texture again.
RpPrtStdEmitter* RpPrtStdEmitterStdDestroyCB(RpAtomic*, RpPrtStdEmitter* emitter, void*)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd);
    if (P && P->texture && (emitter->flag & EmitterOwnsTexture)) {
        RwTextureDestroy(P->texture);
        P->texture = nullptr;
    }
    return emitter;
}

// Here data is the emitter to fill, and that one is returned, not the source. The source's offsets
// are applied to both, so the two must have the same property layout.
RpPrtStdEmitter* RpPrtStdEmitterStdCloneCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* to = static_cast<RpPrtStdEmitter*>(data);
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    auto copy = [&](int32_t offset, std::size_t bytes) {
        if (offset >= 0)
            std::memcpy(reinterpret_cast<uint8_t*>(to) + offset, reinterpret_cast<uint8_t*>(emitter) + offset, bytes);
    };
    if (auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd)) {
        copy(o.emtStd, sizeof(RpPrtStdEmitterBasic));
        if (P->texture)
            RwTextureAddRef(P->texture);
    }
    copy(o.emtPrtCol, sizeof(RpPrtStdEmitterPrtColor));
    copy(o.emtPrtUV, sizeof(RpPrtStdEmitterPrtUV));
    copy(o.emtPrtOrient, sizeof(RpPrtStdEmitterPrtOrient));
    copy(o.emtPrtSize, sizeof(RpPrtStdEmitterPrtScale));
    copy(o.emtPrt2DRotate, sizeof(RpPrtStdEmitterPrtSpin));
    auto* from = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank);
    // The tank pointer, its arrays and the particle count are left out. Sharing them would let two
    // emitters advance the same pointers and free the same block, so the clone needs a tank of its
    // own.
    if (auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(to, o.emtPTank); link && from) {
        link->dataFlags = from->dataFlags;
        link->platFlags = from->platFlags;
        link->maxPrt = from->maxPrt;
        link->updateFlags = from->updateFlags;
        link->emitFlags = from->emitFlags;
        link->srcBlend = from->srcBlend;
        link->dstBlend = from->dstBlend;
        link->vtxAlphaBlend = from->vtxAlphaBlend;
    }
    return to;
}

// Writes the properties one after another without ids, so the reader must have the same property
// table and keep the same order. A change here also has to go into the read and size callbacks.
RpPrtStdEmitter* RpPrtStdEmitterStdStreamWriteCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* s = static_cast<RwStream*>(data);
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    if (auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd); P && !prtCbWriteBasic(s, *P))
        return nullptr;
    if (auto* c = prtCbEmitterProp<RpPrtStdEmitterPrtColor>(emitter, o.emtPrtCol); c && !prtCbWriteReals(s, c, 64))
        return nullptr;
    if (auto* uv = prtCbEmitterProp<RpPrtStdEmitterPrtUV>(emitter, o.emtPrtUV); uv && !prtCbWriteReals(s, uv, 64))
        return nullptr;
    if (auto* m = prtCbEmitterProp<RpPrtStdEmitterPrtOrient>(emitter, o.emtPrtOrient);
        m && (!RwMatrixStreamWrite(&m->matrix, s) || !prtCbWriteReals(s, &m->prtInitDir, 48) ||
              !prtCbWriteInts(s, &m->follow, 4)))
        return nullptr;
    if (auto* sz = prtCbEmitterProp<RpPrtStdEmitterPrtScale>(emitter, o.emtPrtSize); sz && !prtCbWriteReals(s, sz, 32))
        return nullptr;
    if (auto* r = prtCbEmitterProp<RpPrtStdEmitterPrtSpin>(emitter, o.emtPrt2DRotate); r && !prtCbWriteReals(s, r, 16))
        return nullptr;
    if (auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank)) {
        const int32_t blends[3] = {link->srcBlend, link->dstBlend, link->vtxAlphaBlend};
        if (!RwStreamWrite(s, &link->updateFlags, 4) || !RwStreamWrite(s, &link->emitFlags, 4) ||
            !prtCbWriteInts(s, blends, 12))
            return nullptr;
    }
    return emitter;
}

RpPrtStdEmitter* RpPrtStdEmitterStdStreamReadCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    auto* s = static_cast<RwStream*>(data);
    // A copy, unlike in the other callbacks, so the offsets stay right for the whole read even if
    // a nested read changes the shared table.
    const RpPrtStdPropOffsets o = prtCbOffsets(emitter);
    if (auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd); P && !prtCbReadBasic(s, emitter, *P))
        return nullptr;
    if (auto* c = prtCbEmitterProp<RpPrtStdEmitterPrtColor>(emitter, o.emtPrtCol); c && !prtCbReadReals(s, c, 64))
        return nullptr;
    if (auto* uv = prtCbEmitterProp<RpPrtStdEmitterPrtUV>(emitter, o.emtPrtUV); uv && !prtCbReadReals(s, uv, 64))
        return nullptr;
    if (auto* m = prtCbEmitterProp<RpPrtStdEmitterPrtOrient>(emitter, o.emtPrtOrient)) {
        RwMatrix matrix{};
        if (!RwStreamFindChunk(s, rwID_MATRIX, nullptr, nullptr) || !RwMatrixStreamRead(s, &matrix) ||
            !prtCbReadReals(s, &m->prtInitDir, 48) || !prtCbReadInts(s, &m->follow, 4))
            return nullptr;
        // Stored only once all parts of this property have been read. Properties read before a
        // failure do keep their new values, though.
        m->matrix = matrix;
    }
    if (auto* sz = prtCbEmitterProp<RpPrtStdEmitterPrtScale>(emitter, o.emtPrtSize); sz && !prtCbReadReals(s, sz, 32))
        return nullptr;
    if (auto* r = prtCbEmitterProp<RpPrtStdEmitterPrtSpin>(emitter, o.emtPrt2DRotate); r && !prtCbReadReals(s, r, 16))
        return nullptr;
    if (auto* link = prtCbEmitterProp<RpPrtStdEmitterTank>(emitter, o.emtPTank)) {
        uint32_t masks[2];
        int32_t blends[3];
        // Reads in one go the two masks that were written as separate 4-byte values.
        if (RwStreamRead(s, masks, 8) != 8 || !prtCbReadInts(s, blends, 12))
            return nullptr;
        link->updateFlags = masks[0];
        link->emitFlags = masks[1];
        link->srcBlend = blends[0];
        link->dstBlend = blends[1];
        link->vtxAlphaBlend = blends[2];
    }
    return emitter;
}

RpPrtStdEmitter* RpPrtStdEmitterStdStreamGetSizeCB(RpAtomic*, RpPrtStdEmitter* emitter, void* data)
{
    const RpPrtStdPropOffsets& o = prtCbOffsets(emitter);
    int32_t size = 0;
    if (auto* P = prtCbEmitterProp<RpPrtStdEmitterBasic>(emitter, o.emtStd))
        size += P->texture ? 168 + static_cast<int32_t>(RwTextureStreamGetSize(P->texture)) : 156;
    if (o.emtPrtCol >= 0)
        size += 64;
    if (o.emtPrtUV >= 0)
        size += 64;
    if (o.emtPrtOrient >= 0)
        size += static_cast<int32_t>(RwMatrixStreamGetSize()) + 64;
    if (o.emtPrtSize >= 0)
        size += 32;
    if (o.emtPrt2DRotate >= 0)
        size += 16;
    if (o.emtPTank >= 0)
        size += 20;
    *static_cast<int32_t*>(data) = size;
    return emitter;
}
