// The time-machine quest concept; it ends the arrival camera when it goes.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/TimeQuestTable.h"

// Translates the server's quest state into the client state, announces it and runs the arrival
// camera. Both setters store m_byClientState first and then call NotifyVURStateUpdate, which reads
// it. The camera starts at client state 1 and ends at 4 or when the concept is destroyed.
CQelWorldConceptVUR::~CQelWorldConceptVUR()
{
    CQelSLEventGenerator::CameraTimeMachineArrive(0, 0xFFFFFFFF);
}

void CQelWorldConceptVUR::SetVURState(eTIMEQUEST_GAME_STATE state)
{
    // Server state 0 stays 0 and the others move up by one: 1 becomes 2, 3 becomes 4 and 10
    // becomes 11. Client state 1 thus has no server state and comes only through
    // SetVURState_from_Cleint. A value above 10 leaves the client state as it was.
    if (state <= 10)
        m_byClientState = state == 0 ? 0 : static_cast<std::uint8_t>(state + 1);
    else
        RWS_ASSERT(false, "Can not treat server vur state : " << int(state));
    NotifyVURStateUpdate();
}

void CQelWorldConceptVUR::SetVURState_from_Cleint(std::uint8_t state)
{
    m_byClientState = state;
    NotifyVURStateUpdate();
}

void CQelWorldConceptVUR::NotifyVURStateUpdate()
{
    // Sent before the camera work, so the state is announced even when a missing avatar or quest
    // ends the method early.
    CQelSLEventGenerator::VURCleintState(WORLD_PLAY_TIME_MACHINE, m_byClientState);
    if (m_byClientState == 4) {
        CQelSLEventGenerator::CameraTimeMachineArrive(0, 0xFFFFFFFF);
    } else if (m_byClientState == 1) {
        if (!CQelSLGlobal::FindAvatar()) {
            RWS_ASSERT(false, "Not exist avatar instance");
            return;
        }
        const CQelVUR* quest = Avatar_VUR();
        if (!quest)
            return;
        // The arrival camera looks at the time machine the party arrives by: the quest record's arrival object.
        const sTIMEQUEST_TBLDAT* record = quest->GetTMQTable();
        const std::uint32_t machine = record ? record->arriveObjectIndex : 0xFFFFFFFF;
        CQelSobManager* sobs = CQelSobManager::GetInstance();
        CQelSLEventGenerator::CameraTimeMachineArrive(1, sobs ? sobs->GetObjectTriggerSerialFromId(machine)
                                                              : 0xFFFFFFFF);
    }
}
