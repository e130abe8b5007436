// The collision queries. Atomic triangles come in the atomic's own space, so
// their normals are turned into world space by the atomic's frame; world
// sector triangles are in world space already.
#include "presentation/world/QelCollisionQuery.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <algorithm>

#include "engine/RpAtomic.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwFrame.h"
#include "engine/RwVectorOps.h"
#include "engine/RtIntersection.h"
#include "engine/RpGeometry.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/QelAtomicHitRules.h"

// Shared working store of the camera queries. The camera callbacks write here and not through
// pData, so two camera queries must not overlap, and each one sets byAtomicCount to 0 before its
// lines are tested.
_SCameraInterParam g_CameraInterParam;

namespace {

using namespace qelatomichit;

// World attribute bit that makes the terrain callback pass over a hit, as if the tile had no
// ground.
constexpr unsigned int kTileNoHeight = 0x4000;
// One below the array size, so a full byAtomicCount is still a valid index into the entry arrays.
constexpr int kCameraEntries = _SCameraInterParam::kMaxAtomic - 1;

// The unit normal of the triangle, its vertices first placed by the frame when there is one.
RwV3d TriangleNormal(const RpCollisionTriangle* pTriangle, RwFrame* pFrame)
{
    // Copies, because the transform below would otherwise move the geometry's own vertices.
    // Placing the vertices and not a finished normal also keeps the result right under uneven
    // scale.
    RwV3d v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = *pTriangle->vertices[i];
        if (pFrame != nullptr)
            RwV3dTransformPoint(&v[i], &v[i], RwFrameGetLTM(pFrame));
    }
    // The winding picks the side: (0,0,0), (0,0,1), (1,0,0) gives (0,1,0), which points up.
    RwV3d n = rwV3dCross(rwV3dSub(v[1], v[0]), rwV3dSub(v[2], v[0]));
    const float len = Length(n);
    // A triangle with no area has a zero cross product; it is returned as it is, so callers can
    // receive a zero normal but never a division by zero.
    return len > 0.0f ? rwV3dScale(n, 1.0f / len) : n;
}

// Four conditions must agree: the owning entity is visible, is an object and has its collision
// flag, and the atomic has its own. An atomic without an owner is refused before the owner is
// read.
bool IsCollisionObject(RpAtomic* pAtomic)
{
    CQelPLEntity* pOwner = Owner(pAtomic);
    return pOwner != nullptr && pOwner->IsVisible(0) && pOwner->GetClassType() == PLENTITY_OBJECT &&
           (pOwner->GetFlags() & QEL_PLEFLAG_COLLISION) && (RpQelAtomicGetFlag(pAtomic) & kAtomicCollision);
}

// Collision-only atomics do not stop the camera unless they also carry the "counts" flag. Flags
// 0x3000 are refused here; 0x23000 go on to the ordinary object test, which finds 0x1000 set.
bool IsCameraCollisionObject(RpAtomic* pAtomic)
{
    const uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    if ((flags & kAtomicCollisionOnly) && !(flags & kAtomicCollisionOnlyCounts))
        return false;
    return IsCollisionObject(pAtomic);
}

// Unlike the object test, this one does not ask for the entity's collision flag; the atomic's flag
// is enough for a character.
bool IsCharacterAtomic(RpAtomic* pAtomic)
{
    CQelPLEntity* pOwner = Owner(pAtomic);
    return pOwner != nullptr && pOwner->GetClassType() == PLENTITY_CHARACTER && pOwner->IsVisible(0) &&
           (RpQelAtomicGetFlag(pAtomic) & kAtomicCollision);
}

// FLT_MAX lets the first hit win. vCollPos, vNormal and pAtomic are left as they were, so the
// position and normal mean something only once bCollision is set.
void StartTopDown(RwLine& line, _SWorldIntersect& data)
{
    data.Intersection.t.line = line;
    data.Intersection.type = rpINTERSECTLINE;
    data.fMinDist = FLT_MAX;
    data.bCollision = 0;
}

