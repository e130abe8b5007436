/*
 * Corrects one frame's move of a character or vehicle against the world and the objects around it,
 * and lets characters slip down steep ground. CollisionEx fills the shared g_sColliBrief, Begin
 * casts rays towards the destination and passes, shortens, turns or refuses the move, and
 * Recursive then checks the turned move once more. Each stage reads what the previous one left in
 * the record, so sizes and positions must be set before Begin, and Recursive must follow it. The
 * public character and vehicle functions feed the same steps with a flag for the vehicle's
 * differences. Slipping is a separate query that leaves the record alone.
 */
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelCollisionQuery.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelPicking.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Carries the state between CollisionEx, Begin and Recursive. The public Begin and Recursive
// wrappers take no destination, so they work on whatever sizes and positions this record already
// holds.
_SCharCollisionBrief g_sColliBrief{};

namespace slcollision_detail {

constexpr float kCharMargin = 0.3f;
// Clearance kept between the mover's front and an obstacle. It shortens the move in the position
// adjustment and also sets the distance at which AtObstacle answers true, so changing it shifts
// both.
constexpr float kStopGap = 0.5f;
constexpr std::uint32_t kTriggerObjectClass = 23;
constexpr unsigned int kNoWalkAttr = 0x10;
constexpr int kIndoorWorld = 1;
const RwV3d kUp{0.0f, 1.0f, 0.0f};

// Null means that no rule is linked, and both users then skip the test instead of refusing the
// move.
MoveableAreaRule g_pfnMoveableArea = nullptr;

// The steps a character and a vehicle share; `vehicle` picks the vehicle's differences.
int Begin(CQelSobActor* actor, bool vehicle, float speed, float elapsed, int topRay);
int Recursive(CQelSobActor* actor, bool vehicle, float speed, float elapsed);
bool IsMove(CQelSobActor* actor, bool vehicle, int afterHit, _SCharCollisionBrief& b, float speed, int topRay);

RwV3d Flat(RwV3d v)
{
    return {v.x, 0.0f, v.z};
}

float FlatDistance(const RwV3d& a, const RwV3d& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The sine of the slope whose ground has this normal.
float SlopeSine(const RwV3d& normal)
{
    const RwV3d side = rwV3dUnit(rwV3dCross(normal, kUp));
    return rwV3dUnit(rwV3dScale(rwV3dCross(normal, side), -1.0f)).y;
}

// The giant form stands so tall that the ray-height floor would pass over obstacles.
bool IsGiantForm(CQelSobActor* actor)
{
    const std::uint32_t classId = actor->GetClassID();
    if (classId != 1 && classId != 2)
        return false;
    // A missing or different attribute type makes the cast null, and the actor then counts as
    // normal size.
    const auto* social = dynamic_cast<const CQelSobSocialAttr*>(actor->GetSobAttr());
    return social && social->m_byRace == 1 &&
           actor->GetServerFullState()->sAspectState.byAspectStateId == ASPECTSTATE_GREAT_VUREVO;
}

bool IsIndoorWorld(CQelPLSceneManager* scene)
{
    return scene && scene->GetActiveWorldType() == kIndoorWorld;
}

// The three rays ahead at ray height and the one straight up; the giant form has no floor to its rays,
// a vehicle always has.
void MakeRays(CQelSobActor* actor, bool vehicle, _SCharCollisionBrief& b, RwLine* rays)
{
    const RwV3d& c = b.vCurrPos;
    const float floor = !vehicle && IsGiantForm(actor) ? 0.0f : 0.9f;
    // With the 0.9 floor, a mover of height 2 casts at 0.9 rather than 0.6. From height 3 upwards
    // the 0.3 share takes over, so low steps pass under the rays.
    const float y0 = c.y + std::max(0.3f * b.fHeight, floor);
    const RwV3d reach = rwV3dScale(b.vDir, b.fRayLen);
    const RwV3d side = rwV3dScale(b.vSide, b.fHalfWidth);
    const RwV3d centre{c.x, y0, c.z};
    // Centre first, then the two edges of the body. The hit search keeps the earlier ray on equal
    // distances, so the centre wins a tie.
    const RwV3d starts[3] = {centre, rwV3dSub(centre, side), rwV3dAdd(centre, side)};
    for (int i = 0; i < 3; ++i)
        rays[i] = {starts[i], rwV3dAdd(starts[i], reach)};
    // Starts at the raised ray height. For height 3 or more it ends at the mover's top (0.3 + 0.7
    // of the height); a shorter mover is probed above its head, height 2 up to 0.9 + 1.4 = 2.3.
    rays[3] = {centre, {centre.x, centre.y + 0.7f * b.fHeight, centre.z}};
}

// Aims at the destination and lists the objects in the mover's box. A character looks as far as it goes
// this frame, a vehicle as far as its destination.
bool Survey(CQelSobActor* actor, bool vehicle, _SCharCollisionBrief& b, float speed, float elapsed, RwLine* rays,
            _SWorldCharIntersectionInfo& info)
{
    // Direction and side are worked out again on each survey because Begin may have moved vDestPos
    // on to the slide; the second pass must look along the new way.
    b.vDir = rwV3dUnit(Flat(rwV3dSub(b.vDestPos, b.vCurrPos)));
    b.vSide = rwV3dUnit(rwV3dCross(b.vDir, kUp));
    // At speed 8 and a frame of 0.05 a character with half depth 0.5 looks 0.4 + 0.5 = 0.9 ahead,
    // measured from its centre. The half depth is what brings the ray out to the body's front.
    b.fRayLen =
        vehicle ? FlatDistance(b.vDestPos, b.vCurrPos) + b.fHalfDepth + kStopGap : speed * elapsed + b.fHalfDepth;
    const RwV3d& c = b.vCurrPos;
    const RwV3d corners[2] = {
        {c.x + b.vSide.x * b.fHalfWidth, c.y, c.z + b.vDir.z * b.fHalfDepth},
        {c.x - b.vSide.x * b.fHalfWidth, c.y + b.fHeight, c.z - b.vDir.z * b.fHalfDepth},
    };
    RwBBox box{};
    RwBBoxCalculate(&box, corners, 2);
    Collision_WorldIntersectionCharacter(box, info);
    MakeRays(actor, vehicle, b, rays);
    // Indoors the rays must be cast even with no object listed, because the world's own sectors
    // are tested separately from the atomics.
    return info.byAtomicCount > 0 || IsIndoorWorld(CQelPLSceneManagerFactory::GetInstance());
}

// The avatar brushed it, on foot or driving (a vehicle without an avatar counts when it has no driver).
void ReportTriggerObject(CQelSobActor* actor, bool vehicle, const CQelPLEntity* entity)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // A hit on an indoor world sector has no entity, hence nothing to look up.
    if (!entity || !manager)
        return;
    if (vehicle) {
        const CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        if (actor->GetOwnerID() != (avatar ? avatar->GetSerialID() : 0xFFFFFFFF))
            return;
    } else if (actor->GetClassID() != 1) {
        return;
    }
    const CQelSob* object = manager->GetSobObject(entity->GetSerialID());
    if (object && object->GetClassID() == kTriggerObjectClass)
        CQelSLEventGenerator::TSColTriggerObject(entity->GetSerialID());
}

// Nothing close enough stops short of the obstacle: the mover is at it.
bool AtObstacle(const _SCharCollisionBrief& b)
{
    return FlatDistance(b.vAdjustPos, b.vCurrPos) <= b.fHalfDepth + kStopGap;
}

} // namespace slcollision_detail

