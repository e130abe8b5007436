// The marks: rebuilt from the simulation every 0.1 s, drawn into the tile
// renderer's composite between its passes (so the zoom and the mask cut them
// with the terrain), and read back for the hover list.
#include "gui/core/CComponent.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"

#include <algorithm>
#include <cmath>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDisplayNames.h"
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSEntityFastFinder.h"
#include "shared/tables/SpawnTable.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CMouse.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"

namespace cminimapmarks_detail {
// Group ids for CQelSobManager::GetSobGroup. RefreshMarks walks the monster and NPC groups,
// AddStones the trigger objects, and AddNextQuests searches the NPC group again for a quest's
// target.
constexpr std::uint32_t kNpcClass = 3, kMonsterClass = 4, kTriggerObjectClass = 23;
// An NPC function flag: never on the minimap from the spawn table.
constexpr std::uint32_t kNpcNoMinimap = 0x200000;
// The system effect of a power-reading device that finds wish-collectible items.
constexpr int kWishgemFinder = 320;
// Bit tested in an object record's dwFunction; a trigger object without it gets no stone mark.
constexpr std::uint32_t kFuncRevivalStone = 0x04;
constexpr std::uint8_t kBoundToStone = 1;
// The avatar's point in the dialog, in pixels from the dialog's corner. ScreenOf and ArrowToward
// both measure from it, so hover boxes and edge arrows shift together when it changes.
constexpr int kCentreX = 96, kCentreY = 109;
constexpr int kMarkListInfo = 19;
// Edge arrows sit 59 pixels from the centre point, and the mouse hits one within 9 pixels of its
// own point.
constexpr int kArrowReach = 59, kArrowHover = 9;
// Values of byJob that NpcShown turns down. An NPC with a quest mark is still listed, because
// AddNpc handles it before asking NpcShown.
constexpr std::uint8_t kHiddenJobs[] = {13, 30, 45};
constexpr int kShowCheckPoint = 1;
// Values of SVyrEventMap::iType. HandleEvents tests 5 to 8 as one range and splits it at
// MAP_HIDE_MY_TEAM, so the four team values must stay adjacent and in this order. A 4 matches no
// branch and is ignored.
enum EMapEvent {
    MAP_ZOOM_IN = 0,
    MAP_ZOOM_OUT = 1,
    MAP_ADD_HIDDEN = 2,
    MAP_DEL_HIDDEN = 3,
    MAP_SHOW_MY_TEAM = 5,
    MAP_HIDE_MY_TEAM = 6,
    MAP_SHOW_ENEMY_TEAM = 7,
    MAP_HIDE_ENEMY_TEAM = 8
};
constexpr std::uint8_t kDojoStateEnd = 7;

// Signed angle in degrees of a unit vector, measured from +z: (0, 1) gives 0, (1, 0) gives 90,
// (-1, 0) gives -90 and (0, -1) gives 180. The arc cosine alone cannot tell left from right, so
// the sign of ux decides it.
float AngleOf(float ux, float uz)
{
    // Rounding in the caller's division can push uz slightly past 1, where acos returns NaN; the
    // clamp prevents that.
    const float a = std::acos(std::clamp(uz, -1.0f, 1.0f)) * 57.29578f;
    return ux >= 0.0f ? a : -a;
}

// w and h are half sizes, and the borders count as inside: with sx 50 and w 8, mx from 42 to 58
// hits.
bool InBox(int mx, int my, int sx, int sy, int w, int h)
{
    return std::abs(mx - sx) <= w && std::abs(my - sy) <= h;
}

// Text colour of a hover line by its type. OnMouseMove gives type 3 to party members and to an
// avatar in a group, 2 and 6 to quest and check point lines among others; the types without a case
// get the near-white default.
unsigned int ColourOf(int type)
{
    if (type == 2 || type == 6)
        return 0x00FFFF;
    if (type == 3)
        return 0xBEE751;
    return 0xFEFEFE;
}

// An NPC the minimap shows: not a hidden job, valid, and marked in the server table.
bool NpcShown(const sNPC_TBLDAT& npc)
{
    // The job and validity tests come from the NPC's own record and run first, so the server table
    // is searched just for NPCs that pass them.
    if (std::find(std::begin(kHiddenJobs), std::end(kHiddenJobs), npc.byJob) != std::end(kHiddenJobs) ||
        !npc.bValidity_Able)
        return false;
    CTableContainer* tables = API_GetTableContainer();
    CNpcServerTable* server = tables ? tables->GetNpcServerTable() : nullptr;
    const auto* record = server ? static_cast<const sNPC_SERVER_TBLDAT*>(server->FindData(npc.tblidx)) : nullptr;
    // A missing table container, server table or record counts as not shown, the same as a first
    // server byte of 0.
    return record && record->abyServerData[0] != 0;
}

// Joins the object's name and its job name as "name : job". The separator is added together with
// the job, so an NPC whose job name is null or empty shows its name alone.
std::wstring NpcText(CQelSob* sob, const sNPC_TBLDAT* npc)
{
    std::wstring text = sob && Logic_GetName(sob) ? Logic_GetName(sob) : L"";
    if (const wchar_t* job = npc ? Logic_GetNPCJobName(npc->byJob) : nullptr; job && *job)
        text += std::wstring(L" : ") + job;
    return text;
}
} // namespace cminimapmarks_detail

// The offsets are subtracted, so a larger world x lies further left and a larger z further up. At
// 2 pixels per unit, a point 10 units greater in x and 5 in z than the avatar lands on (96 - 20,
// 109 - 10) = (76, 99). OnMouseMove tests against these positions; DrawInComposite works from the
// world position instead.
void CMinimapGui::ScreenOf(float x, float z, int& sx, int& sy) const
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const RwV3d at = avatar ? avatar->GetPosition() : RwV3d{};
    const float k = PixelsPerUnit();
    sx = static_cast<int>(cminimapmarks_detail::kCentreX - (x - at.x) * k);
    sy = static_cast<int>(cminimapmarks_detail::kCentreY - (z - at.z) * k);
}