// A top-down hit nearer than the best one so far; `pFrame` places atomic triangles.
void RecordTopDown(_SWorldIntersect& data, const RpIntersection* pIntersection, const RpCollisionTriangle* pTriangle,
                   float t, RwFrame* pFrame)
{
    // t is a fraction of the line: on a line from height 100 down to -100, t = 0.25 is height 50,
    // at distance 50.
    const RwV3d hit = HitPoint(pIntersection, t);
    const float dist = Length(rwV3dSub(hit, pIntersection->t.line.start));
    // An equal distance is refused, so the first triangle reported wins a tie and the order of the
    // walk matters.
    if (dist >= data.fMinDist)
        return;
    data.fMinDist = dist;
    data.vCollPos = hit;
    data.bCollision = 1;
    data.vNormal = TriangleNormal(pTriangle, pFrame);
}

// Terrain variant of the top-down callback. Returning the triangle keeps the engine's walk going;
// a null would end it before a nearer hit could be seen.
RpCollisionTriangle* Collision_HeightFieldIntersectionLineTriangleTopDownCB(RpIntersection* pIntersection,
                                                                            RpCollisionTriangle* pTriangle, float t,
                                                                            void* pData)
{
    auto& data = *static_cast<_SWorldIntersect*>(pData);
    if (t < 0.0f)
        return pTriangle;
    // The distance is compared first, so the scene is asked for the tile's attribute only when the
    // hit could replace the best one.
    const RwV3d hit = HitPoint(pIntersection, t);
    if (Length(rwV3dSub(hit, pIntersection->t.line.start)) >= data.fMinDist)
        return pTriangle;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // The rejected hit leaves fMinDist alone, so a triangle farther down the line can still become
    // the result.
    if (pScene != nullptr && (pScene->GetWorldAttribute(hit) & kTileNoHeight))
        return pTriangle;
    RecordTopDown(data, pIntersection, pTriangle, t, RpAtomicGetFrame(data.pAtomic));
    return pTriangle;
}

// Sector triangles are already placed in the world, hence the null frame for the normal.
RpCollisionTriangle* Collision_IntersectionLineWorldSectorTopDownCB(RpIntersection* pIntersection, RpWorldSector*,
                                                                    RpCollisionTriangle* pTriangle, float t,
                                                                    void* pData)
{
    if (t >= 0.0f)
        RecordTopDown(*static_cast<_SWorldIntersect*>(pData), pIntersection, pTriangle, t, nullptr);
    return pTriangle;
}

// Takes the frame from data.pAtomic, so the atomic callback has to set that field before it starts
// the triangle walk.
RpCollisionTriangle* Collision_IntersectionLineTriangleTopDownCB(RpIntersection* pIntersection,
                                                                 RpCollisionTriangle* pTriangle, float t, void* pData)
{
    auto& data = *static_cast<_SWorldIntersect*>(pData);
    if (t >= 0.0f)
        RecordTopDown(data, pIntersection, pTriangle, t, RpAtomicGetFrame(data.pAtomic));
    return pTriangle;
}

RpAtomic* Collision_IntersectionLineAtomicTopDownCB(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic,
                                                    float, void* pData)
{
    auto& data = *static_cast<_SWorldIntersect*>(pData);
    if (!IsCollisionObject(pAtomic))
        return pAtomic;
    // Kept so the owner can be put back after the walk. With no hit the gain is 0 and the earlier
    // atomic returns; a gain of 0.00001 or less does the same, though distance, position and
    // normal then stay those of the new hit. From FLT_MAX, a first hit at 50 is a huge gain, so
    // its atomic stays.
    RpAtomic* pBefore = data.pAtomic;
    const float before = data.fMinDist;
    // Set before the walk because the triangle callback reads its frame from here.
    data.pAtomic = pAtomic;
    RpAtomicForAllIntersections(pAtomic, pIntersection, &Collision_IntersectionLineTriangleTopDownCB, &data);
    // A hit barely nearer does not change which object the height came from.
    if (!(before - data.fMinDist > 0.00001f))
        data.pAtomic = pBefore;
    return pAtomic;
}

RpWorld* ActiveWorld()
{
    return CQelPLGlobal::m_pRpWorld;
}

