// Direction angles, matrices, interpolation, clamping, the grid index and
// the vector operators.
#include "shared/maths/QelMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectNear(const RwV3d& v, float x, float y, float z, float eps = 1e-5f)
{
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

RwV3d Transform(const RwV3d& p, const RwMatrixTag& m)
{
    return {p.x * m.right.x + p.y * m.up.x + p.z * m.at.x + m.pos.x,
            p.x * m.right.y + p.y * m.up.y + p.z * m.at.y + m.pos.y,
            p.x * m.right.z + p.y * m.up.z + p.z * m.at.z + m.pos.z};
}

TEST(QelMath, HeadingAndPitchOfDirections)
{
    struct Row {
        RwV3d dir;
        float heading;
    };
    const Row caseRows[] = {{{0, 0, 1}, 0.0f},    {{1, 0, 0}, 90.0f}, {{-1, 0, 0}, -90.0f},
                          {{0, 0, -1}, 180.0f}, {{3, 5, 3}, 45.0f}, {{0, 1, 0}, 0.0f}};
    for (const Row& c : caseRows)
        EXPECT_NEAR(CQelMath::LineToAngleY(&c.dir), c.heading, 1e-4f) << c.dir.x << "," << c.dir.z;

    const RwV3d down{0.0f, -0.6f, 0.8f};
    EXPECT_NEAR(CQelMath::LineToAngleX(&down), 36.8699f, 1e-3f);
    const RwV3d sideways{0.8f, 0.6f, 0.0f};
    float pitch = 0, heading = 0;
    EXPECT_NEAR(CQelMath::LineToAngleXY(&sideways, pitch, heading), -36.8699f, 1e-3f);
    EXPECT_NEAR(pitch, -36.8699f, 1e-3f);
    EXPECT_NEAR(heading, 90.0f, 1e-4f);
    const RwV3d tooLong{0.0f, -2.0f, 0.0f};
    EXPECT_TRUE(std::isnan(CQelMath::LineToAngleX(&tooLong)));
}

TEST(QelMath, RotationBetweenDirections)
{
    RwMatrixTag m;
    const RwV3d z{0, 0, 1};
    CQelMath::MathGetRotationMatrix(&m, &z, &z);
    ExpectNear(m.right, 1, 0, 0);
    ExpectNear(m.up, 0, 1, 0);
    ExpectNear(m.at, 0, 0, 1);
    EXPECT_EQ(m.flags, 3u);

    const RwV3d x{1, 0, 0};
    CQelMath::MathGetRotationMatrix(&m, &z, &x);
    ExpectNear(Transform(z, m), 1, 0, 0);

    const RwV3d minusZ{0, 0, -1};
    CQelMath::MathGetRotationMatrix(&m, &z, &minusZ); // opposite: the square root falls back to sqrt(0.0001)
    EXPECT_TRUE(std::isfinite(m.right.x) && std::isfinite(m.at.z));
}

TEST(QelMath, ComposedMatrixAppliesScaleHeadingPitchThenPosition)
{
    RwMatrixTag m;
    const RwV3d scale{2, 2, 2};
    const RwV3d angles{0, 90, 0};
    const RwV3d pos{10, 0, 0};
    CQelMath::MathGetMatrix(&m, &scale, &angles, &pos);
    ExpectNear(Transform({0, 0, 1}, m), 12, 0, 0, 1e-4f); // +Z turned to +X, doubled, moved

    const RwV3d pitchDown{30, 0, 0};
    const RwV3d one{1, 1, 1};
    const RwV3d origin{0, 0, 0};
    CQelMath::MathGetMatrix(&m, &one, &pitchDown, &origin);
    RwV3d forward = Transform({0, 0, 1}, m);
    EXPECT_NEAR(CQelMath::LineToAngleX(&forward), 30.0f, 1e-3f);

    RwV3d euler;
    const RwV3d turn{20, 40, 0};
    CQelMath::MathGetMatrix(&m, &one, &turn, &origin);
    forward = Transform({0, 0, 1}, m);
    EXPECT_NEAR(CQelMath::LineToAngleY(&forward), 40.0f, 1e-3f);
    EXPECT_NEAR(CQelMath::LineToAngleX(&forward), 20.0f, 1e-3f);
    CQelMath::MathGetMatrixEulerAngle(&m, &euler);
    EXPECT_TRUE(std::isfinite(euler.x) && std::isfinite(euler.y) && std::isfinite(euler.z));
}

TEST(QelMath, EulerAnglesOfPlainRotations)
{
    RwMatrixTag m{};
    m.right = {1, 0, 0};
    m.up = {0, 1, 0};
    m.at = {0, 0, 1};
    RwV3d e;
    CQelMath::MathGetMatrixEulerAngle(&m, &e);
    ExpectNear(e, 0, 0, 0);
    m.right = {0, 1, 0}; // 90 degrees about Z
    m.up = {-1, 0, 0};
    CQelMath::MathGetMatrixEulerAngle(&m, &e);
    ExpectNear(e, 0, 0, 90, 1e-3f);
    m.right = {1, 0, 0}; // up row along +Z: the pitch limit
    m.up = {0, 0, 1};
    m.at = {0, -1, 0};
    CQelMath::MathGetMatrixEulerAngle(&m, &e);
    EXPECT_NEAR(e.x, 90.0f, 1e-3f);
    EXPECT_EQ(e.y, 0.0f);
}

TEST(QelMath, MatrixFromAViewDirection)
{
    RwMatrixTag m;
    const RwV3d pos{1, 2, 3};
    const RwV3d dir{1, 0, 0};
    CQelMath::MathRwMatrixAssign(&m, &pos, &dir, nullptr);
    ExpectNear(m.at, 1, 0, 0);
    ExpectNear(m.right, 0, 0, -1);
    ExpectNear(m.up, 0, 1, 0);
    ExpectNear(m.pos, 1, 2, 3);
    EXPECT_EQ(m.flags, 3u);

    const RwV3d scale{2, 3, 4};
    CQelMath::MathRwMatrixAssign(&m, &pos, &dir, &scale);
    ExpectNear(m.at, 2, 0, 0);
    ExpectNear(m.right, 0, 0, -4);
    ExpectNear(m.pos, 1, 2, 3);
    EXPECT_EQ(m.flags, 0u);
}

TEST(QelMath, MatrixProductAppliesTheLeftOperandFirst)
{
    RwMatrixTag rot;
    const RwV3d pos{0, 0, 0};
    const RwV3d x{1, 0, 0};
    CQelMath::MathRwMatrixAssign(&rot, &pos, &x, nullptr); // turns +Z onto +X
    RwMatrixTag move{};
    move.right = {1, 0, 0};
    move.up = {0, 1, 0};
    move.at = {0, 0, 1};
    move.pos = {0, 5, 0};
    move.flags = 3;
    const RwMatrixTag both = rot * move;
    ExpectNear(Transform({0, 0, 1}, both), 1, 5, 0);
    EXPECT_EQ(both.flags, 3u);

    RwMatrixTag identity = move;
    identity.pos = {0, 0, 0};
    identity.flags = 0x20003;
    const RwMatrixTag same = identity * move;
    EXPECT_EQ(same.flags, move.flags);
    ExpectNear(same.pos, 0, 5, 0);
}

TEST(QelMath, RangeInterpolationAndLengths)
{
    EXPECT_EQ(CQelMath::Range(5, 0, 10), 5);
    EXPECT_EQ(CQelMath::Range(-1, 0, 10), 0);
    EXPECT_EQ(CQelMath::Range(11, 0, 10), 10);
    EXPECT_EQ(CQelMath::Range(11, 10, 0), 0); // bounds given the other way round
    EXPECT_FLOAT_EQ(CQelMath::Interpolation(2.0f, 4.0f, 0.25f), 2.5f);
    ExpectNear(CQelMath::Interpolation(RwV3d{0, 0, 0}, RwV3d{2, 4, -8}, 0.5f), 1, 2, -4);

    const RwRGBA c = CQelMath::Interpolation(RwRGBA{0, 255, 10, 200}, RwRGBA{255, 0, 20, 100}, 0.5f);
    EXPECT_EQ(c.red, 127);
    EXPECT_EQ(c.green, 127);
    EXPECT_EQ(c.blue, 15);
    EXPECT_EQ(c.alpha, 150);
    const RwRGBA wrapped = CQelMath::Interpolation(RwRGBA{0, 0, 0, 0}, RwRGBA{200, 0, 0, 0}, 1.5f);
    EXPECT_EQ(wrapped.red, 300 & 0xFF);

    EXPECT_FLOAT_EQ(CQelMath::GetLength(RwV3d{1, 2, 3}, RwV3d{4, 6, 3}), 5.0f);
    RwV2d v2;
    CQelMath::MathRwV2dAssign(&v2, 3, 4);
    EXPECT_FLOAT_EQ(CQelMath::MathRwV2dSquaredLength(&v2), 25.0f);
    RwV3d v;
    CQelMath::MathRwV3dAdd(CQelMath::MathRwV3dAssign(&v, 1, 1, 1), 1, 2, 3);
    ExpectNear(v, 2, 3, 4);
    const RwV3d d{1, 0, -1};
    CQelMath::MathRwV3dAddMul(&v, &d, 2);
    ExpectNear(v, 4, 3, 2);
    EXPECT_FLOAT_EQ(CQelMath::MathRwV3dSquaredLength(&v), 29.0f);
    ExpectNear(CQelMath::RwV3dInverse(RwV3d{2, 4, -0.5f}), 0.5f, 0.25f, -2);
}

TEST(QelMath, GridIndexFloorsThenTruncates)
{
    RwV3d p{-0.5f, 0.0f, 3.2f};
    EXPECT_EQ(CQelMath::GetSafeIdx3D(p, 0, 1, 10), 29);
    RwV3d q{-2048.0f, 7.0f, 100.5f};
    EXPECT_EQ(CQelMath::GetSafeIdx3D(q, 2048, 32, 128), 0 + 128 * 67);
    RwV3d r{-3.0f, 0.0f, 0.0f};
    EXPECT_EQ(CQelMath::GetSafeIdx3D(r, 0, 2, 10), -1); // -1.5 truncates toward zero
}

TEST(QelMath, VectorOperators)
{
    const RwV3d a{1, 2, 3};
    const RwV3d b{0.5f, -1, 2};
    ExpectNear(a + b, 1.5f, 1, 5);
    ExpectNear(a - b, 0.5f, 3, 1);
    ExpectNear(a * 2.0f, 2, 4, 6);
    ExpectNear(2.0f * a, 2, 4, 6);
    ExpectNear(a / 2.0f, 0.5f, 1, 1.5f);
    const RwV3d zero{0.0f, -0.0f, 0.0f};
    const RwV3d negated = -zero;
    EXPECT_FALSE(std::signbit(negated.x));
    EXPECT_FALSE(std::signbit(negated.y));
    RwV3d c = a;
    c += b;
    c -= a;
    c *= 2.0f;
    ExpectNear(c, 1, -2, 4);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a != (RwV3d{1, 2, 3}));
    RwV2d v{1, -2};
    v *= 3.0f;
    const RwV2d w = v * 0.5f;
    EXPECT_FLOAT_EQ(w.x, 1.5f);
    EXPECT_FLOAT_EQ(w.y, -3.0f);
}
} // namespace
