// The game server's entry replies: the game-enter reply opens the chat
// connection, the avatar information fills the simulation's avatar block
// (every count cut to the records present), the world information enters the
// world's concepts and pauses the pump, and leaving for the character screen
// hands over its key.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/character/VyrLobbySelection.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/shell/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "network/QelClientNet.h"
#include "sound/QelSoundEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <span>

namespace {

constexpr std::uint16_t kGameSuccess = 500;

std::span<const std::uint8_t> Bytes(const void* data, int length, std::size_t from)
{
    const auto* body = static_cast<const std::uint8_t*>(data);
    const std::size_t size = static_cast<std::size_t>(length);
    return from < size ? std::span<const std::uint8_t>(body + from, size - from) : std::span<const std::uint8_t>();
}

std::uint32_t CountPresent(std::uint32_t claimed, std::span<const std::uint8_t> records, std::size_t size)
{
    const auto present = static_cast<std::uint32_t>(records.size() / size);
    if (claimed > present)
        RWS_WARNING(false, "Record count " << claimed << " cut to the " << present << " present");
    return std::min(claimed, present);
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

void CloseConnection(CVyrGlobal& global, _SConnectRecord& record, CQelNetSender* sender)
{
    global.CloseConnection(record);
    sender->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
}

std::int64_t LocalSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The body's counted records (count byte at 2, records from 3), at most
// those present.
template <typename Setter>
void SetCountedRecords(const void* data, int length, std::size_t size, Setter set)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = Bytes(data, length, 3);
    (sl->*set)(CountPresent(Vyr_Read<std::uint8_t>(data, 2), records, size), records);
}

_SAvatarInfo* AvatarInfo()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    return sl ? sl->GetAvatarInfo() : nullptr;
}

CQelNetSender* GameSimulationSender()
{
    CQelSLPacketGenerator* generator = API_GetSLPacketGenerator();
    return generator ? generator->GetNetSender() : nullptr;
}

void BindGameSenders(unsigned long handle, CQelClientNet* net)
{
    CVyrGlobal::GetInstance()->GetGameNetSender()->SetData(handle, net, 0);
    if (CQelNetSender* sl = GameSimulationSender())
        sl->SetData(handle, net, 0);
}

// The avatar is made anew in the new world where it stood in the old one.
void KeepAvatarPosition()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    const CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    if (!avatar)
        return;
    const RwV3d pos = avatar->GetPosition();
    const float where[3] = {pos.x, pos.y, pos.z};
    std::memcpy(sl->GetAvatarInfo()->vCurLoc, where, sizeof where);
}

// The game connection moves to another server or channel: the new server
// is asked to let the selected character in again.
void MoveGameServer(const void* data)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& record = global->GetConnectData().sGameCon;
    if (record.byConnected == 1 && global->GetNetwork())
        global->GetNetwork()->Disconnect(record.hSocket);
    record = _SConnectRecord{};
    const auto* body = static_cast<const std::uint8_t*>(data);
    std::memcpy(record.abyAuthKey, body + 4, sizeof record.abyAuthKey);
    char address[65] = {};
    std::memcpy(address, body + 20, 64);
    record.SetAddress(address, Vyr_Read<std::uint16_t>(data, 85));

    CQelClientNet* net = global->GetNetwork();
    unsigned long handle = _SConnectRecord::kNoHandle;
    if (!net || !net->Connect(record.chAddress, record.wPort, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0)) {
        BindGameSenders(_SConnectRecord::kNoHandle, nullptr);
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_GAME_SERVER_CONNECT_FAIL", 0);
        return;
    }
    global->m_uiServerMove = 1;
    record.hSocket = handle;
    record.byConnected = 1;
    BindGameSenders(handle, net);
    CLobby* lobby = Vyr_SelectedLobby();
    const sLOBBY_CHARACTER* character = Vyr_SelectedCharacter(lobby, "to move to the new game server");
    if (!character)
        return;
    global->m_uiAvatarReCreate = 1;
    KeepAvatarPosition();
    CGamePacketGenerator* game = Game();
    if (game)
        game->SendGameEnterReq(global->m_uiAccountId, character->tSummary.charId, record.abyAuthKey, false);
    // The channel-change dialog's choice leaves it only as the channel its
    // request asked for.
    if (game && game->GetRequestedChannel() < VYR_MAX_SERVER_CHANNEL)
        lobby->SetCurrentChannel(game->GetRequestedChannel());
    CQelSLEventGenerator::GameServerChannelChanged();
}

