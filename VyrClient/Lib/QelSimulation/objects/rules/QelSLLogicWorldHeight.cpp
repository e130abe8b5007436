// The rule functions that sample the world under a character: swimming and
// the slope under a character or a vehicle.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLEntity.h"

#include <algorithm>
#include <cmath>

namespace slworldheight_detail {

constexpr std::uint32_t kFlagTossed = 0x2000;
constexpr std::uint32_t kFlagRespectsWater = 0x100000;
constexpr float kAdultDepth = 1.48f;

// How deep a character's reference point sits below the water surface.
float SwimmingDepth(CQelSobActor* actor)
{
    // Other classes get depth 0, so for them the swimming tests come down to whether the water is
    // above the terrain.
    const std::uint32_t classId = actor->GetClassID();
    if (classId != 1 && classId != 2)
        return 0.0f;
    // An actor without a social attribute keeps the adult depth.
    const auto* social = dynamic_cast<const CQelSobSocialAttr*>(actor->GetSobAttr());
    float depth = kAdultDepth;
    // Only non-adults differ. Race 1 uses 0.69, race 2 uses 0.69 unless transformed, when it
    // counts as adult size, and other races go by gender.
    if (social && !social->m_bAdult) {
        if (social->m_byRace == 2)
            depth = Logic_IsTransform(actor) ? kAdultDepth : 0.69f;
        else if (social->m_byRace == 1)
            depth = 0.69f;
        else
            depth = social->m_byGender == 0 ? 0.77f : 0.82f;
    }
    CQelSobProxy* proxy = actor->GetSobProxy();
    // The depth grows with the model: 0.69 at a base scale of 1.5 gives 1.035.
    return depth * (proxy ? proxy->GetPLEntityBaseScale() : 1.0f);
}

// Logic_IsSwimmingActor asks this before it samples heights. A null scene, or a world entity of
// another type, counts as not ready.
bool WorldReady(CQelPLSceneManager* scene)
{
    const auto* world = scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
    return world && world->GetWorldReady();
}

constexpr unsigned int kGroundInShadow = 0x8000;
constexpr unsigned int kEntityNoShadowTest = 0x00200000;

} // namespace slworldheight_detail

// Samples the light colour at the position and hands it to the actor's proxy. The height and slope
// functions call it at the end, so moving an actor through them also updates its light.
void Logic_ProcWorldLight(CQelSobActor* actor, RwV3d position)
{
    namespace d = slworldheight_detail;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!actor || !scene)
        return;
    // With no option manager, or with terrain shadow switched off, the ground's shadow bit is
    // ignored and the actor is lit as if in the open.
    CQelPLOptionManager* options = CQelPLOptionManager::g_pOptionManager;
    bool inShadow =
        options && options->GetTerrainShadow() && (scene->GetWorldNormalAttribute(position) & d::kGroundInShadow) != 0;
    // On a placed object the ground's shadow counts only where the object casts shadow maps.
    const CQelPLEntity* under = CQelPLGlobal::m_pWHEntity;
    // An entity that carries kEntityNoShadowTest leaves the ground's answer as it is.
    if (inShadow && under && under->GetClassType() == PLENTITY_OBJECT && !(under->GetFlags() & d::kEntityNoShadowTest))
        if (const auto* object = dynamic_cast<const CQelPLObject*>(under))
            inShadow = object->GetEnableGenShadowMap();
    RwRGBA light{255, 255, 255, 255};
    scene->GetWorldLightColor(position, &light, inShadow ? 1 : 0);
    if (CQelSobProxy* proxy = actor->GetSobProxy())
        proxy->EnableWorldLight(1, light.red, light.green, light.blue);
}

// The version without an actor: the final height is simply the higher of terrain and water.
// Terrain 10 and water 12 give 12 with bWaterAttr 1. When it returns false, do not use the heights
// in out.
bool Logic_GetWorldHeight(const RwV3d* position, _SWorldHeightStuff& out, RwV3d* normal)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    out.bWaterAttr = 0;
    if (!position || !scene || !scene->GetWorldHeight(position, out.fTerrainHeight, normal, 1000.0f))
        return false;
    out.fFinialHeight = out.fTerrainHeight;
    out.fWaterHeight = scene->GetWorldWaterHeight(*position);
    if (out.fWaterHeight > out.fTerrainHeight) {
        out.bWaterAttr = 1;
        out.fFinialHeight = out.fWaterHeight;
    }
    return true;
}

