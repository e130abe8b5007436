// The game server's entry replies: the game-enter reply opens the chat
// connection, the avatar information fills the simulation's avatar block
// (every count cut to the records present), the world information enters the
// world's concepts and pauses the pump, and leaving for the character screen
// hands over its key.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/character/VyrLobbySelection.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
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
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/records/VyrPcProfileRecord.h"
#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

namespace {

// The kept profile's arrays are as long as the record's.
static_assert(std::extent_v<decltype(sPC_PROFILE::awchName)> == vyr_profile::kNameUnits);
static_assert(std::extent_v<decltype(sPC_SUMMARY::awchName)> == std::extent_v<decltype(sPC_PROFILE::awchName)>);
static_assert(sizeof(sPC_PROFILE::abyKept179) == vyr_profile::kKept0Bytes && vyr_profile::kKept0At == 179);
static_assert(sizeof(sPC_PROFILE::abyKept371) == vyr_profile::kKept1Bytes && vyr_profile::kKept1At == 371);
static_assert(sizeof(sPC_PROFILE::abyKept399) == vyr_profile::kKept2Bytes && vyr_profile::kKept2At == 399);
static_assert(kVyrItemProfileSize == VYR_ITEM_PROFILE_SIZE && kVyrSkillInfoSize == VYR_SKILL_INFO_SIZE);
static_assert(kVyrQZBInfoSize == VYR_QZB_INFO_SIZE && kVyrBuffInfoSize == VYR_BUFF_INFO_SIZE);
static_assert(kVyrQuestCompleteSize == VYR_QUEST_COMPLETE_SIZE && kVyrQuestProgressSize == VYR_QUEST_PROGRESS_SIZE);
static_assert(kVyrQuestInventorySize == VYR_QUEST_INVENTORY_SIZE);
static_assert(kVyrWarFogFlagSize == VYR_WAR_FOG_FLAG_SIZE && kVyrWorldRecordSize == VYR_WORLD_RECORD_SIZE);
static_assert(kVyrDojoRecordSize == VYR_DOJO_RECORD_SIZE);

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

// The body's counted records, at most those present.
template <class Packet, typename Setter>
void SetCountedRecords(const Packet& p, Setter set)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = p.abyRecords.View();
    (sl->*set)(CountPresent(p.byCount, records, Packet::kRecordSize), records);
}