// Tells the Add methods whether an object is a shared target, whose slot mark then takes part in
// showing it.
int CMinimapGui::ShareSlot(std::uint32_t handle) const
{
    // An unset handle must leave here, since an empty slot reports the same 0xFFFFFFFF and would
    // otherwise match.
    if (handle == 0xFFFFFFFF)
        return -1;
    for (int slot = 0; slot < kShareTargets; ++slot)
        if (Logic_GetShareTargetSerial(slot) == handle)
            return slot;
    return -1;
}

// Claims a slot for an object that has just been placed. The Add methods call it while they build
// their lists, and RefreshMarks calls it for slots still unclaimed afterwards.
void CMinimapGui::FillShareSlot(int slot, float x, float z, CQelSob* sob)
{
    sSHARE_TARGET& target = m_aShareTarget[slot];
    // Departure [shared-target-named-from-object]: a slot takes its object's name, whatever the object is,
    // where only a player's name was taken: a monster or NPC target would hover with the name of the player
    // that slot held before.
    if (const wchar_t* name = sob ? Logic_GetName(sob) : nullptr)
        target.wstrName = name;
    // bDraw also records that the slot is taken in this refresh: RefreshMarks clears it at the
    // start and its last pass over the slots skips those where it is set.
    target.bDraw = 1;
    target.bHover = 1;
    target.x = x;
    target.z = z;
    ScreenOf(x, z, target.sx, target.sy);
}

// Appends a mark for a living monster. A monster that is a shared target is still appended, for
// its hover text, but its slot's mark is drawn in place of its own.
void CMinimapGui::AddMonster(CQelSob* sob, CQelSobAvatar* avatar)
{
    auto* actor = dynamic_cast<CQelSobActor*>(sob);
    if (!actor || actor->IsDie())
        return;
    // The attributes may be missing: the mark then takes its type from the level alone and has no
    // table record.
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
    sMONSTER mark;
    const RwV3d at = sob->GetPosition();
    mark.x = at.x;
    mark.z = at.z;
    ScreenOf(at.x, at.z, mark.sx, mark.sy);
    // Without a wish-collectible item the level gap picks the mark. For an avatar of level 20,
    // monsters of 24 and up get type 0, those of 20 to 23 type 1, and those of 19 and below type
    // 2.
    const int level = Logic_GetLevel(sob), own = Logic_GetLevel(avatar);
    // A carrier of a wish-collectible item stands out only to a device that finds such items.
    if (attr && attr->IsHaveWishgem())
        mark.iType = Logic_ExistGaugelEffect(cminimapmarks_detail::kWishgemFinder) ? 3 : 1;
    else
        mark.iType = level > own + 3 ? 0 : level < own ? 2 : 1;
    CTableContainer* tables = API_GetTableContainer();
    CMobTable* mobs = tables ? tables->GetMobTable() : nullptr;
    mark.pTbl = mobs && attr ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(attr->GetMobTblIdx())) : nullptr;
    mark.bHover = 1;
    mark.hHandle = sob->GetSerialID();
    const int slot = ShareSlot(sob->GetSerialID());
    // A shared monster's own icon is left out, so that it does not lie under the slot's mark.
    mark.bDraw = slot < 0;
    if (slot >= 0)
        FillShareSlot(slot, at.x, at.z, sob);
    m_vecMonster.push_back(mark);
}

// Puts an NPC into one list at most: the quest NPCs if it carries a quest mark, otherwise the
// plain NPCs if NpcShown accepts it. Both lists are filled with a non-null pTbl, which
// AddSpawnNpcs relies on.
void CMinimapGui::AddNpc(CQelSob* sob)
{
    auto* npc = dynamic_cast<CQelSobNpc*>(sob);
    auto* attr = npc ? dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()) : nullptr;
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    if (!npc || !record)
        return;
    const RwV3d at = sob->GetPosition();
    const int slot = ShareSlot(sob->GetSerialID());
    // A quest mark outranks the job and server table filters, so an NPC that NpcShown would reject
    // still appears while it has one. The return below keeps it out of the plain list.
    if (npc->GetQuestMark() != 0) {
        sMINIMAP_QUEST mark;
        mark.x = at.x;
        mark.z = at.z;
        ScreenOf(at.x, at.z, mark.sx, mark.sy);
        mark.byQuestMark = npc->GetQuestMark();
        mark.bDraw = slot < 0;
        mark.bHover = 1;
        mark.pTbl = record;
        if (slot >= 0)
            FillShareSlot(slot, at.x, at.z, sob);
        m_vecQuestNpc.push_back(mark);
        return;
    }
    if (!cminimapmarks_detail::NpcShown(*record))
        return;
    sMINIMAP_NPC mark;
    mark.x = at.x;
    mark.z = at.z;
    ScreenOf(at.x, at.z, mark.sx, mark.sy);
    mark.byJob = record->byJob;
    mark.bHover = 1;
    mark.pTbl = record;
    mark.hHandle = sob->GetSerialID();
    // A shared NPC keeps bDraw at 0 and leaves its icon to the slot's mark; its bus flag is not
    // needed then.
    if (slot >= 0) {
        FillShareSlot(slot, at.x, at.z, sob);
    } else {
        mark.bDraw = 1;
        // A bus gets the ride icon just when the avatar or one of the recorded party members rides
        // it. RefreshMarks sets m_hAvatarBus and runs AddPartyMembers before the NPC loop, so the
        // handles compared here belong to the same refresh.
        mark.bBus = Logic_IsBus(npc) &&
                    (mark.hHandle == m_hAvatarBus || std::find(std::begin(ahBus_with_Party), std::end(ahBus_with_Party),
                                                               mark.hHandle) != std::end(ahBus_with_Party));
    }
    m_vecNpc.push_back(mark);
}

