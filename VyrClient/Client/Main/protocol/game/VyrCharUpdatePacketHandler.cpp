// The game server's character updates: life, energy, rage and its balls,
// experience and level, speeds, looks, conditions and aspects, money, points,
// reputation and class; the bind and rename replies; the party selection and
// the dungeon replies and notices. The numbers go into the objects through
// the simulation's setters, which tell whoever shows them.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelInventoryBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobStatusAnimSyncManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/QelPacketName.h"
#include "shared/rules/VyrCharState.h"
#include "shared/text/QelUtf8.h"
#include "sound/QelSoundManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace vyrcharupdatepackethandler_detail {

constexpr std::uint16_t kOk = 500;
// Party value kinds of a member's life and energy.
constexpr std::int32_t kPartyLp = 7, kPartyEp = 8;

CQelSob* Object(void* data)
{
    return CQelSobManager::Find(Vyr_Read<std::uint32_t>(data, 2));
}

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetSerialID() : 0xFFFFFFFF;
}

void PartyValue(std::int32_t kind, std::uint32_t handle, std::uint32_t value, std::uint32_t max)
{
    CQelSobAvatar* avatar = Avatar();
    if (avatar && avatar->GetParty() && avatar->GetParty()->IsMember(handle))
        CQelSLEventGenerator::PartyUpdate(kind, handle, value, static_cast<std::int32_t>(max));
}

// Life that lands with a blow still on its way waits for the blow.
void Life(std::uint32_t handle, std::uint32_t sync, std::uint32_t lp, std::uint32_t maxLp)
{
    PartyValue(kPartyLp, handle, lp, maxLp);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSobStatusAnimSyncManager* syncs = manager ? manager->GetStatusAnimSyncManager() : nullptr;
    if (syncs && syncs->IsExistTarget(handle))
        syncs->SetFinialServerSyncUnit(handle, sync, static_cast<int>(lp), static_cast<int>(maxLp));
    else
        Logic_SetLp(sob, lp, maxLp);
}

void Energy(std::uint32_t handle, std::uint32_t ep, std::uint32_t maxEp)
{
    PartyValue(kPartyEp, handle, ep, maxEp);
    if (CQelSob* sob = CQelSobManager::Find(handle))
        Logic_SetEp(sob, ep, maxEp);
}

} // namespace vyrcharupdatepackethandler_detail

namespace cu = vyrcharupdatepackethandler_detail;

void PacketHandler_GSCharUpdateLp(void* data, int)
{
    cu::Life(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6), Vyr_Read<std::uint32_t>(data, 10),
             Vyr_Read<std::uint32_t>(data, 14));
}

void PacketHandler_GSCharUpdateEp(void* data, int)
{
    cu::Energy(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint16_t>(data, 10), Vyr_Read<std::uint16_t>(data, 12));
}

void PacketHandler_GSCharUpdateLpEp(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    cu::Life(handle, Vyr_Read<std::uint32_t>(data, 6), Vyr_Read<std::uint32_t>(data, 10),
             Vyr_Read<std::uint32_t>(data, 14));
    cu::Energy(handle, Vyr_Read<std::uint16_t>(data, 18), Vyr_Read<std::uint16_t>(data, 20));
}

void PacketHandler_GSCharRefreshLpEp(void*, int) {}

void PacketHandler_GSCharUpdateRp(void* data, int)
{
    const std::uint16_t rp = Vyr_Read<std::uint16_t>(data, 2), maxRp = Vyr_Read<std::uint16_t>(data, 4);
    CVyrEventGenerator::UpdateRP(cu::AvatarHandle(), rp, maxRp);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRp(avatar, rp, maxRp);
}

void PacketHandler_GSCharUpdateRpBall(void* data, int)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const int max = global && global->GetAvatarInfo() ? global->GetAvatarInfo()->byMaxRpStock : 0;
    const std::uint8_t balls = Vyr_Read<std::uint8_t>(data, 2);
    CVyrEventGenerator::UpdateRPStock(cu::AvatarHandle(), balls, max, Vyr_Read<std::uint8_t>(data, 3) != 0);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRpStock(avatar, balls);
}

