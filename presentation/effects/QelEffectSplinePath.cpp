/*
 * Loads a path of precomputed frames and turns a time into a matrix holding the position, and
 * optionally the rotation, at that moment. Load checks the counts in the header against the bytes
 * left before it sizes its buffers. FrameAnimation then finds the two frames around the time and
 * interpolates between them; it reads the frames alone, not the control points.
 */
#include "presentation/effects/QelEffectSplinePath.h"

#include <cmath>
#include <cstring>

#include "engine/RwMatrixOps.h"
#include "presentation/core/QelRecordReader.h"

namespace qel_spline_path_detail {

constexpr std::int64_t kControlPointSize = 28;

// The rotation of the quaternion divided by its squared length.
void SetRotation(RwMatrix& m, const RtQuat& q)
{
    // Dividing by the squared length lets quaternions of any length work: (0, 0, 2) with real part
    // 2 gives k = 0.25 and right = (0, 1, 0), a quarter turn about z. A zero quaternion gives k =
    // 0 and so the identity.
    const float x = q.imag.x, y = q.imag.y, z = q.imag.z, w = q.real;
    const float lengthSquared = x * x + y * y + z * z + w * w;
    const float k = lengthSquared > 0.0f ? 2.0f / lengthSquared : 0.0f;
    m.right = RwV3d{1.0f - k * (y * y + z * z), k * (x * y + w * z), k * (x * z - w * y)};
    m.up = RwV3d{k * (x * y - w * z), 1.0f - k * (x * x + z * z), k * (y * z + w * x)};
    m.at = RwV3d{k * (x * z + w * y), k * (y * z - w * x), 1.0f - k * (x * x + y * y)};
}

} // namespace qel_spline_path_detail

using namespace qel_spline_path_detail;

bool CQelEffectSplinePath::Load(FILE* pFile)
{
    CQelRecordReader in(pFile);
    return Load(in);
}

bool CQelEffectSplinePath::Load(CQelRecordReader& in)
{
    if (!in.Bytes(m_Header, sizeof m_Header))
        return false;
    std::memcpy(&m_nControlCount, m_Header + 12, 4);
    std::memcpy(&m_nFramesPerSegment, m_Header + 16, 4);
    // Each control point past the fourth adds a segment, and one frame closes the path: 6 points
    // at 10 frames per segment give 2 * 10 + 1 = 21. The 64-bit arithmetic keeps large counts from
    // overflowing.
    const std::int64_t frames = (static_cast<std::int64_t>(m_nControlCount) - 4) * m_nFramesPerSegment + 1;
    // Counts the file cannot hold leave nothing further readable.
    const std::int64_t frameSize = static_cast<std::int64_t>(sizeof(SQelSplineFrame));
    // Fewer than four control points make no spline to follow.
    if (m_nControlCount < 4 || m_nFramesPerSegment < 0 || frames > in.Left() / frameSize ||
        static_cast<std::int64_t>(m_nControlCount) * kControlPointSize + frames * frameSize > in.Left()) {
        in.Fail();
        return false;
    }
    m_vecControlPoint.resize(static_cast<std::size_t>(m_nControlCount) * kControlPointSize);
    in.Bytes(m_vecControlPoint.data(), static_cast<std::int64_t>(m_vecControlPoint.size()));
    m_vecFrame.resize(static_cast<std::size_t>(frames));
    return in.Bytes(m_vecFrame.data(), frames * static_cast<std::int64_t>(sizeof(SQelSplineFrame)));
}

void CQelEffectSplinePath::FrameAnimation(float fTime, RwMatrix& matrix, int bLoop, int bUseRotate, float fScale) const
{
    rwMatrixSetIdentity(&matrix);
    if (m_vecFrame.empty())
        return;
    const float fEnd = m_vecFrame.back().fTime;
    float t = fTime;
    // A path over no time loops on its first frame.
    if (bLoop)
        t = fEnd > 0.0f ? std::fmod(t, fEnd) : 0.0f;
    // The frames around t: the first twice before it begins, the last twice at its end.
    std::size_t next = 0;
    // Stops at the first frame strictly later than t, which relies on ascending times. With frames
    // at 0, 0.5 and 1, t = 0.75 stops at the third, giving a span of 0.5 and a weight of 0.5.
    while (next < m_vecFrame.size() && !(m_vecFrame[next].fTime > t))
        ++next;
    const SQelSplineFrame& to = next < m_vecFrame.size() ? m_vecFrame[next] : m_vecFrame.back();
    const SQelSplineFrame& from = next == 0 ? to : m_vecFrame[next - 1];
    const float span = to.fTime - from.fTime;
    const float weight = span > 0.0f ? (t - from.fTime) / span : 0.0f;
    // Past the end of a path that does not loop the matrix keeps its identity rotation, while the
    // position below stays at the last frame.
    if (bUseRotate && !(t > fEnd))
        SetRotation(matrix, span != 0.0f ? RtQuatSlerp(from.quat, to.quat, weight) : from.quat);
    RwV3d vPos = m_vecFrame.back().vPos;
    if (t < fEnd)
        vPos = span != 0.0f ? RwV3d{from.vPos.x + (to.vPos.x - from.vPos.x) * weight,
                                    from.vPos.y + (to.vPos.y - from.vPos.y) * weight,
                                    from.vPos.z + (to.vPos.z - from.vPos.z) * weight}
                            : from.vPos;
    const RwV3d vScaled{vPos.x * fScale, vPos.y * fScale, vPos.z * fScale};
    // Added after the rotation, so the position is not turned by it; fScale stretches the path but
    // not the matrix's axes.
    RwMatrixTranslate(&matrix, &vScaled, CombinePostConcat);
}
