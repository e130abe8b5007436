// Direction splines: the shapes they build, their curve against a python3
// reference, the spline file as the tools write it (and damaged), and the
// player that moves an object along one.
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSpline.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSplineNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "shared/io/QelSerializer.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSoundNode.h"
#include "sound/QelBGMGroup.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelSoundManager.h"
#include "tests/VyrClient/Lib/QelSimulation/DirectionSplineSupport.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/property/DirectionSplineWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace dtspline_test {

using vyr_property::CDirectionSplineWriter;
using vyr_property::DirectionSpline;

// Makes a spline from parameters alone, with no file involved. The data has to be set before
// Build, which derives the control points and the curve from it. Tests that need sounds or uniform
// speed go through Loaded and the file format instead.
std::unique_ptr<CQelDTSpline> Built(std::int32_t type, std::int32_t controls, std::int32_t perSegment, float time,
                                    float radius, std::int32_t turns, float height)
{
    auto spline = std::make_unique<CQelDTSpline>();
    SQelDTSplineData data;
    data.iCurveType = type;
    data.fTotalTime = time;
    data.iControlPointCount = controls;
    data.iCurvePointPerSegment = perSegment;
    data.fRadius = radius;
    data.iTurnCount = turns;
    data.fHeight = height;
    spline->SetData(&data);
    spline->Build();
    return spline;
}

// Hands back the serializer it was given, so that filling and loading fit in one expression. The
// caller owns it and must keep it alive through the load.
CQelSerializer& Fill(CQelSerializer& in, const std::vector<std::uint8_t>& bytes)
{
    in.In(bytes.data(), static_cast<int>(bytes.size()));
    return in;
}

