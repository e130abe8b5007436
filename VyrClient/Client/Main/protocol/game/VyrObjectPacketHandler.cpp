// The game server's object and movement notices: objects that come into the
// avatar's view and leave it, and the heading, jumps, follows, fighting mode,
// targets and state updates of every object. The handlers create and move
// nothing themselves: they raise the simulation's messages, on which the
// object manager and the objects' state machines act. A record that does not
// fit the body is refused.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/QelCompress.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace vyrobjectpackethandler_detail {

constexpr std::uint32_t kAvatarClass = 1, kPlayerClass = 2, kNpcClass = 3, kMonsterClass = 4, kPetClass = 5;
constexpr std::uint32_t kWorldItemClass = 6, kDynamicObjectClass = 26;
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
// sCHARSTATE's position and direction lie at these offsets of the record.
constexpr std::size_t kStateLoc = 26, kStateDir = 38;
constexpr std::uint16_t kGameResultOk = 500;
// A teleport within the world this near is walked, not a world change.
constexpr float kTeleportWalkLimit = 100.0f;
// The concepts a teleport ends: duels, NPC talks, trades, summonings, shops.
constexpr unsigned int kNpcTalkGrade = 0x20000;

// A record of T at `offset` of the body, or nothing when the body is shorter.
template <typename T>
std::optional<T> Record(const void* data, int length, std::size_t offset)
{
    if (length < 0 || offset + sizeof(T) > static_cast<std::size_t>(length))
        return std::nullopt;
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(data) + offset, sizeof value);
    return value;
}

RwV3d Vector(const void* data, std::size_t offset)
{
    return {Vyr_Read<float>(data, offset), Vyr_Read<float>(data, offset + 4), Vyr_Read<float>(data, offset + 8)};
}

RwV3d Direction(const void* data, std::size_t offset)
{
    _compressedDirection packed = Vyr_Read<_compressedDirection>(data, offset);
    RwV3d dir{};
    QelDirectionDecompress(&packed, &dir.x, &dir.y, &dir.z);
    return dir;
}

// The state record at `offset`, whole within the body, with its position and direction.
struct SState {
    sCHARSTATE record;
    RwV3d pos;
    RwV3d dir;
};

std::optional<SState> StateAt(const void* data, int length, std::size_t offset)
{
    if (length < 0 || offset >= static_cast<std::size_t>(length))
        return std::nullopt;
    SState state{};
    const auto* source = reinterpret_cast<const sCHARSTATE*>(static_cast<const std::uint8_t*>(data) + offset);
    if (!CopyCharState(&state.record, source, static_cast<std::size_t>(length) - offset))
        return std::nullopt;
    state.pos = Vector(data, offset + kStateLoc);
    state.dir = Vector(data, offset + kStateDir);
    return state;
}

std::uint32_t AvatarHandle()
{
    return CQelSLGlobal::FindAvatarSerial();
}

void Refused(const char* handler, std::uint32_t handle)
{
    RWS_WARNING(false, handler << " => the record of handle( " << handle << " ) does not fit its packet");
}

bool InFloatRange(const RwV3d& v)
{
    constexpr float kMax = 3.4028235e38f;
    for (float f : {v.x, v.y, v.z})
        if (!(f >= -kMax && f <= kMax))
            return false;
    return true;
}

} // namespace vyrobjectpackethandler_detail

using namespace vyrobjectpackethandler_detail;

