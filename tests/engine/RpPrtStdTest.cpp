// Standard particle systems: property tables, classes, emission, ageing and
// the emitter's tank, driven through the plug-in's update.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtStd.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RpWorld.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Builds small particle systems in a running engine, steps them by hand and compares counts, ages,
// lists and tank contents with values worked out beforehand. Helpers turn lists of property codes
// and sizes into classes, and PrtStdSystem joins these into an atomic whose emitter properties it
// exposes as raw pointers. Tests write the properties first, because the tank is made during an
// update, then call step and read the batches and the tank. PrtStdSequence repeats the emitter's
// random draws, which makes their order part of what is checked.
class PrtStd : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpPTankPluginAttach());
        ASSERT_TRUE(RpPrtStdPluginAttach());
    }
};

struct PrtStdProp {
    int32_t code;
    int32_t size;
};

// Fills the two parallel arrays the table call takes, so codes[i] and sizes[i] describe one
// property. The caller owns the returned class.
RpPrtStdEmitterClass* prtStdTestEmitterClass(const std::vector<PrtStdProp>& props)
{
    std::vector<int32_t> codes, sizes;
    for (const PrtStdProp& p : props) {
        codes.push_back(p.code);
        sizes.push_back(p.size);
    }
    RpPrtStdPropTab* table = RpPrtStdPropTabCreate(static_cast<int32_t>(props.size()), codes.data(), sizes.data());
    RpPrtStdEmitterClass* cls = RpPrtStdEClassCreate();
    RpPrtStdEClassSetPropTab(cls, table);
    // The class has its own reference to the table by now, so dropping the creator's leaves the
    // table alive as long as the class needs it.
    RpPrtStdPropTabDestroy(table);
    return RpPrtStdEClassStdSetupCB(cls);
}

RpPrtStdParticleClass* prtStdTestParticleClass(const std::vector<PrtStdProp>& props)
{
    std::vector<int32_t> codes, sizes;
    for (const PrtStdProp& p : props) {
        codes.push_back(p.code);
        sizes.push_back(p.size);
    }
    RpPrtStdPropTab* table = RpPrtStdPropTabCreate(static_cast<int32_t>(props.size()), codes.data(), sizes.data());
    RpPrtStdParticleClass* cls = RpPrtStdPClassCreate();
    RpPrtStdPClassSetPropTab(cls, table);
    RpPrtStdPropTabDestroy(table);
    return RpPrtStdPClassStdSetupCB(cls);
}

// The sizes are multiples of 8, so the offsets are plain sums: code 0 at 0, code 1 at 72, code 6
// at 72 + 184 = 256.
const std::vector<PrtStdProp> prtStdTestEmitterProps{{0, 72}, {1, 184}, {6, 72}};
// The 12-byte entries are rounded up to 16, which puts code 6 at 16 and code 1 at 32. The tests
// read the velocity at 16 and the position at 32, so the order of this list must stay.
const std::vector<PrtStdProp> prtStdTestParticleProps{{0, 16}, {6, 12}, {1, 12}};

// An atomic with one emitter writing a tank of `capacity`, batches of `batch`.
struct PrtStdSystem {
    RpAtomic* atomic = nullptr;
    RpPrtStdEmitter* emitter = nullptr;
    RpPrtStdEmitterBasic* basic = nullptr;
    RpPrtStdEmitterTank* link = nullptr;