// Asks for the size before taking the bytes out, since the buffer must be large enough when Out is
// called.
std::vector<std::uint8_t> Saved(CQelDTSpline& spline)
{
    CQelSerializer out;
    spline.Save(out);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(out.GetDataSize()));
    out.Out(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

using dtsplinetest::Line;

TEST(DirectionSpline, TheShapesBuildTheirControlPoints)
{
    const auto hurricane = Built(CQelDTSpline::CURVE_HURRICANE, 5, 4, 8.0f, 3.0f, 2, 5.0f);
    std::vector<float> times;
    for (const SQelDTControlPoint& p : hurricane->GetControlPoints())
        times.push_back(p.fTime);
    // Eight seconds over four segments give 2 each. The last control point starts no segment, so
    // its time is 0.
    EXPECT_EQ(times, (std::vector<float>{2, 2, 2, 2, 0}));
    // Four segments of four points each, plus the closing point.
    EXPECT_EQ(hurricane->GetCurvePointCount(), 17);
    // 5 / 5 x 4 = 4: the height is divided by the number of points and not of segments, so the top
    // point stays below the full height.
    EXPECT_FLOAT_EQ(hurricane->GetControlPoints()[4].vPos.y, 4.0f) << "height / n x i";

    const auto line = Built(CQelDTSpline::CURVE_LINE, 3, 2, 6.0f, 10.0f, 0, 2.0f);
    const std::vector<RwV3d> want{{0, 2, 0}, {0, 2, 5}, {0, 2, 10}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const RwV3d& got = line->GetControlPoints()[i].vPos;
        EXPECT_FLOAT_EQ(got.x, want[i].x);
        EXPECT_FLOAT_EQ(got.y, want[i].y);
        EXPECT_FLOAT_EQ(got.z, want[i].z);
    }
    EXPECT_FLOAT_EQ(line->GetCurvePoints().back().vPos.z, 10.0f) << "the curve ends on the last control point";
    // With the missing neighbour replaced by the end point itself, the four inputs are 0, 0, 5 and
    // 10. At t = 0.5 this gives 0.5 x (2.5 + 2.5 - 0.625) = 2.1875, short of the 2.5 that even
    // motion would reach.
    EXPECT_FLOAT_EQ(line->GetCurvePoints()[1].vPos.z, 2.1875f) << "the clamped end point slows the first segment";
    // Six seconds are shared by all five curve points, the closing one included.
    EXPECT_FLOAT_EQ(line->GetCurvePoints()[1].fTime, 6.0f / 5.0f);
    // The end index is not counted, so equal indices sum to nothing, and 0 to 2 below adds two
    // points of 2 seconds each.
    EXPECT_FLOAT_EQ(line->GetSumPointTime(3, 3), 0.0f);
    EXPECT_FLOAT_EQ(line->GetSumPointTime(0, 2), 4.0f);
    // An index outside the list gives the zero vector and is not an error.
    const RwV3d none = line->GetSplineControlPointWorldPosition(-1);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);
    line->SetTransform({0, 0, 0}, {1, 1, 1}, {100, 0, 0});
    // The point's own x is 0, so the 100 comes from the transform alone.
    EXPECT_FLOAT_EQ(line->GetSplineControlPointWorldPosition(2).x, 100.0f);

    auto two = Built(CQelDTSpline::CURVE_LINE, 2, 3, 4.0f, 1.0f, 0, 0.0f);
    // Two points are the least a curve can have, so the call changes nothing: one segment of three
    // points plus the closing one is still 4.
    two->RemoveControlPoint();
    EXPECT_EQ(two->GetControlPoints().size(), 2u);
    EXPECT_EQ(two->GetCurvePointCount(), 4);
    auto three = Built(CQelDTSpline::CURVE_LINE, 3, 3, 6.0f, 1.0f, 0, 0.0f);
    three->RemoveControlPoint();
    EXPECT_EQ(three->GetCurvePoints().size(), 4u);
    // Each of the three control points held 2 of the 6 seconds, and the removed one takes its
    // share out of the total.
    EXPECT_FLOAT_EQ(three->GetSplineData().fTotalTime, 4.0f);
    three->ChangeControlPointTime(0, 1, 3.0f);
    // The first control point goes from 2 to 3 seconds, so the total rises from 4 to 5.
    EXPECT_FLOAT_EQ(three->GetSplineData().fTotalTime, 5.0f);
    // Three seconds over three points per segment give 1 each. The range ends at 1 x 3, so point
    // 3, where the next segment would begin, is rewritten too.
    EXPECT_FLOAT_EQ(three->GetCurvePoints()[3].fTime, 1.0f) << "curve points up to last x per-segment, inclusive";
}