void Logic_LinkMoveableAreaRule(MoveableAreaRule rule)
{
    slcollision_detail::g_pfnMoveableArea = rule;
}

// Checks a destination without casting rays or using the collision record. The position must be
// available, the linked rule must agree, and the ground there must not carry the no-walk bit.
bool Logic_IsMoveWorldArea(CQelSobActor* actor, RwV3d from, RwV3d to)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!actor || !scene || !scene->GetAvailablePos(to))
        return false;
    if (slcollision_detail::g_pfnMoveableArea && !slcollision_detail::g_pfnMoveableArea(actor, &from, &to))
        return false;
    return (scene->GetWorldNormalAttribute(to) & slcollision_detail::kNoWalkAttr) == 0;
}

namespace slcollision_detail {

// Characters get a margin around their entity; vehicles none.
int CollisionEx(CQelSobActor* actor, bool vehicle, const RwV3d* destination, float speed, RwV3d& outPosition,
                int& outStop, float elapsed, int topRay)
{
    // The margin widens width and depth but not height: an entity 1.0 wide counts as 1.3, giving a
    // half width of 0.65.
    const float margin = vehicle ? 0.0f : kCharMargin;
    // No world yet: nothing to run into.
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!actor || !scene || !scene->IsWorldReady())
        return 0;
    _SCharCollisionBrief& b = g_sColliBrief;
    // The flags are cleared together with the new sizes and positions, since Begin sets bSlide and
    // bStop on some of its paths and leaves them alone on others. Without a proxy the size falls
    // back to the bare margin and zero height.
    if (destination) {
        CQelSobProxy* proxy = actor->GetSobProxy();
        b.fWidth = (proxy ? proxy->GetPLEntityWidth() : 0.0f) + margin;
        b.fHeight = proxy ? proxy->GetPLEntityHeight() : 0.0f;
        b.fDepth = (proxy ? proxy->GetPLEntityDepth() : 0.0f) + margin;
        b.fHalfWidth = b.fWidth * 0.5f;
        b.fHalfHeight = b.fHeight * 0.5f;
        b.fHalfDepth = b.fDepth * 0.5f;
        b.vCurrPos = actor->GetPosition();
        b.vDestPos = *destination;
        b.bSlide = 0;
        b.bStop = 0;
        b.pHitEntity = nullptr;
    }
    int result = Begin(actor, vehicle, speed, elapsed, topRay);
    // Free way: vResultPos was not written for this move, so it must not be copied out.
    if (result == 0)
        return 0;
    // Begin has replaced the destination with a point along the obstacle, which may lead into a
    // second one, as in a corner. The second pass runs once and does not turn again. A result of 3
    // skips it.
    if (result == 1 && b.bSlide) {
        Recursive(actor, vehicle, speed, elapsed);
        result = b.bTopRayHit ? 3 : 1;
    }
    outStop = b.bStop;
    outPosition = b.vResultPos;
    return result;
}

} // namespace slcollision_detail