// Null when there is no scene, no world, or a world of another class; the terrain query takes each
// of these as no ground.
CQelWorldEntityControl* WorldEntity()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLEntity* pWorld = pScene != nullptr ? pScene->GetWorld() : nullptr;
    return pWorld != nullptr && pWorld->GetClassType() == PLENTITY_WORLD ? dynamic_cast<CQelWorldEntityControl*>(pWorld)
                                                                         : nullptr;
}

// The character line callbacks: every reported triangle counts, the nearest is kept.
void RecordCharacter(_SWorldCharIntersectionData& data, const RpIntersection* pIntersection,
                     const RpCollisionTriangle* pTriangle, float t, RwFrame* pFrame)
{
    // Set before the distance test, so a triangle that is not the nearest still reports contact.
    data.bCollision = 1;
    const RwV3d hit = HitPoint(pIntersection, t);
    const float dist = Length(rwV3dSub(hit, pIntersection->t.line.start));
    if (dist >= data.fMinDist)
        return;
    data.fMinDist = dist;
    data.vCollPos = hit;
    data.vNormal = TriangleNormal(pTriangle, pFrame);
}

// Shares its name with the atomic version below; the callback type each engine call expects
// selects the overload. This one serves world sectors and passes no frame.
RpCollisionTriangle* Collision_IntersectionCharacterLineTriangleCB(RpIntersection* pIntersection, RpWorldSector*,
                                                                   RpCollisionTriangle* pTriangle, float t, void* pData)
{
    RecordCharacter(*static_cast<_SWorldCharIntersectionData*>(pData), pIntersection, pTriangle, t, nullptr);
    return pTriangle;
}

// Atomic version: data.pAtomic must already hold the atomic being walked, as its frame turns the
// normal into world space.
RpCollisionTriangle* Collision_IntersectionCharacterLineTriangleCB(RpIntersection* pIntersection,
                                                                   RpCollisionTriangle* pTriangle, float t, void* pData)
{
    auto& data = *static_cast<_SWorldCharIntersectionData*>(pData);
    RecordCharacter(data, pIntersection, pTriangle, t, RpAtomicGetFrame(data.pAtomic));
    return pTriangle;
}

// Gathers atomics without testing triangles. Once kMaxAtomic are held, later ones are dropped, but
// the walk still runs to its end.
RpAtomic* Collision_IntersectionCharacterBoxAtomic(RpIntersection*, RpWorldSector*, RpAtomic* pAtomic, float,
                                                   void* pData)
{
    auto& info = *static_cast<_SWorldCharIntersectionInfo*>(pData);
    if (info.byAtomicCount < _SWorldCharIntersectionInfo::kMaxAtomic &&
        (IsCharacterAtomic(pAtomic) || IsCollisionObject(pAtomic)))
        info.apAtomic[info.byAtomicCount++] = pAtomic;
    return pAtomic;
}

// Camera passes: entry byAtomicCount is the one being filled.
RpCollisionTriangle* Collision_CameraLineTriangleCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle,
                                                    float t, void*)
{
    _SCameraInterParam& p = g_CameraInterParam;
    const int i = p.byAtomicCount;
    // Tells CameraTestAtomic that this entry met something and must be kept.
    p.bCollision[i] = 1;
    const RwV3d hit = HitPoint(pIntersection, t);
    const float dist = Length(rwV3dSub(hit, pIntersection->t.line.start));
    if (dist < p.fMinDist[i]) {
        p.fMinDist[i] = dist;
        p.vCollPos[i] = hit;
    }
    return pTriangle;
}

// The entry at byAtomicCount is provisional: it is reset, filled by the triangle callback, and
// kept only by moving the count on. If the second of three atomics is missed, the third reuses its
// entry and the count ends at 2.
void CameraTestAtomic(RpAtomic* pAtomic, RpIntersection* pLine)
{
    _SCameraInterParam& p = g_CameraInterParam;
    // With the entries used up, further atomics are ignored and the nearest is chosen from those
    // already recorded.
    if (p.byAtomicCount >= kCameraEntries)
        return;
    const int i = p.byAtomicCount;
    p.apAtomic[i] = pAtomic;
    p.bCollision[i] = 0;
    p.fMinDist[i] = FLT_MAX;
    RpAtomicForAllIntersections(pAtomic, pLine, &Collision_CameraLineTriangleCB, nullptr);
    if (p.bCollision[i])
        ++p.byAtomicCount;
}