// A vector turned by degrees about a unit axis, right-handed.
RwV3d Turned(const RwV3d& v, const RwV3d& k, float degrees)
{
    // Rodrigues' formula: the part along the axis stays, and the rest turns in the plane across
    // it. For example, (0, 0, 1) turned by 90 degrees about (0, 1, 0) gives (1, 0, 0). An axis
    // that is not of length one would scale the result.
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const RwV3d cross{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    const float dot = k.x * v.x + k.y * v.y + k.z * v.z;
    return {v.x * c + cross.x * s + k.x * dot * (1 - c), v.y * c + cross.y * s + k.y * dot * (1 - c),
            v.z * c + cross.z * s + k.z * dot * (1 - c)};
}

// Orientations are compared as axes because a quaternion and its negative are the same rotation,
// and comparing their numbers directly could fail on equal turns.
RwMatrix Axes(const RtQuat& q)
{
    RwMatrix m{};
    RtQuatConvertToMatrix(&q, &m);
    return m;
}

// The turn goes after the orientation a circle's curve point already has:
// pitch about that orientation's own right axis, then yaw about world Y.
TEST(DirectionSpline, ACurveTurnIsAddedToTheOrientationItFinds)
{
    struct Case {
        int first, last;
        float pitch, yaw;
    } cases[] = {
        {0, 4, 30.0f, 0.0f},   // pitch alone, every segment
        {1, 3, 0.0f, 45.0f},   // yaw alone, the middle segments
        {0, 9, 20.0f, -60.0f}, // the last index stops at the last segment
        {3, 4, 15.0f, 15.0f},  // the last segment only
        {4, 5, 10.0f, 10.0f},  // past the last segment: nothing
    };
    for (const Case& c : cases) {
        const auto spline = Built(CQelDTSpline::CURVE_CIRCLE, 5, 2, 8.0f, 10.0f, 0, 0.0f);
        // A copy, because the turn below changes the curve points in place and each one has to be
        // compared with its earlier state.
        const std::vector<SQelDTCurvePoint> before = spline->GetCurvePoints();
        spline->AddCurveRotate(c.first, c.last, c.pitch, c.yaw);
        // Five control points make four segments of two points, so a last index of 9 is cut to 4
        // and the range ends before point 8. The closing point is therefore not turned in any
        // case.
        const int end = std::min(c.last, 4) * 2;
        for (int j = 0; j < static_cast<int>(before.size()); ++j) {
            const RwMatrix was = Axes(before[static_cast<std::size_t>(j)].qRotate);
            // For the case 1 to 3 this selects points 2 to 5. For 4 to 5 both bounds are 8 and
            // nothing is selected.
            const bool turned = j >= c.first * 2 && j < end;
            const auto want = [&](const RwV3d& row) {
                // The pitch axis is the point's right axis as it was before the call, and the yaw
                // is applied to the already pitched vector. Swapping the two steps would give
                // another orientation whenever both angles are nonzero.
                return turned ? Turned(Turned(row, was.right, c.pitch), {0, 1, 0}, c.yaw) : row;
            };
            const RwMatrix got = Axes(spline->GetCurvePoints()[static_cast<std::size_t>(j)].qRotate);
            // Up and at are enough: in a rotation the third axis follows from these two.
            const RwV3d wantUp = want(was.up);
            const RwV3d wantAt = want(was.at);
            EXPECT_NEAR(got.up.x, wantUp.x, 1e-4f) << c.first << "-" << c.last << " point " << j;
            EXPECT_NEAR(got.up.y, wantUp.y, 1e-4f) << c.first << "-" << c.last << " point " << j;
            EXPECT_NEAR(got.up.z, wantUp.z, 1e-4f) << c.first << "-" << c.last << " point " << j;
            EXPECT_NEAR(got.at.x, wantAt.x, 1e-4f) << c.first << "-" << c.last << " point " << j;
            EXPECT_NEAR(got.at.y, wantAt.y, 1e-4f) << c.first << "-" << c.last << " point " << j;
            EXPECT_NEAR(got.at.z, wantAt.z, 1e-4f) << c.first << "-" << c.last << " point " << j;
        }
    }
}

// Catmull-Rom through the control points, and between two control points
// the spherical interpolation of their orientations, as SciPy computes them.
TEST(DirectionSpline, TheCurveMatchesAPythonReference)
{
    VYR_SKIP_UNLESS_INSTALLED(std::system("/usr/bin/python3 -c 'import scipy.spatial.transform' > /dev/null 2>&1") == 0,
                              "/usr/bin/python3 with SciPy is not installed");
    TempFolder tmp;
    for (const auto& spline : {Built(CQelDTSpline::CURVE_CIRCLE, 5, 4, 8.0f, 10.0f, 0, 1.5f),
                               Built(CQelDTSpline::CURVE_HURRICANE, 7, 6, 12.0f, 4.0f, 2, 9.0f)}) {
        const int m = spline->GetSplineData().iCurvePointPerSegment;
        {
            // The inner block closes all three files before the script is started. Python could
            // otherwise read files whose last part is still in the stream's buffer.
            std::ofstream points("control.txt");
            for (const SQelDTControlPoint& p : spline->GetControlPoints())
                points << p.vPos.x << ' ' << p.vPos.y << ' ' << p.vPos.z << '\n';
            std::ofstream quats("ends.txt");
            // Every m-th curve point sits on a control point, so its rotation is an end point for
            // the interpolation. With 5 controls and m = 4 these are points 0, 4, 8, 12 and 16.
            // The test thus takes the end rotations from the spline and checks only what lies
            // between them.
            for (std::size_t i = 0; i < spline->GetCurvePoints().size(); i += static_cast<std::size_t>(m)) {
                const RtQuat& q = spline->GetCurvePoints()[i].qRotate;
                // The real part is written last, the order in which SciPy reads a quaternion.
                quats << q.imag.x << ' ' << q.imag.y << ' ' << q.imag.z << ' ' << q.real << '\n';
            }
            std::ofstream script("curve.py");
            script.precision(9);
            // The script clamps the neighbour index at both ends, flips each result to the side of
            // its segment's first rotation, and prints the closing point on its own, so it yields
            // one row per curve point.
            script << "m = " << m << R"(
import numpy as np
from scipy.spatial.transform import Rotation, Slerp
p = np.loadtxt('control.txt'); q = np.loadtxt('ends.txt'); n = len(p)
c = lambda i: p[min(max(i, 0), n - 1)]
def cr(a, b, d, e, t):
    return 0.5 * (2 * b + (d - a) * t + (2 * a - 5 * b + 4 * d - e) * t * t + (3 * b - a - 3 * d + e) * t ** 3)
for s in range(n - 1):
    sl = Slerp([0, 1], Rotation.from_quat(q[s:s + 2]))
    for k in range(m):
        t = k / m
        pos = cr(c(s - 1), c(s), c(s + 1), c(s + 2), t)
        r = sl([t]).as_quat()[0]
        if np.dot(r, q[s]) < 0: r = -r
        print(*pos, *r)
print(*p[-1], *q[-1])
)";
        }
        // Here and in the script the files are named without a folder, so both processes must run
        // in the same working folder.
        ASSERT_EQ(std::system("/usr/bin/python3 curve.py > expected.txt"), 0);
        std::ifstream expected("expected.txt");
        std::size_t row = 0;
        for (float x, y, z, qx, qy, qz, qw; expected >> x >> y >> z >> qx >> qy >> qz >> qw; ++row) {
            // Guards the index below in case the script prints more rows than there are curve
            // points.
            ASSERT_LT(row, spline->GetCurvePoints().size());
            const SQelDTCurvePoint& got = spline->GetCurvePoints()[row];
            // Both signs of a quaternion mean the same rotation, so the spline's value is brought
            // to the reference's side first. The real and y parts decide the sign.
            const float sign = got.qRotate.real * qw + got.qRotate.imag.y * qy < 0.0f ? -1.0f : 1.0f;
            // The inputs were written with the stream's default six significant digits, so an
            // exact match cannot be expected; the tolerances leave room for that.
            EXPECT_NEAR(got.vPos.x, x, 1e-4f) << row;
            EXPECT_NEAR(got.vPos.y, y, 1e-4f) << row;
            EXPECT_NEAR(got.vPos.z, z, 1e-4f) << row;
            EXPECT_NEAR(sign * got.qRotate.imag.x, qx, 1e-5f) << row;
            EXPECT_NEAR(sign * got.qRotate.imag.y, qy, 1e-5f) << row;
            EXPECT_NEAR(sign * got.qRotate.imag.z, qz, 1e-5f) << row;
            EXPECT_NEAR(sign * got.qRotate.real, qw, 1e-5f) << row;
        }
        // The loop simply ends when the output does, so a reference that is too short is only
        // noticed here.
        EXPECT_EQ(row, spline->GetCurvePoints().size());
    }
}

