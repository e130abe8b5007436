// Client rules.
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/shell/global/CLobby.h"
#include "VyrClient/Client/Main/shell/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "core/RwsDebugStream.h"

#include <cstring>

namespace vyrlogicrules_detail {

CQelWorldConceptController* Running(std::uint32_t grade)
{
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    return world ? world->FindGradeExtController(grade) : nullptr;
}

} // namespace vyrlogicrules_detail

std::uint8_t Logic_GetCurrentChannel()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    if (!lobbies)
        return 255;
    const std::uint8_t farm = lobbies->GetSelectedServerHandle();
    CLobby* lobby = lobbies->GetLobby(farm);
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << static_cast<int>(farm));
        return 255;
    }
    return lobby->GetCurrentChannel();
}

bool Logic_IsUpdateType(std::uint32_t typeBits, const void* updateNotice)
{
    if (!updateNotice)
        return false;
    SQelEventSobInfoUpdate notice;
    std::memcpy(&notice, updateNotice, sizeof notice);
    return (typeBits & notice.uiUpdateType) != 0;
}

void Logic_ShowRegenBox()
{
    const char* key = "DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO";
    if (CQelWorldConceptController* running = vyrlogicrules_detail::Running(WORLD_CONCEPT_FIRST_GRADE)) {
        switch (running->GetConceptType()) {
        case WORLD_PLAY_TIME_MACHINE: key = "DST_REGEN_PLAYER_VUR"; break;
        case WORLD_PLAY_RANK_BATTLE:
        case WORLD_PLAY_TOLVAR: return;
        case WORLD_PLAY_PARTY_DUNGEON: key = "DST_REGEN_PLAYER_PARTY_DUNGEON"; break;
        case WORLD_PLAY_ZQH: key = "DST_REGEN_PLAYER_ZQH"; break;
        case WORLD_PLAY_DOJO_SCRAMBLE: key = "DST_REGEN_PLAYER_DOJO"; break;
        case WORLD_PLAY_QWXJ: key = "DST_REGEN_PLAYER_QWXJ"; break;
        default: break;
        }
    }
    CVyrAlarmLink::KeyAlarm(key, 0);
}
