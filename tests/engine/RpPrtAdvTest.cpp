// Advanced particle emitters: the class builders, emission shapes,
// keyframed colours, sub-emission and the bounds their stream readers keep.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RpWorld.h"
#include "engine/RwFrame.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Fixture that attaches four plugins in order of dependence: tanks are atomics from the world
// plugin, and the advanced emitters extend the standard particle classes.
class PrtAdv : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpPTankPluginAttach());
        ASSERT_TRUE(RpPrtStdPluginAttach());
        ASSERT_TRUE(RpPrtAdvPluginAttach());
    }
};

// Properties live in one block of memory behind the emitter, at offsets listed in its class's
// table. The code must be one the class was built with, as the offset is used without a check.
template <typename T>
T* prtAdvTestProp(RpPrtStdEmitter* e, int32_t code)
{
    return rpPrtStdProperty<T>(e, RpPrtStdPropTabGetPropOffset(e->emtClass->propTab, code));
}

// A complete one-emitter system for a test. It owns the atomic and its frame, and keeps borrowed
// pointers to the emitter and its basic property, which are valid as long as the atomic is.
struct PrtAdvSystem {
    RpAtomic* atomic = nullptr;
    RpPrtStdEmitter* emitter = nullptr;
    RpPrtStdEmitterBasic* basic = nullptr;

    PrtAdvSystem(uint32_t emitterFlags, uint32_t particleFlags, const RpPrtAdvSettings& settings, int32_t batch = 16)
    {
        RpPrtStdEmitterClass* e = RpPrtAdvEClassStdCreate(emitterFlags, &settings);
        atomic = RpPrtStdAtomicCreate(e, nullptr);
        // Gives up only the reference that creating the class returned. The atomic's emitter goes
        // on using the class, and the particle class below is handled the same way.
        RpPrtStdEClassDestroy(e);
        RwFrame* frame = RwFrameCreate();
        RpAtomicSetFrame(atomic, frame);
        emitter = RpPrtStdAtomicGetEmitter(atomic);
        RpPrtStdParticleClass* p = RpPrtAdvPClassStdCreate(particleFlags, &settings);
        RpPrtStdEmitterSetPClass(emitter, p, batch);
        RpPrtStdPClassDestroy(p);
        basic = prtAdvTestProp<RpPrtStdEmitterBasic>(emitter, 1);
        basic->maxPrt = 64;
        basic->prtLife = 10.0f;
        // One particle is emitted on the first step, and the gap of 100 is longer than any test
        // runs, so no second emission disturbs the counts. The life of 10 makes a step of 1 equal
        // to a tenth of a particle's life.
        basic->emtPrtEmit = 1;
        basic->emtEmitGap = 100.0f;
    }
    ~PrtAdvSystem()
    {
        // The frame is fetched before the atomic is destroyed, since afterwards it could no longer
        // be asked for.
        RwFrame* frame = RpAtomicGetFrame(atomic);
        RpAtomicDestroy(atomic);
        RwFrameDestroy(frame);
    }
    void step(float dt) { RpPrtStdAtomicUpdate(atomic, &dt); }
    // Indexes the active batch only, so `i` must be below both the batch size and the number of
    // live particles.
    uint8_t* particle(int32_t i) const { return rpPrtStdBatchParticle(emitter->activeBatch, i); }
    template <typename T>
    T* particleProp(int32_t i, int32_t code) const
    {
        return rpPrtStdProperty<T>(particle(i), RpPrtStdPropTabGetPropOffset(emitter->prtClass->propTab, code));
    }
};

// Undoes one step of the generator s * 196314165 + 907633515 modulo 2^32: the constant is
// subtracted first and the product is then reversed. Unsigned overflow does the modulo.
uint32_t prtAdvTestInverseStep(uint32_t s)
{
    // 196314165 is odd, so it has an inverse modulo 2^32 (Newton's iteration).
    uint32_t inv = 196314165u;
    // An odd number is its own inverse in the low 3 bits, and each round doubles the correct bits:
    // 6, 12, 24, 48. Five rounds are therefore more than enough for 32.
    for (int i = 0; i < 5; ++i)
        inv *= 2u - 196314165u * inv;
    return (s - 907633515u) * inv;
}

