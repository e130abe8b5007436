// The game server's character updates: life, energy, rage and its balls,
// experience and level, speeds, looks, conditions and aspects, money, points,
// reputation and class; the bind and rename replies; the party selection and
// the dungeon replies and notices. The numbers go into the objects through
// the simulation's setters, which tell whoever shows them.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventoryBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"
#include "shared/text/QelUtf8.h"
#include "sound/QelSoundManager.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace vyrcharupdatepackethandler_detail {

// Party value kinds of a member's life and energy.
constexpr std::int32_t kPartyLp = 7, kPartyEp = 8;

// Null while no avatar exists, so callers test it before use.
CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

// Answers 0xFFFFFFFF without an avatar. Handlers compare it with a packet's subject to tell
// whether the news is about the player.
std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetSerialID() : 0xFFFFFFFF;
}

// Tells the party windows, but only for a party member. The maximum is passed as a signed number,
// so it must stay below 2147483648.
void PartyValue(std::int32_t kind, std::uint32_t handle, std::uint32_t value, std::uint32_t max)
{
    if (Avatar_IsPartyMember(handle))
        CQelSLEventGenerator::PartyUpdate(kind, handle, value, static_cast<std::int32_t>(max));
}

// Life that lands with a blow still on its way waits for the blow.
void Life(std::uint32_t handle, std::uint32_t sync, std::uint32_t lp, std::uint32_t maxLp)
{
    // Comes before the object is looked up, so a party member with no object here still gets a new
    // life bar.
    PartyValue(kPartyLp, handle, lp, maxLp);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSobStatusAnimSyncManager* syncs = manager ? manager->GetStatusAnimSyncManager() : nullptr;
    // While the sync manager has an entry for this target, the new life is stored there with its
    // sync id and the object keeps its old value. Otherwise, or with no manager, it is set at once
    // and the sync id is not used.
    if (syncs && syncs->IsExistTarget(handle))
        syncs->SetFinialServerSyncUnit(handle, sync, static_cast<int>(lp), static_cast<int>(maxLp));
    else
        Logic_SetLp(sob, lp, maxLp);
}

// Energy never waits for a blow: the party is told, then the object is set if it exists.
void Energy(std::uint32_t handle, std::uint32_t ep, std::uint32_t maxEp)
{
    PartyValue(kPartyEp, handle, ep, maxEp);
    if (CQelSob* sob = CQelSobManager::Find(handle))
        Logic_SetEp(sob, ep, maxEp);
}

} // namespace vyrcharupdatepackethandler_detail

namespace cu = vyrcharupdatepackethandler_detail;

void PacketHandler_GSCharUpdateLp(const sGU_UPDATE_CHAR_LP& p)
{
    cu::Life(p.hSubject, p.dwSyncId, p.dwCurLP, p.dwMaxLP);
}

void PacketHandler_GSCharUpdateEp(const sGU_UPDATE_CHAR_EP& p)
{
    cu::Energy(p.hSubject, p.wCurEP, p.wMaxEP);
}

// Runs both paths one after the other, so the energy can show at once while the life of the same
// packet still waits for its blow.
void PacketHandler_GSCharUpdateLpEp(const sGU_UPDATE_CHAR_LP_EP& p)
{
    cu::Life(p.hSubject, p.dwSyncId, p.dwCurLP, p.dwMaxLP);
    cu::Energy(p.hSubject, p.wCurEP, p.wMaxEP);
}

void PacketHandler_GSCharUpdateRp(const sGU_UPDATE_CHAR_RP& p)
{
    // The packet's subject is not used: rage is taken as the avatar's. The event goes out even
    // without an avatar, with the handle 0xFFFFFFFF, while the simulation is set only when there
    // is one.
    CVyrEventGenerator::UpdateRP(cu::AvatarHandle(), p.wCurRP, p.wMaxRP);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRp(avatar, p.wCurRP, p.wMaxRP);
}