void PacketHandler_GSObjectCreate(void* data, int length)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint8_t kind = Vyr_Read<std::uint8_t>(data, 6);
    switch (kind) {
    case 0: { // a player
        auto brief = Record<sPC_BRIEF>(data, length, 7);
        auto state = StateAt(data, length, 7 + sizeof(sPC_BRIEF));
        if (!brief || !state)
            return Refused("PacketHandler_GSObjectCreate", handle);
        CQelSLEventGenerator::SobPlayerCreate(kPlayerClass, handle, state->pos, state->dir, &*brief, &state->record, 0);
        return;
    }
    case 1: { // an NPC
        auto brief = Record<sNPC_BRIEF>(data, length, 7);
        auto state = StateAt(data, length, 7 + sizeof(sNPC_BRIEF));
        if (!brief || !state)
            return Refused("PacketHandler_GSObjectCreate", handle);
        // A djinn of the wish collection arrives whole, not in pieces, and the
        // camera turns to it when it was summoned.
        auto* wishes = dynamic_cast<CQelWorldConceptZRX*>(
            CQelWorldConcept::GetInstance() ? CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_ZRX)
                                            : nullptr);
        if (wishes && Logic_IsWishgemNPC(brief->tblidx)) {
            CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
            const int scheduling = resources->m_bLoadScheduling;
            resources->m_bLoadScheduling = 0;
            CQelSLEventGenerator::SobNpcCreate(kNpcClass, handle, state->pos, state->dir, &*brief, &state->record, 0,
                                               0);
            resources->m_bLoadScheduling = scheduling;
            if (wishes->IsSummoned())
                CQelSLEventGenerator::CameraWGM(handle);
            return;
        }
        CQelSLEventGenerator::SobNpcCreate(kNpcClass, handle, state->pos, state->dir, &*brief, &state->record, 1, 0);
        // An NPC that offers portals registers the avatar at it.
        const auto* record = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, brief->tblidx);
        if (record && (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_PORTAL))
            CQelSLEventGenerator::PortalAddReq(handle);
        return;
    }
    case 2: { // a monster
        auto brief = Record<sMOB_BRIEF>(data, length, 7);
        auto state = StateAt(data, length, 7 + sizeof(sMOB_BRIEF));
        if (!brief || !state)
            return Refused("PacketHandler_GSObjectCreate", handle);
        CQelSLEventGenerator::SobMonsterCreate(kMonsterClass, handle, state->pos, state->dir, &*brief, &state->record,
                                               0);
        return;
    }
    case 3: { // a pet: the avatar's own comes from the profile its information notice kept
        constexpr std::size_t kPetBrief = 41;
        auto brief = Record<std::array<std::uint8_t, kPetBrief>>(data, length, 7);
        auto state = StateAt(data, length, 7 + kPetBrief);
        if (!brief || !state)
            return Refused("PacketHandler_GSObjectCreate", handle);
        const std::uint32_t owner = Vyr_Read<std::uint32_t>(data, 17);
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        if (owner == AvatarHandle() && global) {
            const std::uint32_t pet = global->GetPetSerial();
            CQelSLEventGenerator::SobPetCreate(kPetClass, pet, state->pos, state->dir, 1, global->GetPetProfile(),
                                               &state->record);
            CQelSLEventGenerator::SobSummonPetSpawnSync(global->GetPetProfileOwner(), pet);
            CVyrEventGenerator::SummonPet(1, pet);
            return;
        }
        CQelSLEventGenerator::SobPetCreate(kPetClass, handle, state->pos, state->dir, 0, brief->data(), &state->record);
        CQelSLEventGenerator::SobSummonPetSpawnSync(owner, handle);
        return;
    }
    case 5: { // dropped money
        auto money = Record<std::array<std::uint8_t, 17>>(data, length, 7);
        if (!money)
            return Refused("PacketHandler_GSObjectCreate", handle);
        CQelSLEventGenerator::SobWorldItemCreate(kWorldItemClass, handle, Vector(data, 11), 5, money->data(),
                                                 money->data() + 4, nullptr);
        return;
    }
    case 8: { // a dynamic object
        if (!Record<std::array<std::uint8_t, 22>>(data, length, 7))
            return Refused("PacketHandler_GSObjectCreate", handle);
        CQelSLEventGenerator::SobDynamicObject(Vyr_Read<std::uint32_t>(data, 12), kDynamicObjectClass, handle,
                                               Vyr_Read<std::uint8_t>(data, 7), Vyr_Read<std::uint32_t>(data, 8),
                                               Vector(data, 17), Vyr_Read<std::uint8_t>(data, 16));
        return;
    }
    case 6: { // a dropped item
        constexpr std::size_t kItemRecord = 89;
        auto item = Record<std::array<std::uint8_t, kItemRecord>>(data, length, 7);
        if (!item)
            return Refused("PacketHandler_GSObjectCreate", handle);
        CQelSLEventGenerator::SobWorldItemCreate(kWorldItemClass, handle, Vector(data, 14), 6, item->data(),
                                                 item->data() + 7, item->data() + 33);
        return;
    }
    default: return; // other kinds are not the client's
    }
}