// A seed whose draw after `before` others gives r = 0 exactly.
uint32_t prtAdvTestSeedForZeroDraw(int before)
{
    // The state 0x80000000 is the one that yields r = 0. One step back gives the seed from which
    // the very next draw reaches it, and each further step back makes room for one earlier draw.
    uint32_t s = prtAdvTestInverseStep(0x80000000u);
    for (int i = 0; i < before; ++i)
        s = prtAdvTestInverseStep(s);
    return s;
}

// Gives the state after a number of draws, which lets a test check how many random numbers an
// emission used without seeing them.
uint32_t prtAdvTestAdvance(uint32_t s, int draws)
{
    for (int i = 0; i < draws; ++i)
        s = rpPrtStdRandomStep(s);
    return s;
}

constexpr uint32_t prtAdvMotion = rpPRTADVPARTICLEDATAFLAGVELOCITY | rpPRTADVPARTICLEDATAFLAGPOSITION;

// Checks that flags and settings fix the order and size of the properties. Counted properties are
// a head plus records: 4 points of 24 bytes and 32 more make 128, and 3 colour keys of 40 bytes
// and 32 more make 152. Code that reads a property relies on these offsets.
TEST_F(PrtAdv, BuildersLayOutAndShareTheirClasses)
{
    const RpPrtAdvSettings settings{4, 1, 3, 2, 2};
    const uint32_t flags = 0x1 | 0x2 | 0x20 | 0x100 | 0x200 | 0x800 | rpPRTADVEMITTERDATAFLAGPOINTLIST;
    RpPrtStdEmitterClass* a = RpPrtAdvEClassStdCreate(flags, &settings);
    ASSERT_NE(a, nullptr);
    const RpPrtStdPropTab* t = a->propTab;
    const int32_t expectCodes[] = {0, 1, 2, 6, 0x1000001, 0x1000002, 0x1000004, 0x1000006};
    const int32_t expectSizes[] = {72, 184, 64, 72, 24, 3 * 40 + 32, 2 * 40 + 40, 4 * 24 + 32};
    ASSERT_EQ(t->numProp, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t->propID[i], expectCodes[i]);
        EXPECT_EQ(t->propSizeUA[i], expectSizes[i]);
    }
    // Standard, point list, particle emitter, multi-property, texture step.
    EXPECT_EQ(a->numCallback, 5);
    // The same flags and settings return the existing class with one more reference. Two creations
    // therefore need two destroys.
    EXPECT_EQ(RpPrtAdvEClassStdCreate(flags, &settings), a);
    EXPECT_EQ(a->refCount, 2);
    RpPrtStdEClassDestroy(a);
    RpPrtStdEClassDestroy(a);

    RpPrtStdParticleClass* p = RpPrtAdvPClassStdCreate(prtAdvMotion | 0x100 | 0x200 | 0x800, &settings);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numCallback, 4);
    // The sub-emission callback stands ahead of the standard update. This agrees with the
    // sub-emitter test, where a step decides by the age a particle had before that step.
    EXPECT_EQ(p->callback[0][0], RpPrtAdvPrtEmtUpdateCB);
    EXPECT_EQ(p->callback[3][0], RpPrtStdParticleStdUpdateCB);
    RpPrtStdPClassDestroy(p);

    // A negative count cannot give a property size, so the builder returns null instead of a
    // class.
    const RpPrtAdvSettings negative{-1, 0, 0, 0, 0};
    EXPECT_EQ(RpPrtAdvEClassStdCreate(0x1 | rpPRTADVEMITTERDATAFLAGPOINTLIST, &negative), nullptr);
}