RpAtomic* Collision_CameraAtomicLineCB(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic, float, void*)
{
    if (IsCameraCollisionObject(pAtomic))
        CameraTestAtomic(pAtomic, pIntersection);
    return pAtomic;
}

// Atomics near the camera, gathered once so that the six boundary lines test this short list and
// do not each walk the world.
struct CameraCandidates {
    int count = 0;
    RpAtomic* apAtomic[_SCameraInterParam::kMaxAtomic] = {};
};

RpAtomic* Collision_CameraAtomicSphereCB(RpIntersection*, RpWorldSector*, RpAtomic* pAtomic, float, void* pData)
{
    auto& c = *static_cast<CameraCandidates*>(pData);
    if (c.count < kCameraEntries && IsCameraCollisionObject(pAtomic))
        c.apAtomic[c.count++] = pAtomic;
    return pAtomic;
}

// The nearest recorded entry, the first on ties; -1 when none.
int NearestCameraEntry()
{
    // Distances compare fairly because camera lines start at the target: the smallest is the
    // obstacle closest to it.
    const _SCameraInterParam& p = g_CameraInterParam;
    int best = -1;
    for (int i = 0; i < p.byAtomicCount; ++i)
        if (best < 0 || p.fMinDist[i] < p.fMinDist[best])
            best = i;
    return best;
}

// The unit direction from target to camera; false when they matches.
bool CameraDirection(const RwV3d& vCam, const RwV3d& vTarget, RwV3d& dir)
{
    // dir is written even when the result is false and then holds the short, unscaled difference,
    // so callers must leave on false.
    dir = rwV3dSub(vCam, vTarget);
    const float len = Length(dir);
    if (len <= 0.0001f)
        return false;
    dir = rwV3dScale(dir, 1.0f / len);
    return true;
}

