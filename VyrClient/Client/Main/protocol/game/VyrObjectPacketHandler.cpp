// The game server's object and movement notices: objects that come into the
// avatar's view and leave it, and the heading, jumps, follows, fighting mode,
// targets and state updates of every object. The handlers create and move
// nothing themselves: they raise the simulation's messages, on which the
// object manager and the objects' state machines act. A record that does not
// fit the body is refused.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/QelCompress.h"
#include "shared/rules/VyrCharState.h"
#include "VyrShared/VyrWire/packets/VyrMovePackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrSpawnBriefRecords.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vyrobjectpackethandler_detail {

// These class ids go into the create messages, and GetClassID is compared with them later, so both
// uses must stay in step.
constexpr std::uint32_t kAvatarClass = 1, kPlayerClass = 2, kNpcClass = 3, kMonsterClass = 4, kPetClass = 5;
constexpr std::uint32_t kWorldItemClass = 6, kDynamicObjectClass = 26;
// Stands for no object: it clears the avatar's target and marks that the avatar has no pet.
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
// A teleport within the world this near is walked, not a world change.
constexpr float kTeleportWalkLimit = 100.0f;
// The concepts a teleport ends: duels, NPC talks, trades, summonings, shops.
constexpr unsigned int kNpcTalkGrade = 0x20000;

// The simulation's briefs, filled from the records their spawn blocks hold.
void PcBrief(const SPcBriefRecord& r, sPC_BRIEF& brief)
{
    // The reset matters because the create handler passes an uninitialised brief; a field not
    // assigned below would otherwise hold stack garbage.
    brief = sPC_BRIEF{};
    brief.charId = r.charId;
    brief.tblidx = r.tblidx;
    brief.bIsAdult = r.bIsAdult;
    // std::copy checks no bounds, so each array in the brief must be at least as long as the
    // record's. No terminator is added here: the units are taken as they came.
    std::copy(r.awchName.units.begin(), r.awchName.units.end(), brief.awchName);
    std::copy(r.wszGuildName.units.begin(), r.wszGuildName.units.end(), brief.wszGuildName);
    brief.byFace = r.byFace;
    brief.byHair = r.byHair;
    brief.byHairColor = r.byHairColor;
    brief.bySkinColor = r.bySkinColor;
    brief.dwCurLP = r.dwCurLP;
    brief.dwMaxLP = r.dwMaxLP;
    brief.wCurEP = r.wCurEP;
    brief.wMaxEP = r.wMaxEP;
    brief.byLevel = r.byLevel;
    brief.fSpeed = r.fSpeed;
    brief.fFlySpeed = r.fFlySpeed;
    brief.fFlyDashSpeed = r.fFlyDashSpeed;
    brief.fFlyAccelSpeed = r.fFlyAccelSpeed;
    // The record's slot count drives the loop, so the brief's equipment array must have at least
    // that many places, in the same slot order.
    for (std::size_t slot = 0; slot < r.sItemBrief.size(); ++slot) {
        const SCharEquipBriefRecord& item = r.sItemBrief[slot];
        // The braces fill by position: table index, grade, rank, battle attribute. Reordering the
        // struct's members would silently swap the values.
        brief.sItemBrief[slot] = {item.tblidx, item.byGrade, item.byRank, item.byBattleAttribute};
    }
    brief.wAttackSpeedRate = r.wAttackSpeedRate;
    brief.fSkillAnimationSpeedModifier = r.fSkillAnimationSpeedModifier;
    std::copy(r.abyEmblem.bytes.begin(), r.abyEmblem.bytes.end(), brief.abyEmblem);
    brief.charTitle = r.charTitle;
    std::copy(r.abyKept.bytes.begin(), r.abyKept.bytes.end(), brief.abyKept);
    brief.byUnread0 = r.byUnread0;
    brief.byAttrKept = r.byAttrKept;
    std::copy(r.abyUnread1.bytes.begin(), r.abyUnread1.bytes.end(), brief.abyUnread1);
    brief.bInvisibleTitle = r.bInvisibleTitle;
}

