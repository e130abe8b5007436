// The avatar object.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "shared/tables/ItemTable.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

// Ties the player's own object to the records it owns, such as bags, skills, party, guild and
// mail, and passes incoming messages on to them. Create builds the base player, then the records,
// and links the messages last; Destroy unlinks first. A message goes through HandleEvents, which
// settles a few cases itself, then offers the rest to the records through constant tables, and
// hands what no record took to the proxy or the base player. The same tables decide which messages
// are linked, whether the base player also sees a message, and which update is raised afterwards.
// A server change empties and recreates the records inside the same avatar.
QEL_DEFINE_FREELIST(CQelSobAvatar)

namespace {
constexpr std::uint32_t kAvatarFlags = 0x4300;
constexpr std::uint32_t kUpdateAvatarCreated = 0x10000;
// Attributes, items, quest items, skills, buffs and money at once.
constexpr std::uint32_t kUpdateAvatarAll = 0x141D;
// Both this bit and the quest item bit are part of kUpdateAvatarAll: its last digit, D, is 8 + 4 +
// 1.
constexpr std::uint32_t kUpdateItems = 0x4;
constexpr std::uint32_t kUpdateQuestItems = 0x8;
constexpr std::uint32_t kUpdateBank = 0x4000;
constexpr std::uint32_t kUpdateSkillInit = 0x20000;
constexpr unsigned short kAvatarMessagePriority = 0x8000;
constexpr std::uint8_t kCameraControlAvatar = 7;

// The avatar's records in the order a message is offered to them: a message more than one takes (a name change, a
// world concept's state) reaches them in this order.
#define VYR_AVATAR_RECORDS(X)                                                                                          \
    X(m_pInventory, CQelInventory, VYR_INVENTORY_MESSAGES)                                                             \
    X(m_pWarehouse, CQelWarehouse, VYR_WAREHOUSE_MESSAGES)                                                             \
    X(m_pQuestInventory, CQelQuestInventory, VYR_QUEST_INVENTORY_MESSAGES)                                             \
    X(m_pSkillContainer, CQelAvatarSkillContainer, VYR_AVATAR_SKILL_MESSAGES)                                          \
    X(m_pGuild, CQelGuild, VYR_GUILD_MESSAGES)                                                                         \
    X(m_pFriendList, CQelSLFriendList, VYR_FRIEND_LIST_MESSAGES)                                                       \
    X(m_pParty, CQelParty, VYR_PARTY_MESSAGES)                                                                         \
    X(m_pGuildWarehouse, CQelGuildWarehouse, VYR_GUILD_WAREHOUSE_MESSAGES)                                             \
    X(m_pOtherParam, CQelOtherParam, VYR_OTHER_PARAM_MESSAGES)                                                         \
    X(m_pPrivateShop, CQelPrivateShop, VYR_PRIVATE_SHOP_MESSAGES)                                                      \
    X(m_pVUR, CQelVUR, VYR_VUR_MESSAGES)                                                                               \
    X(m_pQWXJ, CQelQWXJ, VYR_QWXJ_MESSAGES)                                                                            \
    X(m_pMailSystem, CQelMailSystem, VYR_MAIL_SYSTEM_MESSAGES)                                                         \
    X(m_pDojo, CQelDojo, VYR_DOJO_MESSAGES)

// How a record's message reaches the avatar: linked by the avatar itself, or passed on by the object manager. A
// transformation is one of the passed ones: linked here as well, it reached the avatar twice.
enum EMessagePath : std::uint8_t { Linked, Passed };
// Whether the avatar, as the player it also is, takes the message before or after its record.
enum EActorTurn : std::uint8_t { RecordOnly, ActorFirst, ActorAfter };
// What the avatar tells the windows once its record has the message.
enum EAvatarUpdate : std::uint8_t {
    // Leaves an update already chosen by an earlier record in place, since RouteToContents skips
    // this value.
    NoUpdate,
    ItemsUpdate,
    QuestItemsUpdate,
    // Raised for the serial carried in the message, unlike the others here, which are raised for
    // the avatar's own serial.
    BankUpdate,
    SkillInitUpdate,
    // This and the three after it send the byte behind the message's serial along as the update's
    // value.
    SkillAddUpdate,
    SkillUpgradeUpdate,
    QZBSkillAddUpdate,
    RpBonusUpdate,
};

// One row of a record's table. It holds the address of the event id, so the table can be a
// compile-time constant while the id itself is read when a message is compared.
struct SRecordMessage {
    RWS::CEventId* id;
    EMessagePath path;
    EActorTurn actor;
    EAvatarUpdate update;
};

#define VYR_RECORD_MESSAGE_ROW(id, path, actor, update) SRecordMessage{&id, path, actor, update},
// Expands a record's message list with the row macro into one constant array named after the type:
// CQelInventory gives kCQelInventoryMessages. The linking and the routing code paste the same
// name, so a new record needs just its line in VYR_AVATAR_RECORDS.
#define VYR_RECORD_MESSAGE_TABLE(member, type, messages)                                                               \
    constexpr SRecordMessage k##type##Messages[] = {messages(VYR_RECORD_MESSAGE_ROW)};
VYR_AVATAR_RECORDS(VYR_RECORD_MESSAGE_TABLE)
#undef VYR_RECORD_MESSAGE_TABLE
#undef VYR_RECORD_MESSAGE_ROW

// The messages the avatar links for itself as an actor: its input, its target, its place in the world.
RWS::CEventId* const kActorMessages[] = {
    &g_EventActionMapHalt,
    &g_EventActionMapJump,
    &g_EventActionMapAirJump,
    &g_EventActionMapSitAndStand,
    &g_EventActionMapQZBUse,
    &g_EventActionMapItemUse,
    &g_EventActionMapSocialUse,
    &g_EventActionMapPrivateShopOpen,
    &g_EventActionMapCharging,
    &g_EventActionMapBlocking,
    &g_EventActionMapAutoFollow,
    &g_EventTerrainClick,
    &g_EventInputChangeHeading,
    &g_EventKeyboardMove,
    &g_EventKeyboardMoveStop,
    &g_EventKeyboardDashMove,
    &g_EventMouseDashMove,
    &g_EventAirDashMove,
    &g_EventAirAccelMove,
    &g_EventSobTargetSelect,
    &g_EventSobTargetSelectRelease,
    &g_EventSobAttackSelect,
    &g_EventQuestAcceptProposal_Nfy,
    &g_EventQuestAcceptReward_Nfy,
    &g_EventDirectionNfy,
    &g_EventWorldChange,
    &g_EventAfterEffectRemainTimeNfy,
    &g_EventGameServerChannelChanged,
    &g_EventReloadTS,
};

// Every message the avatar links, once each: a message two records take is linked once.
std::vector<RWS::CEventId*> LinkedMessages()
{
    // The actor messages go in first, so a record row naming one of them is found as a duplicate
    // and not linked again.
    std::vector<RWS::CEventId*> ids(std::begin(kActorMessages), std::end(kActorMessages));
    // Passed rows are left out here but stay in the tables, because RouteToContents matches them
    // by id whichever way the message came.
    const auto add = [&ids](const auto& rows) {
        for (const SRecordMessage& row : rows)
            if (row.path == Linked && std::find(ids.begin(), ids.end(), row.id) == ids.end())
                ids.push_back(row.id);
    };
#define VYR_ADD_LINKED(member, type, messages) add(k##type##Messages);
    VYR_AVATAR_RECORDS(VYR_ADD_LINKED)
#undef VYR_ADD_LINKED
    return ids;
}

// The byte after the serial in the skill messages.
std::uint32_t SkillSlotByte(const RWS::CMsg& msg)
{
    // Bytes 0 to 3 are the serial, so index 4 is the byte behind it. The payload must be at least
    // five bytes long; a message without one gives 0.
    return msg.pData ? static_cast<const std::uint8_t*>(msg.pData)[4] : 0;
}

// A coordinate the scene can hold; anything else is reported.
bool InRange(float value)
{
    // Both comparisons are false for a NaN, and an infinity fails one of them, so neither counts
    // as in range. The bounds are strict: the largest float itself is refused too.
    return value > -std::numeric_limits<float>::max() && value < std::numeric_limits<float>::max();
}

void CheckRange(const RwV3d& v)
{
    RWS_ASSERT(InRange(v.x), v.x);
    RWS_ASSERT(InRange(v.y), v.y);
    RWS_ASSERT(InRange(v.z), v.z);
}
// The party's view of the objects: a member in view, where it stands in the active world.
bool PartyObjectPlace(std::uint32_t handle, RwV3d& pos, std::uint32_t& worldId, std::uint32_t& worldTblidx)
{
    // When the member is not in view the outputs stay untouched, so the caller must test the
    // result before reading them. The world ids are those of the active world, not looked up from
    // the object.
    CQelSob* sob = Sob_Find(handle);
    if (!sob)
        return false;
    pos = sob->GetPosition();
    worldId = Logic_GetActiveWorldId();
    worldTblidx = Logic_GetActiveWorldTableId();
    return true;
}

void PartyRefreshHeadName(std::uint32_t handle)
{
    Logic_SetHeadNameColor(Sob_Find(handle));
}

// The private shop's view of the bags and the item table.
std::uint32_t PrivateShopBagChild(std::uint8_t place, std::uint8_t pos)
{
    // The place counts from 1 while the inventory's bags count from 0: place 1 reads bag 0. A
    // missing avatar, an object that is not an item or an empty slot all end in 0xFFFFFFFF,
    // because dynamic_cast turns both null and a wrong type into null.
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* bag = avatar ? dynamic_cast<CQelSobItem*>(Sob_Find(avatar->GetInventory()->GetBagItem(place - 1))) : nullptr;
    CQelSobItem* child = bag ? bag->GetChildItem(pos) : nullptr;
    return child ? child->GetSerialID() : 0xFFFFFFFF;
}

std::uint8_t PrivateShopMaxDurability(std::uint32_t tblidx)
{
    // A table id without a record yields 0, which the caller cannot tell from an item whose
    // durability is 0.
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(tblidx);
    return record ? record->byDurability : 0;
}

} // namespace

