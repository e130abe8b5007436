// The rules about the active world, the avatar's relations and what it may
// open where it stands.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "shared/tables/MerchantTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"

#include <cmath>

namespace qelsllogicworld_detail {

// kNpcClass is used in two ways, as the value GetClassID is compared with and as the key for
// GetSobGroup, so both must keep the same numbering.
constexpr std::uint32_t kPlayerClass = 2, kNpcClass = 3, kTriggerObjectClass = 23;
constexpr unsigned int kPrivateShopState = 43;
constexpr float kShopToShop = 3.0f;
// Quest ids split at this value: 6999 is still normal, 7000 is not.
constexpr unsigned short kFirstSpecialQuest = 7000;

// Height is left out, so two actors on different floors count as close. From (0, 5, 0) to (3, 90,
// 4) the result is 5.
float GroundDistance(const RwV3d& a, const RwV3d& b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

} // namespace qelsllogicworld_detail

namespace lw = qelsllogicworld_detail;

// Returns 0 when there is no active world info. This is the worldID field; lookups in the world
// table need Logic_GetActiveWorldTableId instead.
unsigned int Logic_GetActiveWorldId()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    return info ? info->worldID : 0;
}

// This is the key that CWorldTable::FindData takes, as the name and flight rules below use it. It
// is 0 when there is no active world info.
unsigned int Logic_GetActiveWorldTableId()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    return info ? info->tblidx : 0;
}

// A caller must treat 0xFF as "no active world", not as a rule type.
unsigned char Logic_GetActiveWorldRuleType()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    return info ? info->byRuleType : 0xFF;
}

// A missing world info, table container, world table or record gives an empty string, so the
// caller need not check for null. The text belongs to the table record and must not be freed.
const char* Logic_GetActiveWorldName()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* world = info && worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(info->tblidx)) : nullptr;
    return world ? world->szName : "";
}

// Returns 0 without an active world, so a caller that adds the offset to an id gets the id back
// unchanged.
unsigned int Logic_GetCurrentWorldTriggerOffsetHandle()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    return info ? info->hTriggerObjectOffset : 0;
}

bool Logic_GetActiveWorldAllowFlight()
{
    const sWORLD_INFO* info = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* world = info && worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(info->tblidx)) : nullptr;
    // A world without a record forbids nothing.
    return !world || (world->byFlightFlags & VYR_WORLD_NO_FLIGHT) == 0;
}

// Returns 0xFFFFFFFF for a null actor, for an actor whose attribute is of another kind and for a
// trigger object without a table record. The dynamic_cast does the type check, so no class id is
// compared here.
unsigned int Logic_GetDirectIdTriggerActor(CQelSobActor* actor)
{
    const auto* attr = actor ? dynamic_cast<CQelSobTriggerObjectAttr*>(actor->GetSobAttr()) : nullptr;
    const auto* record = attr ? static_cast<const sOBJECT_TBLDAT*>(attr->m_pTriggerObjTbl) : nullptr;
    return record ? record->objectDirectionIndex : 0xFFFFFFFF;
}

bool Logic_IsNormalQuest(unsigned short questId)
{
    return questId < lw::kFirstSpecialQuest;
}

// The class id is checked first, then the function bits of the NPC's table record. An NPC without
// a record does not count as a gamble actor.
bool Logic_IsGambleActor(CQelSobActor* actor)
{
    if (!actor || actor->GetClassID() != lw::kNpcClass)
        return false;
    const auto* attr = dynamic_cast<CQelSobNpcAttr*>(actor->GetSobAttr());
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    return record && (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_GAMBLE) != 0;
}

// The record is owned by the merchant table. Null means that the container, the table or the entry
// is missing, so check the result before use.
sMERCHANT_TBLDAT* Logic_GetMerchantDataFromTable(unsigned int tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* merchants = tables ? tables->GetTable(CTableContainer::TABLE_MERCHANT) : nullptr;
    return merchants ? static_cast<sMERCHANT_TBLDAT*>(merchants->FindData(tblidx)) : nullptr;
}

