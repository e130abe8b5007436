/*
 * Runs a character's appearance through a spawn behavior attached on entry. On leaving, a
 * client-controlled actor reports itself ready by packet and by local event before the base exit
 * runs.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSpawnState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSpawn.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSpawnState)

CQelFSMCharActSpawnState::CQelFSMCharActSpawnState()
{
    SetStateId(CHARACT_STATE_SPAWN);
    SetStateName("State_Spawn");
    // Covers each flag bit the base procedures test, so input is refused, though a move notice
    // still changes the state.
    SetFlags(0x07007fff);
}

void CQelFSMCharActSpawnState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    AddBehavior(new CQelBehaviorCharSpawn);
}

void CQelFSMCharActSpawnState::Exit()
{
    if (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCharReady(m_pActor->GetAvatarType());
        CQelSLEventGenerator::CharReady();
    }
    CQelFSMCharActStateBase::Exit();
}
