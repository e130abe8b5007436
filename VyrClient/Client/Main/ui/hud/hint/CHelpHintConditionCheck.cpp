/*
 * Turns game events into one-time help hints. Create groups the topics by condition and links the
 * messages; HandleEvents passes each message to its tests, which go through Check to RegHelpHint.
 * That sets the condition's bit in m_uiFlags and raises an icon for each topic. The flags can be
 * replaced by the help hint message, and changes are sent back to the server once per handled
 * message. A message is unlinked as soon as all its tests hold.
 */
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHintConditionCheck.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/VyrHelpEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"

namespace chelphint_detail {
// Indexed directly by the condition, so the order must match conditions 0 to 12: condition 8 is
// level 10 and condition 9 is level 15.
constexpr unsigned char kLevels[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
constexpr std::uint32_t kLevelUpdate = 0x2, kFainted = 0x800;
// Both skill lists must keep the same length, because IsHelpHint_Learn_Skill binds one or the
// other to a single array reference.
constexpr std::uint32_t kFirstSkills[] = {320311, 420411, 20211, 120311, 520321, 620151};
constexpr std::uint32_t kSecondSkills[] = {320321, 420421, 20221, 120501, 520161, 620161};
constexpr std::uint32_t kQuiboStone = 19954;
constexpr std::uint32_t kNpcClass = 3, kMonsterClass = 4;
constexpr std::uint32_t kTrainerFunc = 0x8, kMerchantFunc = 0x1;
constexpr std::uint32_t kVurEntered = 4;
constexpr std::uint8_t kNoEquip = 255;

// Create, Destroy and the unlinking in HandleEvents all walk this list. An event handled below but
// not entered here would never arrive.
RWS::CEventId* const kMessages[] = {&g_EventHelpHint,
                                    &g_EventEndterWorld,
                                    &g_EventSobInfoUpdate,
                                    &g_EventSobTargetSelect,
                                    &g_EventSobSkillAdd,
                                    &g_EventSobQZBSkillAdd,
                                    &g_EventSobHit,
                                    &g_EventVURCleintState,
                                    &g_EventTSItemGet,
                                    &g_EventOpenBagGui,
                                    &g_EventOpenGaugelBackgroundGui,
                                    &g_EventSobEquipItemDurDown,
                                    &g_EventMobDie};

std::uint32_t AvatarSerial()
{
    return CQelSLGlobal::FindAvatarSerial();
}

// Casts without checking, so the caller must have matched the message ID to T and ruled out a null
// pData.
template <class T>
const T* Payload(RWS::CMsg& msg)
{
    return static_cast<const T*>(msg.pData);
}
} // namespace chelphint_detail

CHelpHintConditionCheck::~CHelpHintConditionCheck()
{
    Destroy();
}

bool CHelpHintConditionCheck::Create()
{
    // Without this a second Create would list every topic twice and raise its icon twice.
    m_mapTopics.clear();
    CTableContainer* tables = API_GetTableContainer();
    auto* help = tables ? dynamic_cast<CHelpTable*>(tables->GetTable(CTableContainer::TABLE_HELP)) : nullptr;
    // With no help table the loop is skipped, and listening starts all the same.
    for (auto it = help ? help->Begin() : CTable::TABLEIT{}; help && it != help->End(); ++it) {
        const auto* record = static_cast<const sHELP_TBLDAT*>(it->second);
        if (record && record->byCondition_Check != HELPHINT_NONE)
            m_mapTopics[record->byCondition_Check].push_back(record->tblidx);
    }
    for (RWS::CEventId* id : chelphint_detail::kMessages)
        Listen(*id);
    return true;
}

void CHelpHintConditionCheck::Destroy()
{
    // Messages dropped earlier are skipped by StopListening, so the destructor may call this again
    // after an explicit Destroy.
    for (RWS::CEventId* id : chelphint_detail::kMessages)
        StopListening(*id);
}

void CHelpHintConditionCheck::Listen(RWS::CEventId& id)
{
    // The set holds what is linked now; insert reports false for a known entry, which prevents a
    // double link.
    if (m_setLinked.insert(&id).second)
        LinkMsg(id, nullptr, 0x8000);
}

void CHelpHintConditionCheck::StopListening(RWS::CEventId& id)
{
    if (m_setLinked.erase(&id))
        UnLinkMsg(id);
}

bool CHelpHintConditionCheck::IsListening(const RWS::CEventId& id) const
{
    return m_setLinked.count(&id) != 0;
}

// Does not look at whether the condition was met before; Check does that. Called directly for a
// met condition, it would raise the icons again.
bool CHelpHintConditionCheck::RegHelpHint(const unsigned char& condition)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // Returning false leaves the bit unset, so a later message can still earn the hint after the
    // tutorial.
    if (condition == HELPHINT_NONE || (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TUTORIAL)))
        return false;
    auto it = m_mapTopics.find(condition);
    // No bit is set here, so nothing is reported, yet the condition counts as settled and does not
    // keep its message linked.
    if (it == m_mapTopics.end())
        return true;
    // One bit per condition: condition 16 sets 1 << 16, or 65536. The modulo keeps the shift
    // within the 32-bit mask and has to match the one in Met.
    m_uiFlags |= 1u << (condition % 32);
    m_bChanged = true;
    for (std::uint32_t topic : it->second)
        CQelSLEventGenerator::RegSideHintIcon(0, topic);
    return true;
}