constexpr std::size_t kWorldPosition = 2;
constexpr std::size_t kWorldDirection = 14;
constexpr std::size_t kWorldRecord = 26;
constexpr std::size_t kDojoCount = 50;
constexpr std::size_t kDojoRecords = 51;
// Offsets inside the world record.
constexpr std::size_t kRecordWorldId = 0;
constexpr std::size_t kRecordTableIndex = 4;
constexpr std::size_t kRecordTriggerObjectOffset = 8;
constexpr std::size_t kRecordRuleType = 12;
constexpr std::size_t kRecordRuleIndex = 13;
constexpr std::size_t kRecordTimeQuestState = 22;
constexpr std::uint8_t kRuleDojoWorld = 3;
// The character summary's byte that marks a character that entered before.
constexpr std::size_t kSummaryEnteredMarker = 198;
static_assert(offsetof(sPC_SUMMARY, reserved2) == kSummaryEnteredMarker);
constexpr unsigned int kCharacterNameOption = 1000;

bool (*g_pfnSaveAccountOption)() = nullptr;

void CopyWorldInformation(_SAvatarInfo& info, const void* data, int length)
{
    const auto* body = static_cast<const std::uint8_t*>(data);
    std::memcpy(info.vCurLoc, body + kWorldPosition, sizeof info.vCurLoc);
    std::memcpy(info.vCurDir, body + kWorldDirection, sizeof info.vCurDir);
    std::memcpy(info.abyPrevWorldRecord, info.abyWorldRecord, sizeof info.abyWorldRecord);
    std::memcpy(info.abyWorldRecord, body + kWorldRecord, sizeof info.abyWorldRecord);
    info.sWorldInfo.worldID = Vyr_Read<std::uint32_t>(info.abyWorldRecord, kRecordWorldId);
    info.sWorldInfo.tblidx = Vyr_Read<std::uint32_t>(info.abyWorldRecord, kRecordTableIndex);
    info.sWorldInfo.hTriggerObjectOffset = Vyr_Read<std::uint32_t>(info.abyWorldRecord, kRecordTriggerObjectOffset);
    info.sWorldInfo.byRuleType = info.abyWorldRecord[kRecordRuleType];
    info.sWorldInfo.dwRuleIndex = Vyr_Read<std::uint32_t>(info.abyWorldRecord, kRecordRuleIndex);
    const std::span<const std::uint8_t> dojos = Bytes(data, length, kDojoRecords);
    std::uint32_t count = CountPresent(body[kDojoCount], dojos, VYR_DOJO_RECORD_SIZE);
    count = std::min<std::uint32_t>(count, VYR_MAX_COUNT_DOJO);
    if (count)
        std::memcpy(info.abyDojo, dojos.data(), std::size_t{count} * VYR_DOJO_RECORD_SIZE);
    info.byDojoCount = static_cast<std::uint8_t>(count);
}

// The record keeps the emblem bytes b0 … b5; the container takes the three
// layers first (b0, b2, b4), then their colours (b1, b3, b5).
sEmblemFactor DojoEmblem(const std::uint8_t* record)
{
    const std::uint8_t* b = record + 9;
    return sEmblemFactor{b[0], b[2], b[4], b[1], b[3], b[5]};
}

void RegisterDojos(const _SAvatarInfo& info)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLDojoContainer* dojos = scene ? scene->GetDojoContainer() : nullptr;
    if (!dojos)
        return;
    dojos->Clear();
    const bool dojoWorld = info.sWorldInfo.byRuleType == kRuleDojoWorld;
    if (dojoWorld && info.byDojoCount != 1)
        RWS_WARNING(false, "A dogo world must have one dojo.");
    for (std::uint32_t i = 0; i < info.byDojoCount; ++i) {
        const std::uint8_t* record = info.abyDojo[i];
        sEmblemFactor emblem = DojoEmblem(record);
        if (dojoWorld)
            dojos->SetDojoWorld(record[8], &emblem);
        else
            dojos->SetDojo(static_cast<int>(Vyr_Read<std::uint32_t>(record, 4)), record[8], &emblem);
    }
}