void PacketHandler_GSCharUpdateRpBall(const sGU_UPDATE_CHAR_RP_BALL& p)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The packet carries only the current number of balls, so the maximum comes from the avatar's
    // profile, or 0 without one. With 3 in the packet and 5 in the profile, the event says 3 of 5.
    const int max = global && global->GetAvatarInfo() ? global->GetAvatarInfo()->byMaxRpStock : 0;
    CVyrEventGenerator::UpdateRPStock(cu::AvatarHandle(), p.byCurRPBall, max, p.bDropByTime != 0);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRpStock(avatar, p.byCurRPBall);
}

void PacketHandler_GSCharUpdateRpBallMax(const sGU_UPDATE_CHAR_RP_BALL_MAX& p)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The reverse of the handler above: the maximum comes from the packet and the current number
    // from the globals. The last argument is false because no ball was lost to time.
    CVyrEventGenerator::UpdateRPStock(cu::AvatarHandle(), global ? global->GetRpStock() : 0, p.byMaxRPBall, false);
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetRpStockMax(avatar, p.byMaxRPBall);
}

void PacketHandler_GSCharUpdateExp(const sGU_UPDATE_CHAR_EXP& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hSubject);
    if (!sob) {
        RWS_WARNING(false, "PacketHandler_GSCharUpdateExp => invalid handle (" << p.hSubject);
        return;
    }
    // The object gets the new experience before the event, so a window that reads it on the event
    // finds the new total. The event itself carries only the gained amounts, not the subject.
    Logic_SetExp(sob, p.dwCurExp);
    CVyrEventGenerator::UpdateExp(p.dwIncreasedExp, p.dwAcquisitionExp, p.dwBonusExp);
}

void PacketHandler_GSCharUpdateLevel(const sGU_UPDATE_CHAR_LEVEL& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hSubject);
    if (!sob) {
        RWS_WARNING(false, "PacketHandler_GSCharUpdateLevel => invalid handle (" << p.hSubject);
        return;
    }
    const std::uint8_t before = p.byPrevLevel, after = p.byCurLevel;
    // With equal levels the message, the music and the effect are skipped, but the level and its
    // experience limit below are still set.
    if (before != after) {
        // The message and the music are for the player's own character alone; the effect further
        // down plays on whichever character the packet names.
        if (sob->GetSerialID() == cu::AvatarHandle()) {
            CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_LEVEL_UP", 0, static_cast<int>(before),
                                               static_cast<int>(after));
            // A missing sound manager only drops the music; the rest of the handler goes on.
            if (CQelSoundManager* sound = CQelSoundManager::GetInstance()) {
                sQelSoundPlayParameta jingle;
                jingle.iChannelGroup = CHANNEL_GROUP_JINGLE_MUSIC;
                jingle.pcFileName = "BGM\\JINGLE_LEVEL_UP.ogg";
                sound->Play(&jingle);
            }
        }
        // The effect hangs on the object's visible proxy, so an object without one gets none.
        if (CQelSobProxy* proxy = sob->GetSobProxy())
            proxy->CreatePLChildEffect("GME_Level_Up", 0);
    }
    // Runs for each known subject, changed or not, so the packet also serves to set the values
    // again. The limit belongs to the level just set.
    Logic_SetLevel(sob, after);
    Logic_SetMaxExp(sob, p.dwMaxExpInThisLevel);
}

void PacketHandler_GSCharUpdateSpeed(const sGU_UPDATE_CHAR_SPEED& p)
{
    // A missing object and one that is not an actor both give null here, and the packet is then
    // ignored.
    if (auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hSubject)))
        Logic_SetSpeed(actor, p.fWalkSpeed, p.fRunSpeed);
}

void PacketHandler_GSChildAdultSwitchedNfy(const sGU_CHILD_ADULT_SWITCHED_NFY& p)
{
    // The change goes out for any character, while the message below is only for the player's own.
    // A flag of exactly 1 means grown up; other values take the other text.
    CQelSLEventGenerator::SobChangeAdult(p.hSubject, p.bIsAdult);
    if (p.hSubject == cu::AvatarHandle())
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, p.bIsAdult == 1 ? "DST_CHAR_GROWN_UP" : "DST_CHAR_GROWN_DOWN", 0);
}