// Fills in NPCs from the spawn data after the live ones. It must run after the NPC group has been
// walked, because the lists built there decide which NPCs are already shown.
void CMinimapGui::AddSpawnNpcs(float x, float z, float radius)
{
    using namespace cminimapmarks_detail;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
        return;
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    CVyrTSEntityFastFinder* finder = triggers ? triggers->GetEntityFastFinder() : nullptr;
    const unsigned int world = Logic_GetActiveWorldTableId();
    const CVyrTSWorldMng* grid = finder ? finder->FindWorldMng(world) : nullptr;
    CTableContainer* tables = API_GetTableContainer();
    CNPCTable* npcs = tables ? tables->GetNpcTable() : nullptr;
    CSpawnTable* spawns = tables ? tables->GetNpcSpawnTable(world) : nullptr;
    // The world grid, the NPC table and the world's spawn table are all needed; lacking one, the
    // minimap shows the live NPCs alone.
    if (!grid || !npcs || !spawns)
        return;
    std::vector<const sTSEntity*> near;
    grid->FindEntity(x, z, radius, near);
    // Compares table indices rather than objects, so one live NPC of a kind suppresses the spawn
    // marks of that kind. pTbl can be read without a test because no entry enters either list
    // without a record.
    const auto listed = [&](std::uint32_t id) {
        return std::any_of(m_vecNpc.begin(), m_vecNpc.end(), [&](const auto& m) { return m.pTbl->tblidx == id; }) ||
               std::any_of(m_vecQuestNpc.begin(), m_vecQuestNpc.end(),
                           [&](const auto& m) { return m.pTbl->tblidx == id; });
    };
    for (const sTSEntity* entity : near) {
        // m_vecNpc grows inside this loop, so a second entity with the same index is skipped here
        // as well.
        if (listed(entity->tblidx))
            continue;
        const auto* record = static_cast<const sNPC_TBLDAT*>(npcs->FindData(entity->tblidx));
        if (!record) {
            RWS_WARNING(false, "When searching NPC position, Can not find NPC table of index : " << entity->tblidx);
            continue;
        }
        // An NPC that AddNpc left out through NpcShown is not in the lists, so the same test is
        // repeated to keep it from coming back as a spawn mark.
        if ((record->dwFunc_Bit_Flag & kNpcNoMinimap) || !NpcShown(*record))
            continue;
        // Where the world's first spawn of it stands.
        const sSPAWN_TBLDAT* spawn = nullptr;
        // The loop condition ends the search at the first match. It is a linear scan of the
        // world's spawn table for each entity that got this far.
        for (auto it = spawns->Begin(); it != spawns->End() && !spawn; ++it)
            if (static_cast<const sSPAWN_TBLDAT*>(it->second)->mob_Tblidx == entity->tblidx)
                spawn = static_cast<const sSPAWN_TBLDAT*>(it->second);
        if (!spawn)
            continue;
        // No object stands behind this mark, so its handle stays 0xFFFFFFFF and it takes no part
        // in shared slots or bus icons.
        sMINIMAP_NPC mark;
        mark.x = spawn->vSpawn_Loc.x;
        mark.z = spawn->vSpawn_Loc.z;
        ScreenOf(mark.x, mark.z, mark.sx, mark.sy);
        mark.byJob = record->byJob;
        mark.bDraw = mark.bHover = 1;
        mark.pTbl = record;
        m_vecNpc.push_back(mark);
    }
}

// Decides between a mark on the map and an arrow at its edge. On false the three outputs are left
// untouched, and the callers use ScreenOf instead.
bool CMinimapGui::ArrowToward(float x, float z, float& angle, int& arrowX, int& arrowY) const
{
    using namespace cminimapmarks_detail;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const RwV3d at = avatar ? avatar->GetPosition() : RwV3d{};
    const float dx = x - at.x, dz = z - at.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // A target exactly at the radius still counts as within reach. With a radius of 0 or more, a
    // distance of 0 also returns here, so the divisions below have a non-zero divisor.
    if (distance <= Radius())
        return false;
    angle = AngleOf(dx / distance, dz / distance);
    // Same axes as ScreenOf, but with a fixed length. For an offset of 30 in x and 40 in z, beyond
    // the reach, the distance is 50 and the arrow stands at (96 - 35.4, 109 - 47.2), cut to (60,
    // 61), with an angle of about 36.9 degrees.
    arrowX = static_cast<int>(kCentreX - kArrowReach * dx / distance);
    arrowY = static_cast<int>(kCentreY - kArrowReach * dz / distance);
    return true;
}

// Rebuilds the party marks and, in the same walk, the bus handles that AddNpc reads later in the
// refresh.
void CMinimapGui::AddPartyMembers(CQelSobAvatar* avatar)
{
    m_vecPartyMember.clear();
    // Cleared before the early return, so that a party that was left or hidden does not keep its
    // buses drawn as rides.
    std::fill(std::begin(ahBus_with_Party), std::end(ahBus_with_Party), 0xFFFFFFFF);
    const CQelParty* party = avatar->GetParty();
    if (m_bPartyMarkHidden || !party)
        return;
    const unsigned int world = Logic_GetActiveWorldId();
    std::size_t index = 0;
    // index counts every party entry, including those skipped below, so the bus handles follow the
    // party's order and members in other worlds fill a place too.
    for (auto it = party->Begin(); it != party->End(); ++it, ++index) {
        const auto& member = static_cast<const sPartyMember&>(**it);
        if (index < std::size(ahBus_with_Party))
            ahBus_with_Party[index] = member.hBusHandle;
        // Skips the avatar's own entry, which has its own mark, and members elsewhere. The
        // comparison uses the active world's id, not the table index that AddNextQuests compares.
        if (member.hSerial == avatar->GetSerialID() || member.uiWorldID != world)
            continue;
        sPARTYMEMBER mark;
        mark.x = member.vPos.x;
        mark.z = member.vPos.z;
        mark.wstrName = member.wszMemberName;
        // One on a bus shows as the bus it rides.
        mark.bDraw = member.hBusHandle == 0xFFFFFFFF;
        mark.bHover = 1;
        // Beyond the reach only the arrow's point and angle are set; sx and sy stay 0, so readers
        // must check iType before using them.
        if (ArrowToward(mark.x, mark.z, mark.fAngle, mark.iArrowX, mark.iArrowY)) {
            mark.iType = MARK_KIND_EDGE_ARROW;
        } else {
            ScreenOf(mark.x, mark.z, mark.sx, mark.sy);
            if (const int slot = ShareSlot(member.hSerial); slot >= 0) {
                mark.bDraw = 1;
                // The member's position comes from the party data, so the slot can be placed even
                // if Find yields no object.
                FillShareSlot(slot, mark.x, mark.z, CQelSobManager::Find(member.hSerial));
            }
        }
        m_vecPartyMember.push_back(mark);
    }
}