// The profile as the simulation keeps it, field by field from its record.
sPC_PROFILE KeptProfile(const sPC_PROFILE_RECORD& r)
{
    sPC_PROFILE p{};
    p.tblidx = r.tblidx;
    p.bIsAdult = r.bIsAdult;
    std::copy(r.awchName.items.begin(), r.awchName.items.end(), p.awchName);
    p.charId = r.charId;
    p.byReserved0 = r.byReserved0;
    p.byFace = r.byFace;
    p.byHair = r.byHair;
    p.byHairColor = r.byHairColor;
    p.bySkinColor = r.bySkinColor;
    p.byLevel = r.byLevel;
    p.dwCurLP = r.dwCurLP;
    p.dwMaxLP = r.dwMaxLP;
    p.dwCurEP = r.dwCurEP;
    p.dwMaxEP = r.dwMaxEP;
    p.iCurAP = r.iCurAP;
    p.iMaxAP = r.iMaxAP;
    p.dwMaxRP = r.dwMaxRP;
    p.dwExp = r.dwExp;
    p.dwMaxExp = r.dwMaxExp;
    p.dwKolda = r.dwKolda;
    p.dwSpPoint = r.dwSpPoint;
    p.dwTrevikPoint = r.dwTrevikPoint;
    p.dwZinTor = r.dwZinTor;
    p.dwReputation = r.dwReputation;
    p.dwQmxCash = r.dwQmxCash;
    p.wStr = r.awAbility[0];
    p.wCon = r.awAbility[1];
    p.wFoc = r.awAbility[2];
    p.wDex = r.awAbility[3];
    p.wSol = r.awAbility[4];
    p.wEng = r.awAbility[5];
    p.wAttackSpeedRate = r.wAttackSpeedRate;
    p.wPhysicalOffence = r.awOffence[0];
    p.wPhysicalDefence = r.awOffence[1];
    p.wEnergyOffence = r.awOffence[2];
    p.wEnergyDefence = r.awOffence[3];
    p.fAttackRange = r.fAttackRange;
    p.fCastingTimeChangePercent = r.afTimeChange[0];
    p.fCoolTimeChangePercent = r.afTimeChange[1];
    p.fKeepTimeChangePercent = r.afTimeChange[2];
    p.fDotValueChangePercent = r.afTimeChange[3];
    p.fDotTimeChangeAbsolute = r.afTimeChange[4];
    p.fRequiredEpChangePercent = r.afTimeChange[5];
    p.fWalkSpeed = r.fWalkSpeed;
    p.fRunSpeed = r.fRunSpeed;
    p.fFlySpeed = r.fFlySpeed;
    p.fFlyDashSpeed = r.fFlyDashSpeed;
    p.fFlyAccelSpeed = r.fFlyAccelSpeed;
    std::copy(r.abyKept0.bytes.begin(), r.abyKept0.bytes.end(), p.abyKept179);
    p.dwHelpHintBits = r.dwHelpHintBits;
    p.byBindType = r.byBindType;
    p.bindWorldId = r.bindWorldId;
    p.bindObjectTblidx = r.bindObjectTblidx;
    p.bCanChangeClass = r.bCanChangeClass;
    p.byMixLevel = r.byMixLevel;
    p.dwMixExp = r.dwMixExp;
    std::copy(r.abyKept1.bytes.begin(), r.abyKept1.bytes.end(), p.abyKept371);
    p.bIsGameMaster = r.bIsGameMaster;
    std::copy(r.abyKept2.bytes.begin(), r.abyKept2.bytes.end(), p.abyKept399);
    return p;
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
void MoveGameServer(const SGameServerMove& move)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& record = global->GetConnectData().sGameCon;
    if (record.byConnected == 1 && global->GetNetwork())
        global->GetNetwork()->Disconnect(record.hSocket);
    record = _SConnectRecord{};
    std::memcpy(record.abyAuthKey, move.abyAuthKey.bytes.data(), sizeof record.abyAuthKey);
    char address[65] = {};
    std::memcpy(address, move.achGameServerIP.chars.data(), 64);
    record.SetAddress(address, move.wGameServerPort);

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
    // The game stage makes the avatar anew at the arrival's teleport.
    global->m_bServerChange = 1;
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

constexpr std::uint8_t kRuleDojoWorld = 3;
constexpr unsigned int kCharacterNameOption = 1000;

bool (*g_pfnSaveAccountOption)() = nullptr;

// A world record as the avatar information keeps it.
sWORLD_RECORD WorldRecord(const std::uint8_t (&kept)[VYR_WORLD_RECORD_SIZE])
{
    sWORLD_RECORD record;
    Vyr_ReadRecord(record, kept);
    return record;
}

void CopyWorldInformation(_SAvatarInfo& info, const sGU_AVATAR_WORLD_INFO& p)
{
    std::copy(p.vCurLoc.items.begin(), p.vCurLoc.items.end(), info.vCurLoc);
    std::copy(p.vCurDir.items.begin(), p.vCurDir.items.end(), info.vCurDir);
    std::memcpy(info.abyPrevWorldRecord, info.abyWorldRecord, sizeof info.abyWorldRecord);
    std::memcpy(info.abyWorldRecord, p.sWorldInfo.bytes.data(), sizeof info.abyWorldRecord);
    const sWORLD_RECORD record = WorldRecord(info.abyWorldRecord);
    info.sWorldInfo.worldID = record.worldID;
    info.sWorldInfo.tblidx = record.tblidx;
    info.sWorldInfo.hTriggerObjectOffset = record.hTriggerObjectOffset;
    info.sWorldInfo.byRuleType = record.byRuleType;
    info.sWorldInfo.dwRuleIndex = record.dwRuleIndex;
    const std::span<const std::uint8_t> dojos = p.abyDojo.View();
    std::uint32_t count = CountPresent(p.byDojoCount, dojos, VYR_DOJO_RECORD_SIZE);
    count = std::min<std::uint32_t>(count, VYR_MAX_COUNT_DOJO);
    if (count)
        std::memcpy(info.abyDojo, dojos.data(), std::size_t{count} * VYR_DOJO_RECORD_SIZE);
    info.byDojoCount = static_cast<std::uint8_t>(count);
}

// The record keeps the emblem bytes b0 … b5; the container takes the three
// layers first (b0, b2, b4), then their colours (b1, b3, b5).
sEmblemFactor DojoEmblem(const sDOJO_BRIEF_RECORD& record)
{
    const auto& b = record.abyEmblem;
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
        sDOJO_BRIEF_RECORD record;
        Vyr_ReadRecord(record, info.abyDojo[i]);
        sEmblemFactor emblem = DojoEmblem(record);
        if (dojoWorld)
            dojos->SetDojoWorld(record.byLevel, &emblem);
        else
            dojos->SetDojo(static_cast<int>(record.dojoTblidx), record.byLevel, &emblem);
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
        static_cast<CQelWorldConceptVUR*>(entered)->SetVURState(WorldRecord(info.abyWorldRecord).byTimeQuestState);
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
        // The summary's first byte after the area index (198 on the wire) marks
        // a character that entered before.
        std::uint8_t& entered = character->tSummary.reserved2[0];
        global.m_bFirstEntry = entered == 0 ? 1 : 0;
        entered = 1;
    }
    const int channel = Vyr_CharStageSelectedChannel();
    if (channel >= 0 && channel < VYR_MAX_SERVER_CHANNEL)
        lobby->SetCurrentChannel(static_cast<std::uint8_t>(channel));
    global.m_byLastServerFarm = lobby->GetServerFarmId();
}

