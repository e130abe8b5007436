// CQelDTSpline: the spline part of a record, the curve built from the
// parameters, and the authoring edits.
#include "VyrClient/Lib/QelSimulation/direction/QelDTSpline.h"

#include "shared/io/QelSerializer.h"
#include "shared/maths/QelMath.h"
#include "shared/maths/QelMatrixOps.h"

#include <algorithm>
#include <cstring>

namespace dtspline_detail {

// The values are the stored format and must not be renumbered. They are separate from the base
// part's tags: 0 means a name there and a curve type here.
enum ETag : unsigned char {
    TAG_CURVE_TYPE = 0,
    TAG_TOTAL_TIME = 1,
    TAG_CONTROL_COUNT = 2,
    TAG_PER_SEGMENT = 3,
    TAG_RADIUS = 4,
    TAG_TURN_COUNT = 5,
    TAG_HEIGHT = 6,
    TAG_CURVE_COUNT = 7,
    TAG_CONTROL_POINTS = 8,
    TAG_CURVE_POINTS = 9,
    TAG_RESERVED = 10,
    TAG_DISCARDED = 11,
    TAG_UNIFORM_SPEED = 12,
    TAG_SPEED = 13,
    TAG_CURVE_SOUNDS = 100,
    TAG_END = 255,
};

constexpr RwV3d kXAxis{1.0f, 0.0f, 0.0f};
constexpr RwV3d kYAxis{0.0f, 1.0f, 0.0f};
constexpr RwV3d kZAxis{0.0f, 0.0f, 1.0f};

// A count whose records cannot all be in the bytes left is a damaged file.
bool CountFits(std::int32_t count, int recordSize, const CQelSerializer& in)
{
    // The product is taken in 64 bits: 100,000,000 records of 28 bytes make 2.8 billion, which
    // would overflow an int and could pass as small.
    return count >= 0 && static_cast<long long>(count) * recordSize <= in.GetDataSize();
}

// Replaces the array with count raw records, so T must be plain data laid out as in the file. A
// count of zero or less leaves it empty, and elements the stream does not fill stay zero.
template <class T>
void ReadArray(CQelSerializer& in, std::vector<T>& out, std::int32_t count)
{
    out.assign(static_cast<std::size_t>(std::max(count, 0)), T{});
    in.Out(out.data(), static_cast<int>(out.size() * sizeof(T)));
}

// Writes the structs as they lie in memory, which makes their layout part of the file format; the
// size assertions beside the structs guard it.
template <class T>
void WriteArray(CQelSerializer& out, const std::vector<T>& values)
{
    out.In(values.data(), static_cast<int>(values.size() * sizeof(T)));
}

// Starts from (0, 0, radius), so zero degrees lies on the Z axis and the result has no height of
// its own.
RwV3d RotatedAboutY(float radius, float degrees)
{
    RwMatrix m;
    qel_matrix::SetIdentity(m);
    qel_matrix::Rotate(m, kYAxis, degrees, qel_matrix::PostConcat);
    return qel_matrix::TransformVector({0.0f, 0.0f, radius}, m);
}

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only shape the tangents. With axis values
// 0, 10, 20, 30 and t = 0.5 the sum is 0.5 * (20 + 10 + 0 + 0) = 15.
RwV3d CatmullRom(const RwV3d& p0, const RwV3d& p1, const RwV3d& p2, const RwV3d& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - a - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

// The control point's rotation with its roll dropped: pitch about X, then yaw about Y.
RtQuat LevelRotation(const RwV3d& rotate)
{
    using namespace qel_matrix;
    RwMatrix m;
    SetIdentity(m);
    Rotate(m, kXAxis, rotate.x, PostConcat);
    Rotate(m, kYAxis, rotate.y, PostConcat);
    Rotate(m, kZAxis, rotate.z, PostConcat);
    // Only the facing axis is carried on from the full rotation. The right and up axes, where roll
    // would show, are dropped here.
    const RwV3d back{-m.at.x, -m.at.y, -m.at.z};
    float pitch = 0.0f;
    float yaw = 0.0f;
    CQelMath::LineToAngleXY(&back, pitch, yaw);
    // The matrix is reused, so it must be reset or the two turns would be added to the full
    // rotation.
    SetIdentity(m);
    Rotate(m, kXAxis, pitch, PostConcat);
    Rotate(m, kYAxis, yaw, PostConcat);
    RtQuat q{};
    RtQuatConvertFromMatrix(&q, &m);
    return q;
}

} // namespace dtspline_detail

// Empties the arrays and the curve count but leaves the authoring parameters, so until they are
// overwritten m_sData can name more control points than exist.
void CQelDTSpline::DeAllocate()
{
    m_vecControl.clear();
    m_vecCurve.clear();
    m_vecSound.clear();
    m_iCurvePointCount = 0;
}

// Reads the base part and then the spline part from the same serializer, and afterwards makes the
// counts agree with the arrays. On failure the spline is left partly filled, so the caller should
// discard it.
bool CQelDTSpline::Load(CQelSerializer& in)
{
    // Parameters are not reset, so on a reused spline a tag missing from the record keeps its
    // earlier value.
    DeAllocate();
    if (!CQelDTProp::Load(in) || !LoadSplinePart(in))
        return false;
    // A count whose points never came holds none: what is kept is what the spline plays and saves.
    m_sData.iControlPointCount = static_cast<std::int32_t>(m_vecControl.size());
    m_iCurvePointCount = static_cast<std::int32_t>(m_vecCurve.size());
    // The sound table was sized from the stated count. If the curve points never came it would be
    // longer than the curve, so it is cut to match.
    if (!m_vecSound.empty())
        m_vecSound.resize(m_vecCurve.size());
    return true;
}

bool CQelDTSpline::LoadSplinePart(CQelSerializer& in)
{
    using namespace dtspline_detail;
    // A count that changes under an array already read would leave the two apart.
    bool controlRead = false;
    bool curveRead = false;
    // Running out of data without an end tag counts as a normal end.
    while (!in.IsEmpty()) {
        unsigned char tag = 0;
        in >> tag;
        switch (tag) {
        case TAG_CURVE_TYPE: {
            // The type takes one byte in the file but four in memory, so it is read through a byte
            // and widened.
            unsigned char type = static_cast<unsigned char>(m_sData.iCurveType);
            in >> type;
            m_sData.iCurveType = type;
            break;
        }
        case TAG_TOTAL_TIME: in >> m_sData.fTotalTime; break;
        case TAG_CONTROL_COUNT: {
            std::int32_t count = m_sData.iControlPointCount;
            in >> count;
            // Checked before anything is allocated: a count of 10 needs 280 bytes still unread. A
            // count may be repeated until its array has been read, but not after.
            if (controlRead || !CountFits(count, sizeof(SQelDTControlPoint), in))
                return false;
            m_sData.iControlPointCount = count;
            break;
        }
        case TAG_PER_SEGMENT: in >> m_sData.iCurvePointPerSegment; break;
        case TAG_RADIUS: in >> m_sData.fRadius; break;
        case TAG_TURN_COUNT: in >> m_sData.iTurnCount; break;
        case TAG_HEIGHT: in >> m_sData.fHeight; break;
        case TAG_CURVE_COUNT: {
            std::int32_t count = m_iCurvePointCount;
            in >> count;
            // The same rule with 32-byte records: 61 curve points need 1952 bytes.
            if (curveRead || !CountFits(count, sizeof(SQelDTCurvePoint), in))
                return false;
            m_iCurvePointCount = count;
            break;
        }
        case TAG_CONTROL_POINTS:
            // The length comes from the count tag, which therefore has to come before the points.
            ReadArray(in, m_vecControl, m_sData.iControlPointCount);
            controlRead = true;
            break;
        case TAG_CURVE_POINTS:
            ReadArray(in, m_vecCurve, m_iCurvePointCount);
            curveRead = true;
            break;
        case TAG_RESERVED: in >> m_iReserved; break;
        case TAG_DISCARDED: {
            // Three floats stepped over to keep the tags aligned; Save does not write this record.
            float ignored[3];
            in.Out(ignored, sizeof ignored);
            break;
        }
        case TAG_UNIFORM_SPEED: in >> m_bUniformSpeed; break;
        case TAG_SPEED: in >> m_fSpeed; break;
        case TAG_CURVE_SOUNDS: {
            std::int32_t recordSize = 0;
            std::int32_t count = 0;
            in >> recordSize >> count;
            // Each entry is a 4-byte index plus the 68-byte struct, so 5 sounds need 360 bytes. A
            // different stored struct size is refused, because the bytes are copied straight into
            // the struct.
            if (recordSize != static_cast<std::int32_t>(sizeof(SQelDTCurveSound)) ||
                !CountFits(count, 4 + sizeof(SQelDTCurveSound), in))
                return false;
            m_vecSound.clear();
            // One slot per curve point, null where there is no sound. The curve count must come
            // first: with a count of 0 the first index is refused.
            m_vecSound.resize(static_cast<std::size_t>(std::max(m_iCurvePointCount, 0)));
            // The table now depends on the curve count, so a later count tag must fail just as it
            // does once the points are read.
            curveRead = true;
            for (std::int32_t i = 0; i < count; ++i) {
                std::int32_t index = -1;
                in >> index;
                // The index picks a slot in the table, so one outside it must stop the read before
                // anything is stored.
                if (index < 0 || index >= m_iCurvePointCount)
                    return false;
                auto sound = std::make_unique<SQelDTCurveSound>();
                in.Out(sound.get(), sizeof(SQelDTCurveSound));
                // The 64 bytes in the file may hold no terminator, and GetCurveSound hands them
                // out as a C string.
                sound->szSoundFile[sizeof sound->szSoundFile - 1] = '\0';
                m_vecSound[static_cast<std::size_t>(index)] = std::move(sound);
            }
            break;
        }
        case TAG_END: return true;
        default: break; // the next byte is the next tag
        }
    }
    return true;
}

// Mirrors Load: the base part with its own end tag comes first, then the tagged spline fields.
// Each count is written ahead of its array because Load sizes the array from it.
bool CQelDTSpline::Save(CQelSerializer& out)
{
    using namespace dtspline_detail;
    CQelDTProp::Save(out);
    out << static_cast<unsigned char>(TAG_CURVE_TYPE) << static_cast<unsigned char>(m_sData.iCurveType);
    out << static_cast<unsigned char>(TAG_TOTAL_TIME) << m_sData.fTotalTime;
    out << static_cast<unsigned char>(TAG_CONTROL_COUNT) << m_sData.iControlPointCount;
    out << static_cast<unsigned char>(TAG_PER_SEGMENT) << m_sData.iCurvePointPerSegment;
    out << static_cast<unsigned char>(TAG_RADIUS) << m_sData.fRadius;
    out << static_cast<unsigned char>(TAG_TURN_COUNT) << m_sData.iTurnCount;
    out << static_cast<unsigned char>(TAG_HEIGHT) << m_sData.fHeight;
    out << static_cast<unsigned char>(TAG_CURVE_COUNT) << m_iCurvePointCount;
    out << static_cast<unsigned char>(TAG_CONTROL_POINTS);
    WriteArray(out, m_vecControl);
    out << static_cast<unsigned char>(TAG_CURVE_POINTS);
    WriteArray(out, m_vecCurve);
    out << static_cast<unsigned char>(TAG_RESERVED) << m_iReserved;
    out << static_cast<unsigned char>(TAG_UNIFORM_SPEED) << m_bUniformSpeed;
    out << static_cast<unsigned char>(TAG_SPEED) << m_fSpeed;
    // The table is stored sparsely, as the occupied slots with their indices. Sounds on points 0
    // and 30 of a 61-point curve give two entries, and the other slots come back null.
    const auto sounds = std::count_if(m_vecSound.begin(), m_vecSound.end(), [](const auto& s) { return s != nullptr; });
    out << static_cast<unsigned char>(TAG_CURVE_SOUNDS) << static_cast<int>(sizeof(SQelDTCurveSound))
        << static_cast<int>(sounds);
    for (std::size_t i = 0; i < m_vecSound.size(); ++i)
        if (m_vecSound[i]) {
            out << static_cast<int>(i);
            out.In(m_vecSound[i].get(), sizeof(SQelDTCurveSound));
        }
    out << static_cast<unsigned char>(TAG_END);
    return true;
}

// Takes over a full parameter block and makes zeroed arrays to fit. No shape is computed until
// Build runs. The block must point to a complete SQelDTSplineData.
void CQelDTSpline::SetData(const void* block)
{
    DeAllocate();
    std::memcpy(&m_sData, block, sizeof m_sData);
    const std::int32_t controls = std::max(m_sData.iControlPointCount, 0);
    m_vecControl.assign(static_cast<std::size_t>(controls), SQelDTControlPoint{});
    // Every segment gives iCurvePointPerSegment samples, plus one to close the curve: 5 controls
    // at 10 per segment give 4 * 10 + 1 = 41. With no controls the sum is -9 and is raised to 0.
    m_iCurvePointCount = std::max((controls - 1) * m_sData.iCurvePointPerSegment + 1, 0);
    m_vecCurve.assign(static_cast<std::size_t>(m_iCurvePointCount), SQelDTCurvePoint{});
    m_vecSound.resize(static_cast<std::size_t>(m_iCurvePointCount));
}

// Null covers three cases: an index outside the table, an empty slot, and a sound whose name is
// empty. The returned text belongs to the spline and lasts only until that sound is replaced or
// removed.
const char* CQelDTSpline::GetCurveSound(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecSound.size() || !m_vecSound[index])
        return nullptr;
    const char* name = m_vecSound[index]->szSoundFile;
    return name[0] ? name : nullptr;
}

