// CQelMath and the vector operators.
#include "shared/maths/QelMath.h"

#include <climits>
#include <cmath>

#include "shared/maths/QelMatrixOps.h"

namespace qelmath_detail {
// Truncation toward zero that stays defined for values an int cannot hold.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // Converting NaN or an out-of-range double to int is undefined in C++, so such values never
    // reach the cast. A double holds INT_MAX and INT_MIN exactly, which keeps both comparisons
    // exact.
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

RwUInt8 Channel(RwUInt8 a, RwUInt8 b, float t)
{
    // Working in float lets the difference go negative: from 200 to 100 at t 0.25 gives 200 - 25 =
    // 175. The fraction is then dropped, not rounded.
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<RwUInt8>(TruncToInt(v) & 0xFF);
}
} // namespace qelmath_detail

void CQelMath::MathRwV2dAssign(RwV2d* v, float x, float y)
{
    v->x = x;
    v->y = y;
}

RwV3d* CQelMath::MathRwV3dAssign(RwV3d* v, float x, float y, float z)
{
    v->x = x;
    v->y = y;
    v->z = z;
    return v;
}

RwV3d* CQelMath::MathRwV3dAdd(RwV3d* v, float x, float y, float z)
{
    v->x += x;
    v->y += y;
    v->z += z;
    return v;
}

void CQelMath::MathRwV3dAddMul(RwV3d* v, const RwV3d* d, float s)
{
    v->x += d->x * s;
    v->y += d->y * s;
    v->z += d->z * s;
}

float CQelMath::MathRwV2dSquaredLength(const RwV2d* v)
{
    return v->x * v->x + v->y * v->y;
}

float CQelMath::MathRwV3dSquaredLength(const RwV3d* v)
{
    return v->x * v->x + v->y * v->y + v->z * v->z;
}

// The distance between two points, not the length of one vector: (1, 2, 3) and (4, 6, 3) differ by
// (-3, -4, 0), which gives 5.
float CQelMath::GetLength(const RwV3d& a, const RwV3d& b)
{
    const RwV3d d = a - b;
    return std::sqrt(MathRwV3dSquaredLength(&d));
}

RwV3d CQelMath::RwV3dInverse(const RwV3d& v)
{
    // Takes the reciprocal of each component and does not negate: (2, 4, 0.5) becomes (0.5, 0.25,
    // 2). A zero component gives an infinity.
    return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z};
}

float CQelMath::Range(float v, float low, float high)
{
    if (v > std::fmax(low, high))
        return high;
    if (v < std::fmin(low, high))
        return low;
    // NaN fails both comparisons and comes back unchanged.
    return v;
}

float CQelMath::Interpolation(float a, float b, float t)
{
    // t is not clamped, so values outside 0 to 1 extrapolate: from 10 to 20, t 1.5 gives 25.
    return a + (b - a) * t;
}

RwV3d CQelMath::Interpolation(const RwV3d& a, const RwV3d& b, float t)
{
    return {Interpolation(a.x, b.x, t), Interpolation(a.y, b.y, t), Interpolation(a.z, b.z, t)};
}

RwRGBA CQelMath::Interpolation(const RwRGBA& a, const RwRGBA& b, float t)
{
    return {qelmath_detail::Channel(a.red, b.red, t), qelmath_detail::Channel(a.green, b.green, t),
            qelmath_detail::Channel(a.blue, b.blue, t), qelmath_detail::Channel(a.alpha, b.alpha, t)};
}

float CQelMath::LineToAngleY(const RwV3d* dir)
{
    float x = dir->x;
    float z = dir->z;
    const float len = std::sqrt(x * x + z * z);
    // A vertical or zero direction skips the division and reaches atan2(0, 0), which gives heading
    // 0. For x 1 and z 0 the result is 90 degrees.
    if (len > 0.0f) {
        x /= len;
        z /= len;
    }
    return std::atan2(x, z) * RadToDeg;
}

float CQelMath::LineToAngleX(const RwV3d* dir)
{
    // Turning the direction about Y by minus its heading leaves y as it is.
    RwMatrixTag turn;
    qel_matrix::SetIdentity(turn);
    qel_matrix::Rotate(turn, RwV3d{0.0f, 1.0f, 0.0f}, -LineToAngleY(dir), qel_matrix::PostConcat);
    const RwV3d turned = qel_matrix::TransformVector(*dir, turn);
    // The direction must have unit length, as asin gives NaN once y passes 1 in size. A y of -0.5
    // gives a pitch of 30 degrees.
    return std::asin(-turned.y) * RadToDeg;
}