void PacketHandler_GSCharUpdateRpBallMax(void* data, int)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint8_t max = Vyr_Read<std::uint8_t>(data, 2);
    CVyrEventGenerator::UpdateRPStock(cu::AvatarHandle(), global ? global->GetRpStock() : 0, max, false);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRpStockMax(avatar, max);
}

void PacketHandler_GSCharUpdateExp(void* data, int)
{
    CQelSob* sob = cu::Object(data);
    if (!sob) {
        RWS_WARNING(false, "PacketHandler_GSCharUpdateExp => invalid handle (" << Vyr_Read<std::uint32_t>(data, 2));
        return;
    }
    Logic_SetExp(sob, Vyr_Read<std::uint32_t>(data, 6));
    CVyrEventGenerator::UpdateExp(Vyr_Read<std::uint32_t>(data, 10), Vyr_Read<std::uint32_t>(data, 14),
                                  Vyr_Read<std::uint32_t>(data, 18));
}

void PacketHandler_GSCharUpdateLevel(void* data, int)
{
    CQelSob* sob = cu::Object(data);
    if (!sob) {
        RWS_WARNING(false, "PacketHandler_GSCharUpdateLevel => invalid handle (" << Vyr_Read<std::uint32_t>(data, 2));
        return;
    }
    const std::uint8_t before = Vyr_Read<std::uint8_t>(data, 6), after = Vyr_Read<std::uint8_t>(data, 7);
    if (before != after) {
        if (sob->GetSerialID() == cu::AvatarHandle()) {
            CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_LEVEL_UP", 0, static_cast<int>(before),
                                               static_cast<int>(after));
            if (CQelSoundManager* sound = CQelSoundManager::GetInstance()) {
                sQelSoundPlayParameta jingle;
                jingle.iChannelGroup = CHANNEL_GROUP_JINGLE_MUSIC;
                jingle.pcFileName = "BGM\\JINGLE_LEVEL_UP.ogg";
                sound->Play(&jingle);
            }
        }
        if (CQelSobProxy* proxy = sob->GetSobProxy())
            proxy->CreatePLChildEffect("GME_Level_Up", 0);
    }
    Logic_SetLevel(sob, after);
    Logic_SetMaxExp(sob, Vyr_Read<std::uint32_t>(data, 8));
}

void PacketHandler_GSCharUpdateSpeed(void* data, int)
{
    if (auto* actor = dynamic_cast<CQelSobActor*>(cu::Object(data)))
        Logic_SetSpeed(actor, Vyr_Read<float>(data, 6), Vyr_Read<float>(data, 10));
}

void PacketHandler_GSChildAdultSwitchedNfy(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint8_t adult = Vyr_Read<std::uint8_t>(data, 6);
    CQelSLEventGenerator::SobChangeAdult(handle, adult);
    if (handle == cu::AvatarHandle())
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, adult == 1 ? "DST_CHAR_GROWN_UP" : "DST_CHAR_GROWN_DOWN", 0);
}

