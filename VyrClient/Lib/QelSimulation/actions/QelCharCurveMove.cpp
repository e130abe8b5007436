/*
 * Moves an actor by one step in a direction, taking the position the collision query corrects and,
 * on request, the world's height there, then reports whether the query stopped it.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelCharCurveMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

bool MoveAlongCurve(CQelSobActor* actor, const RwV3d& dir, float step, float frameTime, bool toGround)
{
    const RwV3d pos = actor->GetPosition();
    RwV3d candidate{pos.x + dir.x * step, pos.y + dir.y * step, pos.z + dir.z * step};
    RwV3d corrected = candidate;
    int stop = 0;
    // A zero frame time gives speed 0 instead of a division by zero; a step of 0.3 in 0.1 s gives
    // 3.
    const float speed = frameTime > 0.0f ? step / frameTime : 0.0f;
    // When the query returns 0 its corrected position is dropped and the full step stands.
    if (Logic_CharacterCollisionEx(actor, &candidate, speed, corrected, stop, frameTime, 0) == 0)
        corrected = candidate;
    float height = corrected.y;
    // Looked up after the collision so that the height belongs to the final x and z; if none is
    // found, y stays as it was.
    if (toGround && Logic_GetWorldHeight(&corrected, height, nullptr))
        corrected.y = height;
    actor->SetPosition(&corrected);
    return stop != 0;
}
