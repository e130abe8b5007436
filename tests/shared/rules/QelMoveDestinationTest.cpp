// Worked examples of the keyboard and jump movement steps and the dash rules.
#include "shared/rules/QelMoveDestination.h"

#include <gtest/gtest.h>

namespace {

// Both vectors start at -7 so that a step which writes nothing can be told from one that writes
// zeros.
struct Result {
    CQelVector heading{-7, -7, -7};
    CQelVector dest{-7, -7, -7};
};

Result keyboard(CQelVector h, float speed, CQelVector p, std::uint8_t code, std::uint32_t t, float k = 1.0f)
{
    Result r;
    QelGetDestination_Keyboard(h.x, h.y, h.z, speed, p.x, p.y, p.z, code, t, k, &r.heading, &r.dest);
    return r;
}

Result jump(CQelVector h, float speed, CQelVector p, float jx, float jz, std::uint8_t code, std::uint32_t t)
{
    Result r;
    QelGetDestination_Jump(h.x, h.y, h.z, speed, p.x, p.y, p.z, jx, jz, code, t, 1.0f, &r.heading, &r.dest);
    return r;
}

// An eps of zero turns this into an exact comparison, used where two results must match or the
// outputs must stay untouched.
void expectNear(const CQelVector& v, float x, float y, float z, float eps = 0.0005f)
{
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

const CQelVector kNorth{0, 0, 1};
const CQelVector kStart{100, 50, 200};

TEST(QelMoveDestination, StraightSteps)
{
    // At speed 10 for 1000 ms a full step is 10 units. The backward codes 2 and 28 cover half of
    // that, 5 units. With the heading at +z, codes 3 and 21 move towards +x, and no code here
    // changes the heading.
    struct {
        std::uint8_t code;
        float x, y, z;
    } cases[] = {
        {0, 100, 50, 200},  {1, 100, 50, 210}, {2, 100, 50, 195},  {3, 110, 50, 200},  {4, 90, 50, 200},
        {21, 110, 50, 200}, {24, 90, 50, 200}, {25, 100, 50, 210}, {28, 100, 50, 195},
    };
    for (const auto& c : cases) {
        const Result r = keyboard(kNorth, 10, kStart, c.code, 1000);
        expectNear(r.dest, c.x, c.y, c.z);
        expectNear(r.heading, 0, 0, 1);
    }
}

TEST(QelMoveDestination, HeightSteps)
{
    // The full step is 10 * 0.75 = 7.5, and code 5 spends it all on height. The returned heading
    // has its vertical part removed.
    Result r = keyboard({0.6f, 0.5f, 0.8f}, 10, {0, 0, 0}, 5, 750);
    expectNear(r.dest, 0, 7.5f, 0);
    expectNear(r.heading, 0.6f, 0, 0.8f);
    r = keyboard({0.6f, 0.5f, 0.8f}, 10, {0, 0, 0}, 6, 750);
    // A climbing step is split evenly: 7.5 / sqrt(2) = 5.303 goes up and the same amount along the
    // ground, where the heading (0.6, 0.8) makes it 3.182 and 4.243.
    expectNear(r.dest, 3.182f, 5.303f, 4.243f);
    r = keyboard({0.6f, 0.5f, 0.8f}, 10, {0, 0, 0}, 7, 750); // backwards climb at full speed
    expectNear(r.dest, -3.182f, 5.303f, -4.243f);
    r = keyboard({0.6f, 0.5f, 0.8f}, 10, {0, 0, 0}, 10, 750);
    expectNear(r.dest, 0, -7.5f, 0);
}

TEST(QelMoveDestination, TurnsAndArcs)
{
    // Codes 11 and 12 turn a quarter circle in 750 ms and leave the position alone.
    Result r = keyboard(kNorth, 10, kStart, 11, 750);
    expectNear(r.heading, 1, 0, 0);
    expectNear(r.dest, 100, 50, 200);
    r = keyboard(kNorth, 10, kStart, 12, 750);
    expectNear(r.heading, -1, 0, 0);

    r = keyboard(kNorth, 10, kStart, 13, 750);
    expectNear(r.heading, 1, 0, 0);
    // The 7.5 units are walked along a quarter circle, so its radius is 7.5 / (pi / 2) = 4.775,
    // and the end point lies one radius away on both axes.
    expectNear(r.dest, 104.775f, 50, 204.775f);

    // Not the mirror of 13: it still ends at -z while the heading turns to +z.
    r = keyboard({1, 0, 0}, 10, kStart, 14, 750);
    expectNear(r.heading, 0, 0, 1);
    expectNear(r.dest, 104.775f, 50, 195.225f);

    const Result l17 = keyboard(kNorth, 10, kStart, 17, 750);
    const Result l18 = keyboard(kNorth, 10, kStart, 18, 750);
    // Codes 17 and 18 must end on exactly the same point; the sign of the turn shows in the
    // heading alone.
    expectNear(l17.dest, l18.dest.x, l18.dest.y, l18.dest.z, 0.0f);
    EXPECT_NE(l17.heading.x, l18.heading.x);
    const Result r19 = keyboard(kNorth, 10, kStart, 19, 750);
    const Result r20 = keyboard(kNorth, 10, kStart, 20, 750);
    expectNear(r19.dest, r20.dest.x, r20.dest.y, r20.dest.z, 0.0f);
}

TEST(QelMoveDestination, ArcAddsVerticalPartSeparately)
{
    const Result r = keyboard({0, 0.5f, 1}, 10, kStart, 13, 750);
    // The vertical part 0.5 adds 3.75 to the height while the ground arc keeps the 4.775 of a
    // level heading, so the arc must not be shortened for the climb.
    expectNear(r.dest, 104.775f, 50 + 0.5f * 7.5f, 204.775f);
    const Result b = keyboard({0, 0.5f, 1}, 10, kStart, 15, 750);
    // Code 15 covers half the height of code 13, 1.875 units.
    EXPECT_NEAR(b.dest.y, 50 + 0.5f * 7.5f / 2, 0.0005f);
}

TEST(QelMoveDestination, JumpSteps)
{
    Result r = jump(kNorth, 7, {0, 0, 0}, 3, 4, 1, 600);
    // The jump vector (3, 4) is multiplied by 7 * 0.6 = 4.2 without being normalised, giving 12.6
    // and 16.8; the heading +z does not steer the destination.
    expectNear(r.dest, 12.6f, 0, 16.8f);
    r = jump({0, 0.3f, 1}, 7, {0, 5, 0}, 3, 4, 26, 600);
    expectNear(r.dest, 12.6f, 5, 16.8f); // height unchanged
    EXPECT_LT(r.heading.x, 0.0f);        // turned right
    // Codes 6 and 15 work for the keyboard step but have no jump form, so like the unknown codes
    // they must leave both outputs as they were.
    for (std::uint8_t code : {6, 15, 29, 200}) {
        r = jump(kNorth, 7, {0, 0, 0}, 3, 4, code, 600);
        expectNear(r.dest, -7, -7, -7, 0.0f);
        expectNear(r.heading, -7, -7, -7, 0.0f);
    }
}

TEST(QelMoveDestination, UnknownKeyboardCodeLeavesOutputs)
{
    const Result r = keyboard(kNorth, 10, kStart, 29, 1000);
    expectNear(r.dest, -7, -7, -7, 0.0f);
}

TEST(QelMoveDestination, DashRules)
{
    // The forward distance is 1.5 times the distance for the other directions: 18.75 against 12.5.
    EXPECT_FLOAT_EQ(Vyr_GetMaxDashDistanceForward(8, 10), 18.75f);
    EXPECT_FLOAT_EQ(Vyr_GetMaxDashDistanceBackwardLeftRight(8, 10), 12.5f);
    EXPECT_FLOAT_EQ(Vyr_GetDashSpeed(8, 10), 31.25f);
}

} // namespace