int Logic_CharacterCollisionEx(CQelSobActor* actor, const RwV3d* destination, float speed, RwV3d& outPosition,
                               int& outStop, float elapsed, int topRay)
{
    return slcollision_detail::CollisionEx(actor, false, destination, speed, outPosition, outStop, elapsed, topRay);
}

int Logic_VehicleCollisionEx(CQelSobVehicle* vehicle, const RwV3d* destination, float speed, RwV3d& outPosition,
                             int& outStop, float elapsed, int topRay)
{
    // The record is shared with characters, so going on without a destination could pick up a
    // character's sizes and positions.
    if (!vehicle || !destination)
        return 0;
    return slcollision_detail::CollisionEx(vehicle, true, destination, speed, outPosition, outStop, elapsed, topRay);
}

namespace slcollision_detail {

// Decides the first pass. With a hit it returns 1, or 3 when the upward ray was nearest, and the
// position may be held, shortened or turned along the obstacle. Without a hit it returns 0 when
// the ground allows the move and 2 when it does not.
int Begin(CQelSobActor* actor, bool vehicle, float speed, float elapsed, int topRay)
{
    _SCharCollisionBrief& b = g_sColliBrief;
    RwLine rays[4];
    _SWorldCharIntersectionInfo info{};
    // Survey must come first, as it fills the rays and the object list that the hit search reads.
    if (Survey(actor, vehicle, b, speed, elapsed, rays, info) &&
        Logic_GetCharacterCollisionAtomicNormal(rays, info, b, topRay)) {
        ReportTriggerObject(actor, vehicle, b.pHitEntity);
        if (!IsMove(actor, vehicle, 1, b, speed, topRay)) {
            // Held in place horizontally, but the height still follows the destination.
            b.vResultPos = {b.vCurrPos.x, b.vDestPos.y, b.vCurrPos.z};
            b.bStop = 1;
        } else {
            Logic_CharacterCollisionPositinAdjust(b);
            if (!AtObstacle(b)) {
                b.vResultPos = b.vAdjustPos;
            } else if (!vehicle && IsGiantForm(actor)) {
                // The giant form does not slide: it stays where it is, and bSlide at 0 also keeps
                // CollisionEx from running the second pass.
                b.vResultPos = b.vCurrPos;
                b.bSlide = 0;
            } else {
                // This overwrites x and z of vDestPos, so the original destination is gone from
                // the record afterwards and Recursive aims along the slide.
                Logic_GetCharacterCollisionNewPosition(b, speed, elapsed);
                b.vResultPos = b.vDestPos;
                b.bSlide = 1;
            }
            // The adjusted position carries the ray's height, not the mover's, so y has to be put
            // back on each of the three branches.
            b.vResultPos.y = b.vDestPos.y;
        }
        return b.bTopRayHit ? 3 : 1;
    }
    // Nothing was hit, yet the ground itself may refuse the move through its attributes, the
    // linked rule or its slope.
    if (IsMove(actor, vehicle, 0, b, speed, topRay))
        return 0;
    b.vResultPos = b.vCurrPos;
    b.bStop = 1;
    return 2;
}

// Checks the slide that Begin chose. When nothing is in its way it returns 0 and the slide
// position already in vResultPos stands; otherwise the slide is cut short.
int Recursive(CQelSobActor* actor, bool vehicle, float speed, float elapsed)
{
    _SCharCollisionBrief& b = g_sColliBrief;
    RwLine rays[4];
    _SWorldCharIntersectionInfo info{};
    // Passing 0 for topRay leaves the upward ray out and clears bTopRayHit.
    if (!Survey(actor, vehicle, b, speed, elapsed, rays, info) ||
        !Logic_GetCharacterCollisionAtomicNormal(rays, info, b, 0))
        return 0;
    Logic_CharacterCollisionPositinAdjust(b);
    // A second obstacle this close means there is no room to slide on, so the mover is told to
    // stop.
    if (AtObstacle(b))
        b.bStop = 1;
    b.vResultPos = {b.vAdjustPos.x, b.vDestPos.y, b.vAdjustPos.z};
    return 1;
}

} // namespace slcollision_detail

