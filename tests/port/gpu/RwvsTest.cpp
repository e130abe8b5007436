// The transform-and-light descriptor, variant index, u_c slot assignment and
// uniform contents built from a state record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "port/gpu/Rwvs.h"

namespace {

// Matrices are sixteen floats in row order, and translation sits in elements 12 to 14, as the
// view[13] case at the end of this suite relies on.
constexpr float kRwvsIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Every field not copied here is zero, so the state starts with no lights, fog, morph, bones or
// texture sets, and a test shows only what it changes.
RwvsState rwvsTestState()
{
    RwvsState s{};
    std::memcpy(s.world, kRwvsIdentity, 64);
    std::memcpy(s.view, kRwvsIdentity, 64);
    std::memcpy(s.projection, kRwvsIdentity, 64);
    return s;
}

// The z direction is set to 1 so that the light never has a zero-length vector. slot is not
// range-checked.
void rwvsTestLight(RwvsState& s, int slot, uint32_t type)
{
    s.lights[slot].type = type;
    s.lights[slot].enabled = 1;
    s.lights[slot].direction[2] = 1;
}

// Holds everything one rwvsArmar call writes, so a test can check a refused state as easily as an
// accepted one.
struct RwvsBuilt {
    int ok;
    uint32_t descriptor;
    uint8_t slots[5];
    std::vector<std::array<float, 4>> uc, uf;
    std::string message;
};

RwvsBuilt rwvsTestBuild(const RwvsState& s)
{
    RwvsBuilt b{};
    // resize zero-fills both tables, so a row the builder leaves alone reads as 0. The casts below
    // work because the arrays lie contiguously, four floats to a row.
    b.uc.resize(kRwvsUc);
    b.uf.resize(kRwvsUf);
    // Zeroed so that message comes out empty, not garbage, when the builder writes no text.
    char msg[160] = {};
    b.ok = rwvsArmar(&s, &b.descriptor, b.slots, reinterpret_cast<float(*)[4]>(b.uc.data()),
                     reinterpret_cast<float(*)[4]>(b.uf.data()), msg, sizeof(msg));
    b.message = msg;
    return b;
}

TEST(Rwvs, DescriptorStaticPartAndVariant)
{
    RwvsState s = rwvsTestState();
    rwvsTestLight(s, 0, 3);
    s.normalsIn = 1;
    s.texCoordSets = 1;
    RwvsBuilt b = rwvsTestBuild(s);
    ASSERT_EQ(b.ok, 1) << b.message;
    // Bits 21, 12 and 0 are set. The static part drops bit 0 and keeps the other two.
    EXPECT_EQ(b.descriptor, 0x00201001u);
    EXPECT_EQ(rwvsParteEstatica(b.descriptor), 0x00201000u);
    EXPECT_EQ(rwvsIndiceVariante(b.descriptor), 4);

    // Each field holds its largest accepted value. The fields allow 3, 2, 5, 2, 2 and 4 values,
    // 480 combinations in all, so this is the last index, 479.
    const uint32_t full = (2u << 12) | (1u << 16) | (4u << 17) | (1u << 20) | (1u << 21) | (3u << 24);
    EXPECT_EQ(rwvsIndiceVariante(full), 479);
    // The field at bit 17 is three bits wide but stops at 4, so 5 has no variant.
    EXPECT_EQ(rwvsIndiceVariante((full & ~(7u << 17)) | (5u << 17)), -1);
    // Bit 26 lies just above the highest field, and a stray bit there must not alias a valid
    // index.
    EXPECT_EQ(rwvsIndiceVariante(1u << 26), -1);
}

// The plain-coordinate form serves only while each of the four stages the vertex program writes takes a set as it
// comes: no camera-space generation and no transform.
TEST(Rwvs, PlainTexCoordsOnlyWhileNoStageGeneratesOrTransforms)
{
    struct Case {
        const char* name;
        int stage;
        uint32_t texCoordIndex, transformFlags;
        int plain;
    };
    // The upper half of texCoordIndex picks the generation mode and the lower half the set, so
    // 0x20001 is camera-space position with set 1.
    const Case cases[] = {
        {"untouched", 0, 0, 0, 1},
        {"second set", 1, 1, 0, 1},
        {"camera-space normal", 0, 0x10000, 0, 0},
        {"camera-space position", 3, 0x20001, 0, 0},
        {"transformed", 2, 0, 2, 0},
        {"transformed by four", 0, 1, 4, 0},
        {"a stage past the fourth", 5, 0x10000, 3, 1},
    };
    for (const Case& c : cases) {
        RwvsState s = rwvsTestState();
        // Two sets, so that the cases naming set 1 refer to one that exists.
        s.texCoordSets = 2;
        s.texCoordIndex[c.stage] = c.texCoordIndex;
        s.textureTransformFlags[c.stage] = c.transformFlags;
        RwvsBuilt b = rwvsTestBuild(s);
        ASSERT_EQ(b.ok, 1) << c.name << ": " << b.message;
        EXPECT_EQ(rwvsPlainTexCoords(reinterpret_cast<float(*)[4]>(b.uf.data())), c.plain) << c.name;
    }
    float uf[kRwvsUf][4] = {};
    uf[14][1] = -8.0f; // no code the state makes: the full form reads it as it reads any
    EXPECT_EQ(rwvsPlainTexCoords(uf), 0);
}

TEST(Rwvs, SlotsFollowTheLights)
{
    RwvsState s = rwvsTestState();
    rwvsTestLight(s, 0, 3);
    rwvsTestLight(s, 1, 3);
    rwvsTestLight(s, 2, 1);
    s.fogEnable = 1;
    s.fogVertexMode = 3; // linear
    s.fogStart = 10;
    s.fogEnd = 110;
    s.morph = 1;
    s.factorMorph = 0.25f;
    RwvsBuilt b = rwvsTestBuild(s);
    ASSERT_EQ(b.ok, 1) << b.message;
    // Fog takes the first row after the lights, morph the next one, and 255 marks the absent
    // bones.
    EXPECT_EQ(b.slots[1], 12) << "5 + 4 + (2 + 1)";
    EXPECT_EQ(b.slots[3], 13);
    EXPECT_EQ(b.slots[4], 255);
    // Linear fog is stored as scale and offset: -1 / (110 - 10) = -0.01 and 110 / 100 = 1.1.
    EXPECT_FLOAT_EQ(b.uc[12][0], -0.01f);
    EXPECT_FLOAT_EQ(b.uc[12][1], 1.1f);
    // The stored weight is the complement of factorMorph, 1 - 0.25.
    EXPECT_FLOAT_EQ(b.uc[13][0], 0.75f);
    EXPECT_EQ(b.uf[12][0], 3.0f) << "three lights written";
    EXPECT_EQ(b.uf[13][0], 12.0f);
    EXPECT_EQ(b.uf[48 + 14 + 4][3], 1.0f) << "the third light is a point light";
}

TEST(Rwvs, BonesMustFitBelowTheDepthSlot)
{
    RwvsState s = rwvsTestState();
    s.weightList = 4;
    s.bones = 48;
    RwvsBuilt b = rwvsTestBuild(s);
    ASSERT_EQ(b.ok, 1) << b.message;
    // With no lights the bones start right after the five fixed rows. The four lights added below
    // take rows of their own, and the same 48 bones no longer fit.
    EXPECT_EQ(b.slots[4], 5);
    for (int i = 0; i < 4; ++i)
        rwvsTestLight(s, i, 3);
    b = rwvsTestBuild(s);
    EXPECT_EQ(b.ok, 0);
    EXPECT_EQ(b.message, "48 huesos no entran en u_c");
}

TEST(Rwvs, RefusedStatesSayWhy)
{
    // The lambdas capture nothing, so they convert to plain function pointers. Messages are
    // compared whole, which makes their wording part of the contract.
    const struct {
        const char* what;
        void (*change)(RwvsState&);
        const char* message;
    } cases[] = {
        {"light type", [](RwvsState& s) { rwvsTestLight(s, 0, 4); }, "tipo de luz 4"},
        {"reflection", [](RwvsState& s) { s.texCoordIndex[5] = 0x30000; }, "TCI 0x30000 no soportado"},
        {"set 8", [](RwvsState& s) { s.texCoordIndex[0] = 8; }, "etapa con TEXCOORDINDEX/TTFF fuera de rango (0x8)"},
        {"three sets", [](RwvsState& s) { s.texCoordSets = 3; }, "descriptor 0x00003000 fuera de tabla"},
    };
    for (const auto& c : cases) {
        // A fresh state for each case, so one refusal cannot hide behind the previous one.
        RwvsState s = rwvsTestState();
        c.change(s);
        RwvsBuilt b = rwvsTestBuild(s);
        EXPECT_EQ(b.ok, 0) << c.what;
        EXPECT_EQ(b.message, c.message) << c.what;
    }
}

TEST(Rwvs, NormalsUseTheInverseOfWorldTimesView)
{
    RwvsState s = rwvsTestState();
    s.world[0] = 2.0f; // x doubled
    s.view[13] = 5.0f; // translation does not reach the normal matrix
    RwvsBuilt b = rwvsTestBuild(s);
    ASSERT_EQ(b.ok, 1);
    // Doubling x in the world matrix halves it in the inverse.
    EXPECT_FLOAT_EQ(b.uf[3][0], 0.5f);
    EXPECT_FLOAT_EQ(b.uf[4][1], 1.0f);
    EXPECT_FLOAT_EQ(b.uc[1][3], 5.0f) << "column 1 of world x view x projection carries the y translation";
    float out[16];
    // World comes first in the product: its last row (0, 0, 0, 1) picks out the last row of view,
    // so element 13 stays 5.
    mul(s.world, s.view, out);
    EXPECT_FLOAT_EQ(out[13], 5.0f);
}

} // namespace
