// The object rules that ask the running world concepts.
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

bool Logic_CanPartyInvite()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* play = concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
    if (!play || play->GetConceptType() == WORLD_PLAY_PARTY_DUNGEON ||
        play->GetConceptType() == WORLD_PLAY_DOJO_SCRAMBLE || play->GetState() == 3)
        return true;
    return play->GetState() == 0;
}

bool Logic_CanPartyLeave()
{
    return Logic_CanPartyInvite();
}

bool Logic_CanRequestTrade()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsEnableAction(E_ACTION_CAN_COMMUNICATION) &&
           !concepts->IsActivePlayConcept(WORLD_PLAY_FREEBATTLE);
}

bool Logic_CanRequestFreeBattle()
{
    return Logic_CanRequestTrade();
}

void Logic_CancelNpcFacing()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance();
    if (camera && camera->HasController(CQelGameCameraControl::kNpcControllerType)) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCharTargetFacing(global ? global->GetNpcFacingHandle() : 0xFFFFFFFF, false);
        CQelSLEventGenerator::CameraControlDelete(CQelGameCameraControl::kNpcControllerType);
    }
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    if (global)
        global->SetNpcFacingHandle(0xFFFFFFFF);
}

bool Logic_IsEnemyTargetFromAvatarActor(unsigned int handle)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return avatar && concepts && concepts->IsEnemyTargetFromAvatarActor(avatar, handle);
}

CQelSobActor* Logic_FindNearEnemyFromAvatarActor()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return nullptr;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (concepts && concepts->IsFightConceptRunning())
        return concepts->FindNearEnemyFromAvatarActor(avatar);
    return Logic_GetAutoTarget(avatar);
}