void CQelDTSpline::SetCurveSound(int index, const char* file)
{
    if (index < 0 || index >= m_iCurvePointCount)
        return;
    // The table may still be empty if the spline had no sounds. Growing it keeps the existing
    // sounds at their indices and fills the rest with null.
    m_vecSound.resize(static_cast<std::size_t>(m_iCurvePointCount));
    auto sound = std::make_unique<SQelDTCurveSound>();
    // The struct starts zeroed and at most 63 characters are copied, so the last byte remains the
    // terminator. A null file stores an empty name, which GetCurveSound reports as no sound.
    std::strncpy(sound->szSoundFile, file ? file : "", sizeof sound->szSoundFile - 1);
    m_vecSound[static_cast<std::size_t>(index)] = std::move(sound);
}

float CQelDTSpline::SumControlTime() const
{
    float sum = 0.0f;
    for (const SQelDTControlPoint& point : m_vecControl)
        sum += point.fTime;
    return sum;
}

// Covers first up to but not including last, clamped to the points that exist. With times 1, 2 and
// 3, the range 0 to 2 gives 3; an empty or reversed range gives 0.
float CQelDTSpline::GetSumPointTime(int first, int last)
{
    float sum = 0.0f;
    const int end = std::min(last, static_cast<int>(m_vecControl.size()));
    for (int i = std::max(first, 0); i < end; ++i)
        sum += m_vecControl[static_cast<std::size_t>(i)].fTime;
    return sum;
}