// Makes the record objects once for the avatar's whole life; CreateContents and DestroyContents
// later fill and empty these same objects. The other-param record receives the address of the
// quest agency pointer, not its value, because the agencies are created at the end of the
// constructor body and may be replaced by ReloadTS.
CQelSobAvatar::CQelSobAvatar()
    : m_pInventory(std::make_unique<CQelInventory>()), m_pWarehouse(std::make_unique<CQelWarehouse>()),
      m_pQuestInventory(std::make_unique<CQelQuestInventory>()),
      m_pSkillContainer(std::make_unique<CQelAvatarSkillContainer>()), m_pParty(std::make_unique<CQelParty>()),
      m_pGuild(std::make_unique<CQelGuild>()), m_pOtherParam(std::make_unique<CQelOtherParam>(&m_pQuestAgency)),
      m_pPrivateShop(std::make_unique<CQelPrivateShop>()), m_pVUR(std::make_unique<CQelVUR>()),
      m_pQWXJ(std::make_unique<CQelQWXJ>()), m_pMailSystem(std::make_unique<CQelMailSystem>()),
      m_pFriendList(std::make_unique<CQelSLFriendList>()), m_pBlackList(std::make_unique<CQelSLBlackList>()),
      m_pGuildWarehouse(std::make_unique<CQelGuildWarehouse>()), m_pQuiboMix(std::make_unique<CQelSLQuiboMix>()),
      m_pDojo(std::make_unique<CQelDojo>())
{
    // The party sees its members through the objects.
    CQelParty::LinkObjects({&PartyObjectPlace, &PartyRefreshHeadName});
    // The links are plain functions set on the class, not on this record, so they carry no avatar
    // and look it up again on every call.
    CQelPrivateShop::LinkObjects({&PrivateShopBagChild, &PrivateShopMaxDurability});
    const SQelSobAvatarLink& parts = API_GetSobAvatarLink();
    // The two parts are optional: without a factory the pointer stays null, which is why their
    // create and destroy calls are guarded.
    if (parts.pfnMakeRankBattle)
        m_pRankBattlePart.reset(parts.pfnMakeRankBattle(m_pRankBattle));
    if (parts.pfnMakeTolvar)
        m_pTolvarPart.reset(parts.pfnMakeTolvar(m_pTolvar));
    // Comes last because the hook receives this avatar, whose records and parts must exist by
    // then.
    CreateTSAgency();
}