void LeaveWorldConcepts()
{
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->DeleteGradeWorldPlayConcept(WORLD_CONCEPT_FIRST_GRADE);
}

// The world concept each world rule type enters.
struct SRuleConcept {
    std::uint8_t byRule;
    EWorldPlayConcept eConcept;
};
constexpr SRuleConcept kRuleConcepts[] = {
    {1, WORLD_PLAY_RANK_BATTLE},  {3, WORLD_PLAY_DOJO_SCRAMBLE}, {5, WORLD_PLAY_PARTY_DUNGEON},
    {6, WORLD_PLAY_TIME_MACHINE}, {7, WORLD_PLAY_TUTORIAL},      {8, WORLD_PLAY_TOLVAR},
    {9, WORLD_PLAY_TOLVAR},       {10, WORLD_PLAY_TOLVAR},       {12, WORLD_PLAY_ZQH},
    {14, WORLD_PLAY_QWXJ},
};

// A dojo world is a scramble only while the avatar's scramble is under way.
bool InScramble()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    const std::uint32_t state = avatar ? avatar->GetDojo()->GetScramble()->uiState : 0;
    return state >= 5 && state <= 7;
}

// A tournament arena's world record names its match; its rule type (8-10) the match type.
void StartMatch(CQelWorldConceptQVT& match, std::uint32_t world, std::uint8_t rule)
{
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* record = worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(world)) : nullptr;
    match.SetMatchTbl(record ? record->worldRuleTbldx : 0xFFFFFFFF);
    match.ChangeQVTType(static_cast<std::uint8_t>(rule - 8));
    match.ChangeState(2);
}

void EnterWorldConcept(const _SAvatarInfo& info)
{
    const std::uint8_t rule = info.sWorldInfo.byRuleType;
    if (rule == 0 || rule == 6)
        CQelSLEventGenerator::CameraControlDelete(5);
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    const auto* entry = std::find_if(std::begin(kRuleConcepts), std::end(kRuleConcepts),
                                     [rule](const SRuleConcept& c) { return c.byRule == rule; });
    if (!concepts || entry == std::end(kRuleConcepts) || (rule == kRuleDojoWorld && !InScramble()))
        return;
    concepts->AddWorldPlayConcept(entry->eConcept);
    CQelWorldConceptController* entered = concepts->GetWorldConceptController(entry->eConcept);
    // The tutorial world is entered in the server's game state 3.
    if (entry->eConcept == WORLD_PLAY_TUTORIAL && entered)
        static_cast<CQelWorldConceptTutorial*>(entered)->SetVURState(3);
    else if (entry->eConcept == WORLD_PLAY_TIME_MACHINE && entered)
        static_cast<CQelWorldConceptVUR*>(entered)->SetVURState(info.abyWorldRecord[kRecordTimeQuestState]);
    else if (entry->eConcept == WORLD_PLAY_TOLVAR && entered)
        StartMatch(*static_cast<CQelWorldConceptQVT*>(entered), info.sWorldInfo.tblidx, rule);
}

void KeepSelectedCharacterName()
{
    const sLOBBY_CHARACTER* character = Vyr_SelectedCharacter(Vyr_SelectedLobby(), "to keep the name of");
    if (!character)
        return;
    wchar_t name[18] = {};
    for (std::size_t i = 0; i < 17 && character->tSummary.awchName[i]; ++i)
        name[i] = static_cast<wchar_t>(character->tSummary.awchName[i]);
    if (CQelStorageManager* storage = GetQelStorageManager())
        storage->SetData(kCharacterNameOption, name);
}