// Applies the spline's own transform but not the placement a player adds. TransformVector leaves
// the translation out, so it is added here. A bad index gives the origin.
RwV3d CQelDTSpline::GetSplineControlPointWorldPosition(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vecControl.size()))
        return {0.0f, 0.0f, 0.0f};
    const RwMatrix& m = *GetTransMatrix();
    const RwV3d v = qel_matrix::TransformVector(m_vecControl[static_cast<std::size_t>(index)].vPos, m);
    return {v.x + m.pos.x, v.y + m.pos.y, v.z + m.pos.z};
}

void CQelDTSpline::RemoveControlPoint()
{
    // Two points are the least that make a segment, so the last two are never removed.
    if (m_vecControl.size() < 3)
        return;
    m_vecControl.pop_back();
    m_sData.iControlPointCount = static_cast<std::int32_t>(m_vecControl.size());
    // With 10 samples per segment, going from 5 points to 4 takes the curve from 41 samples to 31.
    // The cut falls on the sample lying at the new last control point.
    m_iCurvePointCount = (m_sData.iControlPointCount - 1) * m_sData.iCurvePointPerSegment + 1;
    if (m_vecCurve.size() > static_cast<std::size_t>(m_iCurvePointCount))
        m_vecCurve.resize(static_cast<std::size_t>(m_iCurvePointCount));
    if (m_vecSound.size() > static_cast<std::size_t>(m_iCurvePointCount))
        m_vecSound.resize(static_cast<std::size_t>(m_iCurvePointCount));
    m_sData.fTotalTime = SumControlTime();
}