// Four particles from three points take x = 0, 1, 2 and then 0 again, which leaves lastPoint at 1
// as the next to use. The random numbers a sequential list has no need of are drawn all the same.
TEST_F(PrtAdv, ASequentialPointListCyclesAndStillDraws)
{
    const RpPrtAdvSettings settings{3, 0, 0, 0, 0};
    PrtAdvSystem sys(0x1 | rpPRTADVEMITTERDATAFLAGPOINTLIST, prtAdvMotion, settings);
    auto* list = prtAdvTestProp<RpPrtAdvEmtPtList>(sys.emitter, rpPRTADVPROPERTYCODEEMITTERPOINTLIST);
    list->numPoint = 3;
    for (int i = 0; i < 3; ++i)
        list->pointList[i] = RwV3d{static_cast<float>(i), 0, 0};
    sys.basic->emtPrtEmit = 4;
    sys.basic->seed = 5;
    sys.step(0.0f);
    ASSERT_EQ(sys.emitter->prtActive, 4);
    const float expect[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sys.particleProp<RwV3d>(i, 1)->x, expect[i]) << i;
    EXPECT_EQ(list->lastPoint, 1u);
    // Count, 8 per standard particle, 4 per point-list particle, the next emission.
    EXPECT_EQ(sys.basic->seed, prtAdvTestAdvance(5, 1 + 4 * 8 + 4 * 4 + 1));
}

// Fixes one random draw at 0 to get a position that can be worked out by hand for each shape.
TEST_F(PrtAdv, CirclesStartOnTheYAxisAndSpheresOnTheX)
{
    const RpPrtAdvSettings settings{};
    {
        PrtAdvSystem sys(0x1 | rpPRTADVEMITTERDATAFLAGCIRCLE, prtAdvMotion, settings);
        auto* circle = prtAdvTestProp<RpPrtAdvEmtCircle>(sys.emitter, rpPRTADVPROPERTYCODEEMITTERCIRCLE);
        circle->radius = 2.0f;
        // Nine draws come first: one for the count and eight for the standard part of the single
        // particle. The tenth is the first that belongs to the shape.
        sys.basic->seed = prtAdvTestSeedForZeroDraw(9);
        sys.step(0.0f);
        const RwV3d* p = sys.particleProp<RwV3d>(0, 1);
        // A draw of 0 gives angle 0, and the particle is at (0, radius, 0). Exact comparison works
        // here because the draw is exactly 0.
        EXPECT_EQ(p->x, 0.0f);
        EXPECT_FLOAT_EQ(p->y, 2.0f);
        EXPECT_EQ(p->z, 0.0f);
    }
    {
        PrtAdvSystem sys(0x1 | rpPRTADVEMITTERDATAFLAGSPHERE, prtAdvMotion, settings);
        auto* sphere = prtAdvTestProp<RpPrtAdvEmtSphere>(sys.emitter, rpPRTADVPROPERTYCODEEMITTERSPHERE);
        sphere->radius = 3.0f;
        sys.basic->seed = prtAdvTestSeedForZeroDraw(9);
        sys.step(0.0f);
        const RwV3d* p = sys.particleProp<RwV3d>(0, 1);
        // For the sphere the zero draw puts y at 0 with x positive. How the radius is shared
        // between x and z depends on another draw, so only the sum of squares, 3 * 3 = 9, is
        // checked.
        EXPECT_GT(p->x, 0.0f);
        EXPECT_EQ(p->y, 0.0f);
        EXPECT_NEAR(p->x * p->x + p->z * p->z, 9.0f, 1e-4f);
    }
}

// Two keys on the red channel. Times are fractions of a particle's life, from 0 at birth to 1 at
// its end.
struct PrtAdvColourCase {
    const char* name;
    float t0, v0, t1, v1;
};