template <std::size_t N>
bool NpcBrief(const WireBytes<N>& block, sNPC_BRIEF& brief)
{
    // The packet's block and the record must agree in size to the byte; changing one without the
    // other stops the build instead of shifting every field.
    static_assert(N == SNpcBriefRecord::kBytes);
    SNpcBriefRecord r;
    // A failed read returns before the brief is touched, so it keeps what the caller put there.
    if (!Vyr_ReadRecord(r, block.bytes.data(), N))
        return false;
    brief = sNPC_BRIEF{};
    brief.tblidx = r.tblidx;
    brief.dwCurLP = r.dwCurLP;
    brief.wCurEP = r.wCurEP;
    brief.dwMaxLP = r.dwMaxLP;
    brief.wMaxEP = r.wMaxEP;
    brief.fLastWalkingSpeed = r.fLastWalkingSpeed;
    // An NPC's running speed is an array, while a monster's is a single value, which is one reason
    // the two briefs are filled separately.
    std::copy(r.fLastRunningSpeed.items.begin(), r.fLastRunningSpeed.items.end(), brief.fLastRunningSpeed);
    brief.wAttackSpeedRate = r.wAttackSpeedRate;
    brief.fSkillAnimationSpeedModifier = r.fSkillAnimationSpeedModifier;
    brief.dwReserved = r.dwReserved;
    brief.dwNickName = r.dwNickName;
    brief.bySizeRate = r.bySizeRate;
    brief.byReserved = r.byReserved;
    return true;
}

template <std::size_t N>
bool MobBrief(const WireBytes<N>& block, sMOB_BRIEF& brief)
{
    // Same size rule as for the NPC block, checked against the monster's own record.
    static_assert(N == SMobBriefRecord::kBytes);
    SMobBriefRecord r;
    if (!Vyr_ReadRecord(r, block.bytes.data(), N))
        return false;
    // Cleared only after the read succeeded, so that a failure leaves the caller's brief alone.
    brief = sMOB_BRIEF{};
    brief.tblidx = r.tblidx;
    brief.dwCurLP = r.dwCurLP;
    brief.wCurEP = r.wCurEP;
    brief.dwMaxLP = r.dwMaxLP;
    brief.wMaxEP = r.wMaxEP;
    brief.fLastWalkingSpeed = r.fLastWalkingSpeed;
    brief.fLastRunningSpeed = r.fLastRunningSpeed;
    std::copy(r.abyUnread0.bytes.begin(), r.abyUnread0.bytes.end(), brief.abyUnread0);
    brief.wAttackSpeedRate = r.wAttackSpeedRate;
    std::copy(r.abyUnread1.bytes.begin(), r.abyUnread1.bytes.end(), brief.abyUnread1);
    brief.secondTblidx = r.secondTblidx;
    std::copy(r.abyUnread2.bytes.begin(), r.abyUnread2.bytes.end(), brief.abyUnread2);
    brief.bHaveWishgem = r.bHaveWishgem;
    return true;
}

void SummonPetBrief(const SSummonPetBriefRecord& r, sSUMMON_PET_BRIEF& brief)
{
    // No read can fail here: the record was already parsed as part of the spawn record, so this is
    // a plain field by field copy.
    brief = sSUMMON_PET_BRIEF{};
    brief.byPetKind = r.byPetKind;
    brief.dwPetId = r.dwPetId;
    brief.npcTblidx = r.npcTblidx;
    brief.byReserved0 = r.byReserved0;
    brief.hOwner = r.hOwner;
    brief.fLastRunningSpeed = r.fLastRunningSpeed;
    brief.dwReserved1 = r.dwReserved1;
    brief.fSkillAnimationSpeedModifier = r.fSkillAnimationSpeedModifier;
    brief.dwCurLP = r.dwCurLP;
    brief.wCurEP = r.wCurEP;
    brief.dwMaxLP = r.dwMaxLP;
    brief.wMaxEP = r.wMaxEP;
    brief.wAttackSpeedRate = r.wAttackSpeedRate;
    brief.byReserved2 = r.byReserved2;
}

RwV3d Vector(const WireArray<float, 3>& v)
{
    return {v[0], v[1], v[2]};
}

RwV3d Direction(const SCompressedDirectionRecord& field)
{
    // Unpacks from a local copy, which leaves the packet's own field untouched; the decompressor
    // writes the three components separately.
    _compressedDirection packed = field.value;
    RwV3d dir{};
    QelDirectionDecompress(&packed, &dir.x, &dir.y, &dir.z);
    return dir;
}

RwV3d StatePos(const WireCharState& state)
{
    // Position and direction sit in the base part of the state, so these two helpers need not know
    // which state the object is in.
    const sCHARSTATE_BASE& base = state.record.sCharStateBase;
    return {base.vCurLoc[0], base.vCurLoc[1], base.vCurLoc[2]};
}

RwV3d StateDir(const WireCharState& state)
{
    const sCHARSTATE_BASE& base = state.record.sCharStateBase;
    return {base.vCurDir[0], base.vCurDir[1], base.vCurDir[2]};
}