// Departure [profile-fills-party-name]: the party takes the avatar's name from the avatar when the
// party record arrives; when the profile comes after it, the avatar's row (and so the lines that name
// the member, such as a new leader's) is filled from the profile, where it would stay empty.
void FillAvatarPartyName(std::uint32_t handle, const sPC_PROFILE& profile)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    if (!party)
        return;
    const std::wstring name =
        vyr_wire::DecodeText({reinterpret_cast<const std::uint8_t*>(profile.awchName), sizeof profile.awchName},
                             vyr_wire::eLoneSurrogate::Replace);
    party->FillMemberName(handle, name.c_str());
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

void PacketHandler_GSGameServerChangeRes(const sGU_CHAR_SERVER_CHANGE_RES& p)
{
    if (p.wResultCode == kVyrResultOk)
        MoveGameServer(p.sMove);
}

void PacketHandler_GSGameChannelChangeRes(const sGU_CHAR_CHANNEL_CHANGE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_CHAR_CHANNEL_CHANGE_RES));
        return;
    }
    MoveGameServer(p.sMove);
}

void PacketHandler_GSGameEnterRes(const sGU_GAME_ENTER_RES& p)
{
    Vyr_DeleteNetConnectBox();
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_GAME_ENTER_RES));
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    global->ForgetArrival();
    if (!global->m_uiServerMove) {
        if (CLobbyPacketGenerator* lobby = global->GetLobbyPacketGenerator())
            lobby->SendCharDisconnectReq(true);
        CVyrEventGenerator::LobbyEvent(7);
    }
    _SConnectRecord& chat = global->GetConnectData().sChatCon;
    char address[65] = {};
    std::memcpy(address, p.achCommunityServerIP.chars.data(), 64);
    chat.SetAddress(address, p.wCommunityServerPort);
    if (CQelSLGlobal* sl = CQelSLGlobal::GetInstance())
        sl->SetServerTimeOffset(p.timeServer - LocalSeconds());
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

void PacketHandler_GSAuthKeyCommunityServerRes(const sGU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES& p)
{
    if (p.wResultCode != kVyrResultOk)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    std::memcpy(global->GetConnectData().sChatCon.abyAuthKey, p.abyAuthKey.bytes.data(), p.abyAuthKey.bytes.size());
    if (CChatPacketGenerator* chat = global->GetChatPacketGenerator())
        chat->SendChatEnterReq();
}

