#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCPlainEvents.h"

#include <cstddef>
#include <iterator>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"

namespace vyrtsc_plain {
namespace {
constexpr std::size_t kPlainCount = 12;

RWS::CEventId* const kAgencyMessages[] = {
    &g_EventDoQuest,
    &g_EventQuestProposalDialog_Res,
    &g_EventQuestUserSelectDialog_Res,
    &g_EventQuestNarrationUserSelectDialog_Res,
    &g_EventQuestRewardDialog_Res,
    &g_EventQuestNarrationDialog_Res,
    &g_EventQuestNPCDialog_Res,
    &g_EventQuestObjDialog_Res,
    &g_EventTSItemUse,
    &g_EventTSItemGet,
    &g_EventTSItemEquip,
    &g_EventTSScoutUse,
    &g_EventTSSkillUse,
    &g_EventTSRankBattle,
    &g_EventTSColTriggerObject,
    &g_EventTSTrevikTeleport_Res,
    &g_EventSobTargetSelect,
    &g_EventSobAttackSelect,
    // The plain ones, in kind order from eEVENT_GEN_TYPE_BIND_STONE on.
    &g_EventTSBindStone,
    &g_EventTSSearchQuest,
    &g_EventTSItemUpgrade,
    &g_EventTSTeleport,
    &g_EventTSTolvar,
    &g_EventTSSlotMachine,
    &g_EventTSQuiboMix,
    &g_EventTSPrivateShop,
    &g_EventTSFreeBattle,
    &g_EventTSItemIdentity,
    &g_EventTSUseMail,
    &g_EventTSParty,
};
} // namespace

bool PlainEventKind(const RWS::CRegisteredMsgs* id, eEVENT_GEN_TYPE& kind)
{
    const std::span<RWS::CEventId* const> plain = AgencyMessages().last(kPlainCount);
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (id == *plain[i]) {
            kind = static_cast<eEVENT_GEN_TYPE>(eEVENT_GEN_TYPE_BIND_STONE + i);
            return true;
        }
    return false;
}

std::span<RWS::CEventId* const> AgencyMessages()
{
    return kAgencyMessages;
}
} // namespace vyrtsc_plain