int Logic_CharacterCollisionBegin(CQelSobActor* actor, float speed, float elapsed, int topRay)
{
    return slcollision_detail::Begin(actor, false, speed, elapsed, topRay);
}

int Logic_CharacterCollisionRecusive(CQelSobActor* actor, float speed, float elapsed)
{
    return slcollision_detail::Recursive(actor, false, speed, elapsed);
}

int Logic_VehicleCollisionBegin(CQelSobVehicle* vehicle, float speed, float elapsed, int topRay)
{
    return slcollision_detail::Begin(vehicle, true, speed, elapsed, topRay);
}

int Logic_VehicleCollisionRecusive(CQelSobVehicle* vehicle, float speed, float elapsed)
{
    return slcollision_detail::Recursive(vehicle, true, speed, elapsed);
}

// Keeps the nearest hit over all rays, sectors and objects in the record. bTopRayHit therefore
// says that the upward ray gave the nearest hit, not merely that it touched something. The hit
// fields keep their old values when nothing is hit.
bool Logic_GetCharacterCollisionAtomicNormal(const RwLine* rays, const _SWorldCharIntersectionInfo& info,
                                             _SCharCollisionBrief& b, int topRay)
{
    b.bTopRayHit = 0;
    const bool indoor = slcollision_detail::IsIndoorWorld(CQelPLSceneManagerFactory::GetInstance());
    float best = FLT_MAX;
    bool any = false;
    auto take = [&](const _SWorldCharIntersectionData& data, CQelPLEntity* entity, int ray) {
        any = true;
        // Farther or equal hits still count for the return value but do not replace the stored
        // one.
        if (data.fMinDist >= best)
            return;
        best = data.fMinDist;
        b.fHitDist = data.fMinDist;
        b.vHitPos = data.vCollPos;
        b.vHitNormal = data.vNormal;
        b.pHitEntity = entity;
        b.bTopRayHit = ray == 3 ? 1 : 0;
    };
    const int rayCount = topRay ? 4 : 3;
    for (int ray = 0; ray < rayCount; ++ray) {
        RwLine line = rays[ray];
        _SWorldCharIntersectionData data{};
        // Sector hits are stored with a null entity, which IsMove treats as an obstacle to get
        // round, not as terrain to climb.
        if (indoor && Collision_WorldIntersectionWorldSector(line, data))
            take(data, nullptr, ray);
        for (int i = 0; i < info.byAtomicCount; ++i) {
            if (Collision_WorldIntersectionCharacterData(line, info.apAtomic[i], data))
                take(data, static_cast<CQelPLEntity*>(RpQelAtomicGetData(info.apAtomic[i])), ray);
        }
    }
    return any;
}