// The spawn record of the kind, whole within the body.
template <typename Record>
bool ReadSpawn(Record& record, const sGU_OBJECT_CREATE& packet)
{
    // The reader is confined to the bytes of sObjectInfo, and the record takes its fields from it
    // in turn. False means that the bytes ran short or did not fit, and the caller then raises no
    // message.
    CQelBodyReader body(packet.sObjectInfo.View());
    return record.Read(body);
}

std::uint32_t AvatarHandle()
{
    return CQelSLGlobal::FindAvatarSerial();
}

void Refused(const char* handler, std::uint32_t handle)
{
    // Only logs. The handlers write it as a return of a void call, so the refusal and the early
    // exit are one statement.
    RWS_WARNING(false, handler << " => the record of handle( " << handle << " ) does not fit its packet");
}

bool InFloatRange(const RwV3d& v)
{
    // The largest finite float. The test is written as a negated range so that a NaN, for which
    // both comparisons are false, is rejected along with the infinities.
    constexpr float kMax = 3.4028235e38f;
    for (float f : {v.x, v.y, v.z})
        if (!(f >= -kMax && f <= kMax))
            return false;
    return true;
}

} // namespace vyrobjectpackethandler_detail

using namespace vyrobjectpackethandler_detail;

// Picks the spawn record by object kind, reads it whole, turns it into the simulation's brief and
// raises the create message. Briefs, states and drop details are locals of the case, so the
// pointers handed over hold only during the call; a receiver that keeps the data has to copy it.
void PacketHandler_GSObjectCreate(const sGU_OBJECT_CREATE& p)
{
    const std::uint32_t handle = p.handle;
    switch (p.byObjectType) {
    case VYR_SPAWN_PC: {
        SPcSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        sPC_BRIEF brief;
        PcBrief(spawn.sPcBrief, brief);
        // The position and direction come out of the same state record that is passed along, so
        // the object's place and its first state agree.
        CQelSLEventGenerator::SobPlayerCreate(kPlayerClass, handle, StatePos(spawn.sCharState),
                                              StateDir(spawn.sCharState), &brief, &spawn.sCharState.record, 0);
        return;
    }
    case VYR_SPAWN_NPC: {
        SNpcSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        // Zeroed here as well as in NpcBrief, because that function can return without writing to
        // it.
        sNPC_BRIEF brief{};
        NpcBrief(spawn.sNpcBrief, brief);
        // Points into the local spawn record, so spawn has to outlive both create calls below.
        sCHARSTATE* state = &spawn.sCharState.record;
        const RwV3d pos = StatePos(spawn.sCharState), dir = StateDir(spawn.sCharState);
        // A djinn of the wish collection arrives whole, not in pieces, and the
        // camera turns to it when it was summoned.
        auto* wishes = dynamic_cast<CQelWorldConceptZRX*>(
            CQelWorldConcept::GetInstance() ? CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_ZRX)
                                            : nullptr);
        // Needs both the wish concept and a matching NPC index. Without a world concept, or with a
        // controller of another type, the cast gives null and the NPC takes the ordinary path.
        if (wishes && Logic_IsWishgemNPC(brief.tblidx)) {
            CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
            // The setting is remembered rather than assumed to be on, so an already disabled
            // scheduling stays disabled after the create.
            const int scheduling = resources->m_bLoadScheduling;
            resources->m_bLoadScheduling = 0;
            CQelSLEventGenerator::SobNpcCreate(kNpcClass, handle, pos, dir, &brief, state, 0, 0);
            // Restored straight after the create message; leaving it at 0 would change how
            // everything loaded later is scheduled.
            resources->m_bLoadScheduling = scheduling;
            if (wishes->IsSummoned())
                CQelSLEventGenerator::CameraWGM(handle);
            // Leaves before the portal check, so an NPC created this way never sends a portal
            // request from here.
            return;
        }
        CQelSLEventGenerator::SobNpcCreate(kNpcClass, handle, pos, dir, &brief, state, 1, 0);
        // An NPC that offers portals registers the avatar at it.
        const auto* record = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, brief.tblidx);
        // The flag field is a bit mask, so the portal bit is tested alone and an NPC may have
        // other functions beside it. An index with no table record is created all the same, just
        // without the request.
        if (record && (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_PORTAL))
            CQelSLEventGenerator::PortalAddReq(handle);
        return;
    }
    case VYR_SPAWN_MOB: {
        SMobSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        // Zeroed up front for the same reason as the NPC's brief: MobBrief may leave it untouched.
        sMOB_BRIEF brief{};
        MobBrief(spawn.sMobBrief, brief);
        CQelSLEventGenerator::SobMonsterCreate(kMonsterClass, handle, StatePos(spawn.sCharState),
                                               StateDir(spawn.sCharState), &brief, &spawn.sCharState.record, 0);
        return;
    }
    case VYR_SPAWN_PET: { // the avatar's own comes from the profile its information notice kept
        SPetSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        sSUMMON_PET_BRIEF brief{};
        SummonPetBrief(spawn.sPetBrief, brief);
        const RwV3d pos = StatePos(spawn.sCharState), dir = StateDir(spawn.sCharState);
        // The owner's handle decides between the two paths: the avatar's own pet, or the pet of
        // somebody else.
        const std::uint32_t owner = brief.hOwner;
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        if (owner == AvatarHandle() && global) {
            // The own pet is created under the handle and profile that PacketHandler_GSPetCharInfo
            // stored, not under this packet's handle and brief. That notice must therefore have
            // been handled first, or stale values would be used.
            const std::uint32_t pet = global->GetPetSerial();
            CQelSLEventGenerator::SobPetCreate(kPetClass, pet, pos, dir, 1, global->GetPetProfile(),
                                               &spawn.sCharState.record);
            // Follows the create message because it ties the owner to a pet that must already have
            // been announced. The owner is taken from the stored profile here, and from the brief
            // for other pets.
            CQelSLEventGenerator::SobSummonPetSpawnSync(global->GetPetProfileOwner(), pet);
            // Tells the windows that the avatar's pet is out. PacketHandler_GSObjectDestroy raises
            // the same event with 0 when it goes.
            CVyrEventGenerator::SummonPet(1, pet);
            return;
        }
        // Somebody else's pet is described by the spawn record alone; the 0 where the own pet
        // passes 1 tells the two brief types apart for the receiver. The windows get no event.
        CQelSLEventGenerator::SobPetCreate(kPetClass, handle, pos, dir, 0, &brief, &spawn.sCharState.record);
        CQelSLEventGenerator::SobSummonPetSpawnSync(owner, handle);
        return;
    }
    case VYR_SPAWN_MONEY: {
        SMoneySpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        // Money needs only its amount, and the drop details repeat the location beside the
        // new-drop mark.
        sMONEY_BRIEF brief{spawn.dwKolda};
        sMONEY_DROP_INFO drop{{spawn.vLoc[0], spawn.vLoc[1], spawn.vLoc[2]}, spawn.byNewDrop};
        // Money and items share one world item class and one message. The kind constant tells the
        // receiver what the brief pointer refers to, so the constant and the brief's type must be
        // changed together; money has no options, hence the null.
        CQelSLEventGenerator::SobWorldItemCreate(kWorldItemClass, handle, Vector(spawn.vLoc), kWorldDropMoney, &brief,
                                                 &drop, nullptr);
        return;
    }
    case VYR_SPAWN_DYNAMIC_OBJECT: {
        SDynamicObjectSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        // No brief is built: the few fields go over one by one, with the owner's handle ahead of
        // the object's class and own handle.
        CQelSLEventGenerator::SobDynamicObject(spawn.hOwner, kDynamicObjectClass, handle, spawn.byObjectType,
                                               spawn.tblidx, Vector(spawn.vLoc), spawn.byState);
        return;
    }
    case VYR_SPAWN_ITEM: {
        SItemSpawnRecord spawn;
        if (!ReadSpawn(spawn, p))
            return Refused("PacketHandler_GSObjectCreate", handle);
        // Filled by position like the equipment slots of a player, so the order of the members
        // matters.
        sITEM_BRIEF brief{spawn.tblidx, spawn.byGrade, spawn.byRank, spawn.byBattleAttribute};
        sITEM_DROP_INFO drop{{spawn.vLoc[0], spawn.vLoc[1], spawn.vLoc[2]}, spawn.bNeedToIdentify, spawn.byDropFlags};
        // The options are rebuilt from the record's raw bytes into a local, which has to live
        // until the create message returns.
        sITEM_OPTION_SET options = QelOptionSet(spawn.sOptionSet.bytes);
        CQelSLEventGenerator::SobWorldItemCreate(kWorldItemClass, handle, Vector(spawn.vLoc), kWorldDropItem, &brief,
                                                 &drop, &options);
        return;
    }
    default: return; // other kinds are not the client's
    }
}

