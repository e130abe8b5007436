// Square-root tables, vectors, matrices, boxes, the Direct3D-style helpers
// and quaternions. None of these needs a started engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/RtQuat.h"
#include "engine/RwD3dx.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

RwMatrix identity()
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    return m;
}

// A tolerance of 0 asks for exact equality, used where the values are copied or written as
// constants.
void expectV3(const RwV3d& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(EngineSqrt, ExactPowersAndZero)
{
    EXPECT_EQ(_rwSqrt(4.0f), 2.0f);
    EXPECT_EQ(_rwInvSqrt(4.0f), 0.5f);
    EXPECT_EQ(_rwSqrt(0.0f), 0.0f);
    // The inverse root of zero is defined as 0, not infinity, so it brings no infinity into later
    // products.
    EXPECT_EQ(_rwInvSqrt(0.0f), 0.0f);
}

TEST(EngineSqrt, ElevenBitsOfMantissaAcrossTheRange)
{
    // Multiplying by 1.37 lands on uneven mantissas in both odd and even powers of two, in about
    // 88 steps from 1e-6 to 1e6.
    for (float x = 1e-6f; x < 1e6f; x *= 1.37f) {
        // Comparing the ratio with 1 makes this a relative error, so one bound of 2^-11 serves
        // tiny and huge inputs alike.
        EXPECT_NEAR(_rwSqrt(x) / std::sqrt(x), 1.0f, 1.0f / 2048) << x;
        EXPECT_NEAR(_rwInvSqrt(x) * std::sqrt(x), 1.0f, 1.0f / 2048) << x;
    }
}

TEST(EngineVector, NormalizeZeroReportsAndWritesZeros)
{
    clearEngineError();
    // Filled with nines so that the zeros must have been written by the call.
    RwV3d out{9, 9, 9};
    const RwV3d zero{0, 0, 0};
    EXPECT_EQ(RwV3dNormalize(&out, &zero), 0.0f);
    expectV3(out, 0, 0, 0, 0);
    EXPECT_EQ(takeEngineError(), E_RW_ZEROLENGTH);
    const RwV3d v{3, 0, 4};
    // The length may be off by the same 1 part in 2048 as the square root, which is 5 / 2048 for a
    // length of 5.
    EXPECT_NEAR(RwV3dNormalize(&out, &v), 5.0f, 5.0f / 2048);
    expectV3(out, 0.6f, 0, 0.8f, 1e-3f);
}

TEST(EngineMatrix, RotateReplaceNinetyAboutZ)
{
    RwMatrix m = identity();
    const RwV3d z{0, 0, 1};
    ASSERT_EQ(RwMatrixRotate(&m, &z, 90.0f, CombineReplace), &m);
    // Rows are the images of the axes: a quarter turn about z takes x to +y and y to -x.
    expectV3(m.right, 0, 1, 0);
    expectV3(m.up, -1, 0, 0);
    EXPECT_EQ(m.flags & rwMATRIXTYPEMASK, rwMATRIXTYPEORTHONORMAL);
}

TEST(EngineMatrix, CombineModesAndFlags)
{
    RwMatrix m = identity();
    const RwV3d t{1, 2, 3};
    ASSERT_EQ(RwMatrixTranslate(&m, &t, CombineReplace), &m);
    EXPECT_EQ(m.flags & rwMATRIXTYPEMASK, rwMATRIXTYPEORTHONORMAL);
    expectV3(m.pos, 1, 2, 3);

    RwMatrix s = identity();
    const RwV3d two{2, 2, 2};
    RwMatrixScale(&s, &two, CombinePreConcat);
    // Scaling clears all the type bits, even though an even scale by 2 keeps the rows at right
    // angles. RwMatrixOptimize is what finds such properties again.
    EXPECT_EQ(s.flags & rwMATRIXTYPEMASK, 0u);

    clearEngineError();
    RwMatrix before = m;
    // 7 is no combine mode. The call must refuse it before touching the matrix, which the byte
    // comparison with the earlier copy confirms.
    EXPECT_EQ(RwMatrixTranslate(&m, &t, 7), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_BADPARAM);
    EXPECT_EQ(std::memcmp(&before, &m, sizeof(m)), 0);
    EXPECT_EQ(RwMatrixScale(&m, &t, 3), nullptr);
    EXPECT_EQ(RwMatrixTransform(&m, &s, -1), nullptr);
}

TEST(EngineMatrix, OptimizeSetsTheBitsThatHold)
{
    RwMatrix m = identity();
    // With the flags cleared first, every type bit seen afterwards was worked out from the rows.
    m.flags = 0;
    RwMatrixOptimize(&m, nullptr);
    EXPECT_EQ(m.flags & rwMATRIXTYPEMASK, rwMATRIXTYPEMASK);
    const RwV3d two{2, 2, 2};
    RwMatrixScale(&m, &two, CombineReplace);
    RwMatrixOptimize(&m, nullptr);
    // Rows of length 2 are still at right angles but no longer of unit length, so just the
    // orthogonal bit holds.
    EXPECT_EQ(m.flags & rwMATRIXTYPEMASK, MatrixFlagOrthogonal);
}

TEST(EngineMatrix, MultiplyAppliesLeftFirst)
{
    RwMatrix a = identity();
    RwMatrix b = identity();
    const RwV3d t{1, 0, 0};
    const RwV3d z{0, 0, 1};
    RwMatrixTranslate(&a, &t, CombineReplace);
    RwMatrixRotate(&b, &z, 90.0f, CombineReplace);
    RwMatrix ab;
    RwMatrixMultiply(&ab, &a, &b);
    // Translate along x, then rotate: the position lands on +y.
    expectV3(ab.pos, 0, 1, 0);
}

TEST(EngineMatrix, InvertGeneralAndOrthonormal)
{
    RwMatrix m = identity();
    const RwV3d axis{1, 1, 0};
    const RwV3d t{3, -2, 5};
    const RwV3d s{2, 3, 4};
    RwMatrixRotate(&m, &axis, 33.0f, CombineReplace);
    RwMatrixTranslate(&m, &t, CombinePostConcat);
    // The first pass inverts a plain rotation and move. The second scales the rows by 2, 3 and 4,
    // so transposing the rotation would no longer give the inverse.
    for (bool scaled : {false, true}) {
        SCOPED_TRACE(scaled);
        RwMatrix n = m;
        if (scaled)
            RwMatrixScale(&n, &s, CombinePreConcat);
        RwMatrix inv;
        ASSERT_EQ(RwMatrixInvert(&inv, &n), &inv);
        RwMatrix product;
        RwMatrixMultiply(&product, &n, &inv);
        expectV3(product.right, 1, 0, 0, 1e-3f);
        expectV3(product.up, 0, 1, 0, 1e-3f);
        expectV3(product.at, 0, 0, 1, 1e-3f);
        expectV3(product.pos, 0, 0, 0, 1e-3f);
    }
}

// The determinant is zero, so the cofactors come out undivided. In the second case up × at = (4,
// -2, 0) and at × right = (-2, 1, 0) fill the first two columns, and right × up is zero. The
// position (1, 0, 0) sent through those rows and negated gives (-4, 2, 0).
TEST(EngineMatrix, InvertingASingularMatrixGivesItsCofactors)
{
    // Callers (collision in an atomic's space, the camera's view, decals)
    // use the result unchecked: a model scaled flat still gets a matrix.
    struct Case {
        const char* name;
        RwV3d right, up, at, pos;
        RwV3d outRight, outUp, outAt, outPos;
    } cases[] = {
        {"flattened along at", {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {2, 3, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, -4}},
        {"two rows in line", {1, 2, 0}, {2, 4, 0}, {0, 0, 1}, {1, 0, 0}, {4, -2, 0}, {-2, 1, 0}, {0, 0, 0}, {-4, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RwMatrix singular = identity();
        singular.right = c.right;
        singular.up = c.up;
        singular.at = c.at;
        singular.pos = c.pos;
        // The rows were replaced by hand, so type bits left from the identity would describe a
        // matrix that no longer exists.
        singular.flags = 0;
        RwMatrix out = identity();
        // A stale position of 7s would show if the call left the output untouched.
        out.pos = {7, 7, 7};
        ASSERT_EQ(RwMatrixInvert(&out, &singular), &out);
        expectV3(out.right, c.outRight.x, c.outRight.y, c.outRight.z);
        expectV3(out.up, c.outUp.x, c.outUp.y, c.outUp.z);
        expectV3(out.at, c.outAt.x, c.outAt.y, c.outAt.z);
        expectV3(out.pos, c.outPos.x, c.outPos.y, c.outPos.z);
        EXPECT_EQ(out.flags, 0u);
    }
}

TEST(EngineMatrix, OrthoNormalizeKeepsTheLeastSkewedRow)
{
    RwMatrix m = identity();
    m.right = {2, 0.1f, 0};
    m.up = {0, 3, 0};
    m.at = {0, 0, 0.5f};
    // The flag claims identity although the rows are skewed and of unequal length. The result must
    // come from the rows, not from the claim.
    m.flags = MatrixFlagIdentity;
    RwMatrix out;
    RwMatrixOrthoNormalize(&out, &m);
    EXPECT_EQ(out.flags & rwMATRIXTYPEMASK, rwMATRIXTYPEORTHONORMAL);
    EXPECT_NEAR(_rwMatrixNormalError(&out), 0.0f, 1e-4f);
    EXPECT_NEAR(_rwMatrixOrthogonalError(&out), 0.0f, 1e-5f);
    // A determinant of +1, not -1, shows the axes were not mirrored.
    EXPECT_NEAR(_rwMatrixDeterminant(&out), 1.0f, 1e-3f);
}

TEST(EngineBBox, ContainsBoundsIncluded)
{
    // The highest x, y and z come from three different points, so the corners (1, 5, 4) and (-1,
    // 0, 0) must be gathered one axis at a time.
    const RwV3d points[] = {{1, 2, 3}, {-1, 5, 0}, {0, 0, 4}};
    RwBBox box;
    RwBBoxCalculate(&box, points, 3);
    expectV3(box.sup, 1, 5, 4, 0);
    expectV3(box.inf, -1, 0, 0, 0);
    EXPECT_TRUE(RwBBoxContainsPoint(&box, &box.sup));
    const RwV3d outside{1.001f, 1, 1};
    EXPECT_FALSE(RwBBoxContainsPoint(&box, &outside));
}

TEST(EngineD3dx, NormalizeTinyAndPlanes)
{
    RwV3d out{1, 1, 1};
    // A length of 1e-8 counts as zero here, so the result is a zero vector and not (1, 0, 0).
    const RwV3d tiny{1e-8f, 0, 0};
    rwd3dx_Vec3Normalize(&out, &tiny);
    expectV3(out, 0, 0, 0, 0);
    RwD3dxPlane p;
    const RwV3d a{0, 0, 1}, b{1, 0, 1}, c{0, 1, 1};
    // The normal is (b - a) × (c - a) = (0, 0, 1), and d = -1 because the points lie at z = 1.
    rwd3dx_PlaneFromPoints(&p, &a, &b, &c);
    EXPECT_NEAR(p.c, 1.0f, 1e-6f);
    EXPECT_NEAR(p.d, -1.0f, 1e-6f);
    // A repeated point leaves no normal, and the plane comes back as NaN. PlaneNormalize differs:
    // a zero normal gives it d = 0 instead of 5.
    rwd3dx_PlaneFromPoints(&p, &a, &a, &c);
    EXPECT_TRUE(std::isnan(p.a));
    const RwD3dxPlane zero{0, 0, 0, 5};
    rwd3dx_PlaneNormalize(&p, &zero);
    EXPECT_EQ(p.d, 0.0f);
}

TEST(EngineD3dx, MatricesAndCatmullRom)
{
    RwD3dxMatrix r, t, rt;
    rwd3dx_MatrixRotationZ(&r, 3.14159265f / 2);
    rwd3dx_MatrixTranslation(&t, 1, 2, 3);
    // The left matrix applies first: (1, 0, 0) turns to (0, 1, 0), then moves by (1, 2, 3) to (1,
    // 3, 3).
    rwd3dx_MatrixMultiply(&rt, &r, &t);
    RwD3dxVector4 v;
    const RwV3d x{1, 0, 0};
    rwd3dx_Vec3Transform(&v, &x, &rt);
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v.y, 3.0f, 1e-5f);
    EXPECT_NEAR(v.w, 1.0f, 1e-6f);
    const RwV3d p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0};
    RwV3d mid;
    // The curve runs from p1 at 0 to p2 at 1; p0 and p3 shape the bend and are not reached.
    rwd3dx_Vec3CatmullRom(&mid, &p0, &p1, &p2, &p3, 0.0f);
    expectV3(mid, 1, 0, 0);
    rwd3dx_Vec3CatmullRom(&mid, &p0, &p1, &p2, &p3, 1.0f);
    expectV3(mid, 2, 0, 0);
}

TEST(EngineD3dx, SlerpTakesTheShortWay)
{
    const RwD3dxQuaternion a{0, 0, 0, 1};
    const RwD3dxQuaternion b{0, 0, 0.7071068f, 0.7071068f};
    RwD3dxQuaternion out;
    rwd3dx_QuaternionSlerp(&out, &a, &b, 0.5f);
    // b is a quarter turn about z, so halfway is 45 degrees. A quaternion stores the half angle,
    // 22.5 degrees or pi / 8.
    EXPECT_NEAR(out.z, std::sin(3.14159265f / 8), 1e-5f);
    // The negated quaternion is the same rotation, but its dot product with a is negative. Unless
    // one sign is flipped, the halfway w would be cos(67.5°), about 0.38, instead of 0.92.
    const RwD3dxQuaternion negB{0, 0, -0.7071068f, -0.7071068f};
    rwd3dx_QuaternionSlerp(&out, &a, &negB, 0.5f);
    EXPECT_NEAR(out.w, std::cos(3.14159265f / 8), 1e-5f);
}

TEST(EngineQuat, FromMatrixBranches)
{
    RtQuat q;
    RwMatrix m = identity();
    ASSERT_TRUE(RtQuatConvertFromMatrix(&q, &m));
    expectV3(q.imag, 0, 0, 0);
    EXPECT_NEAR(q.real, 1, 1e-6f);
    // This is a half turn about y. The real part is 0 and can't serve as a divisor, so the
    // conversion has to start from the largest diagonal term, up.y.
    m.right = {-1, 0, 0};
    m.at = {0, 0, -1};
    RtQuatConvertFromMatrix(&q, &m);
    expectV3(q.imag, 0, 1, 0);
    EXPECT_NEAR(q.real, 0, 1e-6f);
    EXPECT_FALSE(RtQuatConvertFromMatrix(nullptr, &m));
}

TEST(EngineQuat, RotateAndCombine)
{
    RtQuat q{{1, 2, 3}, 4};
    // The axis has length 2, yet the result is a unit quaternion, so the call normalises it.
    const RwV3d axis{0, 0, 2};
    ASSERT_EQ(RtQuatRotate(&q, &axis, 90.0f, 0), &q);
    expectV3(q.imag, 0, 0, 0.7071068f);
    EXPECT_NEAR(q.real, 0.7071068f, 1e-6f);
    // Mode 1 adds to the rotation already held: 90 and 90 make 180 degrees, which is (0, 0, 1)
    // with a real part of 0.
    RtQuatRotate(&q, &axis, 90.0f, 1);
    expectV3(q.imag, 0, 0, 1);
    const RtQuat before = q;
    EXPECT_EQ(RtQuatRotate(&q, &axis, 90.0f, 3), nullptr);
    EXPECT_EQ(std::memcmp(&before, &q, sizeof(q)), 0);
}

} // namespace

namespace {

int transformsSeen = 0;

RwV3d* countingPoint(RwV3d* out, const RwV3d*, const RwMatrix*)
{
    ++transformsSeen;
    *out = {1, 2, 3};
    return out;
}
// Counts one per call, whatever the number of points, and leaves the output as it was.
RwV3d* countingPoints(RwV3d* out, const RwV3d*, int32_t, const RwMatrix*)
{
    ++transformsSeen;
    return out;
}

class EngineVectorTable : public EngineStarted
{
};

// A started engine reaches the four transforms through its vector module's
// table, so a transform put in the table serves every caller.
TEST_F(EngineVectorTable, TransformsGoThroughTheModuleTable)
{
    RwVectorModule* module = _rwVectorModule();
    ASSERT_NE(module, nullptr);
    const RwVectorModule saved = *module;
    module->transformPoint = countingPoint;
    module->transformVector = countingPoint;
    module->transformPoints = countingPoints;
    module->transformVectors = countingPoints;
    transformsSeen = 0;
    RwMatrix m = identity();
    const RwV3d in{5, 5, 5};
    RwV3d out{};
    RwV3dTransformPoint(&out, &in, &m);
    // (1, 2, 3) can come only from the replacement, as the identity matrix would return (5, 5, 5).
    expectV3(out, 1, 2, 3, 0);
    RwV3dTransformVector(&out, &in, &m);
    RwV3dTransformPoints(&out, &in, 1, &m);
    RwV3dTransformVectors(&out, &in, 1, &m);
    *module = saved;
    EXPECT_EQ(transformsSeen, 4);
    RwV3dTransformPoint(&out, &in, &m);
    expectV3(out, 5, 5, 5, 0);
}

} // namespace
