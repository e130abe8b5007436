// Where a moving character may really go this frame: short rays ahead of it
// against the world and the objects around it decide whether it slides
// along an obstacle, climbs it or stops; and the slip down slopes too steep
// to stand on. Main thread only: one module-wide record, calls never nest.
#pragma once
#include "engine/types/RwV3d.h"

class CQelPLEntity;
class CQelSobActor;
class CQelSobVehicle;

struct _SCharCollisionBrief {
    float fWidth, fHeight, fDepth;
    float fHalfWidth, fHalfHeight, fHalfDepth;
    float fRayLen;
    RwV3d vCurrPos, vDestPos;
    RwV3d vDir;  // horizontal, towards the destination
    RwV3d vSide; // vDir x up
    float fHitDist;
    RwV3d vHitPos, vHitNormal;
    RwV3d vAdjustPos; // where the mover stops in front of the obstacle
    int bSlide;
    RwV3d vResultPos;
    int bStop;
    int bTopRayHit;
    CQelPLEntity* pHitEntity; // null for the indoor world's own sectors
};
extern _SCharCollisionBrief g_sColliBrief;

struct _SWorldCharIntersectionInfo;
struct RwLine;

inline constexpr int g_bColliSlantCheck = 1;
inline constexpr float g_fCharColliAngle = 0.75f; // sine of the steepest climbable slope
inline constexpr int g_SlippingCheck = 1;
inline constexpr float g_fCharSlippingAngle = 0.5f; // sine of the slope characters slip from

// 0 free (outputs untouched), 1 corrected, 2 blocked where it stands, 3
// corrected with the upward ray hit. A null destination reuses the last record.
int Logic_CharacterCollisionEx(CQelSobActor* actor, const RwV3d* destination, float speed, RwV3d& outPosition,
                               int& outStop, float elapsed, int topRay);
// The same for a vehicle: no margin, rays as long as the way to its destination, heights at its hover, and
// a vehicle at an obstacle always slides. A null destination returns 0.
int Logic_VehicleCollisionEx(CQelSobVehicle* vehicle, const RwV3d* destination, float speed, RwV3d& outPosition,
                             int& outStop, float elapsed, int topRay = 0);
int Logic_CharacterCollisionBegin(CQelSobActor* actor, float speed, float elapsed, int topRay);
int Logic_CharacterCollisionRecusive(CQelSobActor* actor, float speed, float elapsed);
// Rays 0-2 ahead, ray 3 upwards; true when any ray hit anything.
bool Logic_GetCharacterCollisionAtomicNormal(const RwLine* rays, const _SWorldCharIntersectionInfo& info,
                                             _SCharCollisionBrief& brief, int topRay);
bool Logic_IsCharacterCollisionMove(CQelSobActor* actor, int afterHit, _SCharCollisionBrief& brief, float speed,
                                    int topRay);
void Logic_CharacterCollisionPositinAdjust(_SCharCollisionBrief& brief);
void Logic_GetCharacterCollisionNewPosition(_SCharCollisionBrief& brief, float speed, float elapsed);
int Logic_VehicleCollisionBegin(CQelSobVehicle* vehicle, float speed, float elapsed, int topRay);
int Logic_VehicleCollisionRecusive(CQelSobVehicle* vehicle, float speed, float elapsed);
bool Logic_GetVehicleCollisionAtomicNormal(const RwLine* rays, const _SWorldCharIntersectionInfo& info,
                                           _SCharCollisionBrief& brief, int topRay);
bool Logic_IsVehicleCollisionMove(CQelSobVehicle* vehicle, int afterHit, _SCharCollisionBrief& brief, float speed,
                                  int topRay);
void Logic_VehicleCollisionPositinAdjust(_SCharCollisionBrief& brief);
void Logic_GetVehicleCollisionNewPosition(_SCharCollisionBrief& brief, float speed, float elapsed);
// True when the character slips downhill to `outPosition`.
bool Logic_CharacterSlipping(CQelSobActor* actor, RwV3d& outPosition, float elapsed);

// The world's play rules may fence areas off (arena borders); they answer here.
using MoveableAreaRule = bool (*)(CQelSobActor* actor, const RwV3d* from, const RwV3d* to);
void Logic_LinkMoveableAreaRule(MoveableAreaRule rule);