void PacketHandler_GSAvatarCharTitleSelectNfy(const sGU_AVATAR_CHAR_TITLE_SELECT_NFY& p)
{
    // The title comes first and the subject second, the other way round from most events here.
    CQelSLEventGenerator::EventSobCharTitleSelectNfy(p.tblidxTitle, p.hSubject);
}

void PacketHandler_GUCharRefreshBattleAttributeModifier(const sGU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER& p)
{
    CQelSLEventGenerator::CharRefreshBattleAttributeModifier(p.hSubject, p.afModifier.items);
}

void PacketHandler_GUCharRankPointResetNfy(const sGU_CHAR_RANKPOINT_RESET_NFY&)
{
    CQelSLEventGenerator::CharRankPointResetNfy();
}

void PacketHandler_GSCharUpdateAnimSpeed(const sGU_UPDATE_CHAR_ATTACK_SPEEDRATE& p)
{
    const std::uint16_t rate = p.wAttackSpeedRate;
    // The rate is turned into a playback factor by dividing 1000 by it: 1000 gives 1.0, 500 gives
    // 2.0 and 2000 gives 0.5, so a smaller rate plays faster. A rate of 0 is dropped, as the
    // division would give infinity.
    if (auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hSubject)); actor && rate != 0)
        Logic_SetAttackAnimSpeed(actor, 1000.0f / rate);
}

void PacketHandler_GSCharUpdateItemEquip(const sGU_UPDATE_ITEM_EQUIP& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hSubject);
    if (!sob)
        return;
    const SCharEquipBriefRecord& item = p.sItemBrief;
    // Only players keep a table of worn items, so only they are updated. The table is set before
    // the event, so a listener that reads it finds the new item.
    if (auto* player = dynamic_cast<CQelSobPlayer*>(sob))
        player->GetInventoryBase()->SetEquipTableId(p.byPos, item.tblidx);
    // Raised for any object found, player or not, with the grade and battle attribute that the
    // table does not receive here.
    CQelSLEventGenerator::SobEquipModelChange(sob->GetSerialID(), p.byPos, item.tblidx, item.byGrade,
                                              item.byBattleAttribute);
}

void PacketHandler_GSCharUpdateCondition(const sGU_UPDATE_CHAR_CONDITION& p)
{
    CQelSLEventGenerator::SobServerUpdateCondition(p.hSubject, p.qwCharConditionFlag);
}

void PacketHandler_GSCharUpdateAspect(const sGU_UPDATE_CHAR_ASPECT_STATE& p)
{
    // The state in its wire form is converted before the simulation sees it, unlike the condition
    // flags above, which pass unchanged.
    CQelSLEventGenerator::SobServerUpdateAspect(p.hSubject, Vyr_AspectState(p.aspectState));
}

void PacketHandler_GSCharUpdateKolda(const sGU_UPDATE_CHAR_KOLDA& p)
{
    const std::uint32_t money = p.dwKolda;
    const std::uint8_t reason = p.byChangeType;
    if (p.bIsPickUp == 1) {
        // The packet carries the new total, not the gain, so the money still held is taken off it:
        // 1500 arriving with 1200 held is a gain of 300. This must happen before Logic_SetKolda
        // below, or the gain would be 0. The numbers are unsigned, so a pickup must not bring a
        // lower total.
        const std::uint32_t gain = money - Logic_GetKolda();
        CVyrEventGenerator::KoldaLootingEffect(gain);
        // For these two reasons the looting effect still plays but no line is written.
        if (reason != 2 && reason != 12)
            CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_KOLDA", 0, Logic_FormatKold(gain));
    }
    // The reasons that settle a money change held back while the server decided.
    constexpr std::array<std::pair<std::uint8_t, int>, 4> kSettles{{{3, 0}, {7, 1}, {16, 2}, {27, 3}}};
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Clears the held amount of the type paired with the reason: reason 16 clears type 2. A reason
    // outside the table clears nothing.
    for (const auto& [settling, type] : kSettles)
        if (reason == settling && global)
            global->GetAdjustKoldaInfo()->SetAdjustKolda(type, 0);
    // Set for all reasons and last, after the gain was measured and the held amount cleared.
    Logic_SetKolda(money);
}