CQelSobAvatar::~CQelSobAvatar()
{
    // The body of a destructor runs before the members are destroyed, so the agencies go while the
    // records they may use still stand.
    DeleteTSAgency();
}

void CQelSobAvatar::CreateTSAgency()
{
    // Without a hook the avatar simply has no agencies; the rest of it works through optional
    // links in the same way.
    if (const auto create = API_GetSobAvatarLink().pfnCreateAgencies)
        create(*this);
}

void CQelSobAvatar::DeleteTSAgency()
{
    if (const auto remove = API_GetSobAvatarLink().pfnDeleteAgencies)
        remove();
    // Cleared even when there is no hook, so that no pointer to a deleted agency stays behind.
    SetTSAgency(nullptr, nullptr, nullptr);
}

// Reloads the trigger system and renews the agencies that depend on it. Without a reload hook
// nothing is deleted, and the present agencies stay in use.
void CQelSobAvatar::ReloadTS()
{
    const auto reload = API_GetSobAvatarLink().pfnReloadTriggers;
    if (!reload)
        return;
    // Deleting the trigger system deletes the agencies it made.
    const bool again = reload();
    // The old pointers are stale whatever the reload returned. They must be cleared before
    // CreateTSAgency, as clearing afterwards would wipe the ones it had just set.
    SetTSAgency(nullptr, nullptr, nullptr);
    // A reload that reports failure leaves the avatar without agencies.
    if (again)
        CreateTSAgency();
}

