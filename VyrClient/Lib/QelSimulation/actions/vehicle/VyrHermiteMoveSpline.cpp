// The spline's tangents and its walk by fraction.
#include "VyrClient/Lib/QelSimulation/actions/vehicle/VyrHermiteMoveSpline.h"

#include "engine/types/RwMatrixRules.h"

#include <cmath>

namespace hermitespline_detail {

// Closer than this, two points are one.
constexpr float kSamePoint = 1e-5f;

float Distance(const RwV3d& a, const RwV3d& b)
{
    const RwV3d d = rwV3dSub(b, a);
    return std::sqrt(rwV3dDot(d, d));
}

} // namespace hermitespline_detail

// The cubic Hermite basis: rows stand for u³, u², u and 1, columns for start point, end point,
// start tangent and end tangent, the order of rows[] in GetPosAndDir.
CVyrHermiteMoveSpline::CVyrHermiteMoveSpline() : m_matBasis{{2, -2, 1, 1}, {-3, 3, -2, -1}, {0, 0, 1, 0}, {1, 0, 0, 0}}
{}

void CVyrHermiteMoveSpline::Init()
{
    // The nodes themselves stay as they are; AddNodePos overwrites them as the count grows again.
    m_iNodeCount = 0;
    m_fTotalLength = 0.0f;
}

void CVyrHermiteMoveSpline::AddNodePos(const RwV3d* pos)
{
    if (!pos || m_iNodeCount == kReservedNodes)
        return;
    if (m_iNodeCount == 0) {
        m_fTotalLength = 0.0f;
    } else {
        SNode& last = m_aNode[m_iNodeCount - 1];
        const float length = hermitespline_detail::Distance(last.vPos, *pos);
        // Departure [spline-drops-repeated-point]: a point on the previous one is not added, since a segment of
        // no length would divide by zero when the path is walked.
        if (length < hermitespline_detail::kSamePoint)
            return;
        // A node's length is that of the segment leaving it, so it is filled in when the next
        // point arrives and the last node keeps 0.
        last.fLength = length;
        m_fTotalLength += length;
    }
    m_aNode[m_iNodeCount++] = {*pos, {0.0f, 0.0f, 0.0f}, 0.0f};
}

bool CVyrHermiteMoveSpline::BuildSpline()
{
    const std::size_t n = static_cast<std::size_t>(m_iNodeCount);
    if (n < 3)
        return false;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const RwV3d a = rwV3dUnit(rwV3dSub(m_aNode[i + 1].vPos, m_aNode[i].vPos));
        const RwV3d b = rwV3dUnit(rwV3dSub(m_aNode[i - 1].vPos, m_aNode[i].vPos));
        // The inner tangent halves the corner whatever the segment lengths. For (0,0,0), (1,0,0),
        // (1,0,1) a is (0,0,1) and b is (-1,0,0), which gives (0.71, 0, 0.71).
        m_aNode[i].vTangent = rwV3dUnit(rwV3dSub(a, b));
    }
    // Natural ends: the chord's slope, less half the inner tangent.
    auto end = [](const SNode& from, const SNode& to, float length, const RwV3d& inner) {
        // On a straight path with unit direction d this gives (3d - d) / 2 = d, so the ends agree
        // with the middle.
        return rwV3dScale(rwV3dSub(rwV3dScale(rwV3dSub(to.vPos, from.vPos), 3.0f / length), inner), 0.5f);
    };
    m_aNode[0].vTangent = end(m_aNode[0], m_aNode[1], m_aNode[0].fLength, m_aNode[1].vTangent);
    m_aNode[n - 1].vTangent = end(m_aNode[n - 2], m_aNode[n - 1], m_aNode[n - 2].fLength, m_aNode[n - 2].vTangent);
    return true;
}

// Uses the tangents BuildSpline stored, so that must run again after points are added.
bool CVyrHermiteMoveSpline::GetPosAndDir(float fraction, RwV3d& direction, RwV3d& position) const
{
    const std::size_t n = static_cast<std::size_t>(m_iNodeCount);
    if (n < 3)
        return false;
    const float target = m_fTotalLength * fraction;
    std::size_t k = 0;
    float before = 0.0f;
    // Stopping at n - 2 keeps k + 1 a valid node even for fractions above 1. With lengths 2 and 3,
    // fraction 0.6 gives target 3, so k is 1, before is 2 and u is 1/3.
    while (k < n - 2 && before + m_aNode[k].fLength < target) {
        before += m_aNode[k].fLength;
        ++k;
    }
    const SNode& p0 = m_aNode[k];
    const SNode& p1 = m_aNode[k + 1];
    float u = (target - before) / p0.fLength;
    if (u < 0.00001f)
        u = 0.0f;
    else if (u > 0.99999f)
        u = 1.0f;
    // The stored tangents are per unit of length, while u runs from 0 to 1 over the segment, so
    // both are scaled by this segment's length.
    const RwV3d t0 = rwV3dScale(p0.vTangent, p0.fLength);
    const RwV3d t1 = rwV3dScale(p1.vTangent, p0.fLength);
    const RwV3d rows[4] = {p0.vPos, p1.vPos, t0, t1};
    // M = basis × G, only its first three columns matter.
    RwV3d m[4];
    for (int r = 0; r < 4; ++r) {
        RwV3d sum{0.0f, 0.0f, 0.0f};
        for (int c = 0; c < 4; ++c)
            sum = rwV3dAdd(sum, rwV3dScale(rows[c], m_matBasis[r][c]));
        m[r] = sum;
    }
    // The derivatives of the powers in pu; the constant row adds nothing to the direction.
    const float du[4] = {3.0f * u * u, 2.0f * u, 1.0f, 0.0f};
    const float pu[4] = {u * u * u, u * u, u, 1.0f};
    RwV3d d{0.0f, 0.0f, 0.0f};
    RwV3d p{0.0f, 0.0f, 0.0f};
    for (int r = 0; r < 4; ++r) {
        d = rwV3dAdd(d, rwV3dScale(m[r], du[r]));
        p = rwV3dAdd(p, rwV3dScale(m[r], pu[r]));
    }
    direction = rwV3dUnit(d);
    position = p;
    return true;
}
