/*
 * Turns the messages that both agencies link into an event kind, an id and the data a trigger is
 * matched against. AgencyMessages is the list to link; PlainEventKind reads the kind of its last
 * twelve entries from their position, while GameEvent unpacks the messages that carry data and
 * hands the result to the caller's callback. ClickedMob does the lookup for a clicked monster.
 * Nothing is kept between calls, and what GameEvent passes as extra lives on its stack, so the
 * callback must use or copy it before returning.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCPlainEvents.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/TableContainer.h"
#include "core/RwsMsg.h"

namespace vyrtsc_plain {
namespace {
// Must equal the number of plain entries at the end of kAgencyMessages. A new plain event goes to
// the end of the list, in enum order, and raises this by one.
constexpr std::size_t kPlainCount = 12;
constexpr std::uint32_t kMonsterClass = 4;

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
            // The distance from the bind stone entry is added to its kind: g_EventTSTeleport
            // stands at index 3, so it gives kind 13 + 3 = 16. When nothing matches, kind is left
            // untouched.
            kind = static_cast<eEVENT_GEN_TYPE>(eEVENT_GEN_TYPE_BIND_STONE + i);
            return true;
        }
    return false;
}

std::span<RWS::CEventId* const> AgencyMessages()
{
    return kAgencyMessages;
}
bool GameEvent(const RWS::CMsg& msg,
               const std::function<void(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)>& run)
{
    if (msg.Id == g_EventTSItemUse) {
        const auto* use = static_cast<const SQelEventTSItemUse*>(msg.pData);
        // Still true, because the message was recognised; false would send the caller on through
        // its remaining tests.
        if (!use->pPacket)
            return true;
        std::vector<SItemUseTargetInfo> targets;
        const std::uint32_t item = CVyrTSCMain::ItemUseTargets(use->pPacket, use->byResultCount, targets);
        run(eEVENT_GEN_TYPE_ITEM_USE, item, &targets);
    } else if (msg.Id == g_EventTSItemGet) {
        run(eEVENT_GEN_TYPE_ITEM_GET, static_cast<const SQelEventTSItemGet*>(msg.pData)->uiValue, nullptr);
    } else if (msg.Id == g_EventTSItemEquip) {
        run(eEVENT_GEN_TYPE_ITEM_EQUIP, static_cast<const SQelEventTSItemEquip*>(msg.pData)->uiItemTblidx, nullptr);
    } else if (msg.Id == g_EventTSScoutUse) {
        const auto* p = static_cast<const SQelEventTSScoutUse*>(msg.pData);
        SGaugelUseTargetInfo target;
        target.uiClassID = p->uiTargetKind;
        target.tblIdx = p->uiTargetId;
        run(eEVENT_GEN_TYPE_SCOUT_USE, p->uiItemTblidx, &target);
    } else if (msg.Id == g_EventTSSkillUse) {
        const auto* p = static_cast<const SQelEventTSSkillUse*>(msg.pData);
        SSkillUseInfo use;
        use.eSkillType = p->uiSkillType;
        use.byRpBonusType = p->byRpBonusType;
        // The loop stops at QEL_MAX_SKILL_RESULT even if the message claims more targets. Targets
        // that are neither NPC nor monster are left out, so the list can be shorter than the
        // count.
        for (std::size_t i = 0; i < p->byTargetCount && i < QEL_MAX_SKILL_RESULT; ++i)
            if (SSkillUseTargetInfo target; CVyrTSCMain::ConvertSkillUseTargetHandleToInfo(p->ahTargets[i], target))
                use.defSkillTargetList.push_back(target);
        run(eEVENT_GEN_TYPE_SKILL_USE, p->uiSkillTblIdx, &use);
    } else if (msg.Id == g_EventTSRankBattle) {
        const auto* p = static_cast<const SQelEventTSRankBattle*>(msg.pData);
        SRB_DATA data;
        data.uiRBData = p->uiCondFlags;
        run(eEVENT_GEN_TYPE_RB, p->uiRoomTblidx, &data);
    } else {
        return false;
    }
    return true;
}
// Null has several causes: another class, no monster attributes, no table container, or an index
// the table does not hold. Callers have to test the result.
const sMOB_TBLDAT* ClickedMob(CQelSob& sob)
{
    if (sob.GetClassID() != kMonsterClass)
        return nullptr;
    // dynamic_cast gives null for attributes of another class and for none at all, so the one test
    // below covers both.
    const auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob.GetSobAttr());
    CMobTable* mobs = API_GetTableContainer() ? API_GetTableContainer()->GetMobTable() : nullptr;
    return attr && mobs ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(attr->GetMobTblIdx())) : nullptr;
}
} // namespace vyrtsc_plain