namespace slcollision_detail {

// A vehicle hovers: its heights are taken at its ride-on height (table units, hundredths).
bool IsMove(CQelSobActor* actor, bool vehicle, int afterHit, _SCharCollisionBrief& b, float speed, int topRay)
{
    const auto* hover = vehicle ? dynamic_cast<const CQelSobVehicle*>(actor) : nullptr;
    // A table height of 150 becomes a lift of 1.5; characters get 0.
    const float lift = hover ? hover->GetRideOnHeight() / 100.0f : 0.0f;
    if (!CQelPLWorldEntity::IsAvailablePos(b.vDestPos))
        return false;
    // Switching this off skips more than the slope: the linked rule and the no-walk bit are tested
    // below it as well.
    if (!g_bColliSlantCheck)
        return true;
    if (g_pfnMoveableArea && !g_pfnMoveableArea(actor, &b.vCurrPos, &b.vDestPos))
        return false;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return true;
    if (scene->GetWorldAttribute(b.vDestPos) & kNoWalkAttr)
        return false;
    // After a hit, the slope matters only if the world entity was struck. Other obstacles are left
    // to the shortening and sliding in Begin.
    if (afterHit && (!b.pHitEntity || b.pHitEntity->GetClassType() != PLENTITY_WORLD))
        return true;
    RwV3d curr = b.vCurrPos;
    // With the upward ray in use, the start is set on the ground or the water surface, whichever
    // is higher. Otherwise the mover's own height is taken as it is.
    if (topRay) {
        float terrain = curr.y;
        if (scene->GetWorldHeight(&curr, terrain, nullptr, 1000.0f))
            curr.y = terrain;
        curr.y = std::max(curr.y, scene->GetWorldWaterHeight(curr)) + lift;
    }
    RwV3d dest = b.vDestPos;
    RwV3d normal{0.0f, 1.0f, 0.0f};
    float destHeight = dest.y;
    if (!scene->GetWorldHeight(&dest, destHeight, &normal, 1000.0f))
        return true;
    destHeight += lift;
    if (scene->GetWorldWaterHeight(dest) > destHeight || CQelPLGlobal::m_pWHEntity)
        return true;
    // The slope limit holds for climbing; going down is allowed here at any angle.
    if (destHeight < curr.y)
        return true;
    dest.y = destHeight;
    const RwV3d rise = rwV3dSub(dest, curr);
    // The rise is the full distance including height. At speed 9 the limit is 6, so a target 6 or
    // more away is refused before its slope is looked at.
    if (std::sqrt(rwV3dDot(rise, rise)) >= speed / 1.5f)
        return false;
    if (SlopeSine(normal) < g_fCharColliAngle)
        return true;
    // Steep ground ahead: blocked only where the terrain itself stands in the way.
    const float reach = FlatDistance(dest, curr) + 1.5f;
    // Almost no horizontal movement leaves no direction to probe along, so the steep move is
    // refused.
    if (reach - 1.5f < 0.01f)
        return false;
    RwV3d start = curr;
    RwV3d end = rwV3dAdd(curr, rwV3dScale(rwV3dUnit(Flat(rise)), reach));
    _SWorldPickInfo pick{};
    // The probe runs level from the start, 1.5 beyond the destination; picking terrain means the
    // slope blocks the way.
    return !scene->PickTerrian(start, end, pick);
}

} // namespace slcollision_detail

bool Logic_IsCharacterCollisionMove(CQelSobActor* actor, int afterHit, _SCharCollisionBrief& b, float speed, int topRay)
{
    return slcollision_detail::IsMove(actor, false, afterHit, b, speed, topRay);
}

bool Logic_IsVehicleCollisionMove(CQelSobVehicle* vehicle, int afterHit, _SCharCollisionBrief& b, float speed,
                                  int topRay)
{
    return slcollision_detail::IsMove(vehicle, true, afterHit, b, speed, topRay);
}

// The vehicle's rays, stop and slide are found as a character's.
bool Logic_GetVehicleCollisionAtomicNormal(const RwLine* rays, const _SWorldCharIntersectionInfo& info,
                                           _SCharCollisionBrief& brief, int topRay)
{
    return Logic_GetCharacterCollisionAtomicNormal(rays, info, brief, topRay);
}

void Logic_VehicleCollisionPositinAdjust(_SCharCollisionBrief& brief)
{
    Logic_CharacterCollisionPositinAdjust(brief);
}

void Logic_GetVehicleCollisionNewPosition(_SCharCollisionBrief& brief, float speed, float elapsed)
{
    Logic_GetCharacterCollisionNewPosition(brief, speed, elapsed);
}