void CMinimapGui::AddStones(CQelSobAvatar* avatar)
{
    using namespace cminimapmarks_detail;
    // Emptied before the bind test, so that the marks go away once the avatar is no longer bound
    // in this world.
    m_vecStone.clear();
    CQelOtherParam* other = avatar->GetOtherParam();
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    CQelSobGroup* objects = sobs ? sobs->GetSobGroup(kTriggerObjectClass) : nullptr;
    // Stones show only while the avatar is bound to one in this world.
    if (!other || !objects || other->GetBindType() != kBoundToStone ||
        other->GetBindWorldID() != Logic_GetActiveWorldId())
        return;
    for (auto& [serial, sob] : objects->GetObjects()) {
        auto* object = dynamic_cast<CQelSobTriggerObject*>(sob);
        const sOBJECT_TBLDAT* record = object ? object->GetRecord() : nullptr;
        if (!record || !(record->dwFunction & kFuncRevivalStone))
            continue;
        sTRIGGER_OBJECT stone;
        stone.x = sob->GetPosition().x;
        stone.z = sob->GetPosition().z;
        ScreenOf(stone.x, stone.z, stone.sx, stone.sy);
        // Among the revival stones present, the one whose table index matches the avatar's bind
        // record gets the bound mark, the others the plain one.
        stone.bBind = record->tblidx == other->GetBindObjectTblidx();
        stone.bHover = 1;
        stone.wstrName = DisplayText("DST_MINIMAP_TUMOSTONE");
        if (const int slot = ShareSlot(serial); slot >= 0) {
            stone.bBind = 0;
            FillShareSlot(slot, stone.x, stone.z, sob);
        }
        m_vecStone.push_back(stone);
    }
}

// Rebuilds the marks of the quests' next goals in this world. A goal is either an NPC, whose place
// has to be looked up, or a position stored with the quest entry.
void CMinimapGui::AddNextQuests(CQelSobAvatar* avatar)
{
    using namespace cminimapmarks_detail;
    m_vecNextQuest.clear();
    CQelOtherParam* other = avatar->GetOtherParam();
    if (!other)
        return;
    const unsigned int world = Logic_GetActiveWorldTableId();
    for (auto it = other->GetNextQuestBegin(); it != other->GetNextQuestEnd(); ++it) {
        const sNextQuest& next = it->second;
        if (next.uiWorldTblIdx != world)
            continue;
        sNEXT_QUEST mark;
        // The entry's show flag switches icon and hover text together; the steps below may still
        // turn one of them off.
        mark.bDraw = mark.bHover = next.bShow;
        mark.uiWorldTblIdx = next.uiWorldTblIdx;
        mark.eTargetType = next.eTargetType;
        // Points into the quest entry and does not own the text, so the entry has to outlive the
        // mark.
        mark.pwstrName = &next.wstrText;
        mark.pNPC = next.pNPC_TBLDAT;
        CQelSob* npc = nullptr;
        // A target type of 0 names an NPC by table index; the other types carry their own
        // coordinates.
        if (next.eTargetType != 0) {
            mark.x = next.fX;
            mark.z = next.fZ;
        } else {
            // The NPC as it stands in the world.
            if (CQelSobManager* sobs = CQelSobManager::GetInstance())
                if (CQelSobGroup* npcs = sobs->GetSobGroup(kNpcClass))
                    for (auto& [serial, sob] : npcs->GetObjects()) {
                        auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr());
                        // The loop runs on after a match, so with several NPCs of the same index
                        // the last one in the group is taken.
                        if (attr && attr->GetNpcTbl() && attr->GetNpcTbl()->tblidx == next.uiTargetTblIdx)
                            npc = sob;
                    }
            // Out of sight, the quest system's record of where it stands.
            CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
            const auto* kept = npc || !triggers ? nullptr : triggers->FindNPCPosition(world, next.uiTargetTblIdx);
            // A target that neither stands in the world nor has a recorded position gets no mark
            // at all.
            if (!npc && !kept)
                continue;
            mark.x = npc ? npc->GetPosition().x : kept->x;
            mark.z = npc ? npc->GetPosition().z : kept->z;
        }
        if (ArrowToward(mark.x, mark.z, mark.fAngle, mark.iArrowX, mark.iArrowY)) {
            mark.iType = NEXT_QUEST_EDGE_ARROW;
        } else {
            // iType is later added to MARK_NEXT_QUEST to choose the icon, so these values must
            // keep matching the order of the marks.
            mark.iType = next.eTargetType == 2 ? NEXT_QUEST_POSITION : NEXT_QUEST_TARGET;
            // A position goal within reach has no hover text; as an edge arrow it keeps the flag
            // and can still be read.
            if (next.eTargetType == 2)
                mark.bHover = 0;
            ScreenOf(mark.x, mark.z, mark.sx, mark.sy);
            // Only an NPC found as a live object has a serial to compare, so stored positions
            // cannot take a shared slot.
            if (const int slot = npc ? ShareSlot(npc->GetSerialID()) : -1; slot >= 0) {
                mark.bDraw = 0;
                FillShareSlot(slot, mark.x, mark.z, npc);
            }
        }
        m_vecNextQuest.push_back(mark);
    }
}