// A terrain sector is a square grid of vertices, two triangles a tile, with no collision tree: a vertical line
// can meet only the triangles of the tile under it or, on an edge, of its neighbours. Those are tested in the
// order a walk of every triangle would meet them, so the hit is the one the walk finds. False when the geometry
// or the line is not of that kind, and the caller walks them all.
bool VerticalLineOverGrid(RpGeometry* pGeometry, _SWorldIntersect& data)
{
    // The match is exact: a line that leans even slightly would cross other tiles, so it goes to
    // the full walk.
    const RwLine& line = data.Intersection.t.line;
    if (pGeometry == nullptr || line.start.x != line.end.x || line.start.z != line.end.z ||
        pGeometry->numMorphTargets != 1 || pGeometry->morphTarget == nullptr || pGeometry->triangles == nullptr)
        return false;
    // 289 vertices give 17 a side, 16 tiles and 512 triangles. 290 also round to 17, but 17 * 17
    // is not 290, so the geometry is refused.
    const int verts = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pGeometry->numVertices))));
    const int tiles = verts - 1;
    if (tiles < 1 || verts * verts != pGeometry->numVertices || pGeometry->numTriangles != 2 * tiles * tiles)
        return false;
    RwV3d* v = pGeometry->morphTarget[0].verts;
    if (v == nullptr)
        return false;
    // Columns run along one axis and rows along the other; either may run backwards.
    const float colStep = (v[tiles].x - v[0].x) / static_cast<float>(tiles);
    const float rowStep = (v[tiles * verts].z - v[0].z) / static_cast<float>(tiles);
    // The first row must run along x and the first column along z, or the divisions below would
    // not yield tile numbers. Only these corners are checked; the vertices between are taken as
    // evenly spaced. The negated comparisons refuse NaN as well.
    if (!(std::fabs(colStep) > 0.0f) || !(std::fabs(rowStep) > 0.0f) || v[tiles].z != v[0].z ||
        v[tiles * verts].x != v[0].x)
        return false;
    // Position in tiles from vertex 0. With v[0].x = 0 and a step of -10, a line at x = -35 gives
    // 3.5; the signed step cancels the direction.
    const float fCol = (line.start.x - v[0].x) / colStep, fRow = (line.start.z - v[0].z) / rowStep;
    // Checked before the conversion to int, which is undefined for values out of range. True with
    // nothing recorded means the question is settled, so the caller does not walk the triangles.
    if (!(fCol >= -1.0f && fRow >= -1.0f && fCol <= static_cast<float>(tiles + 1) &&
          fRow <= static_cast<float>(tiles + 1)))
        return true; // off the grid: nothing to meet
    // floor and not a plain cast, which would turn -0.5 into tile 0 instead of -1.
    const int col = static_cast<int>(std::floor(fCol)), row = static_cast<int>(std::floor(fRow));
    // A neighbour counts only when the line lies on (or within rounding of) the edge they share.
    constexpr float kEdge = 1e-3f;
    // At fCol = 4.0004 tile 3 still counts, since it reaches to 4.001, while tile 5 starts at
    // 4.999 and does not.
    auto reaches = [](float f, int cell) {
        return f >= static_cast<float>(cell) - kEdge && f <= static_cast<float>(cell + 1) + kEdge;
    };
    // Left unscaled, so that t is a fraction of the line, which is what HitPoint expects.
    const RwV3d delta = rwV3dSub(line.end, line.start);
    // Rows outside, columns inside, then the two triangles: rising index order. Ties go to the
    // first hit, so another order could change the normal reported on a shared edge.
    for (int r = std::max(0, row - 1); r <= std::min(tiles - 1, row + 1); ++r)
        for (int c = std::max(0, col - 1); c <= std::min(tiles - 1, col + 1); ++c)
            for (int k = 0; k < 2 && reaches(fRow, r) && reaches(fCol, c); ++k) {
                // With 16 tiles a side, row 2, column 3 and k = 1 give 2 * (2 * 16 + 3) + 1 = 71.
                const int index = 2 * (r * tiles + c) + k;
                const RpTriangle& tri = pGeometry->triangles[index];
                RpCollisionTriangle triangle{};
                for (int i = 0; i < 3; ++i)
                    triangle.vertices[i] = &v[tri.vertIndex[i]];
                float t = 0.0f;
                if (!RtIntersectionLineTriangle(&line.start, &delta, triangle.vertices[0], triangle.vertices[1],
                                                triangle.vertices[2], &t))
                    continue;
                triangle.index = index;
                triangle.point = *triangle.vertices[0];
                // In the vertices' own space; the normal that reaches the caller is worked out
                // again in RecordTopDown with the atomic's frame.
                triangle.normal = TriangleNormal(&triangle, nullptr);
                // The same callback as the full walk, so the nearest-hit and no-height rules are
                // identical on both paths.
                Collision_HeightFieldIntersectionLineTriangleTopDownCB(&data.Intersection, &triangle, t, &data);
            }
    return true;
}

} // namespace

int Collision_HeightFieldIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data)
{
    StartTopDown(line, data);
    CQelWorldEntityControl* pWorld = WorldEntity();
    RpAtomic* pTerrain = pWorld != nullptr ? pWorld->GetAtomic(line.start) : nullptr;
    if (pTerrain == nullptr)
        return 0;
    // Needed before either path runs, because the callback takes the frame from it; it stays set
    // even when nothing is hit.
    data.pAtomic = pTerrain;
    if (!VerticalLineOverGrid(RpAtomicGetGeometry(pTerrain), data))
        RpCollisionGeometryForAllIntersections(RpAtomicGetGeometry(pTerrain), &data.Intersection,
                                               &Collision_HeightFieldIntersectionLineTriangleTopDownCB, &data);
    return data.bCollision;
}

// Tests the world's own sector geometry, not its atomics, and leaves data.pAtomic untouched. With
// no active world the cleared bCollision comes back as 0.
int Collision_IndoorIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data)
{
    StartTopDown(line, data);
    if (RpWorld* pWorld = ActiveWorld())
        RpCollisionWorldForAllIntersections(pWorld, &data.Intersection, &Collision_IntersectionLineWorldSectorTopDownCB,
                                            &data);
    return data.bCollision;
}