// Works out where this actor should stand: on the terrain, floating at its swimming depth, or at
// its own height while tossed. If no ground is found, fFinialHeight falls back to the given height
// and the light is not updated.
bool Logic_GetWorldHeight(CQelSobActor* actor, const RwV3d* position, _SWorldHeightStuff& out, RwV3d* normal)
{
    namespace d = slworldheight_detail;
    if (!actor || !position)
        return false;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    out.bWaterAttr = 0;
    if (!scene || !scene->GetWorldHeight(position, out.fTerrainHeight, normal, 1000.0f)) {
        out.fFinialHeight = position->y;
        return false;
    }
    out.fFinialHeight = out.fTerrainHeight;
    const std::uint32_t flags = actor->GetFlags();
    // The tossed flag wins over the water flag, so a thrown actor is not pulled to the ground or
    // the surface.
    if (flags & d::kFlagTossed) {
        out.fFinialHeight = position->y;
    } else if (flags & d::kFlagRespectsWater) {
        // fWaterHeight is filled in only on this branch; otherwise it keeps whatever the caller
        // put there.
        out.fWaterHeight = scene->GetWorldWaterHeight(*position);
        if (out.fWaterHeight > out.fTerrainHeight) {
            out.bWaterAttr = 1;
            const float depth = d::SwimmingDepth(actor);
            // Being in water and floating are separate. With terrain 10 and depth 1.48, water at
            // 11 sets bWaterAttr but leaves the actor on the ground at 10, while water at 12 lifts
            // it to 10.52.
            if (out.fWaterHeight > out.fTerrainHeight + depth)
                out.fFinialHeight = out.fWaterHeight - depth;
        }
    }
    Logic_ProcWorldLight(actor, *position);
    return true;
}

// Looks only at heights, not at the actor's flags. Without ground data the given height comes
// back, and where the water is below the terrain the terrain height does.
float Logic_GetSwimmingHeight(CQelSobActor* actor, const RwV3d* position)
{
    if (!actor || !position)
        return 0.0f;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    float terrain = 0.0f;
    if (!scene || !scene->GetWorldHeight(position, terrain, nullptr, 1000.0f))
        return position->y;
    const float water = scene->GetWorldWaterHeight(*position);
    return water < terrain ? terrain : water - slworldheight_detail::SwimmingDepth(actor);
}

// The return value is the answer, not bWaterAttr, which is set to 1 before the depth is tested.
// The early exits for the flags and for a world that is not ready leave the heights in out
// unwritten.
bool Logic_IsSwimmingActor(CQelSobActor* actor, const RwV3d* position, _SWorldHeightStuff& out)
{
    if (!actor || !position)
        return false;
    out.bWaterAttr = 0;
    const std::uint32_t flags = actor->GetFlags();
    if (!(flags & slworldheight_detail::kFlagRespectsWater) || (flags & slworldheight_detail::kFlagTossed))
        return false;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!slworldheight_detail::WorldReady(scene))
        return false;
    out.bWaterAttr = 1;
    float terrain = 0.0f;
    scene->GetWorldHeight(position, terrain, nullptr, 1000.0f);
    out.fTerrainHeight = terrain;
    out.fFinialHeight = terrain;
    out.fWaterHeight = scene->GetWorldWaterHeight(*position);
    // This test comes after the samples, so a flying actor gets false but the caller still
    // receives the terrain and water heights.
    if (actor->IsAirMode())
        return false;
    const float depth = slworldheight_detail::SwimmingDepth(actor);
    if (out.fWaterHeight <= out.fTerrainHeight + depth)
        return false;
    out.fFinialHeight = out.fWaterHeight - depth;
    return true;
}

// The same flag and depth rule for a caller that already has both heights, so nothing is sampled.
// It does not look at air mode, and water exactly at terrain plus depth is not yet swimming.
bool Logic_IsSwimming(CQelSobActor* actor, const RwV3d*, float terrainHeight, float waterHeight)
{
    if (!actor)
        return false;
    const std::uint32_t flags = actor->GetFlags();
    if (!(flags & slworldheight_detail::kFlagRespectsWater) || (flags & slworldheight_detail::kFlagTossed))
        return false;
    return terrainHeight + slworldheight_detail::SwimmingDepth(actor) < waterHeight;
}