// Rebuilds the marks around the avatar, which must exist when this is called. The order matters:
// shared slots are released first, the lists then claim them, and the slots left over are filled
// near the end.
void CMinimapGui::RefreshMarks(float elapsed)
{
    using namespace cminimapmarks_detail;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    m_fRefresh = std::max(m_fRefresh, 0.1f);
    m_vecMonster.clear();
    m_vecNpc.clear();
    m_vecQuestNpc.clear();
    // Only the draw flag is reset; a slot's name and position stay until FillShareSlot or the last
    // pass overwrites them.
    for (sSHARE_TARGET& target : m_aShareTarget)
        target.bDraw = 0;
    const RwV3d at = avatar->GetPosition();
    // The ride's serial shares its place with other states' values, so it names a bus only in the bus state.
    const CQelBeCharData* ride = FSMUtil_IsOnBus(avatar->GetCurrentState()) ? avatar->GetBehaviorData() : nullptr;
    m_hAvatarBus = ride ? ride->sCtrlStuff.uExtra.sRide.hTargetSerialId : 0xFFFFFFFF;
    // On a bus the avatar's own mark keeps its last rotation, and AddNpc draws the bus as a ride
    // instead.
    if (m_hAvatarBus == 0xFFFFFFFF) {
        RwV3d dir = avatar->GetDirection();
        const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
        // A direction without a horizontal part cannot be normalised, so the previous rotation
        // stays.
        if (length > 0.0f)
            m_surMark[MARK_AVATAR].SetZRot(AngleOf(dir.x / length, dir.z / length));
    }
    const float v = Radius();
    AddCampPeople(avatar);
    // Has to come before the NPC loop, which reads the party's bus handles.
    AddPartyMembers(avatar);
    AddStones(avatar);
    if (CQelSobManager* sobs = CQelSobManager::GetInstance()) {
        if (CQelSobGroup* monsters = sobs->GetSobGroup(kMonsterClass))
            for (auto& [serial, sob] : monsters->GetObjects())
                AddMonster(sob, avatar);
        if (CQelSobGroup* npcs = sobs->GetSobGroup(kNpcClass))
            for (auto& [serial, sob] : npcs->GetObjects())
                AddNpc(sob);
    }
    // Has to follow the NPC loop, so that NPCs already listed as live objects are not marked
    // twice.
    AddSpawnNpcs(at.x, at.z, v);
    AddNextQuests(avatar);
    // Check points come from events and last from one refresh to the next; just their place
    // relative to the moving avatar is worked out anew.
    for (sCHECK_POINT& point : m_vecCheckPoint) {
        point.bVisible = 1;
        point.iType = ArrowToward(point.x, point.z, point.fAngle, point.iArrowX, point.iArrowY) ? MARK_KIND_EDGE_ARROW
                                                                                                : MARK_KIND_ON_MAP;
        if (point.iType == MARK_KIND_ON_MAP)
            ScreenOf(point.x, point.z, point.sx, point.sy);
    }
    // Shared targets that no list above holds: the objects themselves, within reach.
    for (int slot = 0; slot < kShareTargets; ++slot) {
        sSHARE_TARGET& target = m_aShareTarget[slot];
        if (target.bDraw)
            continue;
        const std::uint32_t handle = Logic_GetShareTargetSerial(slot);
        // The avatar is ruled out as a shared target here, since it already has a mark at the
        // centre.
        CQelSob* sob = handle != 0xFFFFFFFF && handle != avatar->GetSerialID() ? CQelSobManager::Find(handle) : nullptr;
        if (!sob)
            continue;
        const RwV3d pos = sob->GetPosition();
        target.x = pos.x;
        target.z = pos.z;
        const float dx = pos.x - at.x, dz = pos.z - at.z;
        // A shared target out of reach keeps bDraw at 0 and disappears; unlike check points and
        // party members it gets no edge arrow from this pass.
        if (std::sqrt(dx * dx + dz * dz) > v)
            continue;
        FillShareSlot(slot, pos.x, pos.z, sob);
    }
    // Hidden objects keep the world position they had when they were added; only the screen
    // position follows the avatar.
    for (sHIDDEN_OBJECT& hidden : m_vecHidden)
        ScreenOf(hidden.x, hidden.z, hidden.sx, hidden.sy);
    RefreshSeals(at.x, at.z, elapsed);
}

// Places a mark in the composite's own pixels, counted from the edge with the greatest x and z:
// with a maximum x of 500, x 300 and 2 units per pixel, the centre lies at pixel 100.
void CMinimapGui::DrawInComposite(CSurfaceGui& surface, float x, float z)
{
    const float f = CMapItem::UnitsPerPixel();
    // Without a positive scale the divisions below have no meaning, so nothing is drawn.
    if (f <= 0.0f)
        return;
    const int cx = static_cast<int>((m_MapItem.GetMaxX() - x) / f);
    const int cz = static_cast<int>((m_MapItem.GetMaxZ() - z) / f);
    // The same surface serves many marks of a kind, so each is moved and drawn at once, before the
    // next call moves it again.
    surface.SetCenterPosition(cx, cz);
    SVyrDirectQuad quad;
    Vyr_QuadFromPlane(quad, surface.GetDrawPlane(), false);
    gui::CTexture* texture = surface.GetTexture();
    Vyr_DrawQuad(quad, texture ? texture->GetRaster() : nullptr);
}