void PacketHandler_GSAvatarCharInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    sGU_AVATAR_CHAR_INFO p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    // The state's length is the server's: no more than the body holds.
    // Departure [packet-body-checked]: the claimed length is held against the bytes received.
    const std::size_t claimed = p.wCharStateSize;
    const std::span<const std::uint8_t> state = p.sCharState.View();
    const std::size_t size = std::min(claimed, state.size());
    if (size < claimed)
        RWS_WARNING(false, "Character state of " << claimed << " bytes cut to the " << size << " present");
    sPC_PROFILE_RECORD profile;
    if (!Vyr_ReadRecord(profile, p.sPcProfile.bytes))
        return;
    sPC_PROFILE kept = KeptProfile(profile);
    // Departure [avatar-id-from-entered-character]: a profile whose character id is 0 takes the id of
    // the character the game was entered with, the one the entry request named, so the requests that
    // carry the avatar's id never send 0; a profile without a name takes that character's name, which the
    // HP bar already shows, so the avatar's party row and the notices that name it are never blank.
    if (kept.charId == 0)
        if (const sLOBBY_CHARACTER* entered = Vyr_SelectedCharacter(Vyr_SelectedLobby(), "for the avatar's id"))
            kept.charId = entered->tSummary.charId;
    if (kept.awchName[0] == 0)
        if (const sLOBBY_CHARACTER* entered = Vyr_SelectedCharacter(Vyr_SelectedLobby(), "for the avatar's name"))
            std::copy(std::begin(entered->tSummary.awchName), std::end(entered->tSummary.awchName), kept.awchName);
    if (!sl->SetAvatarCharInfo(p.handle, kept, state.first(size)))
        return;
    FillAvatarPartyName(p.handle, kept);
}

void PacketHandler_GSAvatarItemInfo(const sGU_AVATAR_ITEM_INFO& p)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = p.aItemProfile.View();
    sl->SetAvatarItemInfo(p.byBeginCount, CountPresent(p.byItemCount, records, VYR_ITEM_PROFILE_SIZE), records);
}

void PacketHandler_GSAvatarSkillInfo(const sGU_AVATAR_SKILL_INFO& p)
{
    SetCountedRecords(p, &CQelSLGlobal::SetAvatarSkillInfo);
}

void PacketHandler_GSAvatarQZBInfo(const sGU_AVATAR_QZB_INFO& p)
{
    SetCountedRecords(p, &CQelSLGlobal::SetAvatarQZBSkillInfo);
}

void PacketHandler_GSAvatarBuffInfo(const sGU_AVATAR_BUFF_INFO& p)
{
    SetCountedRecords(p, &CQelSLGlobal::SetAvatarBuffInfo);
}

void PacketHandler_GSAvatarQuestCompleteInfo(const sGU_AVATAR_QUEST_COMPLETE_INFO& p)
{
    if (_SAvatarInfo* info = AvatarInfo())
        std::memcpy(info->abyQuestComplete, p.abyQuestComplete.bytes.data(), sizeof info->abyQuestComplete);
}

void PacketHandler_GSAvatarQuestProgressInfo(const sGU_AVATAR_QUEST_PROGRESS_INFO& p)
{
    SetCountedRecords(p, &CQelSLGlobal::SetAvatarQuestProgressInfo);
}

void PacketHandler_GSAvatarQuestInventoryInfo(const sGU_AVATAR_QUEST_INVENTORY_INFO& p)
{
    SetCountedRecords(p, &CQelSLGlobal::SetAvatarQuestInventoryInfo);
}

void PacketHandler_GSAvatarPassiveEffectInfo(const sGU_AVATAR_UPDATED_SKILL_DATA_INFO& p)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    SPassiveEffect effect;
    effect.uiSkillIndex = p.tblidxSkill;
    effect.byValue = p.byValue;
    std::memcpy(effect.abyEffect, p.abyEffect.bytes.data(), sizeof effect.abyEffect);
    effect.byValue2 = p.byValue2;
    sl->GetPassiveEffects().push_back(effect);
}