CQelSobActionLayer* CQelSobAvatar::CreateFSM()
{
    // The action side registers the maker of layers, so this code needs no knowledge of the
    // layer's class. Null comes back while nothing is registered.
    const SQelSobActionLink& actions = API_GetSobActions();
    return actions.pfnCreateCharLayer ? actions.pfnCreateCharLayer(this, FSMCONTROLLER_PLAYER) : nullptr;
}

// Each step needs the one before it, and a failure returns 0 at once. The messages are linked at
// the end, so none can arrive through these links at records that are not yet created.
int CQelSobAvatar::Create()
{
    if (!CQelSobPlayer::Create())
        return 0;
    m_uiFlags |= kAvatarFlags;
    SetClassName("Sob_Avatar");
    if (!CreateContents())
        return 0;
    CreateEventA();
    return 1;
}

void CQelSobAvatar::CreateEventA()
{
    // Makes a second call harmless; linking the same message twice would deliver it twice.
    if (m_bEventsLinked)
        return;
    for (RWS::CEventId* id : LinkedMessages())
        LinkMsg(*id, nullptr, kAvatarMessagePriority);
    m_bEventsLinked = true;
}

void CQelSobAvatar::DestroyEvent()
{
    if (!m_bEventsLinked)
        return;
    // The list is built anew from the same constant tables that CreateEventA used, so exactly the
    // linked messages are unlinked.
    for (RWS::CEventId* id : LinkedMessages())
        UnLinkMsg(*id);
    m_bEventsLinked = false;
}

// Runs at creation and again after a server change, so it must work on records that
// DestroyContents has emptied. The skill container is the one step whose failure is reported; it
// comes first, so a failure leaves the later records uncreated and the created flag unset.
int CQelSobAvatar::CreateContents()
{
    if (!m_pSkillContainer->Create())
        return 0;
    // Without the global object the character id keeps its former value.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        m_uiCharId = global->GetAvatarInfo()->sCharPf.charId;
    m_pParty->Create();
    QelGuild_LinkWorld();
    m_pGuild->Create();
    m_pGuildWarehouse->Create();
    m_pOtherParam->Create();
    m_pPrivateShop->Create();
    // These are borrowed pointers, valid as long as the avatar owns the records. Party and guild
    // are already created at this point, but the black list and friend list are created further
    // down.
    m_pVUR->Create({m_pParty.get(), m_pGuild.get(), m_pBlackList.get(), m_pFriendList.get()});
    m_pQWXJ->Create();
    m_pMailSystem->Create();
    if (m_pRankBattlePart)
        m_pRankBattlePart->CreatePart();
    m_pFriendList->Create();
    m_pBlackList->Create();
    if (m_pTolvarPart)
        m_pTolvarPart->CreatePart();
    m_pQuiboMix->Create();
    // The dojo is given its guild before its own Create runs.
    m_pDojo->LinkGuild(m_pGuild.get());
    m_pDojo->Create();
    m_bContentsCreated = 1;
    return 1;
}