// Issues the marks from the stones up to the shared targets, which come last. Reordering the loops
// changes which mark ends up over another where they overlap.
void CMinimapGui::DrawMarks()
{
    for (const sTRIGGER_OBJECT& stone : m_vecStone)
        DrawInComposite(m_surMark[stone.bBind ? MARK_BIND_TUMO_STONE : MARK_TUMO_STONE], stone.x, stone.z);
    for (sHIDDEN_OBJECT& hidden : m_vecHidden)
        if (hidden.bDraw)
            DrawInComposite(m_surMark[MARK_HIDDEN_OBJECT], hidden.x, hidden.z);
    // Without the clamp a team of 3 would give index 29, the first of the scramble players' marks.
    for (const auto& [index, seal] : m_mapSeal)
        if (seal->bDraw)
            DrawInComposite(m_surMark[MARK_SEAL + std::clamp(seal->iTeam, 0, 2)], seal->x, seal->z);
    for (const sMONSTER& mark : m_vecMonster) {
        if (!mark.bDraw)
            continue;
        // The monster marks hold types 0 to 4; a 5 would index MARK_NPC, so such a mark is
        // reported and skipped.
        if (mark.iType >= 5) {
            RWS_ASSERT(false, "Invalid mob mark type");
            continue;
        }
        DrawInComposite(m_surMark[MARK_MOB + mark.iType], mark.x, mark.z);
    }
    const float t = MarkFactor();
    for (const sMINIMAP_NPC& mark : m_vecNpc) {
        if (!mark.bDraw)
            continue;
        // All NPC marks share this one surface, which is given a new look and size for each NPC.
        // OnMouseMove also takes the NPC hover box from it.
        CSurfaceGui& surface = m_surMark[MARK_NPC];
        gui::CSurface look =
            mark.bBus
                ? CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("GameCommon.srf", "srfRideOnBus")
                : Logic_GetNPCClassIconSurface(mark.byJob, false);
        // The look is set before the size is read, so the scaling starts from the new icon and
        // does not build on the size left by the previous NPC.
        surface.SetSurface(look);
        surface.SetSize(int(float(surface.GetWidth()) * t), int(float(surface.GetHeight()) * t));
        DrawInComposite(surface, mark.x, mark.z);
    }
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelOtherParam* other = avatar ? avatar->GetOtherParam() : nullptr;
    for (const sMINIMAP_QUEST& mark : m_vecQuestNpc) {
        if (!mark.bDraw || !mark.pTbl || !other || !other->IsExistNextQuest_of_NPC(mark.pTbl->tblidx))
            continue;
        // A quest mark of 3 picks the reward icon, 2 the progress icon and the rest the new quest
        // icon. A 0 does not occur here, as AddNpc sends such NPCs to the plain list.
        const int index = mark.byQuestMark == 3   ? MARK_REWARD_QUEST
                          : mark.byQuestMark == 2 ? MARK_PROGRESS_QUEST
                                                  : MARK_NEW_QUEST;
        DrawInComposite(m_surMark[index], mark.x, mark.z);
    }
    // Type 3 is an edge arrow, whose target lies beyond the reach; it is left out here because its
    // world position is not where the arrow belongs.
    for (const sNEXT_QUEST& next : m_vecNextQuest)
        if (next.bDraw && next.iType <= 2)
            DrawInComposite(m_surMark[MARK_NEXT_QUEST + next.iType], next.x, next.z);
    for (const sCHECK_POINT& point : m_vecCheckPoint)
        if (point.bVisible && point.iType == MARK_KIND_ON_MAP)
            DrawInComposite(m_surMark[MARK_CHECK_POINT], point.x, point.z);
    // The flag is tested again because an event can set it after the list was built, and the marks
    // should go at once rather than at the next refresh.
    if (!m_bPartyMarkHidden)
        for (const sPARTYMEMBER& member : m_vecPartyMember)
            if (member.bDraw && member.iType == MARK_KIND_ON_MAP)
                DrawInComposite(m_surMark[MARK_PARTY_MEMBER], member.x, member.z);
    for (const sCAMP_PEOPLE& people : m_listCampPeople)
        DrawInComposite(m_surMark[MARK_SCRAMBLE_CAMP + people.iKind], people.x, people.z);
    for (int slot = 0; slot < kShareTargets; ++slot)
        if (m_aShareTarget[slot].bDraw)
            DrawInComposite(m_surMark[MARK_SHARED_TARGET + slot], m_aShareTarget[slot].x, m_aShareTarget[slot].z);
}