// A particle holds one straight segment at a time, as a start value and a slope. Emission sets the
// segment leading to the first key, and each update moves on by at most one key, even when the age
// has passed several. The last segment runs from the second key to the end colour.
TEST_F(PrtAdv, ColourKeysBecomeSegmentsTakenOnePerUpdate)
{
    const RpPrtAdvSettings settings{0, 0, 2, 0, 0};
    const uint32_t eFlags = 0x1 | 0x2 | 0x200;
    const uint32_t pFlags = rpPRTADVPARTICLEDATAFLAGCOLOR | rpPRTADVPARTICLEDATAFLAGMULTICOLOR;
    const PrtAdvColourCase cases[] = {
        {"rising", 0.2f, 50.0f, 0.5f, 80.0f},
        {"not increasing", 0.5f, 50.0f, 0.3f, 80.0f},
        {"first key at birth", 0.0f, 50.0f, 0.5f, 80.0f},
    };
    for (const PrtAdvColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrtAdvSystem sys(eFlags, pFlags, settings);
        auto* colour = prtAdvTestProp<RpPrtStdEmitterPrtColor>(sys.emitter, 2);
        colour->prtEndCol[0] = 100.0f;
        auto* keys = prtAdvTestProp<RpPrtAdvEmtPrtMultiColor>(sys.emitter, rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR);
        ASSERT_EQ(keys->numCol, 2u);
        keys->list[0] = RpPrtAdvEmtColorKey{c.t0, 0, {c.v0, 0, 0, 0}, {}};
        keys->list[1] = RpPrtAdvEmtColorKey{c.t1, 0, {c.v1, 0, 0, 0}, {}};
        sys.step(0.0f);
        ASSERT_EQ(sys.emitter->prtActive, 1);
        auto* pc = sys.particleProp<RpPrtStdParticleColor>(0, 2);
        // Guards the case with the first key at time 0, where v0 / t0 would divide by zero. That
        // particle has to start directly at the key's value of 50 instead.
        ASSERT_TRUE(std::isfinite(pc->deltaCol[0]));
        if (c.t0 > 0.0f)
            EXPECT_FLOAT_EQ(pc->deltaCol[0], c.v0 / c.t0);
        else
            EXPECT_EQ(pc->startCol[0], c.v0);

        // For the rising case this is (80 - 50) / (0.5 - 0.2) = 100. Keys whose times do not
        // increase get slope 0, which avoids a zero or negative divisor.
        const float slope0 = c.t1 > c.t0 ? (c.v1 - c.v0) / (c.t1 - c.t0) : 0.0f;
        sys.step(6.0f); // past both keys' times: the first segment only
        EXPECT_FLOAT_EQ(pc->deltaCol[0], slope0);
        // The start value is the segment's line carried back to age 0, not the colour at the key:
        // 50 - 100 * 0.2 = 30, which gives 30 + 100 * 0.2 = 50 again at the first key.
        EXPECT_FLOAT_EQ(pc->startCol[0], c.v0 - slope0 * c.t0);
        sys.step(0.1f);
        // In the rising case (100 - 80) / (1 - 0.5) = 40. After 6.1 of a life of 10 the particle
        // is still alive, so its segment can be read.
        const float slope1 = (100.0f - c.v1) / (1.0f - c.t1);
        EXPECT_FLOAT_EQ(pc->deltaCol[0], slope1);
    }
}