// Entering from the character screen: whether the character enters for the
// first time, and the channel and farm it enters.
void KeepEnteredCharacter(CVyrGlobal& global)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    if (sLOBBY_CHARACTER* character = Vyr_SelectedCharacter(lobby, "to enter the game with")) {
        std::uint8_t& entered = character->tSummary.reserved2[0];
        global.m_bFirstEntry = entered == 0 ? 1 : 0;
        entered = 1;
    }
    const int channel = Vyr_CharStageSelectedChannel();
    if (channel >= 0 && channel < VYR_MAX_SERVER_CHANNEL)
        lobby->SetCurrentChannel(static_cast<std::uint8_t>(channel));
    global.m_byLastServerFarm = lobby->GetServerFarmId();
}

bool IsActiveStage(const char* name)
{
    const char* active = Vyr_ActiveStageName();
    return active && std::strcmp(active, name) == 0;
}

} // namespace

void Vyr_LinkAccountOptionSave(bool (*save)())
{
    g_pfnSaveAccountOption = save;
}

void PacketHandler_GSGameServerChangeRes(void* data, int length)
{
    if (Vyr_Read<std::uint16_t>(data, 2) == kGameSuccess)
        MoveGameServer(data);
}

void PacketHandler_GSGameChannelChangeRes(void* data, int length)
{
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        Vyr_ShowResult(result, "GU_CHAR_CHANNEL_CHANGE_RES");
        return;
    }
    MoveGameServer(data);
}

void PacketHandler_GSGameEnterRes(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        Vyr_ShowResult(result, "GU_GAME_ENTER_RES");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    if (!global->m_uiServerMove) {
        if (CLobbyPacketGenerator* lobby = global->GetLobbyPacketGenerator())
            lobby->SendCharDisconnectReq(true);
        CVyrEventGenerator::LobbyEvent(7);
    }
    _SConnectRecord& chat = global->GetConnectData().sChatCon;
    char address[65] = {};
    std::memcpy(address, static_cast<const std::uint8_t*>(data) + 4, 64);
    chat.SetAddress(address, Vyr_Read<std::uint16_t>(data, 69));
    if (CQelSLGlobal* sl = CQelSLGlobal::GetInstance())
        sl->SetServerTimeOffset(Vyr_Read<std::int64_t>(data, 71) - LocalSeconds());
    if (IsActiveStage("Character"))
        KeepEnteredCharacter(*global);
    if (chat.byConnected)
        return;
    CQelClientNet* net = global->GetNetwork();
    global->GetChatNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    unsigned long handle = _SConnectRecord::kNoHandle;
    if (net && net->Connect(chat.chAddress, chat.wPort, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0)) {
        chat.hSocket = handle;
        chat.byConnected = 1;
        global->GetChatNetSender()->SetData(handle, net, 0);
    }
}

void PacketHandler_GSAuthKeyCommunityServerRes(void* data, int length)
{
    if (Vyr_Read<std::uint16_t>(data, 2) != kGameSuccess)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    std::memcpy(global->GetConnectData().sChatCon.abyAuthKey, static_cast<const std::uint8_t*>(data) + 4, 16);
    if (CChatPacketGenerator* chat = global->GetChatPacketGenerator())
        chat->SendChatEnterReq();
}

void PacketHandler_GSAvatarCharInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    // The state's length is the server's: no more than the body holds.
    const std::size_t claimed = Vyr_Read<std::uint16_t>(data, 424);
    const std::span<const std::uint8_t> state = Bytes(data, length, 426);
    const std::size_t size = std::min(claimed, state.size());
    if (size < claimed)
        RWS_WARNING(false, "Character state of " << claimed << " bytes cut to the " << size << " present");
    sl->SetAvatarCharInfo(Vyr_Read<std::uint32_t>(data, 2), Bytes(data, length, 7).first(sizeof(sPC_PROFILE)),
                          state.first(size));
}

void PacketHandler_GSAvatarItemInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = Bytes(data, length, 4);
    sl->SetAvatarItemInfo(Vyr_Read<std::uint8_t>(data, 2),
                          CountPresent(Vyr_Read<std::uint8_t>(data, 3), records, VYR_ITEM_PROFILE_SIZE), records);
}

void PacketHandler_GSAvatarSkillInfo(void* data, int length)
{
    SetCountedRecords(data, length, VYR_SKILL_INFO_SIZE, &CQelSLGlobal::SetAvatarSkillInfo);
}