int Collision_WorldIntersectionLineTopDown(RwLine& line, _SWorldIntersect& data)
{
    StartTopDown(line, data);
    // Cleared first, so that a null pAtomic afterwards means no object gave the height.
    data.pAtomic = nullptr;
    if (RpWorld* pWorld = ActiveWorld())
        RpWorldForAllAtomicIntersections(pWorld, &data.Intersection, &Collision_IntersectionLineAtomicTopDownCB, &data);
    return data.bCollision;
}

int Collision_WorldIntersectionCharacter(RwBBox& box, _SWorldCharIntersectionInfo& info)
{
    // Reset before the world is looked up, so the list is empty, not stale, when there is no
    // world.
    info.byAtomicCount = 0;
    RpWorld* pWorld = ActiveWorld();
    if (pWorld == nullptr)
        return 0;
    RpIntersection intersection{};
    intersection.type = rpINTERSECTBOX;
    intersection.t.box = box;
    RpWorldForAllAtomicIntersections(pWorld, &intersection, &Collision_IntersectionCharacterBoxAtomic, &info);
    return info.byAtomicCount > 0 ? 1 : 0;
}

// Nearest sector triangle on the line. pAtomic stays null, as sector triangles belong to no
// atomic.
int Collision_WorldIntersectionWorldSector(RwLine& line, _SWorldCharIntersectionData& data)
{
    data.pAtomic = nullptr;
    data.bCollision = 0;
    data.fMinDist = FLT_MAX;
    RpWorld* pWorld = ActiveWorld();
    if (pWorld == nullptr)
        return 0;
    RpIntersection intersection{};
    intersection.type = rpINTERSECTLINE;
    intersection.t.line = line;
    RpCollisionWorldForAllIntersections(pWorld, &intersection, &Collision_IntersectionCharacterLineTriangleCB, &data);
    return data.bCollision;
}

// Tests one given atomic and does not check its flags or owner. The results are reset before the
// null test, so a null atomic reads as no contact.
int Collision_WorldIntersectionCharacterData(RwLine& line, RpAtomic* pAtomic, _SWorldCharIntersectionData& data)
{
    data.pAtomic = pAtomic;
    data.bCollision = 0;
    data.fMinDist = FLT_MAX;
    if (pAtomic == nullptr)
        return 0;
    RpIntersection intersection{};
    intersection.type = rpINTERSECTLINE;
    intersection.t.line = line;
    RpAtomicForAllIntersections(pAtomic, &intersection, &Collision_IntersectionCharacterLineTriangleCB, &data);
    return data.bCollision;
}

// Pulls the camera in along the line from target to camera. Returns 0 with vOut untouched when
// nothing blocks that line or the two points coincide.
int Collision_CameraCenterIntersection(const RwV3d& vCam, const RwV3d& vTarget, float fRadius, RwV3d& vOut)
{
    RwV3d dir;
    if (!CameraDirection(vCam, vTarget, dir))
        return 0;
    g_CameraInterParam.byAtomicCount = 0;
    RpWorld* pWorld = ActiveWorld();
    if (pWorld == nullptr)
        return 0;
    RpIntersection intersection{};
    intersection.type = rpINTERSECTLINE;
    // Starts at the target, so the nearest hit is the first obstacle seen from the target, not
    // from the camera.
    intersection.t.line = RwLine{vTarget, vCam};
    RpWorldForAllAtomicIntersections(pWorld, &intersection, &Collision_CameraAtomicLineCB, nullptr);
    const int best = NearestCameraEntry();
    if (best < 0)
        return 0;
    // With radius 1, a hit 5 from the target puts the camera at 4. A hit at 0.8 would put it
    // behind the target, so it goes 0.01 in front instead.
    if (g_CameraInterParam.fMinDist[best] - fRadius < 0.0001f)
        vOut = rwV3dAdd(vTarget, rwV3dScale(dir, 0.01f));
    else
        vOut = rwV3dSub(g_CameraInterParam.vCollPos[best], rwV3dScale(dir, fRadius));
    return 1;
}