void PacketHandler_GSObjectDestroy(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    if (handle == Logic_GetAvatarTargetHandle())
        Logic_SobTarget(kNoHandle, 255);
    if (handle == AvatarHandle())
        return;
    CQelSob* sob = CQelSobManager::Find(handle);
    if (sob && sob->GetClassID() == kPetClass && sob->GetOwnerID() == AvatarHandle())
        CVyrEventGenerator::SummonPet(0, handle);
    CVyrEventGenerator::CharObjDelete(handle);
    CQelSLEventGenerator::SobDelete(handle);
}

// Other objects move by their state updates; these notices carry nothing the client uses.
void PacketHandler_GSCharMove(void*, int) {}
void PacketHandler_GSCharDestMove(void*, int) {}

void PacketHandler_GSCharFollowMove(void* data, int)
{
    const std::uint32_t mover = Vyr_Read<std::uint32_t>(data, 6);
    CQelSob* sob = CQelSobManager::Find(mover);
    if (!sob || (sob->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        return;
    CQelSLEventGenerator::SobFollowMove(mover, Vyr_Read<std::uint32_t>(data, 10), Vyr_Read<std::uint8_t>(data, 19),
                                        RwV3d{0.0f, 0.0f, 0.0f}, Vyr_Read<float>(data, 14),
                                        Vyr_Read<std::uint8_t>(data, 18), Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSCharChangeHeading(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob) {
        RWS_WARNING(false, "CGamePacketHandler::CharChangeHeading => handle( " << handle << " ) is invalid");
        return;
    }
    const RwV3d dir = Direction(data, 6);
    sob->SetDirection(&dir);
}

void PacketHandler_GSCharDirectionFloat(void* data, int)
{
    CQelSLEventGenerator::SobDirectionFloat(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSCharNonBattleMovePatternSync(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint8_t unit = Vyr_Read<std::uint8_t>(data, 6);
    Logic_GetMovePatternSync(handle, unit);
    CQelSLEventGenerator::SobMovePatternSync(handle, unit);
}

void PacketHandler_GSCharFightingMode(void* data, int)
{
    CQelSLEventGenerator::SobFightingMode(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSCharJump(void* data, int)
{
    CQelSLEventGenerator::SobJump(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 18),
                                  Direction(data, 6), Direction(data, 12));
}

void PacketHandler_GSCharJumpDirection(void* data, int)
{
    CQelSLEventGenerator::SobJumpDirection(Vyr_Read<std::uint32_t>(data, 2), Direction(data, 6), 0);
}

void PacketHandler_GSCharJumpEnd(void* data, int)
{
    CQelSLEventGenerator::SobJumpEnd(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSCharUpdateState(void* data, int length)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    auto state = StateAt(data, length, 6);
    if (!state)
        return Refused("PacketHandler_GSCharUpdateState", handle);
    if (!InFloatRange(state->pos) || !InFloatRange(state->dir))
        RWS_WARNING(false, "PacketHandler_GSCharUpdateState => handle( " << handle << " ) has a value out of range");
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    RwV3d pos = state->pos;
    if (scene && !scene->GetAvailablePos(pos)) {
        RWS_WARNING(false, "unavailable avatar position. x : " << pos.x << " y : " << pos.y << " z : " << pos.z);
        return;
    }
    const std::uint32_t classId = sob->GetClassID();
    if (state->record.sCharStateBase.byStateID == CHARSTATE_FAINTING && classId != kAvatarClass &&
        classId != kPlayerClass && handle == Logic_GetAvatarTargetHandle())
        Logic_SobTarget(kNoHandle, 255);
    CQelSLEventGenerator::SobServerUpdateState(handle, &state->record);
}

void PacketHandler_GSCharTargetLostNfy(void* data, int)
{
    CQelSLEventGenerator::SobTargetUpdate(Vyr_Read<std::uint32_t>(data, 2), 0);
}

void PacketHandler_GSCharTargetChanged(void* data, int)
{
    CQelSLEventGenerator::SobTargetChanged(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6));
}

void PacketHandler_GSCharActionAttack(void* data, int length)
{
    const std::uint32_t attacker = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint32_t target = Vyr_Read<std::uint32_t>(data, 6);
    auto recovered = Record<sVYR_LP_EP_RECOVERED>(data, length, 37);
    if (!recovered)
        return Refused("PacketHandler_GSCharActionAttack", attacker);
    const std::uint8_t flags = Vyr_Read<std::uint8_t>(data, 14);
    // A reflected damage past what 32 bits hold (or not a number) is clamped, never wrapped.
    const float read = Vyr_Read<float>(data, 20);
    const float reflected = read > 0.0f ? std::min(read, 4294967040.0f) : 0.0f;
    CQelSLEventGenerator::SobAttack(
        attacker, attacker, target, flags & 1, static_cast<std::uint8_t>(flags >> 1), Vyr_Read<std::uint8_t>(data, 19),
        Vyr_Read<std::uint8_t>(data, 24), Vyr_Read<std::uint32_t>(data, 15), 0,
        reflected > 0.0f ? static_cast<std::uint32_t>(reflected) : 0, *recovered, Vyr_Read<std::uint32_t>(data, 10));
    CQelSLEventGenerator::SobAttacked(target, attacker);
}

void PacketHandler_GSCharSpecialAttack(void* data, int)
{
    const std::uint32_t attacker = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint32_t target = Vyr_Read<std::uint32_t>(data, 6);
    CQelSLEventGenerator::SobSpecialAttack(attacker, attacker, target, Vyr_Read<std::uint8_t>(data, 10),
                                           Vyr_Read<std::uint8_t>(data, 11), Vyr_Read<std::uint32_t>(data, 12),
                                           Vyr_Read<std::uint8_t>(data, 16), Vyr_Read<std::uint32_t>(data, 17));
    CQelSLEventGenerator::SobAttacked(target, attacker);
}

void PacketHandler_GSCharBlockingCoolTimeNfy(void* data, int)
{
    CQelSLEventGenerator::BlockingNfy(0, Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSCharGuardCrush(void* data, int)
{
    CQelSLEventGenerator::SobGuardCrush(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSCharSocialAction(void* data, int)
{
    CQelSLEventGenerator::SobSocialAction(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6));
}

// The server proposes a target: the avatar takes it only when it may attack it.
void PacketHandler_GSCrossFireRes(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    CQelSob* sob = CQelSobManager::Find(handle);
    CQelSobActor* avatar = CQelSLGlobal::FindAvatar();
    if (!sob || !avatar || !Logic_IsEnemyTarget(avatar, handle) || !sob->CanHurted())
        return;
    Logic_SobTarget(handle, 255);
}

// The avatar's own pet: its handle and profile are kept until it comes into view.
void PacketHandler_GSPetCharInfo(void* data, int length)
{
    constexpr std::size_t kFirst = 306, kSecond = 51, kTailAt = 366;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const std::size_t size = static_cast<std::size_t>(length);
    const std::uint16_t tailLength = Vyr_Read<std::uint16_t>(data, 313);
    // The tail stops at the bytes present.
    const std::size_t tail = tailLength > kSecond ? std::min<std::size_t>(tailLength - kSecond, size - kTailAt) : 0;
    global->SetPetSerial(Vyr_Read<std::uint32_t>(data, 2));
    global->SetPetProfile({bytes + 7, kFirst}, {bytes + 315, kSecond}, {bytes + kTailAt, tail});
}

void PacketHandler_GSPetCharSkillInfo(void*, int)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->ClearPetSkills();
}

void PacketHandler_GSPetCharInfoEnd(void*, int) {}

void PacketHandler_GSPetCharDesapwnedNfy(void*, int)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetPetSerial(kNoHandle);
}

// A teleport: the open NPC talk closes, the camera, the concepts and the keys
// are let go; then the avatar changes server, changes world, or is put down
// where it lands in the same world.
void PacketHandler_GSCharTeleportRes(void* data, int)
{
    if (Vyr_Read<std::uint16_t>(data, 2) != kGameResultOk)
        return;
    if (const int dialog = Vyr_OpenNpcDialog(); dialog != 255)
        CVyrEventGenerator::DialogEvent(0, 255, dialog, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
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

    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (Vyr_Read<std::uint8_t>(data, 33) == 1) {
        if (game)
            game->SendServerChangeReq();
        return;
    }
    const RwV3d pos = Vector(data, 4);
    const RwV3d dir = Vector(data, 16);
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    std::uint32_t currentWorld = 0;
    if (info) {
        std::memcpy(info->vCurLoc, &pos, sizeof info->vCurLoc);
        std::memcpy(info->vCurDir, &dir, sizeof info->vCurDir);
        std::memcpy(&currentWorld, info->abyWorldRecord, sizeof currentWorld);
    }
    if (game)
        game->SendEnterWorld();
    if (Vyr_Read<std::uint32_t>(data, 34) != currentWorld) {
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->SetVisiblePlanet(1);
        return;
    }
    CQelSob* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    const RwV3d at = avatar->GetPosition();
    const float dx = pos.x - at.x, dz = pos.z - at.z;
    if (std::sqrt(dx * dx + dz * dz) >= kTeleportWalkLimit) {
        CQelSLEventGenerator::WorldChange(0);
        return;
    }
    RwV3d landing = pos;
    float height = pos.y;
    if (Logic_GetWorldHeight(&landing, height, nullptr))
        landing.y = height;
    avatar->SetPosition(&landing);
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator()) {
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
    if (result != kGameResultOk) {
        Vyr_ShowResult(result, context);
        return;
    }
    for (const char* box : kRevivalBoxes)
        Vyr_DeleteMsgBox(box);
}

} // namespace vyrobjectpackethandler_detail

void PacketHandler_GSCharRevivalRes(void* data, int)
{
    RevivalResult(Vyr_Read<std::uint16_t>(data, 2), "GU_CHAR_REVIVAL_RES");
}

void PacketHandler_GSCharCrescentTumoRevivalRes(void* data, int)
{
    Vyr_UnlockReply(5480);
    RevivalResult(Vyr_Read<std::uint16_t>(data, 2), "GU_CHAR_CRESCENT_TUMO_REVIVAL_RES");
}

void PacketHandler_GSChangeClassAuthorityChangedNfy(void* data, int)
{
    const auto allowed = Vyr_Read<std::uint8_t>(data, 2);
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr)
        attr->m_byChangeClassAuthority = allowed;
    CQelSLEventGenerator::ChangeClassAuthorityChanged(allowed);
}

void PacketHandler_GUBotCautionNfy(void* data, int)
{
    CQelSLEventGenerator::BotCaution_Nfy(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GUBotHelpMeNfy(void* data, int)
{
    CQelSLEventGenerator::BotHelpMe_Nfy(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6));
}