// Rebuilds the hover list from scratch on each move. Every kind of mark is tested and every hit
// adds a line, so marks that overlap are listed together, the avatar first.
void CMinimapGui::OnMouseMove(int, int mx, int my)
{
    using namespace cminimapmarks_detail;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    m_listInfo.clear();
    const float t = MarkFactor();
    // Half width and height of a mark, the form InBox expects. divide takes the composite's mark
    // factor out again to get dialog pixels: a width of 32 with a factor of 2 gives 8.
    auto half = [this](int index, float divide) {
        return std::pair<int, int>{int(float(m_surMark[index].GetWidth()) / 2.0f / divide),
                                   int(float(m_surMark[index].GetHeight()) / 2.0f / divide)};
    };
    auto add = [this](int type, std::wstring text) { m_listInfo.push_back({type, std::move(text), ColourOf(type)}); };
    const CRectangle screen = m_pRoot->GetScreenRect();
    CRectangle avatarRect = m_surMark[MARK_AVATAR].GetRect();
    // The mark's rectangle is in screen coordinates while mx and my count from the dialog's
    // corner, so it is shifted before the test.
    avatarRect.Offset(-screen.left, -screen.top);
    if (avatarRect.PtInRect(mx, my))
        add(avatar->GetParty() && avatar->GetParty()->IsHaveGroup() ? 3 : 0,
            Logic_GetName(avatar) ? Logic_GetName(avatar) : L"");
    for (const sMONSTER& mark : m_vecMonster) {
        // The box of the second monster mark stands for all monster types.
        const auto [w, h] = half(MARK_MOB + 1, t);
        if (!mark.bHover || !InBox(mx, my, mark.sx, mark.sy, w, h))
            continue;
        CQelSob* sob = CQelSobManager::Find(mark.hHandle);
        auto* attr = sob ? dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr()) : nullptr;
        // Without the attribute's name flag or an equipped device that Logic_IsValidGaugelEquipped
        // accepts, the monster is listed with the unidentified text, so its name is not given
        // away. The same text covers an object that is gone.
        const bool named = (attr && attr->IsNameShown()) || Logic_IsValidGaugelEquipped(false);
        add(1, named && sob && Logic_GetName(sob) ? Logic_GetName(sob) : DisplayText("DST_STATUS_UNIDENTIFIED_NAME"));
    }
    for (const sMINIMAP_NPC& mark : m_vecNpc) {
        const auto [w, h] = half(MARK_NPC, 1.0f);
        if (mark.bHover && InBox(mx, my, mark.sx, mark.sy, w, h))
            add(0, NpcText(CQelSobManager::Find(mark.hHandle), mark.pTbl));
    }
    CQelOtherParam* other = avatar->GetOtherParam();
    for (const sMINIMAP_QUEST& mark : m_vecQuestNpc) {
        const auto [w, h] = half(MARK_NEW_QUEST, t);
        const bool ofNextQuest = other && mark.pTbl && other->IsExistNextQuest_of_NPC(mark.pTbl->tblidx);
        if (mark.bHover && !ofNextQuest && InBox(mx, my, mark.sx, mark.sy, w, h))
            add(2, NpcText(nullptr, mark.pTbl));
    }
    for (const sNEXT_QUEST& next : m_vecNextQuest) {
        if (!next.bHover)
            continue;
        const auto [w, h] = half(MARK_NEXT_QUEST + std::min(next.iType, 2), t);
        // An edge arrow is hit within a circle around its point, a mark on the map within its box.
        // An offset of (5, 7) is about 8.6 pixels away and hits the arrow; (7, 7) is about 9.9 and
        // misses.
        const bool hit = next.iType == NEXT_QUEST_EDGE_ARROW
                             ? std::hypot(mx - next.iArrowX, my - next.iArrowY) <= kArrowHover
                             : InBox(mx, my, next.sx, next.sy, w, h);
        if (!hit || !next.pwstrName)
            continue;
        const std::wstring& full = *next.pwstrName;
        // Drops everything up to and including the first closing bracket, so "[A]B" is listed as
        // "B". A text without a bracket is shown whole.
        const std::size_t bracket = full.find(L']');
        std::wstring text = bracket == std::wstring::npos ? full : full.substr(bracket + 1);
        if (next.eTargetType == 0)
            if (const wchar_t* job = next.pNPC ? Logic_GetNPCJobName(next.pNPC->byJob) : nullptr; job && *job)
                text += std::wstring(L" : ") + job;
        add(next.eTargetType != 0 ? 6 : 2, text);
    }
    for (const sCHECK_POINT& point : m_vecCheckPoint) {
        if (!point.bVisible)
            continue;
        const auto [w, h] = half(MARK_CHECK_POINT, t);
        const bool hit = point.iType == MARK_KIND_EDGE_ARROW
                             ? std::hypot(mx - point.iArrowX, my - point.iArrowY) <= kArrowHover
                             : InBox(mx, my, point.sx, point.sy, w, h);
        if (hit)
            add(2, point.wstrName);
    }
    for (const sTRIGGER_OBJECT& stone : m_vecStone) {
        const auto [w, h] = half(MARK_TUMO_STONE, 1.0f);
        if (stone.bHover && InBox(mx, my, stone.sx, stone.sy, w, h))
            add(5, stone.wstrName);
    }
    for (const sHIDDEN_OBJECT& hidden : m_vecHidden) {
        const auto [w, h] = half(MARK_HIDDEN_OBJECT, 1.0f);
        if (hidden.bHover && InBox(mx, my, hidden.sx, hidden.sy, w, h))
            add(5, hidden.wstrName);
    }
    for (const sCAMP_PEOPLE& people : m_listCampPeople) {
        const auto [w, h] = half(MARK_SCRAMBLE_CAMP + people.iKind, 1.0f);
        // Kinds 0 and 1 both belong to the avatar's side and share one switch. It is checked here
        // too, since an event can turn it off before the list is next rebuilt.
        const bool shown = people.iKind == 2 ? m_bShowEnemyTeam : m_bShowMyTeam;
        if (shown && InBox(mx, my, people.sx, people.sy, w, h))
            add(people.iKind == 0 ? 3 : people.iKind == 1 ? 0 : 2, people.pwcName ? people.pwcName : L"");
    }
    if (!m_bPartyMarkHidden)
        for (const sPARTYMEMBER& member : m_vecPartyMember) {
            const auto [w, h] = half(MARK_PARTY_MEMBER, t);
            const bool hit = member.iType == MARK_KIND_EDGE_ARROW
                                 ? std::hypot(mx - member.iArrowX, my - member.iArrowY) <= kArrowHover
                                 : InBox(mx, my, member.sx, member.sy, w, h);
            if (member.bHover && hit)
                add(3, member.wstrName);
        }
    for (int slot = 0; slot < kShareTargets; ++slot) {
        const sSHARE_TARGET& target = m_aShareTarget[slot];
        const auto [w, h] = half(MARK_SHARED_TARGET + slot, 1.0f);
        // bHover stays set once a slot has been filled, so it is bDraw that keeps a released or
        // distant slot from answering.
        if (target.bHover && target.bDraw && InBox(mx, my, target.sx, target.sy, w, h))
            add(0, target.wstrName);
    }
    for (const auto& [index, seal] : m_mapSeal) {
        const auto [w, h] = half(MARK_SEAL + std::clamp(seal->iTeam, 0, 2), 1.0f);
        if (seal->bHover && InBox(mx, my, seal->sx, seal->sy, w, h))
            add(0, seal->wstrName);
    }
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    // With no hit left the window is closed, otherwise the text of the last mark would stay on
    // screen.
    if (m_listInfo.empty())
        HideMarkList();
    else
        info->ShowInfoWindow(1, kMarkListInfo, CMouse::m_nX, CMouse::m_nY, &m_listInfo, DIALOG_MINIMAP);
}