// The fields are given unusual values, so one that is skipped on loading or saving shows up as a
// difference in the bytes.
TEST(DirectionSplineFile, WhatTheToolWritesLoadsAndSavesToTheSameBytes)
{
    DirectionSpline s = Line("camino", 4, 0.5f);
    s.rotate[1] = 90;
    s.translate[0] = 3;
    s.curveType = 1;
    s.reserved = 7;
    s.uniformSpeed = 1;
    s.speed = 4.5f;
    s.sounds = {{0, "efecto.wav"}, {2, "golpe.wav"}};
    const std::vector<std::uint8_t> record = CDirectionSplineWriter::Record(s);
    CQelSerializer in;
    CQelDTSpline spline;
    ASSERT_TRUE(spline.Load(Fill(in, record)));
    EXPECT_EQ(spline.GetName(), "camino");
    EXPECT_STREQ(spline.GetCurveSound(2), "golpe.wav");
    // A curve point without a sound answers null, not an empty name.
    EXPECT_EQ(spline.GetCurveSound(1), nullptr);
    EXPECT_NEAR(spline.GetTransMatrix()->pos.x, 3.0f, 1e-6f);
    // Compares the whole record, which also covers fields without a check above, such as the
    // reserved one.
    EXPECT_EQ(Saved(spline), record);

    const std::vector<std::uint8_t> file = CDirectionSplineWriter::Bytes(41, {Line("a", 2, 1), s, Line("a", 3, 1)});
    CQelSerializer all;
    CQelDTContainer container;
    ASSERT_TRUE(container.Load(Fill(all, file)));
    // Three records but two names: the second "a" replaces the first, and its 3 curve points,
    // where the first had 2, show which one was kept.
    EXPECT_EQ(container.GetCount(), 2u);
    EXPECT_EQ(static_cast<CQelDTSpline*>(container.Find("a"))->GetCurvePoints().size(), 3u)
        << "the later one takes the name";
    EXPECT_EQ(container.Find("b"), nullptr);
    container.Destroy();
    EXPECT_EQ(container.Find("a"), nullptr);
}