// Sets the time of the control points from first up to but not including last, then spreads it
// over their curve samples. The total is summed again so it agrees with the points.
void CQelDTSpline::ChangeControlPointTime(int first, int last, float time)
{
    const int controls = static_cast<int>(m_vecControl.size());
    if (first >= controls)
        return;
    const int end = std::min(last, controls);
    for (int i = std::max(first, 0); i < end; ++i)
        m_vecControl[static_cast<std::size_t>(i)].fTime = time;
    const int perSegment = m_sData.iCurvePointPerSegment;
    // A segment of 2 seconds with 10 samples gives each 0.2. The test on perSegment also prevents
    // a division by zero.
    if (perSegment > 0)
        for (int j = std::max(first * perSegment, 0); j <= end * perSegment && j < static_cast<int>(m_vecCurve.size());
             ++j)
            m_vecCurve[static_cast<std::size_t>(j)].fTime = time / static_cast<float>(perSegment);
    m_sData.fTotalTime = SumControlTime();
}

void CQelDTSpline::AddControlPointPosition(int first, int last, RwV3d offset)
{
    const int controls = static_cast<int>(m_vecControl.size());
    // Here a last beyond the end rejects the whole edit, whereas ChangeControlPointTime clamps it.
    if (first >= controls || last > controls)
        return;
    for (int i = std::max(first, 0); i < last; ++i) {
        RwV3d& pos = m_vecControl[static_cast<std::size_t>(i)].vPos;
        pos = {pos.x + offset.x, pos.y + offset.y, pos.z + offset.z};
    }
    // A control point also bends neighbouring segments, so all positions are sampled again.
    // Orientations are left as they are.
    BuildCurvePosition();
    m_sData.fTotalTime = SumControlTime();
}