void PacketHandler_GSAvatarQZBInfo(void* data, int length)
{
    SetCountedRecords(data, length, VYR_QZB_INFO_SIZE, &CQelSLGlobal::SetAvatarQZBSkillInfo);
}

void PacketHandler_GSAvatarBuffInfo(void* data, int length)
{
    SetCountedRecords(data, length, VYR_BUFF_INFO_SIZE, &CQelSLGlobal::SetAvatarBuffInfo);
}

void PacketHandler_GSAvatarQuestCompleteInfo(void* data, int length)
{
    if (_SAvatarInfo* info = AvatarInfo())
        std::memcpy(info->abyQuestComplete, static_cast<const std::uint8_t*>(data) + 2, sizeof info->abyQuestComplete);
}

void PacketHandler_GSAvatarQuestProgressInfo(void* data, int length)
{
    SetCountedRecords(data, length, VYR_QUEST_PROGRESS_SIZE, &CQelSLGlobal::SetAvatarQuestProgressInfo);
}

void PacketHandler_GSAvatarQuestInventoryInfo(void* data, int length)
{
    SetCountedRecords(data, length, VYR_QUEST_INVENTORY_SIZE, &CQelSLGlobal::SetAvatarQuestInventoryInfo);
}

void PacketHandler_GSAvatarPassiveEffectInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    SPassiveEffect effect;
    effect.uiSkillIndex = Vyr_Read<std::uint32_t>(data, 2);
    effect.byValue = Vyr_Read<std::uint8_t>(data, 6);
    std::memcpy(effect.abyEffect, static_cast<const std::uint8_t*>(data) + 7, sizeof effect.abyEffect);
    effect.byValue2 = Vyr_Read<std::uint8_t>(data, 23);
    sl->GetPassiveEffects().push_back(effect);
}

void PacketHandler_GSAVatarWarFogInfo(void* data, int length)
{
    if (_SAvatarInfo* info = AvatarInfo())
        std::memcpy(info->abyWarFogFlag, static_cast<const std::uint8_t*>(data) + 2, sizeof info->abyWarFogFlag);
}

void PacketHandler_GSAVatarQuickSlotInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = Bytes(data, length, 3);
    sl->SetAvatarQuickSlotInfo(CountPresent(Vyr_Read<std::uint8_t>(data, 2), records, VYR_QUICK_SLOT_SIZE), records);
    // Before the avatar exists the game stage raises it on creating the avatar.
    if (sl->GetSobAvatar())
        CVyrEventGenerator::QuickSlotInfo();
}

void PacketHandler_GSAvatarInfoEnd(void* data, int length)
{
    if (CGamePacketGenerator* game = Game())
        game->SendEnterWorld();
}

void PacketHandler_GSAvatarWorldInfo(void* data, int length)
{
    if (IsActiveStage("Character"))
        Vyr_DeleteNetConnectBox();
    _SAvatarInfo* info = AvatarInfo();
    if (!info)
        return;
    LeaveWorldConcepts();
    CopyWorldInformation(*info, data, length);
    RegisterDojos(*info);
    EnterWorldConcept(*info);
    // The game stage switches popping on once the world has loaded; what
    // arrives meanwhile waits in order.
    CPacketProc::GetInstance()->ActivePop(0);
    CQelSoundEventGenerator::SendReleaseObjectGroup();
    if (IsActiveStage("Game")) {
        const bool changed = std::memcmp(info->abyWorldRecord, info->abyPrevWorldRecord, 4) != 0;
        CQelSLEventGenerator::WorldChange(changed ? 1 : 0);
        return;
    }
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_STATE_END);
    CVyrEventGenerator::StageDelete("Character");
    KeepSelectedCharacterName();
    if (g_pfnSaveAccountOption)
        g_pfnSaveAccountOption();
    CVyrEventGenerator::StageCreate("Game");
}

void Packethandler_GSAvatarWorldZoneInfo(void* data, int length)
{
    CQelSLEventGenerator::NightEffect(Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSWarFog_UpdataRes(void* data, int length)
{
    Vyr_UnlockReply(5500);
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        Vyr_ShowResult(result, "GU_WAR_FOG_UPDATE_RES");
        return;
    }
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_UNCOVER_VUREVOAN_SIGN", 0);
    CVyrEventGenerator::MapEvent(4, Vyr_Read<std::uint32_t>(data, 4));
}

void PacketHandler_GSTutorial_WaitNfy(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_TUTORIAL_WAITING_NUMBER", 0, Vyr_Read<std::uint16_t>(data, 2));
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL);
}