void PacketHandler_GSAVatarWarFogInfo(const sGU_AVATAR_WAR_FOG_INFO& p)
{
    if (_SAvatarInfo* info = AvatarInfo())
        std::memcpy(info->abyWarFogFlag, p.abyWarFogFlag.bytes.data(), sizeof info->abyWarFogFlag);
}

void PacketHandler_GSAVatarQuickSlotInfo(const sGU_AVATAR_QUICK_SLOT_INFO& p)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = p.abyRecords.View();
    const std::uint32_t count = CountPresent(p.byCount, records, kVyrQuickSlotSize);
    std::vector<std::uint8_t> kept(count * VYR_QUICK_SLOT_SIZE);
    for (std::uint32_t i = 0; i < count; ++i) {
        sQUICK_SLOT_DATA record;
        Vyr_ReadRecord(record, records.subspan(i * kVyrQuickSlotSize, kVyrQuickSlotSize));
        VyrKeepQuickSlot(&kept[i * VYR_QUICK_SLOT_SIZE], record.tblidx, record.bySlot, record.byType, record.hItem);
    }
    sl->SetAvatarQuickSlotInfo(count, kept);
    // Before the avatar exists the game stage raises it on creating the avatar.
    if (sl->GetSobAvatar())
        CVyrEventGenerator::QuickSlotInfo();
}

void PacketHandler_GSAvatarInfoEnd(const sGU_AVATAR_INFO_END&)
{
    if (CGamePacketGenerator* game = Game())
        game->SendEnterWorld();
}

void PacketHandler_GSAvatarWorldInfo(const sGU_AVATAR_WORLD_INFO& p)
{
    if (IsActiveStage("Character"))
        Vyr_DeleteNetConnectBox();
    _SAvatarInfo* info = AvatarInfo();
    if (!info)
        return;
    LeaveWorldConcepts();
    CopyWorldInformation(*info, p);
    RegisterDojos(*info);
    EnterWorldConcept(*info);
    // The game stage switches popping on once the world has loaded; what
    // arrives meanwhile waits in order.
    CPacketProc::GetInstance()->ActivePop(0);
    CQelSoundEventGenerator::SendReleaseObjectGroup();
    if (IsActiveStage("Game")) {
        const std::uint32_t world = WorldRecord(info->abyWorldRecord).worldID;
        const bool changed = world != WorldRecord(info->abyPrevWorldRecord).worldID;
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            global->OweArrivalUnlessAnnounced(world, {p.vCurLoc.items[0], p.vCurLoc.items[1], p.vCurLoc.items[2]});
        CQelSLEventGenerator::WorldChange(changed ? 1 : 0);
        return;
    }
    // The character screen goes into the world only while it waits for the
    // game server's answer or for its turn at the tutorial.
    const int waiting = Vyr_CharStageCurrentState();
    if (waiting != CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE && waiting != CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL)
        return;
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_STATE_END);
    CVyrEventGenerator::StageDelete("Character");
    KeepSelectedCharacterName();
    if (g_pfnSaveAccountOption)
        g_pfnSaveAccountOption();
    CVyrEventGenerator::StageCreate("Game");
}

void Packethandler_GSAvatarWorldZoneInfo(const sGU_AVATAR_ZONE_INFO& p)
{
    CQelSLEventGenerator::NightEffect(p.byNightEffect);
}

void PacketHandler_GSWarFog_UpdataRes(const sGU_WAR_FOG_UPDATE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_WAR_FOG_UPDATE_RES));
        return;
    }
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_UNCOVER_VUREVOAN_SIGN", 0);
    CVyrEventGenerator::MapEvent(4, p.hObject);
}

void PacketHandler_GSTutorial_WaitNfy(const sGU_TUTORIAL_WAIT_NFY& p)
{
    Vyr_DeleteNetConnectBox();
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_TUTORIAL_WAITING_NUMBER", 0, p.wWaitingCount);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL);
}

void PacketHandler_GSTutorial_WaitCancelRes(const sGU_TUTORIAL_WAIT_CANCEL_RES& p)
{
    Vyr_DeleteNetConnectBox();
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_TUTORIAL_WAIT_CANCEL_RES));
}