TEST_F(PrtAdv, ASubEmitterEmitsOnlyWhenAParticleTriggersIt)
{
    const RpPrtAdvSettings settings{};
    PrtAdvSystem parent(0x1 | 0x20 | 0x100, prtAdvMotion | rpPRTADVPARTICLEDATAFLAGEMITTER, settings);
    parent.basic->prtInitDir = RwV3d{0, 1, 0};
    parent.basic->prtInitVel = 1.0f;
    auto* emt = prtAdvTestProp<RpPrtAdvEmtPrtEmt>(parent.emitter, rpPRTADVPROPERTYCODEEMITTERPRTEMITTER);
    emt->time = 0.5f;
    emt->timeGap = 1.0f;

    RpPrtStdEmitterClass* subClass = RpPrtAdvEClassStdCreate(0x1, &settings);
    RpPrtStdEmitter* sub = RpPrtStdEmitterCreate(subClass, nullptr);
    RpPrtStdEClassDestroy(subClass);
    RpPrtStdParticleClass* subParticles = RpPrtAdvPClassStdCreate(prtAdvMotion, &settings);
    RpPrtStdEmitterSetPClass(sub, subParticles, 16);
    RpPrtStdPClassDestroy(subParticles);
    // The sub-emitter has no atomic of its own and uses the parent's, so this has to be set before
    // it is updated.
    sub->atomic = parent.atomic;
    // With the emit flag off it produces nothing by itself; emission is left to the parent's
    // particles.
    sub->flag &= ~EmitterEmit;
    auto* subBasic = prtAdvTestProp<RpPrtStdEmitterBasic>(sub, 1);
    subBasic->prtLife = 100.0f;
    subBasic->emtPrtEmit = 2;
    // The sub-emitter now belongs to the parent's system, and the test does not destroy it
    // separately.
    RpPrtStdEmitterAddEmitter(parent.emitter, sub);

    parent.step(0.0f); // the parent emits; its particle is not yet due
    EXPECT_EQ(sub->prtActive, 0);
    parent.step(0.25f);
    EXPECT_EQ(sub->prtActive, 0);
    parent.step(0.5f); // age 0.25 < 0.5 before the step: the trigger waits for the age to pass it
    parent.step(0.5f);
    EXPECT_EQ(sub->prtActive, 2);
    // The trigger is temporary: after the step both emission flags are off again, so the
    // sub-emitter does not carry on by itself. The update flag stays on to keep its existing
    // particles moving.
    EXPECT_EQ(sub->flag & EmitterEmit, 0);
    EXPECT_EQ(sub->flag & EmitterSubEmission, 0);
    EXPECT_NE(sub->flag & EmitterUpdateParticles, 0);
    // The age is 1.25 before this step. With a gap of 1.0 the next trigger is not due until after
    // 1.5, so the count stays at 2.
    parent.step(0.1f);
    EXPECT_EQ(sub->prtActive, 2);
}

// The stream reads straight from the caller's vector, so both arguments must stay in place, and
// the vector unchanged, until the stream is closed.
RwStream* prtAdvTestReader(std::vector<uint8_t>& bytes, RwMemory& memory)
{
    memory = RwMemory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    return RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
}

// Appends one word in little-endian order, whatever the byte order of the machine running the
// test.
void prtAdvTestPut(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The emitter has room for two points and two colour keys. A stream's count has to be compared
// with that room before records are stored, since larger counts would write past the property.
// 0xFFFFFFFF is included because it is -1 as a signed number and would pass a test for the upper
// limit alone.
TEST_F(PrtAdv, StreamReadersRefuseCountsBeyondTheirRoom)
{
    const RpPrtAdvSettings settings{2, 1, 2, 0, 0};
    PrtAdvSystem sys(0x1 | 0x2 | 0x200 | rpPRTADVEMITTERDATAFLAGPOINTLIST, prtAdvMotion, settings);
    struct Case {
        const char* name;
        uint32_t count;
        bool points;
        bool accepted;
    };
    const Case cases[] = {
        {"points in room", 2, true, true},
        {"points beyond room", 3, true, false},
        {"keys in room", 2, false, true},
        {"keys beyond room", 3, false, false},
        {"negative keys", 0xFFFFFFFFu, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        prtAdvTestPut(bytes, c.count);
        if (c.points) {
            for (uint32_t v : {0u, 1u, 0u})
                prtAdvTestPut(bytes, v);
        }
        // A point is 6 floats and a key is 10. With a count of 3 all records are really present,
        // so a refusal comes from the count and not from the stream ending early. Huge counts get
        // no records, which keeps the test data small.
        const uint32_t floats = c.points ? 6 * (c.count < 16 ? c.count : 0) : 10 * (c.count < 16 ? c.count : 0);
        // 0x3F800000 is 1.0f, an ordinary value that gives a reader no other reason to refuse.
        for (uint32_t i = 0; i < floats; ++i)
            prtAdvTestPut(bytes, 0x3F800000u);
        RwMemory memory{};
        RwStream* s = prtAdvTestReader(bytes, memory);
        const bool read = c.points ? RpPrtAdvEmtPtListStreamReadCB(nullptr, sys.emitter, s) != nullptr
                                   : RpPrtAdvEmtMultiPropStreamReadCB(nullptr, sys.emitter, s) != nullptr;
        RwStreamClose(s, &memory);
        EXPECT_EQ(read, c.accepted);
    }
}

} // namespace