void PacketHandler_GSTutorial_WaitCancelRes(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess)
        Vyr_ShowResult(result, "GU_TUTORIAL_WAIT_CANCEL_RES");
}

void PacketHandler_GSEnterWorldComplete(void* data, int length)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_uiServerMove = 0;
}

void PacketHandler_GSCharServerExitRes(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // A refused exit keeps the player in the game: the connections stay.
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
        return;
    }
    _SConnectData& connect = global->GetConnectData();
    CloseConnection(*global, connect.sChatCon, global->GetChatNetSender());
    CloseConnection(*global, connect.sGameCon, global->GetGameNetSender());
    // A character connection still open from the way into the game would
    // keep the lobby's requests and their answers on the old socket.
    CloseConnection(*global, connect.sCharCon, global->GetLobbyNetSender());
    connect.sCharCon = _SConnectRecord{};
    std::memcpy(connect.sCharCon.abyAuthKey, static_cast<const std::uint8_t*>(data) + 4, 16);
    const std::span<const std::uint8_t> entries = Bytes(data, length, 21);
    const std::uint32_t claimed = Vyr_Read<std::uint8_t>(data, 20);
    WireList<std::uint8_t, sVYR_CHARSERVER_ENTRY, 255> servers;
    CQelBodyReader reader(entries);
    servers.ReadRecords(reader, claimed);
    if (servers.size() < claimed)
        RWS_WARNING(false, "Record count " << claimed << " cut to the " << servers.size() << " present");
    connect.ResetCharacterServer();
    for (sVYR_CHARSERVER_ENTRY entry : servers) {
        entry.achAddress.chars.back() = '\0';
        connect.AddCharacterServer(entry.achAddress.chars.data(), entry.wPort, entry.uiValue);
    }
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetWaitCharacterInfo(0);
    Vyr_GameStageChangeState(GAME_STAGE_LINK_CHAR_SERVER_CONNECT);
}

void PacketHandler_GUTolvarStateInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    // Dialogs opened later read the tournament state from the kept copy.
    if (!sl->SetTolvarStateInfo(Bytes(data, length, 0))) {
        RWS_WARNING(false, "Tournament state of " << length << " bytes too short to keep");
        return;
    }
    const SQelTolvarStateBlock* kept = sl->GetTolvarStateBlock();
    CQelSLEventGenerator::TolvarStateInfoNfy(kept->sStateInfo.wStateTag, Vyr_Read<std::uint32_t>(data, 2),
                                             kept->sStateInfo, kept->asMatchStateInfo, kept->sJoinInfo);
}

// u8 balloon direction, show/hide, balloon shape, speech direction, owner condition, owner type; u32 owner and text
// indices; f32 display time.
void PacketHandler_GUBroad_Message_Beg_Nfy(void* data, int)
{
    const auto* body = static_cast<const std::uint8_t*>(data);
    CQelSLEventGenerator::BroadMsgNfy_TSBeg(body[2], body[3], body[4], body[5], body[6], body[7],
                                            Vyr_Read<std::uint32_t>(data, 8), Vyr_Read<std::uint32_t>(data, 12),
                                            Vyr_Read<float>(data, 16));
}

void PacketHandler_GUBroad_Message_End_Nfy(void*, int)
{
    CQelSLEventGenerator::BroadMsgNfy_TSEnd();
}

void PacketHandler_GUMini_Narration(void* data, int)
{
    CQelSLEventGenerator::BroadMsgNfy_MiniNarration(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GU_Progess_message_Nfy(void* data, int length)
{
    (void)length; // at least 5 bytes: the table's minimum
    const auto* body = static_cast<const std::uint8_t*>(data);
    // The value at 4 is the first number, the one at 3 the follow-up.
    CVyrEventGenerator::FlashNotify(body[2], body[4], body[3]);
}