void CMinimapGui::OnMouseLeave(gui::CComponent*)
{
    HideMarkList();
}

// Takes in the events that change what the minimap holds between refreshes: zoom, hidden objects,
// check points, team switches and the scramble's state. Seal details are passed on to
// HandleDojoNotify.
void CMinimapGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cminimapmarks_detail;
    // Each branch casts pData to its event's structure and reads it, so a message without data is
    // dropped first.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMap) {
        const auto& map = *static_cast<const SVyrEventMap*>(msg.pData);
        if (map.iType == MAP_ZOOM_IN || map.iType == MAP_ZOOM_OUT) {
            Zoom(map.iType == MAP_ZOOM_IN);
        } else if (map.iType == MAP_ADD_HIDDEN) {
            CQelSob* sob = CQelSobManager::Find(map.uiValue);
            // The mark's position is read from the object at this moment, so the object has to
            // exist when the event arrives.
            if (!sob) {
                RWS_ASSERT(false, "Not exist sob object of handle : " << map.uiValue);
                return;
            }
            sHIDDEN_OBJECT hidden;
            hidden.hHandle = map.uiValue;
            hidden.x = sob->GetPosition().x;
            hidden.z = sob->GetPosition().z;
            hidden.bDraw = hidden.bHover = 1;
            hidden.wstrName = DisplayText("DST_MINIMAP_HIDDEN");
            ScreenOf(hidden.x, hidden.z, hidden.sx, hidden.sy);
            m_vecHidden.push_back(hidden);
        } else if (map.iType >= MAP_SHOW_MY_TEAM && map.iType <= MAP_HIDE_ENEMY_TEAM) {
            // Values 5 and 6 select the own team's switch, 7 and 8 the enemy's; the next line
            // turns it on for 5 and 7. A 6, for example, sets m_bShowMyTeam to false.
            bool& shown = map.iType <= MAP_HIDE_MY_TEAM ? m_bShowMyTeam : m_bShowEnemyTeam;
            shown = map.iType == MAP_SHOW_MY_TEAM || map.iType == MAP_SHOW_ENEMY_TEAM;
        } else if (map.iType == MAP_DEL_HIDDEN) {
            auto it = std::find_if(m_vecHidden.begin(), m_vecHidden.end(),
                                   [&](const sHIDDEN_OBJECT& hidden) { return hidden.hHandle == map.uiValue; });
            // A handle that is not listed is ignored, so a removal without a matching addition
            // does no harm.
            if (it != m_vecHidden.end())
                m_vecHidden.erase(it);
        }
    } else if (msg.Id == g_EventDirectionNfy) {
        const auto& direction = *static_cast<const SQelEventDirectionNfy*>(msg.pData);
        // Each direction notice replaces the last one, so there is at most one check point, and a
        // notice of another type just removes it.
        m_vecCheckPoint.clear();
        if (direction.iType == kShowCheckPoint) {
            sCHECK_POINT point;
            point.x = direction.vLoc.x;
            point.z = direction.vLoc.z;
            // The point's screen place and arrow are left at their defaults with bVisible 0, so it
            // is neither drawn nor hit until RefreshMarks has placed it.
            point.wstrName = DisplayText("DST_MINIMAP_CHECK_POINT");
            m_vecCheckPoint.push_back(point);
        }
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto& change = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (change.eWorldConcept == WORLD_PLAY_TUTORIAL && change.uiState == 3) {
            ChangeMapStyle(MAP_STYLE_NORMAL);
        } else if (change.eWorldConcept == WORLD_PLAY_DOJO_SCRAMBLE && (change.uiState == 0 || change.uiState == 3)) {
            // States 0 and 3 of the scramble bring the party marks back and drop the seals,
            // undoing what state 1 and the seal notices set up.
            m_bPartyMarkHidden = false;
            ClearSeal();
        } else if (change.eWorldConcept == WORLD_PLAY_DOJO_SCRAMBLE && change.uiState == 1) {
            // While the scramble runs, party members are shown as scramble players of kind 0, so
            // their ordinary marks are held back.
            m_bPartyMarkHidden = true;
        } else if (change.eWorldConcept == WORLD_PLAY_TIME_MACHINE && change.uiState == 3) {
            m_vecCheckPoint.clear();
        } else if ((change.eWorldConcept == WORLD_PLAY_RANK_BATTLE || change.eWorldConcept == WORLD_PLAY_TOLVAR ||
                    change.eWorldConcept == WORLD_PLAY_QWXJ) &&
                   change.uiState == 1) {
            // State 1 of these three modes closes the minimap dialog; this function does not
            // reopen it for their other states.
            if (CDialogManager* dialogs = CDialogManager::GetInstance())
                dialogs->CloseDialog(DIALOG_MINIMAP, 1);
        }
    } else if (msg.Id == g_EventDojoNotify) {
        HandleDojoNotify(*static_cast<const SQelEventDojoNotify*>(msg.pData));
    } else if (msg.Id == g_EventDojoStateNotify) {
        // The seals are also cleared when the dojo itself reports its end, without waiting for the
        // scramble's state to change.
        if (static_cast<const SQelEventDojoMessageNotify*>(msg.pData)->byDojoState == kDojoStateEnd)
            ClearSeal();
    }
}