// Turns the stored orientations of whole segments without touching the control points, so a later
// Build discards the result.
void CQelDTSpline::AddCurveRotate(int first, int last, float pitch, float yaw)
{
    using namespace qel_matrix;
    const int controls = static_cast<int>(m_vecControl.size());
    const int perSegment = m_sData.iCurvePointPerSegment;
    if (first >= controls - 1 || perSegment <= 0)
        return;
    // The range counts segments, one fewer than the points. With 10 samples per segment, first 1
    // and last 3 turn samples 10 to 29.
    const int end = std::min(last, controls - 1) * perSegment;
    for (int j = std::max(first * perSegment, 0); j < end && j < static_cast<int>(m_vecCurve.size()); ++j) {
        RtQuat& q = m_vecCurve[static_cast<std::size_t>(j)].qRotate;
        // Not flagged identity: the turns must compose with the orientation, not replace it.
        RwMatrix m{};
        RtQuatConvertToMatrix(&q, &m);
        // Pitch turns about the sample's own right axis and yaw about the fixed Y axis. The axis
        // is copied because m changes during the turn.
        const RwV3d right = m.right;
        Rotate(m, right, pitch, PostConcat);
        Rotate(m, dtspline_detail::kYAxis, yaw, PostConcat);
        RtQuatConvertFromMatrix(&q, &m);
    }
}

// Regenerates everything from the parameters, in dependency order: control points, positions from
// them, then times and orientations. Hand-edited control points are overwritten.
void CQelDTSpline::Build()
{
    const std::int32_t controls = m_sData.iControlPointCount;
    const std::int32_t perSegment = m_sData.iCurvePointPerSegment;
    // Fewer than two points or no samples make no curve.
    if (controls < 2 || perSegment < 1)
        return;
    m_vecControl.resize(static_cast<std::size_t>(controls));
    m_iCurvePointCount = (controls - 1) * perSegment + 1;
    m_vecCurve.resize(static_cast<std::size_t>(m_iCurvePointCount));
    // Sounds keep their indices, and those beyond a shortened curve are dropped. An empty table
    // stays empty.
    if (!m_vecSound.empty())
        m_vecSound.resize(static_cast<std::size_t>(m_iCurvePointCount));
    switch (m_sData.iCurveType) {
    case CURVE_LINE: BuildLinePoint(); break;
    case CURVE_CIRCLE: BuildCirclePoint(); break;
    default: BuildHurricanePoint(); break;
    }
    BuildCurvePosition();
    // The total is shared by all points, the last included: 8.2 seconds over 41 points give 0.2
    // each.
    for (SQelDTCurvePoint& point : m_vecCurve)
        point.fTime = m_sData.fTotalTime / static_cast<float>(m_iCurvePointCount);
    if (m_sData.iCurveType == CURVE_LINE)
        for (SQelDTCurvePoint& point : m_vecCurve)
            point.qRotate = RtQuat{{0.0f, 0.0f, 0.0f}, 1.0f};
    else
        BuildCurveRotate();
}