// True means this condition needs no further messages. A met condition returns before RegHelpHint,
// which is what keeps its hint from appearing twice.
bool CHelpHintConditionCheck::Check(std::uint8_t condition, bool reached)
{
    if (Met(condition))
        return true;
    return reached && RegHelpHint(condition);
}

bool CHelpHintConditionCheck::IsHelpHint_Level(RWS::CMsg& msg, std::uint8_t condition)
{
    const auto* update = chelphint_detail::Payload<SQelEventSobInfoUpdate>(msg);
    CQelSob* avatar = CQelSobManager::Find(chelphint_detail::AvatarSerial());
    // At or above the level is enough, so skipped levels are caught up. Going from 7 straight to
    // 12 meets conditions 6, 7 and 8, for levels 8, 9 and 10, in one message.
    const bool reached = avatar && update->hSerialId == avatar->GetSerialID() &&
                         (update->uiUpdateType & chelphint_detail::kLevelUpdate) &&
                         Logic_GetLevel(avatar) >= chelphint_detail::kLevels[condition];
    return Check(condition, reached);
}

bool CHelpHintConditionCheck::IsHelpHint_Learn_Skill(RWS::CMsg& msg, std::uint8_t condition)
{
    using namespace chelphint_detail;
    const std::uint32_t skill = Payload<SQelEventSobSkillAdd>(msg)->uiSkillTblId;
    const auto& list = condition == HELPHINT_LEARN_FIRST_SKILL ? kFirstSkills : kSecondSkills;
    return Check(condition, std::find(std::begin(list), std::end(list), skill) != std::end(list));
}

bool CHelpHintConditionCheck::IsHelpHint_First_Battle_Finish(RWS::CMsg& msg)
{
    const SHitStuff& hit = chelphint_detail::Payload<SQelEventSobHit>(msg)->sHitStuff;
    CQelSob* target = CQelSobManager::Find(hit.hTargetSerialId);
    // The target must still be found and have no LP left when the hit is handled, and the blow
    // must be the avatar's own.
    return Check(HELPHINT_FIRST_KILL,
                 hit.hAttackerSerialId == chelphint_detail::AvatarSerial() && target && Logic_GetLp(target) == 0);
}

bool CHelpHintConditionCheck::IsHelpHint_First_Into_Vur(RWS::CMsg& msg)
{
    return Check(HELPHINT_ENTER_VUR,
                 chelphint_detail::Payload<SQelEventVURServerState>(msg)->uiState == chelphint_detail::kVurEntered);
}

bool CHelpHintConditionCheck::IsHelpHint_First_TSItemGetEquip(RWS::CMsg& msg)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* items = tables ? tables->GetTable(CTableContainer::TABLE_ITEM) : nullptr;
    const std::uint32_t tblidx = chelphint_detail::Payload<SQelEventTSItemGet>(msg)->uiValue;
    const auto* record = items ? static_cast<const sITEM_TBLDAT*>(items->FindData(tblidx)) : nullptr;
    // An item missing from the table counts as not reached, the same as one whose equip type is
    // 255.
    return Check(HELPHINT_QUEST_EQUIP, record && record->byEquip_Type != chelphint_detail::kNoEquip);
}

bool CHelpHintConditionCheck::IsHelpHint_First_TSItemGetQuiboStone(RWS::CMsg& msg)
{
    return Check(HELPHINT_QUIBO_STONE,
                 chelphint_detail::Payload<SQelEventTSItemGet>(msg)->uiValue == chelphint_detail::kQuiboStone);
}

bool CHelpHintConditionCheck::IsHelpHint_First_AvatarKillMob(RWS::CMsg& msg)
{
    const std::uint32_t avatar = chelphint_detail::AvatarSerial();
    // The message must name the avatar itself as the one that died. The first test keeps an
    // invalid avatar serial from matching a message that carries the same value.
    return Check(HELPHINT_AVATAR_KILLED,
                 avatar != INVALID_SERIAL_ID && chelphint_detail::Payload<SQelEventMobDie>(msg)->hSerialId == avatar);
}