TEST(DirectionSplineFile, HeadersOnlyGiveAnEmptyContainerAndTheKeyNamesRecordsWithoutOne)
{
    CQelSerializer in;
    CQelDTContainer container;
    EXPECT_TRUE(container.Load(Fill(in, CDirectionSplineWriter::Bytes(7, {}))));
    EXPECT_EQ(container.GetCount(), 0u);

    std::vector<std::uint8_t> nameless = CDirectionSplineWriter::Bytes(500, {Line("x", 2, 1)});
    // The record's property part without its name field: tag 0, length 1, "x".
    const std::vector<std::uint8_t> field{0, 1, 0, 0, 0, 'x'};
    const auto at = std::search(nameless.begin(), nameless.end(), field.begin(), field.end());
    // Must stop the test when the pattern is not found, because the erase below would then run
    // past the end.
    ASSERT_NE(at, nameless.end());
    // The tag and length go together with the letter, so the reader still meets whole fields.
    nameless.erase(at, at + static_cast<long>(field.size()));
    CQelSerializer again;
    ASSERT_TRUE(container.Load(Fill(again, nameless)));
    // The key in the file's header, 500, supplies the name, and the counter then moves on to 501
    // so that the next nameless record gets another one.
    EXPECT_NE(container.Find("DTProp500"), nullptr);
    EXPECT_EQ(g_uiDTPropKey, 501u);
}