void PacketHandler_GSCharUpdateTrevikPoint(const sGU_UPDATE_CHAR_TREVIK_POINT& p)
{
    Logic_SetTrevikPoint(p.dwTrevikPoint);
}

void PacketHandler_GSAvatarAttrUpdate(const sGU_AVATAR_ATTRIBUTE_UPDATE& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hHandle);
    if (!sob)
        return;
    // A packed block of varying length, so its size goes along with the attribute count and the
    // reader can know where the bytes end. The view points into the packet and is good only during
    // this call.
    const std::span<const std::uint8_t> packed = p.abyFlexibleField.View();
    Logic_SetStatus(sob, p.byAttributeTotalCount, packed.data(), packed.size());
}

void PacketHandler_GUCharUpdateHonor(const sGU_UPDATE_CHAR_REPUTATION& p)
{
    // The packet's reputation goes to the avatar alone; without one the value is dropped, not kept
    // for later.
    if (CQelSobAvatar* avatar = cu::Avatar())
        Logic_SetReputation(avatar, p.dwReputation);
}

// The flight and the interface read the flag from the globals; the dialogs hear the change.
void PacketHandler_GUCharIsBattleCombating(const sGU_CHAR_IS_BATTLE_COMBATING& p)
{
    // The flag is stored before the event, so a dialog that reads the globals on hearing it finds
    // the new mode.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetCombatMode(p.bIsBattle);
    CVyrEventGenerator::BattleCombatMode(p.bIsBattle != 0);
}

void PacketHandler_GSConvertClass(const sGU_CHAR_CONVERT_CLASS& p)
{
    // The message names the old class and the new one, and the old one is still read from the
    // avatar. It must therefore come before SobConvertClass below.
    if (p.hSubject == cu::AvatarHandle())
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_CHANGE_CLASS", 0,
                                           Logic_GetClassName(Logic_GetPlayerClass(cu::Avatar())),
                                           Logic_GetClassName(p.byClass));
    CQelSLEventGenerator::SobConvertClass(p.hSubject, p.byClass);
}

// No lock waits for this reply.
void PacketHandler_GSCharBindRes(const sGU_CHAR_BIND_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_CHAR_BIND_RES));
        return;
    }
    // Reached only on success: the player is told first, then the new bind place is passed on with
    // its type and two values.
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_BIND_SUCCESS", 0);
    CQelSLEventGenerator::BindEvent(p.byBindType, p.dwValue1, p.dwValue2);
    CQelSLEventGenerator::TSBindStone();
}

// The result's fallback key is the older name of the reply, not the list's.
void PacketHandler_GSCharRenameRes(const CVyrResultReply<GU_CHAR_RENAME_RES>& p)
{
    // A successful rename does nothing here.
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_CHARACTER_RENAME_RES");
}

// A request the server refused in the character's state: only a developer display shows it.
bool g_bDispServerMsg = false;

