// Client rules.
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"

#include <cstring>

namespace vyrlogicrules_detail {

// Null stands both for no world at all and for no controller of that grade, so a caller has one
// pointer to test.
CQelWorldConceptController* Running(std::uint32_t grade)
{
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    return world ? world->FindGradeExtController(grade) : nullptr;
}

constexpr int kQuestProposalDialog = 94, kQuestRewardDialog = 95;
constexpr unsigned int kTutorialTargetKey = 2;
constexpr std::uint8_t kCounterpartLevelGap = 3;

// Without a world object the answer is yes; only an existing world can refuse an action. Callers
// therefore can't take true as proof that a world is running.
bool WorldAllows(EAvatarAction action)
{
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    return !world || world->IsEnableAction(action);
}

} // namespace vyrlogicrules_detail

// The value 255 covers two cases: no lobby manager, which passes silently, and a selected farm
// without a lobby, which also raises the assertion. Callers must test for 255 before using the
// result as a channel.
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
    // The notice arrives as an untyped pointer, so it is copied into a local and read there
    // whatever its alignment. The buffer must hold at least a whole SQelEventSobInfoUpdate.
    std::memcpy(&notice, updateNotice, sizeof notice);
    return (typeBits & notice.uiUpdateType) != 0;
}

void Logic_ShowRegenBox()
{
    const char* key = "DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO";
    // Only the first-grade controller is asked. With none running, or with a concept type not
    // listed below, the main-world key chosen above stays.
    if (CQelWorldConceptController* running = vyrlogicrules_detail::Running(WORLD_CONCEPT_FIRST_GRADE)) {
        switch (running->GetConceptType()) {
        case WORLD_PLAY_TIME_MACHINE: key = "DST_REGEN_PLAYER_VUR"; break;
        // These two leave the function before the alarm call, so no box appears at all; a break
        // here would show the main-world one.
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

bool Logic_CanAcceptOthersAsk()
{
    using namespace vyrlogicrules_detail;
    return !Vyr_IsOpenDialog(kQuestProposalDialog) && !Vyr_IsOpenDialog(kQuestRewardDialog) &&
           WorldAllows(E_ACTION_CAN_COMMUNICATION);
}

bool Logic_AvatarTarget()
{
    using namespace vyrlogicrules_detail;
    // The actor test comes first, so without an avatar neither the world nor the tutorial is
    // asked, and the handle below is used only when there is an actor.
    if (!Logic_GetAvatarActor() || !WorldAllows(E_ACTION_MOVE) ||
        !Logic_CanKeybaordInput_in_Tutorial(kTutorialTargetKey))
        return false;
    return Logic_SobTarget(Logic_GetAvatarHandle(), 255);
}

std::uint8_t Logic_GetCounterpartGradeType(CQelSobAttr* mine, CQelSobAttr* other)
{
    constexpr std::uint8_t kAbove = 0, kEven = 1, kBelow = 2;
    // Class ids 1 to 5 count as characters. The lambda reads through its pointer, so the null
    // tests must stay ahead of it in the condition below.
    const auto character = [](const CQelSobAttr* attr) { return attr->GetClassID() >= 1 && attr->GetClassID() <= 5; };
    if (!mine || !other || !character(mine) || !character(other))
        return kEven;
    const auto* myLife = dynamic_cast<CQelSobLifeAttr*>(mine);
    const auto* otherLife = dynamic_cast<CQelSobLifeAttr*>(other);
    if (!myLife || !otherLife)
        return kEven;
    // The two sides are not symmetric: a higher level counts only beyond the gap, a lower one at
    // once. With my level 10, another's 14 gives 0, 13 and 10 give 1, and 9 gives 2. The sum is
    // computed as at least an int, so a byte level near 255 does not wrap.
    if (otherLife->m_byLevel > myLife->m_byLevel + vyrlogicrules_detail::kCounterpartLevelGap)
        return kAbove;
    return myLife->m_byLevel > otherLife->m_byLevel ? kBelow : kEven;
}