// Keeps the space around the camera clear, where the centre query tests a single line. Lines run
// from the target to six points around the camera, and the result is again on the centre line.
int Collision_CameraBoundaryIntersection(const RwV3d& vCam, const RwV3d& vTarget, float fRadius, RwV3d& vOut)
{
    RwV3d dir;
    if (!CameraDirection(vCam, vTarget, dir))
        return 0;
    RpWorld* pWorld = ActiveWorld();
    if (pWorld == nullptr)
        return 0;
    g_CameraInterParam.byAtomicCount = 0;
    CameraCandidates candidates;
    RpIntersection sphere{};
    sphere.type = rpINTERSECTSPHERE;
    // Centred on the camera, so an object between it and the target but outside this radius is no
    // candidate here; the centre query covers those on its line.
    sphere.t.sphere = RwSphere{vCam, fRadius};
    RpWorldForAllAtomicIntersections(pWorld, &sphere, &Collision_CameraAtomicSphereCB, &candidates);
    g_CameraInterParam.byAtomicCount = 0;

    // Vanishes when the camera is straight above or below the target; no sideways direction exists
    // then and the query gives up with 0.
    RwV3d right = rwV3dCross(CQelPLGlobal::m_vYAxisV3, dir);
    float len = Length(right);
    if (len < 0.0001f)
        return 0;
    right = rwV3dScale(right, 1.0f / len);
    RwV3d up = rwV3dCross(dir, right);
    len = Length(up);
    if (len < 0.0001f)
        return 0;
    up = rwV3dScale(up, 1.0f / len);

    const float r = fRadius;
    // The four corners and the two side midpoints of a square facing the target. The corners lie
    // about 1.41 radii from the camera.
    const float offsets[6][2] = {{-r, -r}, {r, -r}, {-r, 0.0f}, {r, 0.0f}, {-r, r}, {r, r}};
    for (const auto& o : offsets) {
        RpIntersection line{};
        line.type = rpINTERSECTLINE;
        line.t.line = RwLine{vTarget, rwV3dAdd(vCam, rwV3dAdd(rwV3dScale(right, o[0]), rwV3dScale(up, o[1])))};
        // The six lines share one entry list, so one atomic can hold up to six entries, one for
        // each line that meets it.
        for (int i = 0; i < candidates.count; ++i)
            CameraTestAtomic(candidates.apAtomic[i], &line);
    }
    const int best = NearestCameraEntry();
    if (best < 0)
        return 0;
    // The hit may lie off to the side, so its offset is projected on dir. Target (0,0,0), dir
    // (0,0,1), hit (1,0,4) and radius 1 give 4 - 1 = 3, so vOut is (0,0,3).
    float d = rwV3dDot(rwV3dSub(g_CameraInterParam.vCollPos[best], vTarget), dir) - fRadius;
    if (d < 0.0001f)
        d = 0.01f;
    vOut = rwV3dAdd(vTarget, rwV3dScale(dir, d));
    return 1;
}

// Joins both camera tests: boundary, centre, then boundary again if the centre test moved the
// camera. Returns 0 with vOut untouched when neither finds an obstacle or a pointer is null.
int Collision_WorldIntersectionCameraData(const RwV3d* pCam, const RwV3d* pTargetPos, float fRadius, RwV3d& vOut)
{
    if (pCam == nullptr || pTargetPos == nullptr)
        return 0;
    RwV3d p = *pCam;
    RwV3d boundary, centre;
    if (Collision_CameraBoundaryIntersection(p, *pTargetPos, fRadius, boundary)) {
        // The centre test starts from the pulled-in position. From 10 away, the boundary may give
        // 6; a wall at 5 with radius 1 then gives 4.
        p = boundary;
        if (!Collision_CameraCenterIntersection(p, *pTargetPos, fRadius, centre)) {
            vOut = boundary;
            return 1;
        }
    } else if (!Collision_CameraCenterIntersection(p, *pTargetPos, fRadius, centre)) {
        return 0;
    }
    // The space around the new position has not been tested yet, so the boundary test runs once
    // more; if it finds nothing, the centre result stands.
    p = centre;
    vOut = Collision_CameraBoundaryIntersection(p, *pTargetPos, fRadius, boundary) ? boundary : centre;
    return 1;
}
