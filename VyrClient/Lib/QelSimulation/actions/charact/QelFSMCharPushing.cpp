/*
 * Starts two behaviors on entry, a flinch and a push, and works out the push direction between
 * them from the actor's position and the server's destination.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharPushing.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelFSMCharPushing)

CQelFSMCharPushing::CQelFSMCharPushing()
{
    SetStateId(CHARACT_STATE_PUSHING);
    SetStateName("State_Pushing");
    SetFlags(0x07007fff);
}

// The actor flinches while it is shoved towards the point the server gave.
void CQelFSMCharPushing::Enter()
{
    CQelFSMCharActStateBase::Enter();
    AddBehavior(new CQelBehaviorCharHurt);
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d dest = data->sCtrlStuff.uExtra.sPushing.vDestLoc;
    RwV3d dir{dest.x - pos.x, dest.y - pos.y, dest.z - pos.z};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // The height difference counts towards the length. An offset of (3, 0, 4) has length 5 and
    // gives (0.6, 0, 0.8); an actor already at the destination gets a zero vector, which avoids a
    // division by zero.
    data->sHitStuff.vPushDir = length > 0.0f ? RwV3d{dir.x / length, dir.y / length, dir.z / length} : RwV3d{};
    AddBehavior(new CQelBehaviorCharPush);
}