float CQelMath::LineToAngleXY(const RwV3d* dir, float& pitch, float& heading)
{
    heading = LineToAngleY(dir);
    pitch = LineToAngleX(dir);
    return pitch;
}

void CQelMath::MathGetMatrixEulerAngle(const RwMatrixTag* m, RwV3d* angles)
{
    const float x = std::asin(m->up.z) * RadToDeg;
    float y;
    float z;
    // At a pitch of 90 degrees either way, heading and roll turn about the same line and only
    // their combination can be read. Heading is set to 0 and roll takes it all: heading 30 with
    // roll 20 reads back as roll 50 at +90, and as roll -10 at -90.
    if (x >= 90.0f) {
        y = 0.0f;
        z = std::atan2(m->at.x, m->right.x);
    } else if (x <= -90.0f) {
        y = 0.0f;
        z = -std::atan2(m->at.x, m->right.x);
    } else {
        z = std::atan2(-m->up.x, m->up.y);
        y = std::atan2(-m->right.z, m->at.z) * RadToDeg;
    }
    angles->x = x;
    angles->y = y;
    // Every branch leaves z in radians, while x and y are already in degrees, so only z is
    // converted here.
    angles->z = z * RadToDeg;
}

void CQelMath::MathGetRotationMatrix(RwMatrixTag* out, const RwV3d* from, const RwV3d* to)
{
    // Builds a quaternion from the half angle without trigonometry. For unit inputs s is twice the
    // cosine of the half angle, so cross / s is the axis times its sine and s / 2 is w. Turning +Z
    // onto +X gives dot 0, s 1.414, y and w 0.707 and k 2, so the at row becomes (1, 0, 0).
    const float h = qel_matrix::Dot(*from, *to) + 1.0f;
    // The floor makes s 0.01 when the dot product is -1 or below, so the divisions by s stay
    // finite.
    const float s = (2.0f * h <= 0.0f) ? std::sqrt(0.0001f) : std::sqrt(2.0f * h);
    const RwV3d c = qel_matrix::Cross(*from, *to);
    const float x = c.x / s, y = c.y / s, z = c.z / s, w = s / 2.0f;
    // Dividing by the squared length makes up for a quaternion that is not quite unit, so the rows
    // still form a rotation.
    const float k = 2.0f / (x * x + y * y + z * z + w * w);
    out->right = {1.0f - k * (y * y + z * z), k * (x * y + w * z), k * (x * z - w * y)};
    out->up = {k * (x * y - w * z), 1.0f - k * (x * x + z * z), k * (y * z + w * x)};
    out->at = {k * (x * z + w * y), k * (y * z - w * x), 1.0f - k * (x * x + y * y)};
    out->pos = {0.0f, 0.0f, 0.0f};
    out->flags = qel_matrix::FlagOrthonormal;
}

void CQelMath::MathGetMatrix(RwMatrixTag* out, const RwV3d* scale, const RwV3d* angles, const RwV3d* pos)
{
    const RwV3d unit{1.0f, 1.0f, 1.0f};
    const RwV3d zero{0.0f, 0.0f, 0.0f};
    const RwV3d& s = scale ? *scale : unit;
    const RwV3d& a = angles ? *angles : zero;
    const RwV3d& p = pos ? *pos : zero;
    const RwV3d yAxis{0.0f, 1.0f, 0.0f};

    RwMatrixTag turn;
    qel_matrix::SetIdentity(turn);
    qel_matrix::Rotate(turn, yAxis, a.y, qel_matrix::Replace);
    const RwV3d xTurned = qel_matrix::TransformVector(RwV3d{1.0f, 0.0f, 0.0f}, turn);
    RwV3d zTurned = qel_matrix::TransformVector(RwV3d{0.0f, 0.0f, 1.0f}, turn);
    // Replace leaves the pitch alone in turn. zTurned already carries the heading, so keeping the
    // heading here would apply it twice.
    qel_matrix::Rotate(turn, xTurned, a.x, qel_matrix::Replace);
    zTurned = qel_matrix::TransformVector(zTurned, turn);

    // Scale with Replace writes the rows and position but only clears bits in flags, so the matrix
    // needs defined flags first.
    qel_matrix::SetIdentity(*out);
    // Scale comes first so that it acts along the object's own axes; after the rotations it would
    // shear the object.
    qel_matrix::Scale(*out, s, qel_matrix::Replace);
    qel_matrix::Rotate(*out, yAxis, a.y, qel_matrix::PostConcat);
    qel_matrix::Rotate(*out, xTurned, a.x, qel_matrix::PostConcat);
    qel_matrix::Rotate(*out, zTurned, a.z, qel_matrix::PostConcat);
    qel_matrix::Translate(*out, p, qel_matrix::PostConcat);
}