// The list is searched by name, not by handle, so the handle is first resolved to its object and
// the name is read from the life attribute. A handle with no object, or a missing avatar, counts
// as not listed.
bool Logic_IsBlackList(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSLBlackList* list = avatar ? avatar->GetBlackList() : nullptr;
    if (!sob || !list)
        return false;
    const auto* life = dynamic_cast<CQelSobLifeAttr*>(sob->GetSobAttr());
    return list->GetMemberbyName(life ? life->m_wstrName.c_str() : nullptr) != nullptr;
}

// The NPC's contentsTblidx is the key into the avatar's dojo data. Null comes back if the NPC has
// no record, there is no avatar or dojo, or GetDojoInfo finds nothing.
sQelDojoInfo* Logic_GetDojoInfo(unsigned int npcHandle)
{
    const sNPC_TBLDAT* record = Logic_GetNPCDataFromSob(npcHandle);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelDojo* dojo = avatar ? avatar->GetDojo() : nullptr;
    return record && dojo ? dojo->GetDojoInfo(record->contentsTblidx) : nullptr;
}

// Turns a state type into a side as the avatar sees it. Only 1 and 2 name a team; any other value
// gives VYR_TEAM_NONE.
eVYR_TEAM Logic_GetScrambleTeam(unsigned char stateType)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelDojo* dojo = avatar ? avatar->GetDojo() : nullptr;
    if (!dojo || stateType == 0 || stateType > 2)
        return VYR_TEAM_NONE;
    const std::uint32_t team = dojo->GetScramble()->uiAvatarTeam;
    // State type 1 belongs to team 0 and 2 to team 1. With uiAvatarTeam 1, state type 2 gives
    // VYR_TEAM_MY and 1 gives VYR_TEAM_ENEMY.
    const std::uint32_t own = stateType == 1 ? 0 : 1;
    return team == own ? VYR_TEAM_MY : VYR_TEAM_ENEMY;
}

// This is not a silent query: each refusal also sends a system message to the avatar. Player shops
// are tested before NPCs and trigger objects, and the first obstacle ends the search, so at most
// one message is sent. Without an object manager nothing can stand in the way and the result is
// true.
bool Logic_IsCanCreatePrivateShop()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    if (!avatar)
        return false;
    const RwV3d at = avatar->GetPosition();
    const std::uint32_t self = avatar->GetSerialID();
    if (CQelSobGroup* players = manager ? manager->GetSobGroup(lw::kPlayerClass) : nullptr)
        for (auto& [serial, sob] : players->GetObjects()) {
            auto* player = dynamic_cast<CQelSobActor*>(sob);
            // The avatar itself is skipped, since it is in the searched group too. A shop at
            // exactly 3.0 still blocks, because only a greater distance is passed over.
            if (!player || serial == self || lw::GroundDistance(at, player->GetPosition()) > lw::kShopToShop ||
                Logic_GetActorStateId(player) != lw::kPrivateShopState)
                continue;
            CQelSLEventGenerator::SysMsg(self, "GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_PRIVATESHOP", 1);
            return false;
        }
    for (std::uint32_t classId : {lw::kNpcClass, lw::kTriggerObjectClass}) {
        CQelSobGroup* group = manager ? manager->GetSobGroup(static_cast<int>(classId)) : nullptr;
        if (!group)
            continue;
        for (auto& [serial, sob] : group->GetObjects()) {
            CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
            // A quarter of width plus depth is the mean of the two half extents, a rough radius
            // for the model, and 2.0 is the gap to keep around it. A width of 4 and a depth of 2
            // give 1.5 + 2.0 = 3.5. Without a proxy only the gap counts.
            const float size = proxy ? (proxy->GetPLEntityWidth() + proxy->GetPLEntityDepth()) * 0.25f + 2.0f : 2.0f;
            if (lw::GroundDistance(at, sob->GetPosition()) > size)
                continue;
            CQelSLEventGenerator::SysMsg(self, "GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_NPC", 1);
            return false;
        }
    }
    return true;
}