namespace slworldheight_detail {

constexpr float kPi = 3.1415927f;
constexpr float kShortest = 1e-5f;

float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

// The height starts as at.y, so without a scene the point keeps its own height.
float Terrain(CQelPLSceneManager* scene, const RwV3d& at)
{
    float height = at.y;
    if (scene)
        scene->GetWorldHeight(&at, height, nullptr, 1000.0f);
    return height;
}

float Length(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The climb's sine, held within [-1, 1].
float ClampedSine(float y)
{
    // Rounding can push a normalised component slightly past 1, and asin would then return NaN,
    // which would spread into the direction.
    return std::max(-1.0f, std::min(1.0f, y));
}

} // namespace slworldheight_detail

namespace slworldheight_detail {

// Samples the terrain at the start and at a point the given distance ahead, turns the line between
// them into a unit direction and limits its angle. Limits are in degrees, and downLimit is passed
// as a positive number.
void CharacterSlope(CQelSobActor* actor, const RwV3d& position, const RwV3d& direction, float distance,
                    RwV3d& outPosition, RwV3d& outDirection, float upLimit, float downLimit)
{
    namespace d = slworldheight_detail;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelSobProxy* proxy = actor->GetSobProxy();
    // Both samples start from the top of the actor's model rather than from the height of the
    // given position.
    const float top = actor->GetPosition().y + (proxy ? proxy->GetPLEntityHeight() : 0.0f);
    RwV3d start{position.x, top, position.z};
    start.y = d::Terrain(scene, start);
    RwV3d end{position.x + direction.x * distance, top, position.z + direction.z * distance};
    end.y = d::Terrain(scene, end);
    // By now everything needed from position and direction has been read, apart from the copy on
    // the next line, so a caller may pass one vector as both input and output of the same kind.
    // These values also stand if the function returns early.
    outPosition = start;
    outDirection = direction;
    RwV3d dir{end.x - start.x, end.y - start.y, end.z - start.z};
    float length = d::Length(dir);
    // Zero distance on level ground gives no direction to normalise, so the caller's direction is
    // kept and a division by zero avoided.
    if (length < d::kShortest)
        return;
    dir = {dir.x / length, dir.y / length, dir.z / length};
    const float angle = std::asin(d::ClampedSine(dir.y));
    // The limit takes the sign of the slope, so that its sine points the right way. A downLimit of
    // 30 becomes about -0.524 radians.
    const float limit = angle >= 0.0f ? d::Radians(upLimit) : -d::Radians(downLimit);
    // For a 60 degree climb with a limit of 45, y drops from 0.866 to 0.707 while the flat part
    // stays 0.5. Normalising then gives y of about 0.816, or roughly 55 degrees.
    if (std::fabs(angle) > std::fabs(limit)) {
        // The sine of the limit, then normalised again: a steep climb rises a little more than the limit.
        dir.y = std::sin(limit);
        length = d::Length(dir);
        if (length < d::kShortest)
            return;
        dir = {dir.x / length, dir.y / length, dir.z / length};
    }
    outDirection = dir;
    const float water = scene ? scene->GetWorldWaterHeight(start) : start.y;
    // Only the height moves: x and z stay at the start point. With start 10, end 12 and water 11
    // the actor is placed at 12, so it does not sink into a rising slope.
    outPosition = {start.x, std::max(water, std::max(start.y, end.y)), start.z};
}

void VehicleSlope(const RwV3d& position, const RwV3d& direction, float distance, RwV3d& outPosition,
                  RwV3d& outDirection, float upLimit, float downLimit)
{
    namespace d = slworldheight_detail;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // A vehicle rides on whichever is higher, terrain or water, so the slope itself is measured on
    // the water surface. For characters water affects only the position.
    auto surface = [scene](RwV3d at) {
        at.y = d::Terrain(scene, at);
        if (scene)
            at.y = std::max(at.y, scene->GetWorldWaterHeight(at));
        return at;
    };
    const RwV3d start = surface(position);
    const RwV3d end = surface({position.x + direction.x * distance, position.y, position.z + direction.z * distance});
    outPosition = start;
    outDirection = direction;
    RwV3d dir{end.x - start.x, end.y - start.y, end.z - start.z};
    const float length = d::Length(dir);
    if (length < d::kShortest)
        return;
    dir = {dir.x / length, dir.y / length, dir.z / length};
    const float angle = std::asin(d::ClampedSine(dir.y));
    const float up = d::Radians(upLimit);
    const float down = d::Radians(downLimit);
    if (angle > up || -angle > down) {
        const float flat = std::sqrt(dir.x * dir.x + dir.z * dir.z);
        // An almost vertical line has no flat heading to keep, and dividing by its length would
        // blow up, so the caller's direction stays.
        if (flat < 1e-4f)
            return;
        const float tilt = angle > up ? up : -down;
        // The flat heading is rebuilt with cosine and sine, so the result has unit length and sits
        // exactly at the limit. A 60 degree climb with upLimit 30 gives a flat part of 0.866 and y
        // of 0.5.
        dir = {dir.x / flat * std::cos(tilt), std::sin(tilt), dir.z / flat * std::cos(tilt)};
    }
    outDirection = dir;
}

} // namespace slworldheight_detail

// Both light the actor where it ends up, the fallbacks included.
void Logic_GetWorldSlop(CQelSobActor* actor, const RwV3d& position, const RwV3d& direction, float distance,
                        RwV3d& outPosition, RwV3d& outDirection, float upLimit, float downLimit)
{
    // A null actor leaves both outputs untouched, so the caller must have set them beforehand.
    if (!actor)
        return;
    slworldheight_detail::CharacterSlope(actor, position, direction, distance, outPosition, outDirection, upLimit,
                                         downLimit);
    Logic_ProcWorldLight(actor, outPosition);
}

void Logic_GetWorldSlopForVehicle(CQelSobActor* vehicle, const RwV3d& position, const RwV3d& direction, float distance,
                                  RwV3d& outPosition, RwV3d& outDirection, float upLimit, float downLimit)
{
    if (!vehicle)
        return;
    // The vehicle object plays no part in the slope; it is needed only for the light below.
    slworldheight_detail::VehicleSlope(position, direction, distance, outPosition, outDirection, upLimit, downLimit);
    Logic_ProcWorldLight(vehicle, outPosition);
}