// Spaces the points evenly along Z from 0 to fRadius: radius 30 with 4 points gives 0, 10, 20 and
// 30. Build guarantees two points, so n - 1 is not zero.
void CQelDTSpline::BuildLinePoint()
{
    const int n = static_cast<int>(m_vecControl.size());
    for (int i = 0; i < n; ++i)
        m_vecControl[static_cast<std::size_t>(i)] = {
            {0.0f, m_sData.fHeight, m_sData.fRadius * static_cast<float>(i) / static_cast<float>(n - 1)},
            {0.0f, 0.0f, 0.0f},
            m_sData.fTotalTime / static_cast<float>(n)};
}

// The first and last points sit at 0 and 360 degrees, which closes the curve: 5 points fall at 0,
// 90, 180, 270 and 360. Each point's yaw equals its angle.
void CQelDTSpline::BuildCirclePoint()
{
    const int n = static_cast<int>(m_vecControl.size());
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(n - 1) * 360.0f;
        RwV3d pos = dtspline_detail::RotatedAboutY(m_sData.fRadius, angle);
        pos.y += m_sData.fHeight;
        m_vecControl[static_cast<std::size_t>(i)] = {
            pos, {0.0f, angle, 0.0f}, m_sData.fTotalTime / static_cast<float>(n)};
    }
}

void CQelDTSpline::BuildHurricanePoint()
{
    const int n = static_cast<int>(m_vecControl.size());
    for (int i = 0; i < n; ++i) {
        // The angle keeps growing over all turns: 2 turns over 5 points step by 180 degrees, from
        // 0 to 720.
        const float angle =
            static_cast<float>(m_sData.iTurnCount) * 360.0f * static_cast<float>(i) / static_cast<float>(n - 1);
        RwV3d pos = dtspline_detail::RotatedAboutY(m_sData.fRadius, angle);
        pos.y += m_sData.fHeight / static_cast<float>(n) * static_cast<float>(i);
        // No segment starts at the last point, so it gets no time and the others share the total:
        // 8 seconds over 5 points is 2 each, which still sums to 8.
        const float time = i < n - 1 ? m_sData.fTotalTime / static_cast<float>(n - 1) : 0.0f;
        m_vecControl[static_cast<std::size_t>(i)] = {pos, {0.0f, angle, 0.0f}, time};
    }
}

void CQelDTSpline::BuildCurvePosition()
{
    const int n = static_cast<int>(m_vecControl.size());
    const int perSegment = m_sData.iCurvePointPerSegment;
    // With no samples per segment the loops below would never fill anything and never end, and
    // without points the clamp would have no valid range.
    if (n < 1 || perSegment < 1)
        return;
    // Neighbours past either end repeat the end point, so the first and last segments need no
    // special case. Between two points at 0 and 10, t = 0.25 gives about 2.03.
    const auto control = [&](int i) -> const RwV3d& {
        return m_vecControl[static_cast<std::size_t>(std::clamp(i, 0, n - 1))].vPos;
    };
    std::size_t filled = 0;
    // The number of filled samples ends the loops. The final sample is step 0 of a segment
    // starting at the last control point, so the curve ends exactly on it.
    for (int s = 0; filled < m_vecCurve.size(); ++s)
        for (int k = 0; k < perSegment && filled < m_vecCurve.size(); ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(perSegment);
            m_vecCurve[filled++].vPos =
                dtspline_detail::CatmullRom(control(s - 1), control(s), control(s + 1), control(s + 2), t);
        }
}

// Has no guards of its own: Build has already ensured two control points and at least one sample
// per segment.
void CQelDTSpline::BuildCurveRotate()
{
    const int n = static_cast<int>(m_vecControl.size());
    const int perSegment = m_sData.iCurvePointPerSegment;
    std::size_t filled = 0;
    for (int s = 0; filled < m_vecCurve.size(); ++s) {
        // Both indices stop at the last point, so the final sample takes that point's orientation
        // unchanged.
        const RtQuat a =
            dtspline_detail::LevelRotation(m_vecControl[static_cast<std::size_t>(std::min(s, n - 1))].vRotate);
        const RtQuat b =
            dtspline_detail::LevelRotation(m_vecControl[static_cast<std::size_t>(std::min(s + 1, n - 1))].vRotate);
        // Blends within the segment: with 10 samples, step 5 lies halfway between the two
        // orientations.
        for (int k = 0; k < perSegment && filled < m_vecCurve.size(); ++k)
            m_vecCurve[filled++].qRotate = RtQuatSlerp(a, b, static_cast<float>(k) / static_cast<float>(perSegment));
    }
}
