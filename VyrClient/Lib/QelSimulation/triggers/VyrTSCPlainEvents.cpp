#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCPlainEvents.h"

#include <cstddef>
#include <iterator>

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"

namespace vyrtsc_plain {
namespace {
// In kind order, from eEVENT_GEN_TYPE_BIND_STONE on.
RWS::CEventId* const kPlainKinds[] = {
    &g_EventTSBindStone,  &g_EventTSSearchQuest,  &g_EventTSItemUpgrade, &g_EventTSTeleport,
    &g_EventTSTolvar,     &g_EventTSSlotMachine,  &g_EventTSQuiboMix,    &g_EventTSPrivateShop,
    &g_EventTSFreeBattle, &g_EventTSItemIdentity, &g_EventTSUseMail,     &g_EventTSParty,
};
} // namespace

bool PlainEventKind(const RWS::CRegisteredMsgs* id, eEVENT_GEN_TYPE& kind)
{
    for (std::size_t i = 0; i < std::size(kPlainKinds); ++i)
        if (id == *kPlainKinds[i]) {
            kind = static_cast<eEVENT_GEN_TYPE>(eEVENT_GEN_TYPE_BIND_STONE + i);
            return true;
        }
    return false;
}
} // namespace vyrtsc_plain