    // Leaves a system without particles and without a tank; the tests adjust the properties before
    // the first step. Codes 1 and 6 must be in emitterProps, since basic and link are looked up by
    // them.
    PrtStdSystem(int32_t capacity, int32_t batch, const std::vector<PrtStdProp>& emitterProps = prtStdTestEmitterProps,
                 const std::vector<PrtStdProp>& particleProps = prtStdTestParticleProps)
    {
        RpPrtStdEmitterClass* eClass = prtStdTestEmitterClass(emitterProps);
        atomic = RpPrtStdAtomicCreate(eClass, nullptr);
        // The emitter keeps the class alive from here, which is why eClass->propTab can still be
        // read further down.
        RpPrtStdEClassDestroy(eClass);
        emitter = RpPrtStdAtomicGetEmitter(atomic);
        RpPrtStdParticleClass* pClass = prtStdTestParticleClass(particleProps);
        RpPrtStdEmitterSetPClass(emitter, pClass, batch);
        RpPrtStdPClassDestroy(pClass);
        const RpPrtStdPropTab* table = eClass->propTab;
        basic = rpPrtStdProperty<RpPrtStdEmitterBasic>(emitter, RpPrtStdPropTabGetPropOffset(table, 1));
        link = rpPrtStdProperty<RpPrtStdEmitterTank>(emitter, RpPrtStdPropTabGetPropOffset(table, 6));
        // Written before any update, because the tank is made during one with this as its
        // capacity.
        basic->maxPrt = capacity;
        basic->prtLife = 10.0f;
        basic->emtPrtEmit = 1;
        basic->emtEmitGap = 1.0f;
    }
    ~PrtStdSystem() { RpAtomicDestroy(atomic); }
    void step(float dt) { RpPrtStdAtomicUpdate(atomic, &dt); }
    // Gives the positions as consecutive RwV3d entries, so entry i belongs to particle i of the
    // tank. Callers ask again after a step instead of keeping the pointer.
    RwV3d* tankPositions() const
    {
        RpPTankLockStruct lock{};
        RpPTankAtomicLock(link->pTank, &lock, rpPTANKDFLAGPOSITION, 0);
        return reinterpret_cast<RwV3d*>(lock.data);
    }
    // Counts the batches in use; spare ones wait on inactiveBatch and are left out.
    int32_t batches() const
    {
        int32_t n = 0;
        for (RpPrtStdParticleBatch* b = emitter->activeBatch; b; b = b->next)
            ++n;
        return n;
    }
};

TEST_F(PrtStd, PropertyTablesAreSharedByAlignedSizes)
{
    const int32_t codes[] = {0, 1, 6};
    const int32_t reordered[] = {6, 0, 1};
    const int32_t sizes[] = {72, 184, 72};
    RpPrtStdPropTab* a = RpPrtStdPropTabCreate(3, codes, sizes);
    const int32_t sizesReordered[] = {72, 72, 184};
    // The same code and size pairs in another order find the first table. Its offsets then serve
    // both callers, so they must be looked up by code and not assumed from the caller's own order.
    EXPECT_EQ(RpPrtStdPropTabCreate(3, reordered, sizesReordered), a);
    EXPECT_EQ(a->refCount, 2);
    EXPECT_EQ(RpPrtStdPropTabGetPropOffset(a, 6), 256);
    // One entry past the last property holds the total size: 256 + 72 = 328.
    EXPECT_EQ(a->propOffset[3], 328);

    const int32_t one[] = {1};
    const int32_t eight[] = {8}, twelve[] = {12}, sixteen[] = {16};
    RpPrtStdPropTab* t8 = RpPrtStdPropTabCreate(1, one, eight);
    RpPrtStdPropTab* t12 = RpPrtStdPropTabCreate(1, one, twelve);
    EXPECT_NE(t8, t12);
    // 12 is aligned to 16 and 16 stays 16, so both requests give one table, while 8 stays 8 and
    // gets its own. The unaligned size kept is that of the first request, 12.
    EXPECT_EQ(RpPrtStdPropTabCreate(1, one, sixteen), t12);
    EXPECT_EQ(t12->propSizeUA[0], 12);
    EXPECT_EQ(t12->propSize[0], 16);
    for (RpPrtStdPropTab* t : {a, a, t8, t12, t12})
        EXPECT_EQ(RpPrtStdPropTabDestroy(t), 1);
    EXPECT_EQ(RpPrtStdPropTabDestroy(nullptr), 0);
}

TEST_F(PrtStd, ClassesHoldTheirSharedTable)
{
    const int32_t codes[] = {0, 1};
    const int32_t sizes[] = {72, 184};
    RpPrtStdPropTab* table = RpPrtStdPropTabCreate(2, codes, sizes);
    RpPrtStdEmitterClass* a = RpPrtStdEClassSetPropTab(RpPrtStdEClassCreate(), table);
    RpPrtStdEmitterClass* b = RpPrtStdEClassSetPropTab(RpPrtStdEClassCreate(), table);
    // Three references become two, one for each class; destroying a then leaves one.
    RpPrtStdPropTabDestroy(table);
    EXPECT_EQ(a->objSize, 256);
    RpPrtStdEClassDestroy(a);
    EXPECT_EQ(table->refCount, 1);
    EXPECT_EQ(RpPrtStdEClassGetByPropTab(table), b);
    EXPECT_EQ(RpPrtStdPropTabGetByProperties(2, codes, sizes), table);
    RpPrtStdEClassDestroy(b);
    // b held the last reference, so the table can no longer be found. The old pointer is not
    // followed again; the search goes by codes and sizes.
    EXPECT_EQ(RpPrtStdPropTabGetByProperties(2, codes, sizes), nullptr);
    EXPECT_EQ(RpPrtStdPClassDestroy(nullptr), 1);
}