void PacketHandler_GSCharStateWrong(const sGU_CHAR_STATE_WRONG& p)
{
    // Tested first, so that no text is built while the display is off, which is the default.
    if (!g_bDispServerMsg)
        return;
    char text[1024];
    const int written = std::snprintf(
        text, sizeof text,
        "opcode(%s - 현 상태에서 처리할 수 없는 event), handle(%d) => send opcode(%s), server current state(%s)",
        Vyr_OpcodeName(p.wOpCode), static_cast<int>(p.hSubject), Vyr_OpcodeName(p.wOpCodeRequest),
        QelGetCharStateString(p.byServerState));
    // Zero or less means that nothing was written or that formatting failed, and there is no text
    // to show.
    if (written <= 0)
        return;
    // snprintf returns the length the full text would have had, not what it stored. A result of
    // 1500 is cut to 1023, the bytes really in the buffer without the closing zero.
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(written), sizeof text - 1);
    // The cut above can fall inside a multi-byte character, so the decoding must put up with a
    // broken end.
    std::wstring line = qel_utf8::DecodeLenient(reinterpret_cast<const unsigned char*>(text), size);
    // Keeps the length at 1024 or less, so the cast to 16 bits below loses nothing.
    line.resize(std::min<std::size_t>(line.size(), 1024));
    CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(line.size()), line.c_str(), 0xFFFFFFFF, 255);
}

void PacketHandler_GSPartySelectStateNfy(const sGU_PARTY_SELECT_STATE_NFY& p)
{
    CQelSLEventGenerator::EventPartySelectState(p.hTarget, p.bySelectState);
}

void PacketHandler_GSPartySelectStateRes(const sGU_PARTY_SELECT_STATE_RES& p)
{
    // The reply answers the player's own choice and its event needs a handle, so the avatar's is
    // filled in. A notice about another member brings its own, and both end in the same event.
    CQelSLEventGenerator::EventPartySelectState(cu::AvatarHandle(), p.bySelectState);
}

void PacketHandler_GSPartySelectStateInitNfy(const sGU_PARTY_SELECT_STATE_INIT_NFY& p)
{
    CQelSLEventGenerator::EventPartySelectStateInit(p.bySelectState, p.dwTime, p.bFlag != 0);
}

void PacketHandler_GSUltimateDungeonEnterRes(const sGU_ULTIMATE_DUNGEON_ENTER_RES& p)
{
    // A refusal shows its alarm and stops here, so the enter event always means that the server
    // agreed.
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_ULTIMATE_DUNGEON_ENTER_RES));
        return;
    }
    CQelSLEventGenerator::SLUDEnterRes();
}

void PacketHandler_GSBattleDungeonEnterRes(const sGU_BATTLE_DUNGEON_ENTER_RES&) {}

void PacketHandler_GSBattleDungeonLeaveRes(const CVyrResultReply<GU_BATTLE_DUNGEON_LEAVE_RES>&) {}

void PacketHandler_GSBattleDungeonStateUpdateNfy(const sGU_BATTLE_DUNGEON_STATE_UPATE_NFY& p)
{
    // The state goes out with its three values in packet order; this handler gives them no meaning
    // of their own.
    CQelSLEventGenerator::EventBattleDungeonStateUpdate(p.byState, p.adwValue[0], p.adwValue[1], p.adwValue[2]);
}

void PacketHandler_GSBattleDungeonStageClearNfy(const sGU_BATTLE_DUNGEON_STAGE_CLEAR_NFY&)
{
    CQelSLEventGenerator::EventBattleDungeonStageClear();
}

void PacketHandler_GSBattleDungeonLimitTimeStartNfy(const sGU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY& p)
{
    // Start and end share one event: true starts the limit with its time, and the end notice below
    // sends 0 and false.
    CQelSLEventGenerator::EventBattleDungeonLimitTime(p.dwLimitTime, true);
}

void PacketHandler_GSBattleDungeonLimitTimeEndNfy(const sGU_BATTLE_DUNGEON_LIMIT_TIME_END_NFY&)
{
    CQelSLEventGenerator::EventBattleDungeonLimitTime(0, false);
}

void PacketHandler_GSBattleDungeonFailNfy(const sGU_BATTLE_DUNGEON_FAIL_NFY&)
{
    CQelSLEventGenerator::EventBattleDungeonFail();
}

void PacketHandler_GSBattleDungeonRewardFinishNfy(const sGU_BATTLE_DUNGEON_REWARD_FINISH_NFY&)
{
    CQelSLEventGenerator::EventBattleDungeonRewardFinish();
}