void PacketHandler_GSAvatarCharTitleSelectNfy(void* data, int)
{
    CQelSLEventGenerator::EventSobCharTitleSelectNfy(Vyr_Read<std::uint32_t>(data, 6),
                                                     Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GUCharRefreshBattleAttributeModifier(void* data, int)
{
    std::array<float, 10> modifiers{};
    for (std::size_t i = 0; i < modifiers.size(); ++i)
        modifiers[i] = Vyr_Read<float>(data, 6 + 4 * i);
    CQelSLEventGenerator::CharRefreshBattleAttributeModifier(Vyr_Read<std::uint32_t>(data, 2), modifiers);
}

void PacketHandler_GUCharRankPointResetNfy(void*, int)
{
    CQelSLEventGenerator::CharRankPointResetNfy();
}

void PacketHandler_GSCharUpdateAnimSpeed(void* data, int)
{
    const std::uint16_t rate = Vyr_Read<std::uint16_t>(data, 6);
    if (auto* actor = dynamic_cast<CQelSobActor*>(cu::Object(data)); actor && rate != 0)
        Logic_SetAttackAnimSpeed(actor, 1000.0f / rate);
}

void PacketHandler_GSCharUpdateItemEquip(void* data, int)
{
    CQelSob* sob = cu::Object(data);
    if (!sob)
        return;
    const std::uint8_t slot = Vyr_Read<std::uint8_t>(data, 6);
    const std::uint32_t item = Vyr_Read<std::uint32_t>(data, 7);
    if (auto* player = dynamic_cast<CQelSobPlayer*>(sob))
        player->GetInventoryBase()->SetEquipTableId(slot, item);
    CQelSLEventGenerator::SobEquipModelChange(sob->GetSerialID(), slot, item, Vyr_Read<std::uint8_t>(data, 11),
                                              Vyr_Read<std::uint8_t>(data, 13));
}

void PacketHandler_GSCharUpdateCondition(void* data, int)
{
    CQelSLEventGenerator::SobServerUpdateCondition(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint64_t>(data, 6));
}

void PacketHandler_GSCharUpdateAspect(void* data, int)
{
    sASPECTSTATE aspect;
    std::memcpy(&aspect, static_cast<const std::uint8_t*>(data) + 6, sizeof aspect);
    CQelSLEventGenerator::SobServerUpdateAspect(Vyr_Read<std::uint32_t>(data, 2), aspect);
}

void PacketHandler_GSCharUpdateKolda(void* data, int)
{
    const std::uint32_t money = Vyr_Read<std::uint32_t>(data, 6);
    const std::uint8_t pickUp = Vyr_Read<std::uint8_t>(data, 10), reason = Vyr_Read<std::uint8_t>(data, 11);
    if (pickUp == 1) {
        const std::uint32_t gain = money - Logic_GetKolda();
        CVyrEventGenerator::KoldaLootingEffect(gain);
        if (reason != 2 && reason != 12)
            CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_KOLDA", 0, static_cast<int>(gain));
    }
    // The reasons that settle a money change held back while the server decided.
    constexpr std::array<std::pair<std::uint8_t, int>, 4> kSettles{{{3, 0}, {7, 1}, {16, 2}, {27, 3}}};
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    for (const auto& [settling, type] : kSettles)
        if (reason == settling && global)
            global->GetAdjustKoldaInfo()->SetAdjustKolda(type, 0);
    Logic_SetKolda(money);
}

void PacketHandler_GSCharUpdateTrevikPoint(void* data, int)
{
    Logic_SetTrevikPoint(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSAvatarAttrUpdate(void* data, int length)
{
    CQelSob* sob = cu::Object(data);
    if (!sob || length < 7)
        return;
    Logic_SetStatus(sob, Vyr_Read<std::uint8_t>(data, 6), static_cast<const unsigned char*>(data) + 7,
                    static_cast<std::size_t>(length) - 7);
}

void PacketHandler_GUCharUpdateHonor(void* data, int)
{
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetReputation(avatar, Vyr_Read<std::uint32_t>(data, 2));
}

// The flight and the interface read the flag from the globals; the dialogs hear the change.
void PacketHandler_GUCharIsBattleCombating(void* data, int)
{
    const std::uint8_t combat = Vyr_Read<std::uint8_t>(data, 2);
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetCombatMode(combat);
    CVyrEventGenerator::BattleCombatMode(combat != 0);
}

void PacketHandler_GSConvertClass(void* data, int)
{
    const std::uint32_t handle = Vyr_Read<std::uint32_t>(data, 2);
    const std::uint8_t classId = Vyr_Read<std::uint8_t>(data, 6);
    if (handle == cu::AvatarHandle())
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_CHANGE_CLASS", 0,
                                           static_cast<int>(Logic_GetPlayerClass(cu::Avatar())),
                                           static_cast<int>(classId));
    CQelSLEventGenerator::SobConvertClass(handle, classId);
}

void PacketHandler_GSCharBindRes(void* data, int)
{
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != cu::kOk) {
        Vyr_ShowResult(result, "GU_CHAR_BIND_RES");
        return;
    }
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_BIND_SUCCESS", 0);
    CQelSLEventGenerator::BindEvent(Vyr_Read<std::uint8_t>(data, 4), Vyr_Read<std::uint32_t>(data, 5),
                                    Vyr_Read<std::uint32_t>(data, 9));
    CQelSLEventGenerator::TSBindStone();
}

void PacketHandler_GSCharRenameRes(void* data, int)
{
    Vyr_UnlockReply(5481);
    if (const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2); result != cu::kOk)
        Vyr_ShowResult(result, "GU_CHARACTER_RENAME_RES");
}

// A request the server refused in the character's state: only a developer display shows it.
bool g_bDispServerMsg = false;

void PacketHandler_GSCharStateWrong(void* data, int)
{
    if (!g_bDispServerMsg)
        return;
    char text[1024];
    const int written = std::snprintf(
        text, sizeof text,
        "opcode(%s - 현 상태에서 처리할 수 없는 event), handle(%d) => send opcode(%s), server current state(%s)",
        QelGetPacketName(Vyr_Read<std::uint16_t>(data, 0)), static_cast<int>(Vyr_Read<std::uint32_t>(data, 4)),
        QelGetPacketName(Vyr_Read<std::uint16_t>(data, 2)), QelGetCharStateString(Vyr_Read<std::uint8_t>(data, 8)));
    if (written <= 0)
        return;
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(written), sizeof text - 1);
    std::wstring line = qel_utf8::DecodeLenient(reinterpret_cast<const unsigned char*>(text), length);
    line.resize(std::min<std::size_t>(line.size(), 1024));
    CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(line.size()), line.c_str(), 0xFFFFFFFF, 255);
}