// Tests the selected object against one condition. An NPC whose function flags are 0x9 has both
// the trainer bit 0x8 and the merchant bit 0x1, so selecting it meets both conditions; a monster
// needs only its class.
bool CHelpHintConditionCheck::CheckTarget(RWS::CMsg& msg, std::uint8_t condition)
{
    using namespace chelphint_detail;
    CQelSob* sob = CQelSobManager::Find(Payload<SQelEventSobTargetSelect>(msg)->hSerialId);
    bool reached = false;
    if (condition == HELPHINT_SELECT_MONSTER) {
        reached = sob && sob->GetClassID() == kMonsterClass;
    } else if (sob && sob->GetClassID() == kNpcClass) {
        const auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr());
        const sNPC_TBLDAT* npc = attr ? attr->GetNpcTbl() : nullptr;
        const std::uint32_t bit = condition == HELPHINT_TALK_TRAINER ? kTrainerFunc : kMerchantFunc;
        reached = npc && (npc->dwFunc_Bit_Flag & bit);
    }
    return Check(condition, reached);
}

void CHelpHintConditionCheck::HandleEvents(RWS::CMsg& msg)
{
    using namespace chelphint_detail;
    if (msg.Id == g_EventHelpHint) {
        // The received mask replaces the local one whole. Returning here skips the tests and the
        // unlinking, so this message stays linked until Destroy.
        if (msg.pData)
            m_uiFlags = Payload<SQelEventHelpHint>(msg)->uiHelpHint;
        return;
    }
    bool allMet = true;
    // Every condition of the message is tested, met or not, so one message can meet several.
    auto test = [&allMet](bool met) { allMet = met && allMet; };
    if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        for (std::uint8_t n = HELPHINT_LEVEL_2; n <= HELPHINT_LEVEL_30; ++n)
            test(IsHelpHint_Level(msg, n));
        const auto* update = Payload<SQelEventSobInfoUpdate>(msg);
        // The faint shares its message with the levels, so that message stays linked until all
        // thirteen levels and the faint are settled.
        test(Check(HELPHINT_FIRST_FAINT, update->hSerialId == AvatarSerial() && (update->uiUpdateType & kFainted)));
    } else if (msg.Id == g_EventSobHit && msg.pData) {
        test(IsHelpHint_First_Battle_Finish(msg));
    } else if (msg.Id == g_EventSobTargetSelect && msg.pData) {
        for (std::uint8_t n : {HELPHINT_TALK_TRAINER, HELPHINT_TALK_MERCHANT, HELPHINT_SELECT_MONSTER})
            test(CheckTarget(msg, n));
    } else if (msg.Id == g_EventSobSkillAdd && msg.pData) {
        test(IsHelpHint_Learn_Skill(msg, HELPHINT_LEARN_FIRST_SKILL));
        test(IsHelpHint_Learn_Skill(msg, HELPHINT_LEARN_SECOND_SKILL));
    } else if (msg.Id == g_EventSobQZBSkillAdd) {
        test(Check(HELPHINT_LEARN_QZB, true));
    } else if (msg.Id == g_EventTSItemGet && msg.pData) {
        // Any item message meets the first condition, but the link stays until an equippable item
        // and the one matching kQuiboStone have come too.
        test(Check(HELPHINT_QUEST_ITEM, true));
        test(IsHelpHint_First_TSItemGetEquip(msg));
        test(IsHelpHint_First_TSItemGetQuiboStone(msg));
    } else if (msg.Id == g_EventEndterWorld) {
        test(Check(HELPHINT_ENTER_WORLD, true));
    } else if (msg.Id == g_EventMobDie && msg.pData) {
        test(IsHelpHint_First_AvatarKillMob(msg));
    } else if (msg.Id == g_EventSobEquipItemDurDown) {
        test(Check(HELPHINT_DURABILITY_DOWN, true));
    } else if (msg.Id == g_EventOpenBagGui) {
        test(Check(HELPHINT_OPEN_BAG, true));
    } else if (msg.Id == g_EventOpenGaugelBackgroundGui) {
        test(Check(HELPHINT_OPEN_GAUGEL, true));
    } else if (msg.Id == g_EventVURCleintState && msg.pData) {
        test(IsHelpHint_First_Into_Vur(msg));
    } else {
        // Also reached when a message that needs data comes without it. It must not count as met,
        // or the message would be unlinked with nothing tested.
        allMet = false;
    }
    // For example, after a first skill from kFirstSkills the second skill test is still false, so
    // the skill message stays linked.
    if (allMet)
        for (RWS::CEventId* id : kMessages)
            if (msg.Id == *id)
                StopListening(*id);
    // However many conditions one message met, a single request goes out, carrying the whole mask
    // and not just the new bits. If no packet generator is available nothing is sent now, but the
    // bits stay in m_uiFlags and go out with the next change.
    if (m_bChanged) {
        m_bChanged = false;
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendTutorialHintUpdateReq(m_uiFlags);
    }
}
