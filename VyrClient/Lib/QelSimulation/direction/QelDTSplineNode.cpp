// CQelDTSplineNode: the placements, the two ways of travelling the curve
// and the sample handed to the object.
#include "VyrClient/Lib/QelSimulation/direction/QelDTSplineNode.h"

#include "VyrClient/Lib/QelSimulation/direction/QelDTSpline.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"
#include "shared/maths/QelMatrixOps.h"

#include <algorithm>
#include <cmath>

namespace dtsplinenode_detail {

// TransformVector leaves the translation out, so it is added for a point; directions go through
// TransformVector alone.
RwV3d TransformPoint(const RwV3d& v, const RwMatrix& m)
{
    const RwV3d r = qel_matrix::TransformVector(v, m);
    return {r.x + m.pos.x, r.y + m.pos.y, r.z + m.pos.z};
}

float Distance(const RwV3d& a, const RwV3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

RwV3d Lerp(const RwV3d& a, const RwV3d& b, float t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

void Place(RwMatrix& out, const RwV3d& pos, RwV3d dir, const RwV3d* scale = nullptr)
{
    dir = qel_matrix::Normalize(dir);
    CQelMath::MathRwMatrixAssign(&out, &pos, &dir, scale);
}

} // namespace dtsplinenode_detail

CQelDTSplineNode::CQelDTSplineNode()
{
    qel_matrix::SetIdentity(m_matPlace);
    qel_matrix::SetIdentity(m_matDirection);
    qel_matrix::SetIdentity(m_matRotate);
}

int CQelDTSplineNode::PointCount() const
{
    return m_pSpline ? static_cast<int>(m_pSpline->GetCurvePoints().size()) : 0;
}

// The common start of every SetData: it rewinds the playback and resets the direction matrices.
// Placement and the first sound are left to the caller.
void CQelDTSplineNode::Begin(const CQelDTProp* spline, const CQelSob* object, EDirectLookAtType type)
{
    // A null property or one that is not a spline becomes null here, which counts as zero points
    // and ends the playback at once.
    m_pSpline = dynamic_cast<const CQelDTSpline*>(spline);
    m_pSob = const_cast<CQelSob*>(object);
    m_eLookAtType = type;
    m_bFinish = 0;
    m_fElapsed = m_fSegmentTime = 0.0f;
    m_iCurrIdx = 0;
    qel_matrix::SetIdentity(m_matDirection);
    qel_matrix::SetIdentity(m_matRotate);
    // A curve of fewer than two points has no segment to travel.
    if (PointCount() < 2) {
        m_bFinish = 1;
        return;
    }
    m_vCurrPos = m_pSpline->GetCurvePoints().front().vPos;
}

// Places the curve along a given direction. With this look-at type Sample moves the object but
// leaves its direction alone.
void CQelDTSplineNode::SetData(const CQelDTProp* spline, const CQelSob* object, RwV3d position, RwV3d direction)
{
    Begin(spline, object, DIRECT_LOOKAT_NOT_USE);
    dtsplinenode_detail::Place(m_matPlace, position, direction);
    PlaySound(0);
}

void CQelDTSplineNode::SetData(const CQelDTProp* spline, const CQelSob* object, RwV3d start, RwV3d end, RwV3d lookAt,
                               EDirectLookAtType type)
{
    using namespace dtsplinenode_detail;
    Begin(spline, object, type);
    qel_matrix::SetIdentity(m_matPlace);
    switch (type) {
    case DIRECT_LOOKAT_DYNAMIC:
    case DIRECT_LOOKAT_DYNAMIC_LEVEL: {
        RwV3d dir = lookAt - start;
        // Dropping the height difference makes the placement turn in heading only, so the curve is
        // not tilted towards the look-at point.
        if (type == DIRECT_LOOKAT_DYNAMIC_LEVEL)
            dir.y = 0.0f;
        Place(m_matPlace, start, dir);
        // Keeps the placement's orientation without its position, because Sample applies it to
        // facing vectors.
        m_matDirection = m_matPlace;
        m_matDirection.pos = {0.0f, 0.0f, 0.0f};
        break;
    }
    case DIRECT_LOOKAT_TARGET: {
        m_vTargetPos = lookAt;
        RwV3d span{0.0f, 0.0f, 1.0f};
        float scale = 1.0f;
        if (PointCount() >= 2) {
            const auto& points = m_pSpline->GetCurvePoints();
            const float length = Distance(points.front().vPos, points.back().vPos);
            // A closed curve has no span to scale by; it is placed unscaled.
            if (length > 0.0f) {
                span = points.back().vPos - points.front().vPos;
                // Stretches the curve so its end-to-end distance matches the one requested: 20
                // units between start and end over a curve spanning 5 gives a scale of 4.
                scale = Distance(start, end) / length;
            }
        }
        const RwV3d scaling{scale, scale, scale};
        Place(m_matPlace, start, span, &scaling);
        break;
    }
    // The other types are only moved to start; the curve keeps its own axes, and end and lookAt
    // are not used.
    default: qel_matrix::Translate(m_matPlace, start, qel_matrix::PostConcat); break;
    }
    if (const char* sound = m_pSpline ? m_pSpline->GetCurveSound(0) : nullptr)
        RWS_WARNING(false, "Play sound: " << sound);
    // Advance plays only the points it steps onto, so the sound of point 0 has to be started here.
    PlaySound(0);
}

void CQelDTSplineNode::SetDataGroundMove(const CQelDTProp* spline, const CQelSob* object, RwV3d start)
{
    Begin(spline, object, DIRECT_LOOKAT_GROUND_MOVE);
    dtsplinenode_detail::Place(m_matPlace, start, {0.0f, 0.0f, 1.0f});
    PlaySound(0);
}

void CQelDTSplineNode::SetDataFlyMove(const CQelDTProp* spline, const CQelSob* object, RwV3d start)
{
    Begin(spline, object, DIRECT_LOOKAT_FLY_MOVE);
    dtsplinenode_detail::Place(m_matPlace, start, {0.0f, 0.0f, 1.0f});
    PlaySound(0);
}

// Silent without an object, since the sound is played at the object's position.
void CQelDTSplineNode::PlaySound(int index) const
{
    const char* sound = m_pSpline ? m_pSpline->GetCurveSound(index) : nullptr;
    if (sound && m_pSob)
        Logic_PlayEffectSound(sound, m_pSob->GetPosition());
}

// Enters the next segment and plays its sound. Segment i needs point i + 1, so with 41 points the
// last segment is 39 and stepping to 40 finishes. On false the caller must stop before indexing
// again.
bool CQelDTSplineNode::Advance()
{
    ++m_iCurrIdx;
    if (m_iCurrIdx >= PointCount() - 1) {
        m_bFinish = 1;
        return false;
    }
    PlaySound(m_iCurrIdx);
    return true;
}

void CQelDTSplineNode::Update(float elapsed)
{
    if (m_bFinish || !m_pSpline)
        return;
    if (m_pSpline->IsUniformSpeed())
        UpdateUniformSpeed(elapsed);
    else
        UpdateTimeSequence(elapsed);
}

void CQelDTSplineNode::UpdateTimeSequence(float elapsed)
{
    const auto& points = m_pSpline->GetCurvePoints();
    m_fElapsed += elapsed;
    m_fSegmentTime += elapsed;
    // One long frame may cross several segments: at 0.2 seconds each, 0.5 from the start crosses
    // two and leaves 0.1, halfway through the third.
    while (m_fSegmentTime > points[static_cast<std::size_t>(m_iCurrIdx)].fTime) {
        m_fSegmentTime -= points[static_cast<std::size_t>(m_iCurrIdx)].fTime;
        // Finishing returns without a sample, so the object stays where the previous update put
        // it.
        if (!Advance())
            return;
    }
    const float time = points[static_cast<std::size_t>(m_iCurrIdx)].fTime;
    // A segment without duration counts as already travelled, which avoids dividing by zero.
    Sample(time > 0.0f ? std::clamp(m_fSegmentTime / time, 0.0f, 1.0f) : 1.0f);
}

// Travels by distance and ignores the point times. Lengths are measured on the untransformed
// curve, so a placement scale also scales the speed seen in the world.
void CQelDTSplineNode::UpdateUniformSpeed(float elapsed)
{
    using dtsplinenode_detail::Distance;
    const auto& points = m_pSpline->GetCurvePoints();
    m_fElapsed += elapsed;
    float d = m_pSpline->GetSpeed() * elapsed;
    float r = Distance(m_vCurrPos, points[static_cast<std::size_t>(m_iCurrIdx) + 1].vPos);
    // r is what remains of the current segment. A step of 5 with 2 remaining and a next segment of
    // 4 leaves 3, so t becomes 0.75.
    while (d > r) {
        if (!Advance())
            return;
        const std::size_t i = static_cast<std::size_t>(m_iCurrIdx);
        m_vCurrPos = points[i].vPos;
        d -= r;
        r = Distance(points[i].vPos, points[i + 1].vPos);
    }
    const std::size_t i = static_cast<std::size_t>(m_iCurrIdx);
    const float segment = Distance(points[i].vPos, points[i + 1].vPos);
    // The distance already covered in this segment is added to the step; after a crossing it is
    // zero, because m_vCurrPos was set to the segment's start.
    const float t = segment > 0.0f ? (d + Distance(points[i].vPos, m_vCurrPos)) / segment : 1.0f;
    m_vCurrPos = dtsplinenode_detail::Lerp(points[i].vPos, points[i + 1].vPos, t);
    Sample(t);
}

void CQelDTSplineNode::Sample(float t)
{
    using namespace dtsplinenode_detail;
    const auto& points = m_pSpline->GetCurvePoints();
    const SQelDTCurvePoint& a = points[static_cast<std::size_t>(m_iCurrIdx)];
    const SQelDTCurvePoint& b = points[static_cast<std::size_t>(m_iCurrIdx) + 1];
    const RtQuat rotation = RtQuatSlerp(a.qRotate, b.qRotate, t);
    RtQuatConvertToMatrix(&rotation, &m_matRotate);
    // The order matters: blend on the raw curve, apply the spline's own transform, then the
    // placement in the world.
    RwV3d world = TransformPoint(TransformPoint(Lerp(a.vPos, b.vPos, t), *m_pSpline->GetTransMatrix()), m_matPlace);
    RwV3d facing = m_matRotate.at;
    // A target is faced from the current world position, and the self type keeps the curve's own
    // facing. For the rest m_matDirection is identity unless a dynamic type set it.
    if (m_eLookAtType == DIRECT_LOOKAT_TARGET)
        facing = qel_matrix::Normalize(m_vTargetPos - world);
    else if (m_eLookAtType != DIRECT_LOOKAT_SELF)
        facing = qel_matrix::TransformVector(facing, m_matDirection);
    if (m_eLookAtType == DIRECT_LOOKAT_GROUND_MOVE) {
        // Starts from the curve's height, which is kept when no ground height is found.
        float height = world.y;
        if (Logic_GetWorldHeight(&world, height, nullptr))
            world.y = height;
    }
    if (!m_pSob)
        return;
    m_pSob->SetPosition(&world);
    if (m_eLookAtType != DIRECT_LOOKAT_NOT_USE)
        m_pSob->SetDirection(&facing);
}