// Order matters here: the target is released first, the pet check needs the object to be still
// findable, and the deletion comes last.
void PacketHandler_GSObjectDestroy(const sGU_OBJECT_DESTROY& p)
{
    const std::uint32_t handle = p.handle;
    // Done before the avatar check and the deletion, so the avatar is not left targeting a handle
    // that is about to disappear.
    if (handle == Logic_GetAvatarTargetHandle())
        Logic_SobTarget(kNoHandle, 255);
    // The avatar is never deleted by this notice, whatever the server sends for its handle.
    if (handle == AvatarHandle())
        return;
    // Looked up only to learn whether it is the avatar's pet. An unknown handle skips that event,
    // but both delete notices below still go out.
    CQelSob* sob = CQelSobManager::Find(handle);
    if (sob && sob->GetClassID() == kPetClass && sob->GetOwnerID() == AvatarHandle())
        CVyrEventGenerator::SummonPet(0, handle);
    // The windows hear of the removal before the simulation does, so the object still exists while
    // they react.
    CVyrEventGenerator::CharObjDelete(handle);
    CQelSLEventGenerator::SobDelete(handle);
}

void PacketHandler_GSCharFollowMove(const sGU_CHAR_FOLLOW_MOVE& p)
{
    // An object that is unknown or that the client steers itself is left alone; following the
    // server's order would compete with the local movement.
    CQelSob* sob = CQelSobManager::Find(p.hSubject);
    if (!sob || (sob->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        return;
    // The follow is defined by the target and the distance, so the location argument is a zero
    // vector.
    CQelSLEventGenerator::SobFollowMove(p.hSubject, p.hTarget, p.byFormFlag, RwV3d{0.0f, 0.0f, 0.0f}, p.fDistance,
                                        p.byReason, p.dwTimeStamp);
}

// Turns the object directly instead of raising a message, so an unknown handle has to be caught
// here before the pointer is used.
void PacketHandler_GSCharChangeHeading(const sGU_CHAR_CHANGE_HEADING& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hSubject);
    if (!sob) {
        RWS_WARNING(false, "CGamePacketHandler::CharChangeHeading => handle( " << p.hSubject << " ) is invalid");
        return;
    }
    const RwV3d dir = Direction(p.vNewHeading);
    sob->SetDirection(&dir);
}

void PacketHandler_GSCharDirectionFloat(const sGU_CHAR_CHANGE_DIRECTION_ON_FLOATING& p)
{
    CQelSLEventGenerator::SobDirectionFloat(p.hSubject, p.byDirection);
}

void PacketHandler_GSCharNonBattleMovePatternSync(const sGU_CHAR_NONBATTLEACTIONPATTERNSET_UNITIDX_NFY& p)
{
    Logic_GetMovePatternSync(p.hSubject, p.byUnitIdx);
    CQelSLEventGenerator::SobMovePatternSync(p.hSubject, p.byUnitIdx);
}

void PacketHandler_GSCharFightingMode(const sGU_CHAR_FIGHTING_MODE& p)
{
    CQelSLEventGenerator::SobFightingMode(p.hSubject, p.bFightingMode);
}

void PacketHandler_GSCharJump(const sGU_CHAR_JUMP& p)
{
    // The current facing and the jump direction arrive packed separately, and each is unpacked on
    // its own: an object can jump another way than it faces.
    CQelSLEventGenerator::SobJump(p.hSubject, p.byMoveDirection, Direction(p.vCurDir), Direction(p.vJumpDir));
}

void PacketHandler_GSCharJumpDirection(const sGU_CHAR_CHANGE_JUMP_DIRECTION& p)
{
    CQelSLEventGenerator::SobJumpDirection(p.hSubject, Direction(p.vJumpDir), 0);
}

void PacketHandler_GSCharJumpEnd(const sGU_CHAR_JUMP_END& p)
{
    CQelSLEventGenerator::SobJumpEnd(p.hSubject);
}

// Takes the raw body and its length and reads the packet itself, unlike the handlers around it
// that are given a finished one. A body that does not fit is dropped without a message.
void PacketHandler_GSCharUpdateState(void* data, int length)
{
    sGU_UPDATE_CHAR_STATE p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const std::uint32_t handle = p.handle;
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    // Only the base part of the state is examined here; the rest goes on to the simulation unread.
    const RwV3d statePos = StatePos(p.sCharState), stateDir = StateDir(p.sCharState);
    if (!InFloatRange(statePos) || !InFloatRange(stateDir))
        RWS_WARNING(false, "PacketHandler_GSCharUpdateState => handle( " << handle << " ) has a value out of range");
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // The scene check works on a copy, so the state passed on below keeps the position exactly as
    // the server sent it. With no scene manager the check is skipped and the update goes through.
    RwV3d pos = statePos;
    if (scene && !scene->GetAvailablePos(pos)) {
        RWS_WARNING(false, "unavailable avatar position. x : " << pos.x << " y : " << pos.y << " z : " << pos.z);
        return;
    }
    sCHARSTATE* state = &p.sCharState.record;
    // The class decides whether fainting drops the target: a monster or NPC that faints is
    // released, while a fainting player or the avatar stays targeted.
    const std::uint32_t classId = sob->GetClassID();
    if (state->sCharStateBase.byStateID == CHARSTATE_FAINTING && classId != kAvatarClass && classId != kPlayerClass &&
        handle == Logic_GetAvatarTargetHandle())
        Logic_SobTarget(kNoHandle, 255);
    // Raised after the target has been released, so the object is no longer the avatar's target
    // when it changes state.
    CQelSLEventGenerator::SobServerUpdateState(handle, state);
}

void PacketHandler_GSCharTargetLostNfy(const sGU_CHAR_TARGET_LOST_NFY& p)
{
    CQelSLEventGenerator::SobTargetUpdate(p.hSubject, 0);
}

void PacketHandler_GSCharTargetChanged(const sGU_CHAR_TARGET_CHANGED& p)
{
    CQelSLEventGenerator::SobTargetChanged(p.hSubject, p.hTarget);
}

void PacketHandler_GSCharActionAttack(const sGU_CHAR_ACTION_ATTACK& p)
{
    // The recovery values are copied by position into the simulation's struct: for LP the flag,
    // then the amount, and the same for EP.
    const SLpEpRecoveredRecord& lpEp = p.lpEpRecovered;
    sVYR_LP_EP_RECOVERED recovered{lpEp.bIsLpRecoveredWhenHit, lpEp.dwLpRecovered, lpEp.bIsEpRecoveredWhenHit,
                                   lpEp.dwEpRecovered};
    // A reflected damage past what 32 bits hold (or not a number) is clamped, never wrapped.
    const float read = p.fReflectedDamage;
    // The limit is the largest float below 2 to the 32nd, since converting a larger one to 32 bits
    // is undefined. A value of 250.7 ends as 250, 5000000000 as 4294967040, and a negative or NaN
    // fails the comparison and becomes 0.
    const float reflected = read > 0.0f ? std::min(read, 4294967040.0f) : 0.0f;
    // One byte carries two values: bit 0, and the seven bits above it shifted down. Flags of 5
    // therefore pass 1 and 2.
    CQelSLEventGenerator::SobAttack(p.hSubject, p.hSubject, p.hTarget, p.byAttackFlags & 1,
                                    static_cast<std::uint8_t>(p.byAttackFlags >> 1), p.byAttackSequence, p.byBlocking,
                                    p.dwDamage, 0, reflected > 0.0f ? static_cast<std::uint32_t>(reflected) : 0,
                                    recovered, p.dwSyncEventId);
    // The same hit seen from the other side, with target and attacker swapped. It follows the
    // attack message, so the attack is known when the victim is told.
    CQelSLEventGenerator::SobAttacked(p.hTarget, p.hSubject);
}

void PacketHandler_GSCharSpecialAttack(const sGU_CHAR_SPECIAL_ATTACK& p)
{
    // Carries the source's type and table index in place of the sequence, flags and recovery of a
    // plain attack; the victim is again told afterwards.
    CQelSLEventGenerator::SobSpecialAttack(p.hSubject, p.hSubject, p.hTarget, p.byAttackType, p.bySourceType,
                                           p.tblidxSource, p.byAttackResult, p.dwDamage);
    CQelSLEventGenerator::SobAttacked(p.hTarget, p.hSubject);
}

void PacketHandler_GSCharBlockingCoolTimeNfy(const sGU_CHAR_BLOCK_MODE_COOL_TIME_NFY& p)
{
    CQelSLEventGenerator::BlockingNfy(0, p.dwCoolTimeRemaining);
}

void PacketHandler_GSCharGuardCrush(const sGU_CHAR_GUARD_CRASHED_NFY& p)
{
    CQelSLEventGenerator::SobGuardCrush(p.hSubject);
}

void PacketHandler_GSCharSocialAction(const sGU_SOCIAL_ACTION& p)
{
    CQelSLEventGenerator::SobSocialAction(p.hSubject, p.socialActionId);
}

// The server proposes a target: the avatar takes it only when it may attack it
// and no wall of the world hides it.
void PacketHandler_GSCrossFireRes(const sGU_CROSSFIRE_RES& p)
{
    const std::uint32_t handle = p.hTarget;
    CQelSob* sob = CQelSobManager::Find(handle);
    // The order of the tests counts: the null check guards the CanHurted call, and the occlusion
    // test runs only for a target that passed everything else. A refused proposal leaves the
    // current target as it is.
    if (!sob || !Logic_IsEnemyTargetFromAvatarActor(handle) || !sob->CanHurted() ||
        Logic_isEnemyTargetOcclusion(handle))
        return;
    Logic_SobTarget(handle, 255);
}

// The avatar's own pet: its handle, index and profile are kept until it comes into view.
void PacketHandler_GSPetCharInfo(const sGU_PET_CHAR_INFO& p)
{
    // Without the global there is nowhere to keep the data, and the whole notice is dropped.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    // The tail stops at the bytes present.
    const std::size_t tail = p.wTailLength > kPetProfileMoreBytes
                                 ? std::min<std::size_t>(p.wTailLength - kPetProfileMoreBytes, p.abyProfileTail.size)
                                 : 0;
    // The tail is what wTailLength exceeds kPetProfileMoreBytes by, capped at the bytes held: an
    // excess of 12 with 20 present passes 12, an excess of 50 passes 20, and no excess passes an
    // empty span.
    global->SetPetSerial(p.hPet);
    global->SetPetIndex(p.byPetIndex);
    global->SetPetProfile(p.abyProfile.bytes, p.abyProfileMore.bytes, p.abyProfileTail.View().first(tail));
}

void PacketHandler_GSPetCharSkillInfo(const sGU_PET_SKILL_INFO&)
{
    // The packet's contents are not read; its arrival alone empties the stored skill list.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->ClearPetSkills();
}

void PacketHandler_GSPetCharDesapwnedNfy(const sGU_PET_DESPAWNED_NFY&)
{
    // Forgets only the handle. The stored index and profile remain until the next information
    // notice, and the object itself goes through PacketHandler_GSObjectDestroy.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetPetSerial(kNoHandle);
}

// A teleport: the open NPC talk closes, the camera, the concepts and the keys
// are let go; then the avatar changes server, changes world, or is put down
// where it lands in the same world.
void PacketHandler_GSCharTeleportRes(const sGU_CHAR_TELEPORT_RES& p)
{
    // A refused teleport changes nothing: no dialog is closed, no target dropped and nothing is
    // sent.
    if (p.wResultCode != kVyrResultOk)
        return;
    // 255 means that no NPC dialog is open, so the close request goes out only for a real one.
    if (const int dialog = Vyr_OpenNpcDialog(); dialog != 255)
        CVyrEventGenerator::DialogEvent(DIALOG_EVENT_CLOSE_REQUEST, 255, dialog, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    // Everything from here to the revival message runs for each kind of teleport, before the paths
    // split, so that nothing tied to the old place survives the move.
    Logic_SobTarget(kNoHandle, 255);
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->EnableUpdateData(0);
    CQelSLEventGenerator::CameraControlDelete(3);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->DeleteGradeWorldPlayConcept(kNpcTalkGrade);
    Vyr_ResetInput();
    if (CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance(); cinematic && cinematic->IsRunning())
        cinematic->Clear();
    CQelSLEventGenerator::SobRevivalNotify();

    // The generator hangs off the global, so either may be null; each use below checks for itself
    // and the local clean-up does not depend on them.
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    // On a change of server only the request is sent. The stored location is not updated and no
    // arrival is noted, as the function ends here.
    if (p.bOtherServer == 1) {
        if (game)
            game->SendServerChangeReq();
        return;
    }
    const RwV3d pos = Vector(p.vNewLoc);
    const RwV3d dir = Vector(p.vNewDir);
    // Noted before the world is entered, so the debt exists by the time TakeArrivalNotices is
    // asked about it, below or elsewhere.
    if (global)
        global->OweArrival(p.worldId, {pos.x, pos.y, pos.z});
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    std::uint32_t currentWorld = 0;
    if (info) {
        // The copies are sized by the destination, so those arrays must not be larger than the
        // three floats of a vector.
        std::memcpy(info->vCurLoc, &pos, sizeof info->vCurLoc);
        std::memcpy(info->vCurDir, &dir, sizeof info->vCurDir);
        // The world's id is in the first four bytes of the stored world record; memcpy reads it
        // from the byte array without any alignment demands. With no avatar info the id stays 0,
        // so a teleport to a nonzero world counts as a change.
        std::memcpy(&currentWorld, info->abyWorldRecord, sizeof currentWorld);
    }
    // Sent for a landing in the same world as well as for a new one, before the two are told
    // apart.
    if (game)
        game->SendEnterWorld();
    // In another world the avatar is not placed here and the arrival notices are not sent; the
    // noted arrival stays open.
    if (p.worldId != currentWorld) {
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->SetVisiblePlanet(1);
        return;
    }
    CQelSob* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    const RwV3d at = avatar->GetPosition();
    // Only the ground distance counts, height is ignored. Offsets of 30 and 40 give 50, and the
    // avatar is put down directly; 60 and 80 give exactly 100, which already goes through the
    // world change.
    const float dx = pos.x - at.x, dz = pos.z - at.z;
    if (std::sqrt(dx * dx + dz * dz) >= kTeleportWalkLimit) {
        // Returns without taking the arrival notices, so they are still owed once the world change
        // is under way.
        CQelSLEventGenerator::WorldChange(0);
        return;
    }
    // The ground height replaces the server's only when the lookup succeeds; otherwise the landing
    // keeps the y that was sent.
    RwV3d landing = pos;
    float height = pos.y;
    if (Logic_GetWorldHeight(&landing, height, nullptr))
        landing.y = height;
    avatar->SetPosition(&landing);
    // A teleport scene the server's world information started first may have announced it already.
    CQelSLPacketGenerator* generator = API_GetSLPacketGenerator();
    // TakeArrivalNotices yields the notices to whoever asks first, which keeps them from being
    // sent twice. With no global there is nothing to ask, and they are sent anyway.
    if (generator && (!global || global->TakeArrivalNotices())) {
        // Loading is reported complete before the avatar is reported ready to spawn; keep the two
        // in this order.
        generator->SendLoadingCompleteNfy();
        generator->SendCharSpawnReady();
    }
}

namespace vyrobjectpackethandler_detail {

// The revival question's boxes, wherever the avatar was offered to come back.
constexpr const char* kRevivalBoxes[] = {"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO",
                                         "DST_REGEN_PLAYER_MAINWORLD",
                                         "DST_REGEN_PLAYER_ZQH",
                                         "DST_REGEN_PLAYER_VUR",
                                         "DST_REGEN_PLAYER_PARTY_DUNGEON",
                                         "DST_REGEN_PLAYER_DOJO",
                                         "DST_REGEN_PLAYER_QWXJ"};

void RevivalResult(std::uint16_t result, const char* context)
{
    // A failure is shown under the reply's name and the boxes stay open, so the player can still
    // choose again.
    if (result != kVyrResultOk) {
        Vyr_ShowResult(result, context);
        return;
    }
    // The reply does not say which question was asked, so every possible box is closed by name. A
    // new revival box has to be added to the list or it would stay on screen.
    for (const char* box : kRevivalBoxes)
        Vyr_DeleteMsgBox(box);
}

} // namespace vyrobjectpackethandler_detail

void PacketHandler_GSCharRevivalRes(const sGU_CHAR_REVIVAL_RES& p)
{
    // Both revival replies share one path and differ only in the name under which a failure is
    // shown.
    RevivalResult(p.wResultCode, "GU_CHAR_REVIVAL_RES");
}

void PacketHandler_GSCharCrescentTumoRevivalRes(const sGU_CHAR_CRESCENT_TUMO_REVIVAL_RES& p)
{
    RevivalResult(p.wResultCode, "GU_CHAR_CRESCENT_TUMO_REVIVAL_RES");
}

void PacketHandler_GSChangeClassAuthorityChangedNfy(const sGU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY& p)
{
    const std::uint8_t allowed = p.bCanChangeClass;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Any missing link, be it the global, the avatar or attributes of another type, ends in a null
    // attr and skips only the stored copy.
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr)
        attr->m_byChangeClassAuthority = allowed;
    // Raised in every case, and after the attribute is written, so a listener that reads the
    // avatar's attributes finds the new value.
    CQelSLEventGenerator::ChangeClassAuthorityChanged(allowed);
}

void PacketHandler_GUBotCautionNfy(const sGU_BOT_BOTCAUTION_NFY& p)
{
    CQelSLEventGenerator::BotCaution_Nfy(p.hBot);
}

void PacketHandler_GUBotHelpMeNfy(const sGU_BOT_BOTCAUTION_HELPME_NFY& p)
{
    CQelSLEventGenerator::BotHelpMe_Nfy(p.hBot, p.byCallKind);
}