void PacketHandler_GSPartySelectStateNfy(void* data, int)
{
    CQelSLEventGenerator::EventPartySelectState(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSPartySelectStateRes(void* data, int)
{
    Vyr_UnlockReply(5584);
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != cu::kOk) {
        Vyr_ShowResult(result, "GU_PARTY_SELECT_STATE_RES");
        return;
    }
    CQelSLEventGenerator::EventPartySelectState(cu::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 4));
}

void PacketHandler_GSPartySelectStateInitNfy(void* data, int)
{
    CQelSLEventGenerator::EventPartySelectStateInit(Vyr_Read<std::uint8_t>(data, 2), Vyr_Read<std::uint32_t>(data, 3),
                                                    Vyr_Read<std::uint8_t>(data, 7) != 0);
}

void PacketHandler_GSUltimateDungeonEnterRes(void* data, int)
{
    Vyr_UnlockReply(5589);
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 3);
    if (result != cu::kOk) {
        Vyr_ShowResult(result, "GU_ULTIMATE_DUNGEON_ENTER_RES");
        return;
    }
    CQelSLEventGenerator::SLUDEnterRes();
}

void PacketHandler_GSBattleDungeonEnterRes(void* data, int)
{
    Vyr_UnlockReply(5600);
    if (const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2); result != cu::kOk)
        Vyr_ShowResult(result, "GU_BATTLE_DUNGEON_ENTER_RES");
}

void PacketHandler_GSBattleDungeonLeaveRes(void* data, int)
{
    Vyr_UnlockReply(5601);
    if (const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2); result != cu::kOk)
        Vyr_ShowResult(result, "GU_BATTLE_DUNGEON_LEAVE_RES");
}

void PacketHandler_GSBattleDungeonStateUpdateNfy(void* data, int)
{
    CQelSLEventGenerator::EventBattleDungeonStateUpdate(
        Vyr_Read<std::uint8_t>(data, 2), Vyr_Read<std::uint32_t>(data, 3), Vyr_Read<std::uint32_t>(data, 7),
        Vyr_Read<std::uint32_t>(data, 11));
}

void PacketHandler_GSBattleDungeonStageClearNfy(void*, int)
{
    CQelSLEventGenerator::EventBattleDungeonStageClear();
}

void PacketHandler_GSBattleDungeonLimitTimeStartNfy(void* data, int)
{
    CQelSLEventGenerator::EventBattleDungeonLimitTime(Vyr_Read<std::uint32_t>(data, 2), true);
}

void PacketHandler_GSBattleDungeonLimitTimeEndNfy(void*, int)
{
    CQelSLEventGenerator::EventBattleDungeonLimitTime(0, false);
}

void PacketHandler_GSBattleDungeonFailNfy(void*, int)
{
    CQelSLEventGenerator::EventBattleDungeonFail();
}

void PacketHandler_GSBattleDungeonRewardFinishNfy(void*, int)
{
    CQelSLEventGenerator::EventBattleDungeonRewardFinish();
}