// Projects the hit on to the direction of travel, so a hit on a side ray counts by how far ahead
// it lies. The distance includes the 0.3 height offset: height 2 and a hit 0.8 ahead give
// sqrt(0.64 + 0.36) = 1.0, and with half depth 0.4 the room is 1.0 - 0.4 - 0.5 = 0.1.
void Logic_CharacterCollisionPositinAdjust(_SCharCollisionBrief& b)
{
    // The segment ahead meets the plane through the hit that faces the mover.
    const RwV3d from{b.vCurrPos.x, b.vCurrPos.y + 0.3f * b.fHeight, b.vCurrPos.z};
    const RwV3d cut = rwV3dAdd(from, rwV3dScale(b.vDir, rwV3dDot(rwV3dSub(b.vHitPos, from), b.vDir)));
    const RwV3d offset = rwV3dSub(cut, b.vCurrPos);
    const float room = std::sqrt(rwV3dDot(offset, offset)) - b.fHalfDepth - slcollision_detail::kStopGap;
    b.vAdjustPos = b.vCurrPos;
    b.vAdjustPos.y = cut.y;
    // Without room the mover keeps its place; it is not pushed back from the obstacle.
    if (room > 0.0f) {
        b.vAdjustPos.x += b.vDir.x * room;
        b.vAdjustPos.z += b.vDir.z * room;
    }
}

// Replaces the destination with a point along the obstacle's face, leaving its height alone. The
// flattened normal gives the face's direction, and the steeper the approach, the shorter the
// slide.
void Logic_GetCharacterCollisionNewPosition(_SCharCollisionBrief& b, float speed, float elapsed)
{
    using namespace slcollision_detail;
    const RwV3d n = rwV3dUnit(Flat(b.vHitNormal));
    const RwV3d t = rwV3dUnit(rwV3dCross(n, kUp));
    const RwV3d a1 = rwV3dUnit(rwV3dAdd(t, n));
    const RwV3d a2 = rwV3dUnit(rwV3dSub(n, t));
    // The two diagonals between normal and tangent show which way along the face agrees with the
    // movement, provided the normal faces the mover. For n (-1, 0, 0), t (0, 0, -1) and direction
    // (0.8, 0, -0.6) the products are about 0.14 and 0.99, so t is taken.
    const RwV3d along = std::fabs(rwV3dDot(a1, b.vDir)) < std::fabs(rwV3dDot(a2, b.vDir)) ? t : rwV3dScale(t, -1.0f);
    // Head-on leaves 0.2 of the speed; a direction with a product of 0.8 leaves 0.4; at 0.2 or
    // less the full speed remains.
    const float factor = std::min(1.0f - std::fabs(rwV3dDot(n, b.vDir)) + 0.2f, 1.0f);
    // Long frames count as one second at most, which bounds the jump along the face.
    const float length = std::min(elapsed, 1.0f) * factor * speed;
    b.vDestPos.x = b.vCurrPos.x + along.x * length;
    b.vDestPos.z = b.vCurrPos.z + along.z * length;
}

// Use outPosition only when this returns true: it already holds the tried spot when the no-walk
// test refuses the slip.
bool Logic_CharacterSlipping(CQelSobActor* actor, RwV3d& outPosition, float elapsed)
{
    using namespace slcollision_detail;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!actor || !g_SlippingCheck || !scene)
        return false;
    const RwV3d pos = actor->GetPosition();
    RwV3d normal{0.0f, 1.0f, 0.0f};
    // Where it stands: the ground, or the water surface above it.
    _SWorldHeightStuff sample;
    if (!Logic_GetWorldHeight(&pos, sample, &normal))
        return false;
    const float height = sample.fFinialHeight;
    const float slope = SlopeSine(normal);
    if (slope < g_fCharSlippingAngle)
        return false;
    // An upward normal leans towards the downhill side, so its horizontal part is the direction of
    // the slip.
    const RwV3d downhill = rwV3dUnit(Flat(normal));
    // The speed grows with the slope: at 0.5 it is 1.5 squared, 2.25 units per second, so a frame
    // of 0.05 moves about 0.11. The 0.1 cap keeps a long frame from causing a big jump.
    const float step = std::min(elapsed, 0.1f) * (slope + 1.0f) * (slope + 1.0f);
    outPosition = rwV3dAdd(pos, rwV3dScale(downhill, step));
    // The attribute is looked up at the character's own height; the sampled height of the starting
    // point is put in only after the test.
    outPosition.y = pos.y;
    if (scene->GetWorldAttribute(outPosition) & kNoWalkAttr)
        return false;
    outPosition.y = height;
    return true;
}