// Empties the records but does not delete them, so pointers handed out earlier, such as those
// given to m_pVUR and m_pDojo, remain valid for the next CreateContents.
void CQelSobAvatar::DestroyContents()
{
    m_pSkillContainer->Destroy();
    m_pInventory->Destroy();
    m_pWarehouse->Destroy();
    m_pParty->Destroy();
    m_pGuild->Destroy();
    m_pGuildWarehouse->Destroy();
    m_pOtherParam->Destroy();
    m_pPrivateShop->Destroy();
    m_pVUR->Destroy();
    m_pQWXJ->Destroy();
    m_pMailSystem->Destroy();
    if (m_pRankBattlePart)
        m_pRankBattlePart->DestroyPart();
    m_pFriendList->Destroy();
    m_pBlackList->Destroy();
    if (m_pTolvarPart)
        m_pTolvarPart->DestroyPart();
    m_pQuiboMix->Destroy();
    m_pDojo->Destroy();
    m_bContentsCreated = 0;
}

void CQelSobAvatar::Destroy()
{
    // Unlinking comes first so that no linked message reaches a record that is already emptied.
    DestroyEvent();
    DestroyContents();
    CQelSobPlayer::Destroy();
}

// Empties the records but does not touch the avatar's own message links: m_bEventsLinked stays
// set, and ServerChangeIn has nothing to link again.
void CQelSobAvatar::ServerChangeOut()
{
    DestroyContents();
    CQelSobPlayer::ServerChangeOut();
}

void CQelSobAvatar::ServerChangeIn()
{
    // The records are created before the base class handles the change, the reverse of Destroy's
    // order between the two being kept in ServerChangeOut.
    CreateContents();
    CQelSobPlayer::ServerChangeIn();
}

// Moves the avatar only to a place the scene accepts. A refused place is reported and the old
// position stays; null is ignored.
void CQelSobAvatar::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    CheckRange(*pos);
    // Without a scene there is no world to refuse the place.
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // The scene works on a copy, so if it adjusts the coordinates the change is dropped: the base
    // class receives the position exactly as the caller gave it.
    RwV3d asked = *pos;
    if (scene && !scene->GetAvailablePos(asked)) {
        RWS_ASSERT(false, "unavailable avatar position. x : " << pos->x << " y : " << pos->y << " z : " << pos->z);
        return;
    }
    CQelSobPlayer::SetPosition(pos);
}

// Checks the range as SetPosition does but does not ask the scene, since a direction occupies no
// place in the world.
void CQelSobAvatar::SetDirection(const RwV3d* dir)
{
    if (!dir)
        return;
    CheckRange(*dir);
    CQelSobPlayer::SetDirection(dir);
}

void CQelSobAvatar::Update(float elapsed)
{
    CQelSobPlayer::Update(elapsed);
    // The clock is fed its own tick count rather than the elapsed time, so it does not add up
    // frame times.
    if (CQelClock* clock = API_GetGameClock())
        clock->Update(CQelClock::Tick());
    // The agencies belong to the trigger system; they are used only while it stands.
    const SQelSobAvatarLink& parts = API_GetSobAvatarLink();
    // Needs both hooks as well as a standing trigger system; if one is missing the agencies are
    // skipped for this frame and the records below still update.
    if (parts.pfnTriggersCreated && parts.pfnTriggersCreated() && parts.pfnUpdateAgencies)
        parts.pfnUpdateAgencies(*this, Logic_GetActiveWorldTableId());
    m_pInventory->CoolTimeUpdate(elapsed);
    m_pParty->Update(elapsed);
    m_pVUR->Update(elapsed);
    m_pDojo->Update(elapsed);
}