void PacketHandler_GSEnterWorldComplete(const sGU_ENTER_WORLD_COMPLETE&)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // Once per entry into the game: the chat server's key (its reply logs the chat connection in) and the cash
    // balance, so the hidden shop holds it before its first opening.
    if (global->m_bFirstWorldEntry == 1) {
        if (CGamePacketGenerator* game = global->GetGamePacketGenerator()) {
            game->SendAuthKeyCommunityServerReq();
            game->SendCashItemQMXShopRefreshReq();
        }
        global->m_bFirstWorldEntry = 0;
    }
    global->m_uiServerMove = 0;
}

void PacketHandler_GSCharServerExitRes(const sGU_CHAR_EXIT_RES& p)
{
    Vyr_DeleteNetConnectBox();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // The server has let the character go whatever the result: the game and
    // chat connections close first, a refusal only says so afterwards.
    _SConnectData& connect = global->GetConnectData();
    CloseConnection(*global, connect.sChatCon, global->GetChatNetSender());
    CloseConnection(*global, connect.sGameCon, global->GetGameNetSender());
    if (p.wResultCode != kVyrResultOk) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
        return;
    }
    // Departure [old-character-connection-closed]: a character connection still open from the way into the
    // game is closed before the new one is made, so the lobby's requests and their answers never stay on the
    // old socket.
    CloseConnection(*global, connect.sCharCon, global->GetLobbyNetSender());
    connect.sCharCon = _SConnectRecord{};
    std::memcpy(connect.sCharCon.abyAuthKey, p.abyAuthKey.bytes.data(), sizeof connect.sCharCon.abyAuthKey);
    const std::span<const std::uint8_t> entries = p.aServerInfo.View();
    const std::uint32_t count = CountPresent(p.byServerInfoCount, entries, kVyrCharServerEntrySize);
    connect.ResetCharacterServer();
    CQelBodyReader reader(entries);
    for (std::uint32_t i = 0; i < count; ++i) {
        sVYR_CHARSERVER_ENTRY entry;
        entry.Read(reader);
        char address[sizeof entry.achAddress.chars] = {};
        std::memcpy(address, entry.achAddress.chars.data(), sizeof address - 1);
        connect.AddCharacterServer(address, entry.wPort, entry.uiValue);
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
    sGU_TOLVAR_STATE_INFO_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    // Dialogs opened later read the tournament state from the kept copy; the
    // simulation takes the body whole.
    if (!sl->SetTolvarStateInfo({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)})) {
        RWS_WARNING(false, "Tournament state of " << length << " bytes too short to keep");
        return;
    }
    const SQelTolvarStateBlock* kept = sl->GetTolvarStateBlock();
    CQelSLEventGenerator::TolvarStateInfoNfy(kept->sStateInfo.wStateTag, p.dwValue, kept->sStateInfo,
                                             kept->asMatchStateInfo, kept->sJoinInfo);
}

void PacketHandler_GUBroad_Message_Beg_Nfy(const sGU_BROAD_MESSAGE_BEG_NFY& p)
{
    CQelSLEventGenerator::BroadMsgNfy_TSBeg(p.byUIDirType, p.byUIShowHideDirType, p.byUIBalloonShapeType,
                                            p.byUISpeechDirType, p.byOwnerCondition, p.byOwnerType, p.uiOwnerTblIdx,
                                            p.uiQuestTextTblidx, p.fDisplayTime);
}

void PacketHandler_GUBroad_Message_End_Nfy(const sGU_BROAD_MESSAGE_END_NFY&)
{
    CQelSLEventGenerator::BroadMsgNfy_TSEnd();
}

void PacketHandler_GUMini_Narration(const sGU_MINI_NARRATION_NFY& p)
{
    CQelSLEventGenerator::BroadMsgNfy_MiniNarration(p.uiNarrationTblidx);
}

void PacketHandler_GU_Progess_message_Nfy(const sGU_PROGRESS_MESSAGE_NFY& p)
{
    // The value at 4 is the first number, the one at 3 the follow-up.
    CVyrEventGenerator::FlashNotify(p.byProgressType, p.byFirstValue, p.bySecondValue);
}