// The emitter's sequence, as the emitter draws it.
struct PrtStdSequence {
    // The generator's whole state; the seed property must equal it after the same number of draws.
    uint32_t s;
    float next()
    {
        s = s * 196314165u + 907633515u;
        // Scales 0 to 2^32 down to 0 to 2 and shifts it to -1 to 1; s = 2^31 gives 0.
        return static_cast<float>(s) * std::ldexp(1.0f, -31) - 1.0f;
    }
};

// Predicts the values by drawing in the emitter's order: one for the count, eight per particle
// (life, three for direction, speed, three for position), then one for the next emission. Two
// particles make 1 + 16 + 1 = 18 draws.
TEST_F(PrtStd, ASeededEmitterEmitsAndAgesAsItsSequenceSays)
{
    PrtStdSystem sys(8, 8);
    sys.basic->seed = 12345;
    sys.basic->emtPrtEmit = 2;
    sys.basic->prtLife = 4.0f;
    sys.basic->prtLifeVar = 1.0f;
    sys.basic->prtInitDir = RwV3d{0, 0, 1};
    sys.basic->prtInitVel = 2.0f;
    sys.basic->prtInitVelVar = 0.5f;
    sys.basic->emtSize = RwV3d{1, 2, 3};
    sys.step(0.0f);
    ASSERT_EQ(sys.emitter->prtActive, 2);
    ASSERT_EQ(sys.link->numPrt, 2);

    PrtStdSequence seq{12345};
    seq.next(); // the count's draw
    RpPrtStdParticleBatch* batch = sys.emitter->activeBatch;
    const RwV3d* tank = sys.tankPositions();
    std::vector<RwV3d> velocities;
    for (int i = 0; i < 2; ++i) {
        const float life = 4.0f + seq.next();
        for (int k = 0; k < 3; ++k)
            seq.next(); // direction spread of 0
        const float speed = 2.0f + 0.5f * seq.next();
        // Braces fix the evaluation from left to right, so x, y and z take their draws in that
        // order; function arguments would not promise it.
        const RwV3d pos{seq.next(), 2.0f * seq.next(), 3.0f * seq.next()};
        uint8_t* p = rpPrtStdBatchParticle(batch, i);
        const auto* std = reinterpret_cast<const RpPrtStdParticleStandard*>(p);
        EXPECT_FLOAT_EQ(std->endTime, life);
        EXPECT_FLOAT_EQ(std->invEndTime, 1.0f / life);
        EXPECT_FLOAT_EQ(tank[i].x, pos.x);
        EXPECT_FLOAT_EQ(tank[i].y, pos.y);
        EXPECT_FLOAT_EQ(tank[i].z, pos.z);
        const auto* v = reinterpret_cast<const RwV3d*>(p + 16);
        EXPECT_FLOAT_EQ(v->z, speed);
        velocities.push_back(*v);
    }
    // The end of the update drew the next emission time.
    const float gapDraw = seq.next();
    EXPECT_FLOAT_EQ(sys.basic->emtNextEmitTime, 1.0f + 0.0f * gapDraw);
    // Equal states mean equal numbers of draws. One too many or too few in the emitter shows here
    // even if the values above agree.
    EXPECT_EQ(sys.basic->seed, seq.s);

    const RwV3d before[2] = {tank[0], tank[1]};
    // The clock reaches 0.5, short of the next emission at 1, so the same two particles are aged
    // and moved.
    sys.step(0.5f);
    tank = sys.tankPositions();
    for (int i = 0; i < 2; ++i) {
        const auto* std = reinterpret_cast<const RpPrtStdParticleStandard*>(rpPrtStdBatchParticle(batch, i));
        EXPECT_FLOAT_EQ(std->currTime, 0.5f);
        EXPECT_FLOAT_EQ(tank[i].z, before[i].z + velocities[i].z * 0.5f);
    }
    EXPECT_GT(sys.emitter->boundingSphere, 0.0f);
}