void CQelSobAvatar::RaiseUpdate(std::uint32_t updateType, std::uint32_t value)
{
    CQelSLEventGenerator::SobUpdate(m_hSerialId, updateType, value);
}

// Brings the avatar to life from the creation message. The order matters: data goes to the
// attributes and records first, then to the agencies and the proxy, then the position is set, and
// the base actor and the full update follow.
void CQelSobAvatar::SobCreateEventHandler(RWS::CMsg& msg)
{
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    m_pInventory->HandleEvents(msg);
    m_pQuestInventory->HandleEvents(msg);
    // Listeners find attributes and items already handed over at this point, but skills and buffs
    // come after it; the full update further down covers those.
    RaiseUpdate(kUpdateAvatarCreated);
    m_pSkillContainer->HandleEvents(msg);
    if (m_pBuffContainer)
        m_pBuffContainer->HandleEvents(msg);
    // The agencies restore the running quests, whose listeners look the avatar up:
    // a look-up before this avatar existed may have cached none.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->ResetSobAvatar();
    if (const auto handle = API_GetSobAvatarLink().pfnHandleAgencyEvents)
        handle(*this, msg);
    if (m_pSobProxy) {
        m_pSobProxy->HandleEvents(msg);
        // Turns picking off on the avatar's own proxy, after the proxy has handled its creation.
        m_pSobProxy->EnablePicking(0);
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    // The whole state is passed, so the overload that also keeps the first detail byte is the one
    // chosen. The reference below then reads the stored common part.
    SetServerFullState(global->GetAvatarInfo()->sCharState);
    const sCHARSTATE_BASE& state = m_sServerState;
    const RwV3d pos{state.vCurLoc[0], state.vCurLoc[1], state.vCurLoc[2]};
    const RwV3d dir{state.vCurDir[0], state.vCurDir[1], state.vCurDir[2]};
    // Goes through this class's check, so a place the scene refuses leaves the avatar where it was
    // while the rest of the creation continues.
    SetPosition(&pos);
    SetDirection(&dir);
    // Calls the actor's handler directly and so steps over the player's own. It runs once position
    // and direction are set.
    CQelSobActor::HandleEvents(msg);
    RaiseUpdate(kUpdateAvatarAll);
    const _SAvatarInfo& info = *global->GetAvatarInfo();
    // Announces the right to change class just when both hold: the avatar is still of a first
    // class and the server's flag is exactly 1.
    if (Logic_IsFirstClass(this) && info.sCharPf.bCanChangeClass == 1)
        CQelSLEventGenerator::ChangeClassAuthorityChanged(1);
    // Follows the actor's handling of the message, so a flag set during it is cleared as well.
    SetActorStateFlag(0);
    SetCharTitle(info.byCharTitleFlag != 0, info.uiCurrentCharTitle);
}

// Offers the message to the records in table order and returns whether at least one took it.
// Several may take the same message, but at most one update is raised for it.
bool CQelSobAvatar::RouteToContents(RWS::CMsg& msg)
{
    bool taken = false;
    bool actorAfter = false;
    EAvatarUpdate update = NoUpdate;
    // Generic because the records have different types and tables of different lengths. It returns
    // at the first matching row, so a record gets a message once even if its table names it twice.
    const auto offer = [&](auto& record, const auto& rows) {
        for (const SRecordMessage& row : rows) {
            if (msg.Id != *row.id)
                continue;
            // The player goes before this record, though not before records earlier in the list,
            // which have already had the message.
            if (row.actor == ActorFirst)
                CQelSobPlayer::HandleEvents(msg);
            // Just noted here: the player's turn waits until the whole list is done and then comes
            // once, however many rows ask for it.
            actorAfter = actorAfter || row.actor == ActorAfter;
            // The last record with an update wins. If one row says ItemsUpdate and a later
            // record's row says BankUpdate, only the bank update is raised.
            if (row.update != NoUpdate)
                update = row.update;
            record->HandleEvents(msg);
            taken = true;
            return;
        }
    };
#define VYR_OFFER_TO_RECORD(member, type, messages) offer(member, k##type##Messages);
    // Expands to fourteen offers, one per line of the record list. Records outside that list, such
    // as the black list, are not reached from here.
    VYR_AVATAR_RECORDS(VYR_OFFER_TO_RECORD)
#undef VYR_OFFER_TO_RECORD
    if (!taken)
        return false;
    // The end of a time-machine stage takes the direction indicator down.
    if (msg.Id == g_EventVURCleintState && m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
    if (actorAfter)
        CQelSobPlayer::HandleEvents(msg);
    // Raised after the records and the player have handled the message, so a window that reads a
    // record in response finds the new state.
    switch (update) {
    case NoUpdate: break;
    case ItemsUpdate: RaiseUpdate(kUpdateItems); break;
    case QuestItemsUpdate: RaiseUpdate(kUpdateQuestItems); break;
    case BankUpdate:
        // The payload is read as two 32-bit words: word 1 is the serial the update is for and word
        // 0 its value. Without a payload no update is raised.
        if (const auto* bank = static_cast<const std::uint32_t*>(msg.pData))
            CQelSLEventGenerator::SobUpdate(bank[1], kUpdateBank, bank[0]);
        break;
    case SkillInitUpdate: RaiseUpdate(kUpdateSkillInit); break;
    case SkillAddUpdate: RaiseUpdate(0x20, SkillSlotByte(msg)); break;
    case SkillUpgradeUpdate: RaiseUpdate(0x40, SkillSlotByte(msg)); break;
    case QZBSkillAddUpdate: RaiseUpdate(0x2000, SkillSlotByte(msg)); break;
    case RpBonusUpdate: RaiseUpdate(0x8000, SkillSlotByte(msg)); break;
    }
    // The caller stops on true, so a message a record took reaches the base player only through
    // the actor turn of its row.
    return true;
}

// Tests the cases in a fixed order, and most branches end the handling. Creation, channel change
// and reload come before the records, so these are not offered to them through the tables.
void CQelSobAvatar::HandleEvents(RWS::CMsg& msg)
{
    // A message without an id cannot match a table row, so it goes straight to the base player.
    if (msg.Id == nullptr) {
        CQelSobPlayer::HandleEvents(msg);
        return;
    }
    if (msg.Id == g_EventSobCreate) {
        SobCreateEventHandler(msg);
        return;
    }
    if (msg.Id == g_EventGameServerChannelChanged) {
        // Removes the agencies and goes no further: neither the records nor the base player see
        // the channel change.
        DeleteTSAgency();
        return;
    }
    if (msg.Id == g_EventReloadTS) {
        ReloadTS();
        return;
    }
    // Everything below sees just the messages no record took; adding one of those ids to a
    // record's table would silence its branch here.
    if (RouteToContents(msg))
        return;
    // Quest answers concern the proxy alone and are not passed to the base player.
    if (msg.Id == g_EventQuestAcceptProposal_Nfy || msg.Id == g_EventQuestAcceptReward_Nfy) {
        if (m_pSobProxy)
            m_pSobProxy->HandleEvents(msg);
        return;
    }
    if (msg.Id == g_EventWorldChange || msg.Id == g_EventDirectionNfy) {
        // Takes down what belongs to the old scene, the tooltip and the avatar's camera control,
        // before the proxy handles the message.
        CQelSLEventGenerator::ShowToolTip(0, 0, 0, L"");
        CQelSLEventGenerator::CameraControlDelete(kCameraControlAvatar);
        if (m_pSobProxy)
            m_pSobProxy->HandleEvents(msg);
        return;
    }
    // The target is stored before the base player handles the message, so its handler already
    // finds the new one. A selection without a payload keeps the old target but is still passed
    // on.
    if ((msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobAttackSelect) && msg.pData)
        m_hTargetSerialId = static_cast<SQelEventSobSerial*>(msg.pData)->hSerialId;
    else if (msg.Id == g_EventSobTargetSelectRelease)
        m_hTargetSerialId = INVALID_SERIAL_ID;
    CQelSobPlayer::HandleEvents(msg);
}