void CQelMath::MathRwMatrixAssign(RwMatrixTag* out, const RwV3d* pos, const RwV3d* dir, const RwV3d* scale)
{
    qel_matrix::SetIdentity(*out);
    out->at = *dir;
    // (z, 0, -x) is level and at right angles to dir: +Z gives right (1, 0, 0) and up (0, 1, 0).
    // dir needs a horizontal part, as Normalize returns zero without one.
    out->right = qel_matrix::Normalize(RwV3d{dir->z, 0.0f, -dir->x});
    out->up = qel_matrix::Normalize(qel_matrix::Cross(*dir, out->right));
    if (scale)
        qel_matrix::Scale(*out, *scale, qel_matrix::PostConcat);
    qel_matrix::Translate(*out, *pos, qel_matrix::PostConcat);
}

int CQelMath::GetSafeIdx3D(RwV3d& pos, int offset, int cellSize, int rowWidth)
{
    if (cellSize == 0)
        return 0;
    const float cell = static_cast<float>(cellSize);
    // The division truncates toward zero, so offset must lift coordinates to zero or above, or the
    // cells on both sides of zero share an index. With offset 100, cell 10 and row width 20, x
    // -3.5 gives 96 / 10, cell 9, z 10.2 gives cell 11, and the index is 9 + 20 * 11 = 229.
    const int ix = qelmath_detail::TruncToInt((std::floor(pos.x) + static_cast<float>(offset)) / cell);
    const int iz = qelmath_detail::TruncToInt((std::floor(pos.z) + static_cast<float>(offset)) / cell);
    // Unsigned arithmetic wraps on huge indices, where signed overflow would be undefined.
    return static_cast<int>(static_cast<unsigned>(ix) + static_cast<unsigned>(rowWidth) * static_cast<unsigned>(iz));
}

RwV3d operator+(const RwV3d& a, const RwV3d& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

RwV3d operator-(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

RwV3d operator-(const RwV3d& v)
{
    // Subtracting from zero turns 0 into +0, where a plain minus sign would give -0.
    return {0.0f - v.x, 0.0f - v.y, 0.0f - v.z};
}

RwV3d operator*(const RwV3d& v, const float& s)
{
    return {v.x * s, v.y * s, v.z * s};
}

RwV3d operator*(const float& s, const RwV3d& v)
{
    return v * s;
}

RwV3d operator/(const RwV3d& v, const float& s)
{
    return {v.x / s, v.y / s, v.z / s};
}

RwV3d& operator+=(RwV3d& a, const RwV3d& b)
{
    a = a + b;
    return a;
}

RwV3d& operator-=(RwV3d& a, const RwV3d& b)
{
    a = a - b;
    return a;
}

RwV3d& operator*=(RwV3d& v, const float& s)
{
    // The product is complete before v is written, so s may refer to a component of v itself.
    v = v * s;
    return v;
}

bool operator!=(const RwV3d& a, const RwV3d& b)
{
    // An exact comparison with no tolerance; a vector holding NaN differs even from itself.
    return a.x != b.x || a.y != b.y || a.z != b.z;
}

RwV2d operator*(const RwV2d& v, const float& s)
{
    return {v.x * s, v.y * s};
}

RwV2d& operator*=(RwV2d& v, const float& s)
{
    v = v * s;
    return v;
}

RwMatrixTag operator*(const RwMatrixTag& a, const RwMatrixTag& b)
{
    RwMatrixTag out;
    qel_matrix::Multiply(out, a, b);
    return out;
}