TEST_F(PrtStd, EmissionIsCutToTheRoomLeft)
{
    struct Case {
        const char* name;
        int32_t capacity, batch, perEmission, alive, expectEmitted, expectBatches;
    };
    // First row: 12 places less 10 alive leave 2 of the 5 asked for, and the batch of 20 holds all
    // 12. Second row: the tank has room, but 8 is cut to the batch size of 5, and 2 + 5 = 7
    // particles need two batches.
    const Case cases[] = {
        {"tank room", 12, 20, 5, 10, 2, 1},
        {"new batch", 40, 5, 8, 2, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrtStdSystem sys(c.capacity, c.batch);
        sys.basic->emtPrtEmit = c.alive;
        sys.step(0.0f);
        ASSERT_EQ(sys.emitter->prtActive, c.alive);
        sys.basic->emtPrtEmit = c.perEmission;
        // Turning the emission time and the clock back to 0 makes the next zero step emit again at
        // once.
        sys.basic->emtNextEmitTime = 0.0f;
        sys.basic->currTime = 0.0f;
        sys.step(0.0f);
        EXPECT_EQ(sys.emitter->prtActive, c.alive + c.expectEmitted);
        EXPECT_EQ(sys.link->numPrt, c.alive + c.expectEmitted);
        EXPECT_EQ(sys.batches(), c.expectBatches);
    }
}

TEST_F(PrtStd, NothingIsEmittedBeforeTheNextEmissionTime)
{
    PrtStdSystem sys(8, 8);
    sys.basic->emtNextEmitTime = 5.0f;
    const uint32_t seed = sys.basic->seed;
    sys.step(1.0f);
    EXPECT_EQ(sys.emitter->prtActive, 0);
    // An unchanged seed shows that waiting draws no random numbers.
    EXPECT_EQ(sys.basic->seed, seed);
}

TEST_F(PrtStd, WithoutTheTankFlagTheEmitterNeverEmits)
{
    PrtStdSystem sys(8, 8);
    sys.emitter->flag &= ~EmitterUseTank;
    sys.step(1.0f);
    sys.step(1.0f);
    EXPECT_EQ(sys.emitter->prtActive, 0);
    EXPECT_EQ(sys.link->maxPrt, 0);
    EXPECT_EQ(sys.link->pTank, nullptr);
}

TEST_F(PrtStd, ParticlesDieTheUpdateAfterTheirLifeIsReached)
{
    PrtStdSystem sys(8, 8);
    sys.basic->prtLife = 1.0f;
    // Long enough that no second particle appears during the first four steps, whose times add up
    // to 3.
    sys.basic->emtEmitGap = 100.0f;
    sys.step(0.0f);
    ASSERT_EQ(sys.emitter->prtActive, 1);
    sys.step(1.0f); // age reaches life
    // An update judges the age left by the one before: 0 at the start of this step, then raised to
    // 1, so the removal comes with the next.
    EXPECT_EQ(sys.emitter->prtActive, 1);
    RpPrtStdParticleBatch* batch = sys.emitter->activeBatch;
    sys.step(1.0f); // removed; the batch stays until the next update
    EXPECT_EQ(sys.emitter->prtActive, 0);
    EXPECT_EQ(sys.link->numPrt, 0);
    sys.step(1.0f);
    EXPECT_EQ(sys.emitter->activeBatch, nullptr);
    EXPECT_EQ(sys.emitter->inactiveBatch, batch);
    // The spare batch serves the next emission.
    sys.basic->emtNextEmitTime = 0.0f;
    sys.step(0.0f);
    EXPECT_EQ(sys.emitter->activeBatch, batch);
    EXPECT_EQ(sys.emitter->inactiveBatch, nullptr);
}

TEST_F(PrtStd, TankEntriesStayWithTheirParticlesAcrossBatches)
{
    PrtStdSystem sys(16, 2);
    sys.basic->emtPrtEmit = 2;
    sys.basic->emtEmitGap = 0.0f;
    sys.basic->prtInitDir = RwV3d{0, 0, 1};
    sys.basic->prtInitVel = 1.0f;
    sys.basic->prtLife = 2.5f;
    for (int i = 0; i < 6; ++i)
        sys.step(1.0f);
    ASSERT_GT(sys.batches(), 1);
    // Each tank position is its particle's own position property.
    std::vector<float> particleZ;
    std::vector<RpPrtStdParticleBatch*> order;
    // The active list starts with the newest batch while the tank starts with the oldest
    // particles; inserting at the front reverses the walk into tank order.
    for (RpPrtStdParticleBatch* b = sys.emitter->activeBatch; b; b = b->next)
        order.insert(order.begin(), b);
    // Offset 32 is the position: 16 bytes for code 0 and 16 for the velocity's rounded 12.
    for (RpPrtStdParticleBatch* b : order)
        for (int i = 0; i < b->numPrt; ++i)
            particleZ.push_back(reinterpret_cast<const RwV3d*>(rpPrtStdBatchParticle(b, i) + 32)->z);
    ASSERT_EQ(static_cast<int32_t>(particleZ.size()), sys.link->numPrt);
    const RwV3d* tank = sys.tankPositions();
    for (std::size_t i = 0; i < particleZ.size(); ++i)
        EXPECT_FLOAT_EQ(tank[i].z, particleZ[i]) << i;
}

TEST_F(PrtStd, StartAnglesAreWrappedOnce)
{
    const std::vector<PrtStdProp> emitterProps{{0, 72}, {1, 184}, {6, 72}, {4, 16}};
    const std::vector<PrtStdProp> particleProps{{0, 16}, {4, 8}};
    // 3.5 becomes 3.5 - 6.283 = -2.783. 10 becomes 3.717, still above pi: one turn is taken off,
    // not as many as would fit.
    for (float start : {3.5f, 10.0f}) {
        PrtStdSystem sys(4, 4, emitterProps, particleProps);
        auto* spin = rpPrtStdProperty<RpPrtStdEmitterPrtSpin>(
            sys.emitter, RpPrtStdPropTabGetPropOffset(sys.emitter->emtClass->propTab, 4));
        spin->prtStartAngle = start;
        sys.step(0.0f);
        ASSERT_EQ(sys.emitter->prtActive, 1);
        const auto* r =
            reinterpret_cast<const RpPrtStdParticle2DRotate*>(rpPrtStdBatchParticle(sys.emitter->activeBatch, 0) + 16);
        EXPECT_FLOAT_EQ(r->start, start - 2.0f * std::numbers::pi_v<float>);
    }
}

TEST_F(PrtStd, ColourComponentsClampToBytes)
{
    struct Case {
        float in;
        uint8_t out;
    };
    // Fractions are cut, not rounded (127.9 gives 127), and the ends hold instead of wrapping, as
    // 300 would to 44. NaN gives 0.
    for (const Case& c : {Case{-5.0f, 0}, Case{0.0f, 0}, Case{127.9f, 127}, Case{255.0f, 255}, Case{300.0f, 255},
                          Case{511.0f, 255}, Case{NAN, 0}})
        EXPECT_EQ(rpPrtStdColourByte(c.in), c.out) << c.in;
}

// A null result is the failure signal of an update callback.
RpPrtStdEmitter* prtStdTestFailingUpdate(RpAtomic*, RpPrtStdEmitter*, void*)
{
    return nullptr;
}

TEST_F(PrtStd, AFailingEmitterStopsTheAtomicUpdate)
{
    PrtStdSystem sys(4, 4);
    RpPrtStdEmitterClass* failing = prtStdTestEmitterClass({{0, 72}});
    RpPrtStdEClassCallBack set{};
    set[rpPRTSTDEMITTERCALLBACKBEGINUPDATE] = prtStdTestFailingUpdate;
    RpPrtStdEClassSetCallBack(failing, 1, &set);
    RpPrtStdEmitter* bad = RpPrtStdEmitterCreate(failing, nullptr);
    RpPrtStdEClassDestroy(failing);
    bad->flag = EmitterAlive | EmitterUpdateCalls;
    // The circle is entered at the list emitter's next: the failing one first.
    RpPrtStdEmitterAddEmitter(sys.emitter, bad);
    sys.atomic->boundingSphere.radius = 7.0f;
    sys.step(1.0f);
    // This emitter was due to emit, but the failure came first in the circle and ended the update
    // for both.
    EXPECT_EQ(sys.emitter->prtActive, 0);
    EXPECT_EQ(sys.atomic->geometry->morphTarget[0].boundingSphere.radius, 0.0f);
}

TEST_F(PrtStd, TheEmitterStreamKeepsEveryField)
{
    const std::vector<PrtStdProp> props{{0, 72}, {1, 184}, {2, 64}, {6, 72}};
    // Two systems of the same layout: a is written, b is read into. Code 2 adds the colour
    // property.
    PrtStdSystem a(4, 4, props), b(4, 4, props);
    a.basic->seed = 99;
    a.basic->maxPrt = 40;
    a.basic->emtPrtEmitVar = 3;
    a.basic->prtColor = RwRGBA{1, 2, 3, 4};
    a.basic->rotationSpeed = 1.25f;
    a.link->updateFlags = 0x1234;
    a.link->srcBlend = 5;
    auto* colour = rpPrtStdProperty<RpPrtStdEmitterPrtColor>(
        a.emitter, RpPrtStdPropTabGetPropOffset(a.emitter->emtClass->propTab, 2));
    colour->prtEndCol[3] = 200.0f;
    int32_t size = 0;
    RpPrtStdEmitterStdStreamGetSizeCB(nullptr, a.emitter, &size);
    EXPECT_EQ(size, 156 + 64 + 20);
    // A null start makes the stream allocate the buffer itself; it is handed over when the stream
    // closes and freed with RwFree at the end.
    RwMemory memory{nullptr, 0};
    RwStream* out = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &memory);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(RpPrtStdEmitterStdStreamWriteCB(nullptr, a.emitter, out), nullptr);
    RwStreamClose(out, &memory);
    ASSERT_EQ(memory.length, static_cast<uint32_t>(size));

    // The full length comes first and is the one that succeeds; 239, 100 and 0 bytes of 240 are
    // refused. The values checked afterwards must outlast these refusals.
    for (uint32_t cut : {static_cast<uint32_t>(size), static_cast<uint32_t>(size) - 1, 100u, 0u}) {
        SCOPED_TRACE(cut);
        RwMemory in{memory.start, cut};
        RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &in);
        const bool read = RpPrtStdEmitterStdStreamReadCB(nullptr, b.emitter, s) != nullptr;
        RwStreamClose(s, &in);
        EXPECT_EQ(read, cut == static_cast<uint32_t>(size));
    }
    EXPECT_EQ(b.basic->seed, 99u);
    EXPECT_EQ(b.basic->maxPrt, 40);
    EXPECT_EQ(b.basic->emtPrtEmitVar, 3);
    EXPECT_EQ(b.basic->prtColor.green, 2);
    EXPECT_EQ(b.basic->prtColor.alpha, 4);
    EXPECT_EQ(b.basic->rotationSpeed, 1.25f);
    EXPECT_EQ(b.link->updateFlags, 0x1234u);
    EXPECT_EQ(b.link->srcBlend, 5);
    auto* colourB = rpPrtStdProperty<RpPrtStdEmitterPrtColor>(
        b.emitter, RpPrtStdPropTabGetPropOffset(b.emitter->emtClass->propTab, 2));
    EXPECT_EQ(colourB->prtEndCol[3], 200.0f);
    RwFree(memory.start);
}

TEST_F(PrtStd, ClonedAtomicsCarryTheirEmitters)
{
    PrtStdSystem sys(4, 4);
    sys.basic->seed = 77;
    RpAtomic* clone = RpAtomicClone(sys.atomic);
    ASSERT_NE(clone, nullptr);
    RpPrtStdEmitter* e = RpPrtStdAtomicGetEmitter(clone);
    ASSERT_NE(e, nullptr);
    // The clone gets an emitter of its own, tied to the clone, while the particle class is shared.
    EXPECT_NE(e, sys.emitter);
    EXPECT_EQ(e->atomic, clone);
    EXPECT_EQ(e->prtClass, sys.emitter->prtClass);
    auto* basic = rpPrtStdProperty<RpPrtStdEmitterBasic>(e, RpPrtStdPropTabGetPropOffset(e->emtClass->propTab, 1));
    EXPECT_EQ(basic->seed, 77u);
    RpAtomicDestroy(clone);
}

} // namespace