// Each damage is refused, and what was read before it stays.
TEST(DirectionSplineFile, DamagedRecordsAreRefused)
{
    // Overwrites bytes at the first match and keeps the record's length, so only the chosen value
    // is wrong. A replacement may be shorter than the pattern: the sound index case searches for
    // nine bytes to find its place and changes just the first.
    const auto patched = [](const DirectionSpline& s, const std::vector<std::uint8_t>& find,
                            const std::vector<std::uint8_t>& put) {
        std::vector<std::uint8_t> bytes = CDirectionSplineWriter::Record(s);
        const auto at = std::search(bytes.begin(), bytes.end(), find.begin(), find.end());
        EXPECT_NE(at, bytes.end());
        std::copy(put.begin(), put.end(), at);
        return bytes;
    };
    const DirectionSpline line = Line("l", 3, 1);
    DirectionSpline sounded = line;
    sounded.sounds = {{1, "s.wav"}};
    DirectionSpline longName = line;
    // One character over the limit of 127.
    longName.name = std::string(128, 'n');
    std::vector<std::uint8_t> countAfterPoints = CDirectionSplineWriter::Record(line);
    // Goes in before the record's last byte, so the extra count arrives after the points have been
    // read but still inside the record.
    countAfterPoints.insert(countAfterPoints.end() - 1, {2, 3, 0, 0, 0});
    // The numbers are little-endian. The count FF FF FF FF reads as -1, 0 0 0 1 as 16777216, and
    // the curve count 0 0 10 0 as 1048576, far more than the record has bytes for. The sound index
    // 3 is the first one past a curve of 3 points.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> record;
    } cases[] = {
        {"a negative control count", patched(line, {2, 3, 0, 0, 0}, {2, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"a control count the bytes cannot hold", patched(line, {2, 3, 0, 0, 0}, {2, 0, 0, 0, 1})},
        {"a curve count the bytes cannot hold", patched(line, {7, 3, 0, 0, 0}, {7, 0, 0, 0x10, 0})},
        {"a control count after the control points", countAfterPoints},
        {"a sound record size other than 68", patched(sounded, {100, 68}, {100, 60})},
        {"a sound index past the curve", patched(sounded, {1, 0, 0, 0, 0, 0, 0, 0, 's'}, {3})},
        {"a name longer than 127", CDirectionSplineWriter::Record(longName)},
    };
    for (const Case& c : cases) {
        CQelSerializer in;
        CQelDTSpline spline;
        EXPECT_FALSE(spline.Load(Fill(in, c.record))) << c.what;
    }
    // Joins a good record and a damaged one by hand: the file's closing byte is replaced by a 2
    // and the damaged record follows it.
    std::vector<std::uint8_t> file = CDirectionSplineWriter::Bytes(0, {Line("first", 2, 1)});
    file.pop_back();
    file.push_back(2);
    file.insert(file.end(), cases[0].record.begin(), cases[0].record.end());
    CQelSerializer in;
    CQelDTContainer container;
    EXPECT_FALSE(container.Load(Fill(in, file)));
    // The load as a whole reports failure, yet the record read before the damage can still be
    // found.
    EXPECT_NE(container.Find("first"), nullptr);

    // A 64-byte sound name without its terminator is cut to 63.
    DirectionSpline full = line;
    // 63 letters leave exactly one byte of the field for the terminator. That byte is the last but
    // one of the record, and overwriting it fills all 64 bytes with letters.
    full.sounds = {{0, std::string(63, 'w')}};
    std::vector<std::uint8_t> bytes = CDirectionSplineWriter::Record(full);
    bytes[bytes.size() - 2] = 'w';
    CQelSerializer last;
    CQelDTSpline spline;
    ASSERT_TRUE(spline.Load(Fill(last, bytes)));
    EXPECT_EQ(std::string(spline.GetCurveSound(0)).size(), 63u);
    EXPECT_FALSE(CQelDTContainer().Load("no/such/direct.dsf"));
}

// What the played object is handed.
class RecordingSob : public CQelSob
{
public:
    // Passes the call on to the real object first and then notes it. The length of the list tells
    // how many samples a player has handed over, so a test can also see that an update handed
    // none.
    void SetPosition(const RwV3d* pos) override
    {
        CQelSob::SetPosition(pos);
        positions.push_back(*pos);
    }
    // Only counts the calls, which is enough to tell whether a player touches the facing at all.
    void SetDirection(const RwV3d* dir) override
    {
        CQelSob::SetDirection(dir);
        ++directions;
    }
    std::vector<RwV3d> positions;
    int directions = 0;
};

// Goes through the writer's bytes, so the player is tested with splines as they come from a file.
// A failed load is reported but does not stop the test, since the fatal form of the check needs a
// function that returns nothing.
std::unique_ptr<CQelDTSpline> Loaded(const DirectionSpline& s)
{
    CQelSerializer in;
    auto spline = std::make_unique<CQelDTSpline>();
    EXPECT_TRUE(spline->Load(Fill(in, CDirectionSplineWriter::Record(s))));
    return spline;
}

TEST(DirectionSplineNode, APlayerEndsOnTheLastPointAndTheObjectKeepsTheSampleBefore)
{
    const auto spline = Loaded(Line("l", 4, 1.0f));
    RecordingSob sob;
    CQelDTSplineNode node;
    // The start position is added to the spline's own points: x stays 10 while z follows the
    // curve.
    node.SetData(spline.get(), &sob, RwV3d{10, 0, 0}, RwV3d{0, 0, 1});
    node.Update(0.5f);
    ASSERT_EQ(sob.positions.size(), 1u);
    EXPECT_NEAR(sob.positions.back().z, 0.5f, 1e-5f);
    EXPECT_NEAR(sob.positions.back().x, 10.0f, 1e-5f);
    node.Update(1.0f);
    // The time adds up to 2.4 seconds over segments of one second each, which puts the player in
    // the segment that starts at point 2.
    node.Update(0.9f);
    EXPECT_EQ(node.GetCurrentIndex(), 2);
    EXPECT_FALSE(node.IsFinish());
    node.Update(0.2f);
    ASSERT_EQ(sob.positions.size(), 4u);
    // Brings the time to 3.1 seconds, past the end of the last segment at 3. The index moves to
    // the last point, but the object stays at the 2.6 it was given before.
    node.Update(0.5f);
    EXPECT_TRUE(node.IsFinish());
    EXPECT_EQ(node.GetCurrentIndex(), 3);
    EXPECT_EQ(sob.positions.size(), 4u) << "the finishing update hands no sample";
    EXPECT_NEAR(sob.positions.back().z, 2.6f, 1e-4f);
    EXPECT_EQ(sob.directions, 0) << "a position-and-direction player leaves the facing";
    // A finished player ignores further time.
    node.Update(5.0f);
    EXPECT_EQ(sob.positions.size(), 4u);

    // Uniform speed: a zero-length segment is crossed at once.
    DirectionSpline steps = Line("u", 4, 1.0f);
    steps.uniformSpeed = 1;
    steps.speed = 2.0f;
    // Points 1 and 2 now coincide, so the segment between them has length zero and a division by
    // its length must be avoided.
    steps.curve[2] = steps.curve[1];
    const auto uniform = Loaded(steps);
    RecordingSob walker;
    CQelDTSplineNode walk;
    walk.SetDataFlyMove(uniform.get(), &walker, RwV3d{0, 5, 0});
    // At speed 2 this covers 1.5 units. The first segment uses up 1, the empty one nothing, and
    // the remaining 0.5 leads from z = 1 towards z = 3, which gives the 1.5 below.
    walk.Update(0.75f);
    ASSERT_EQ(walker.positions.size(), 1u);
    EXPECT_EQ(walk.GetCurrentIndex(), 2);
    EXPECT_NEAR(walker.positions.back().z, 1.5f, 1e-5f);
    EXPECT_NEAR(walker.positions.back().y, 5.0f, 1e-5f) << "flying keeps the height";
    EXPECT_EQ(walker.directions, 1);

    // Fewer than two points, or a point of no time, finish or jump at once.
    DirectionSpline single = Line("s", 1, 1.0f);
    const auto one = Loaded(single);
    CQelDTSplineNode none;
    none.SetData(one.get(), &sob, RwV3d{}, RwV3d{}, RwV3d{}, DIRECT_LOOKAT_SELF);
    // The player is finished as soon as it is set up, before any update.
    EXPECT_TRUE(none.IsFinish());
    DirectionSpline instant = Line("i", 3, 0.0f);
    const auto zero = Loaded(instant);
    RecordingSob jumper;
    CQelDTSplineNode jump;
    jump.SetData(zero.get(), &jumper, RwV3d{}, RwV3d{}, RwV3d{}, DIRECT_LOOKAT_SELF);
    // Neither the frame nor the segment takes any time, so the share covered would be 0 / 0. It
    // counts as complete, and the object lands on the next point.
    jump.Update(0.0f);
    ASSERT_EQ(jumper.positions.size(), 1u);
    EXPECT_NEAR(jumper.positions.back().z, 1.0f, 1e-6f) << "a time of 0 gives t = 1";
}

class DirectionSplineSounds : public soundtest::SoundManagerTest
{
protected:
    // Lists the names of the sounds now playing in the effect group, so music or other groups do
    // not disturb the comparison. The order is that of the set of handles, which the test takes as
    // the order of play.
    static std::vector<std::string> Played()
    {
        CQelSoundManager* sound = CQelSoundManager::GetInstance();
        CQelChannelGroup* effects = sound->GetChannelGroup(CHANNEL_GROUP_EFFECT_SOUND);
        std::vector<std::string> files;
        for (unsigned int handle : CQelSoundGlobal::m_setPlayingSoundHandle)
            if (effects->IsExistSound(handle))
                files.push_back(sound->GetSoundName(handle));
        return files;
    }
};

TEST_F(DirectionSplineSounds, ALongFramePlaysEverySkippedPointsSoundInOrder)
{
    // Two seconds each, so the first sound still counts as playing when the later ones are
    // checked.
    for (const char* file : {"a.wav", "b.wav", "c.wav", "d.wav"})
        Wave(file, 2.0);
    ASSERT_TRUE(Start());
    DirectionSpline s = Line("l", 6, 0.25f);
    s.sounds = {{0, "a.wav"}, {1, "b.wav"}, {3, "c.wav"}, {4, "d.wav"}};
    const auto spline = Loaded(s);
    RecordingSob sob;
    CQelDTSplineNode node;
    node.SetData(spline.get(), &sob, RwV3d{}, RwV3d{}, RwV3d{}, DIRECT_LOOKAT_SELF);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a.wav"})) << "point 0 plays at set-up";
    // 0.8 seconds over steps of 0.25 pass points 1, 2 and 3 in one frame. Point 2 has no sound,
    // and point 4 is not due before 1.0, so b and c are added and d is not.
    node.Update(0.8f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a.wav", "b.wav", "c.wav"}));
    EXPECT_EQ(node.GetCurrentIndex(), 3);
    // One update hands over one facing, however many points it skipped.
    EXPECT_EQ(sob.directions, 1);
}

// A scene's sound waits for its delay; its music plays as the cinematic's.
TEST_F(DirectionSplineSounds, ASceneSoundWaitsForItsDelayAndItsMusicIsTheCinematics)
{
    Wave("BGM\\escena.wav", 2.0);
    Wave("golpe.wav", 1.0);
    ASSERT_TRUE(Start());
    CQelDTCinematicSoundNode effect;
    RwV3d at{1, 2, 3};
    effect.SetData(CQelDTCinematicSoundNode::kGroupEffect, "golpe.wav", &at, 0.5f, 0);
    effect.Enter();
    // 0.3 is still short of the 0.5 delay; the second update brings the sum to 0.6 and starts the
    // sound.
    effect.Update(0.3f);
    EXPECT_TRUE(Played().empty());
    effect.Update(0.3f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"golpe.wav"}));
    // The node is done once it has started its sound and does not wait for the one-second file to
    // end.
    EXPECT_TRUE(effect.IsFinish());
    CQelDTCinematicSoundNode music;
    music.SetData(CQelDTCinematicSoundNode::kGroupBGM, "BGM\\escena.wav", nullptr, 0.0f, 7);
    music.Enter();
    // With a delay of 0 even an update without any time starts the music.
    music.Update(0.0f);
    // The cast relies on the group registered under this id being the music group, since only that
    // type knows a current handle and type.
    auto* bgm = static_cast<CQelBGMGroup*>(CQelSoundManager::GetInstance()->GetChannelGroup(CHANNEL_GROUP_BGM));
    EXPECT_NE(bgm->GetCurrentHandle(), INVALID_SOUND_HANDLE);
    EXPECT_EQ(bgm->GetCurrentType(), BGM_TYPE_CINEMATIC);
}

} // namespace dtspline_test
