// The dojo's replies of both servers: the dojo briefs, levels and scramble
// steps become the dojo events the avatar's dojo record applies; seal notices
// count only while a scramble is under way.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace vyrdojopackethandler_detail {

// Stands where an event or a system message needs an index and there is none to give.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// Compared with the active world's rule type. On a match the container's dojo-world setters are
// used, which take no table index; in other worlds the dojo is picked by its index.
constexpr unsigned char kDojoWorldRule = 3;

// The success code of the chat server's answers. The game server's answers are compared with
// kVyrResultOk instead, so a check has to use the constant of the server that sent the packet.
constexpr std::uint16_t kChatOk = 300;
// The challenge's price the answer names.
constexpr unsigned int kScramblePrice = 150000000;
// Functions bought without leaving the NPC's conversation.
constexpr std::uint8_t kKeepTalking[] = {19, 22, 26, 27, 30, 32};

// ColorWholeGuild returns on this value before it touches a single character.
constexpr std::uint8_t kNoColor = 255;
// Kinds of SLGuildEvent: 23 goes out without data, 24 with the seven-byte block built in the
// uniform update.
constexpr int kGuildUniformChanged = 23, kGuildUniformColors = 24;

// The first argument of DojoEvent. The kind decides what the index and the pointers mean: a level
// byte, a struct, a text or raw bytes. Kind and payload therefore have to change together on both
// sides. The values are written out because the sequence skips 7; renumbering would send events to
// the wrong case.
enum : std::uint8_t {
    kBrief = 0,
    kLevel = 1,
    kSeed = 2,
    kNotice = 3,
    kNpcInfo = 4,
    kLost = 5,
    kScrambleAccepted = 6,
    kSealState = 8,
    kSealAttackBegin = 9,
    kSealAttackEnd = 10,
    kScramblePoints = 11,
    kSealOwner = 12,
    kScrambleResult = 13,
    kScrambleReward = 14,
};

void Alarm(const char* key)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0);
}

// Taken only when there are arguments to format; a call with the key alone prefers the plain
// overload above.
template <class... A>
void Alarm(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0, args...);
}

// Also false when there is no concept manager, so the seal handlers drop their notices in that
// state too.
bool InScramble()
{
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// Null while no scene manager exists; callers test it before they touch a dojo's looks.
CQelPLDojoContainer* DojoContainer()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? scene->GetDojoContainer() : nullptr;
}

// Returns an owned string. A caller that passes c_str() on must keep the result in a local until
// the call is over.
std::wstring Text(const WireText<17>& text)
{
    return Vyr_FromWireText(text.Bytes());
}

// The container's emblem holds the three layers first, then their colours.
sEmblemFactor Emblem(const WireBytes<6>& pairs)
{
    // The wire interleaves each layer with its colour, so bytes 1 2 3 4 5 6 become 1 3 5 2 4 6.
    const auto& b = pairs.bytes;
    return sEmblemFactor{b[0], b[2], b[4], b[1], b[3], b[5]};
}

// One colour on the avatar and on every member the world shows; 255 is no uniform.
void ColorWholeGuild(std::uint8_t color)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || color == kNoColor)
        return;
    // Done ahead of the guild and player-group checks, so the avatar is recoloured even if either
    // of them is missing.
    Logic_SetDogiItemColor(avatar, color, false, false);
    CQelGuild* guild = avatar->GetGuild();
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    CQelSobGroup* players = sobs ? sobs->GetSobGroup(2) : nullptr;
    if (!guild || !players)
        return;
    // Members are matched to shown players by character id, since the guild list holds no world
    // objects. A member who is not in view matches nobody and is passed over. The cost is members
    // times players: 50 members with 40 players in view make 2000 comparisons.
    for (auto it = guild->Begin(); it != guild->End(); ++it) {
        const std::uint32_t charId = static_cast<const sGuildMember*>(it->get())->charID;
        for (auto& [serial, sob] : players->GetObjects()) {
            // An unchecked cast: it relies on group 2 holding nothing but players.
            auto* player = static_cast<CQelSobPlayer*>(sob);
            if (player->GetCharID() == charId)
                Logic_SetDogiItemColor(player, color, false, false);
        }
    }
}

// The seal's name from the active world's object table; empty when it has none.
std::wstring SealName(std::uint32_t objectIndex)
{
    // Picks the text table in which the object record's name id is looked up.
    constexpr int kObjectNames = 11;
    const sWORLD_INFO* world = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    const unsigned int worldId = Logic_GetActiveWorldId();
    // Object tables are kept per world, so the same object index can only be resolved against the
    // world that is active now.
    CObjectTable* objects = world && tables ? tables->GetObjectTable(world->tblidx) : nullptr;
    if (!objects) {
        RWS_WARNING(false, "Not exist obejct table of world ID : " << worldId);
        return {};
    }
    std::wstring name;
    const auto* record = static_cast<const sOBJECT_TBLDAT*>(objects->FindData(objectIndex));
    CTextAllTable* texts = tables->GetTextAllTable();
    CTextTable* names = texts ? texts->GetTextTable(kObjectNames) : nullptr;
    // Without a record or a text table the name stays empty, which the caller takes as a sign to
    // show no alarm.
    if (record && names)
        names->GetText(record->dwName, &name);
    return name;
}

} // namespace vyrdojopackethandler_detail

namespace vdh = vyrdojopackethandler_detail;

// ---- the game server

void PacketHandler_GSDojo_CreateRes(const sGU_DOJO_CREATE_RES& p)
{
    // Runs before the result is looked at, so the NPC is released after a refusal as well as after
    // a success.
    Logic_CancelNpcFacing();
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_CREATE_RES");
}

void PacketHandler_GSDojo_FunctionAddRes(const sGU_DOJO_FUNCTION_ADD_RES& p)
{
    // The list is searched by function alone, whatever the result: 19 leaves the conversation
    // open, 20 is not listed and ends it.
    if (std::find(std::begin(vdh::kKeepTalking), std::end(vdh::kKeepTalking), p.byFunction) ==
        std::end(vdh::kKeepTalking))
        Logic_CancelNpcFacing();
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_FUNCTION_ADD_RES");
}

void PacketHandler_GSDojo_ScrambleResponseRes(const sGU_DOJO_SCRAMBLE_RESPONSE_RES& p)
{
    // Acceptance and result are judged apart, so an answer can bring up the alarm, the result
    // text, both or neither.
    if (p.byIsAccept == 1)
        vdh::Alarm("DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", vdh::Text(p.wszGuildName), vdh::kScramblePrice);
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_SCRAMBLE_RESPONSE_RES");
}

void PacketHandler_GSDojo_ScrambleRes(const sGU_DOJO_SCRAMBLE_RES& p)
{
    vdh::Alarm("DST_DOJO_ASK_SCRAMBLE");
}

void PacketHandler_GSDojo_LevelChangedNfy(const sGU_DOJO_LEVEL_CHANGED_NFY& p)
{
    // The packet is const and the event takes a writable pointer, hence the local copy. The
    // pointer is good only until this handler returns; the other handlers that pass locals follow
    // the same rule.
    auto level = p.byLevel;
    // Raised before the container is looked up, so the level change is announced even when no
    // scene can show it.
    CQelSLEventGenerator::DojoEvent(vdh::kLevel, p.dojoTblidx, &level, nullptr, nullptr);
    CQelPLDojoContainer* dojos = vdh::DojoContainer();
    if (!dojos)
        return;
    if (Logic_GetActiveWorldRuleType() == vdh::kDojoWorldRule)
        dojos->SetDojoWorld_Level(p.byLevel);
    else
        dojos->SetDojo_Level(static_cast<int>(p.dojoTblidx), p.byLevel);
    // Comes after the setter, so that the refresh works with the new level.
    dojos->RefreshDojo();
}

void PacketHandler_GSDojo_SealAttackBeginNfy(const sGU_DOJO_SEAL_ATTACK_BEGIN_NFY& p)
{
    if (!vdh::InScramble())
        return;
    auto state = p.byState;
    // The seal bytes are copied as a whole array; the event gets the state first and these bytes
    // second.
    auto seal = p.abySealData.bytes;
    CQelSLEventGenerator::DojoEvent(vdh::kSealAttackBegin, p.sealObjectTblidx, &state, seal.data(), nullptr);
}

void PacketHandler_GSDojo_SealAttackEndNfy(const sGU_DOJO_SEAL_ATTACK_END_NFY& p)
{
    // The end of an attack needs no state or bytes: the seal's object index is the whole message.
    if (vdh::InScramble())
        CQelSLEventGenerator::DojoEvent(vdh::kSealAttackEnd, p.sealObjectTblidx, nullptr, nullptr, nullptr);
}

// Carries the same payload as the begin notice and differs only in the event kind, so a change to
// one layout concerns both.
void PacketHandler_GSDojo_SealCurrentStateNfy(const sGU_DOJO_SEAL_CURRENT_STATE_NFY& p)
{
    if (!vdh::InScramble())
        return;
    auto state = p.byState;
    auto seal = p.abySealData.bytes;
    CQelSLEventGenerator::DojoEvent(vdh::kSealState, p.sealObjectTblidx, &state, seal.data(), nullptr);
}

void PacketHandler_GSDojo_MarkChangedNfy(const sGU_DOJO_MARK_CHANGED_NFY& p)
{
    // No dojo event is raised here: the emblem goes straight to the container, and without one the
    // notice has no effect.
    CQelPLDojoContainer* dojos = vdh::DojoContainer();
    if (!dojos)
        return;
    sEmblemFactor emblem = vdh::Emblem(p.abyEmblem);
    if (Logic_GetActiveWorldRuleType() == vdh::kDojoWorldRule)
        dojos->SetDojoWorld_Emblem(&emblem);
    else
        dojos->SetDojo_Emblem(static_cast<int>(p.dojoTblidx), &emblem);
    dojos->RefreshDojo();
}

// The dialogs of the NPC's dojo fill themselves from the notice.
void PacketHandler_GSDojo_NPCInfoRes(const sGU_DOJO_NPC_INFO_RES& p)
{
    auto dojo = p.sDojoData;
    CQelSLEventGenerator::DojoEvent(vdh::kNpcInfo, dojo.dojoTblidx, &dojo, nullptr, nullptr);
}

void PacketHandler_GSDojo_ScrambleShiftStateNfy(const sGU_DOJO_SCRAMBLE_SHIFT_SEAL_STATE_NFY& p)
{
    if (!vdh::InScramble())
        return;
    auto sealObject = p.sealObjectTblidx;
    auto guild = p.guildId;
    // Here the index is the dojo's and the seal's object travels by pointer, with the new guild
    // second. The attack and state events differ: they put the seal's object in the index.
    CQelSLEventGenerator::DojoEvent(vdh::kSealOwner, p.dojoTblidx, &sealObject, &guild, nullptr);
    // Looked up after the event, because the name serves only the alarm. A seal without a name
    // still changes its owner.
    const std::wstring seal = vdh::SealName(p.sealObjectTblidx);
    if (!seal.empty())
        vdh::Alarm("DST_DOJO_SCRAMBLE_CHANGE_SEAL_OWNER", vdh::Text(p.wszGuildName), seal);
}

void PacketHandler_GSDogi_CreateRes(const sGU_DOGI_CREATE_RES& p)
{
    vdh::Alarm("DST_DOGI_CHANGED");
    CQelSLEventGenerator::SLGuildEvent(vdh::kGuildUniformChanged, vdh::kNone, nullptr, nullptr);
}

void PacketHandler_GSDogi_ChangeRes(const sGU_DOGI_CHANGE_RES& p)
{
    // The same event as after a creation, only without the alarm.
    CQelSLEventGenerator::SLGuildEvent(vdh::kGuildUniformChanged, vdh::kNone, nullptr, nullptr);
}

// The avatar's own guild keeps the colours; the player shows the guild's.
void PacketHandler_GSDogi_UpdateNfy(const sGU_DOGI_UPDATE_NFY& p)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelGuild* guild = avatar ? avatar->GetGuild() : nullptr;
    // Both the handle and the guild id must match, so a notice about another player leaves the
    // avatar's guild colours alone.
    if (avatar && guild && avatar->GetSerialID() == p.hPc && guild->GetGuildID() == p.guildId) {
        // Layout by offset: the guild id from byte 0, the guild colour at 5, the dojo colour at 6.
        // Bytes the id does not fill before offset 5 stay zero.
        std::uint8_t block[7] = {};
        std::memcpy(block, &p.guildId, sizeof p.guildId);
        block[5] = p.byGuildColor;
        block[6] = p.byDojoColor;
        CQelSLEventGenerator::SLGuildEvent(vdh::kGuildUniformColors, vdh::kNone, block, nullptr);
    }
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    // The handle may name an object of another type; the dynamic cast turns that into null, just
    // like an unknown handle. The avatar's own handle takes this path as well, after the guild
    // event.
    auto* player = sobs ? dynamic_cast<CQelSobPlayer*>(sobs->GetSobObject(p.hPc)) : nullptr;
    if (!player) {
        RWS_WARNING(false, "Not exist sob player of handle : " << p.hPc);
        return;
    }
    // Both colours are stored on the player, but the uniform is painted with the guild colour.
    player->SetGuildDogiColorIndex(p.byGuildColor);
    player->SetDogiColorIndex(p.byDojoColor);
    Logic_SetDogiItemColor(player, p.byGuildColor, false, false);
}

// ---- the chat server

void PacketHandler_TUDojo_CreateNfy(const sTU_DOJO_CREATE_NFY&)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    CQelGuild* guild = avatar->GetGuild();
    // An avatar without a guild still gets the alarm, with an empty name; only the recolouring is
    // left out.
    vdh::Alarm("DST_DOJO_SUCCESS_ESTABLISHMENT", std::wstring(guild ? guild->GetGuildName() : L""));
    if (guild)
        vdh::ColorWholeGuild(guild->GetDojoDogiColorIndex());
}

void PacketHandler_TUDojo_DestoryNfy(const sTU_DOJO_DESTORY_NFY& p)
{
    // An index missing from the dojo table drops the whole notice: no alarm, no event and no
    // recolouring.
    if (!SLFindTableRecord<sDOJO_TBLDAT>(CTableContainer::TABLE_DOJO, p.dojoTblidx)) {
        RWS_WARNING(false, "Not exist dojo table of index : " << p.dojoTblidx);
        return;
    }
    vdh::Alarm("DST_DOJO_LOST_DOJO");
    CQelSLEventGenerator::DojoEvent(vdh::kLost, p.dojoTblidx, nullptr, nullptr, nullptr);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // With the dojo lost, the members go back from the dojo's colour to the guild's own.
    if (CQelGuild* guild = avatar ? avatar->GetGuild() : nullptr)
        vdh::ColorWholeGuild(guild->GetGuildDogiColorIndex());
}

void PacketHandler_TUDojo_NoticeChangeNfy(const sTU_DOJO_NOTICE_CHANGE_NFY& p)
{
    // The length comes from the packet, so it is capped before the text is read: a stated 300
    // becomes 256, a stated 40 stays 40.
    constexpr std::uint16_t kMaxUnits = 256;
    const std::wstring notice = Vyr_NoticeText(p.awchNotice.View(), std::min(p.wNoticeLengthInUnicode, kMaxUnits));
    const std::wstring writer = vdh::Text(p.wszCharName);
    // The writer goes first and the notice second. Both pointers lead into the local strings
    // above, which have to live until the event returns.
    CQelSLEventGenerator::DojoEvent(vdh::kNotice, p.dojoTblidx, const_cast<wchar_t*>(writer.c_str()),
                                    const_cast<wchar_t*>(notice.c_str()), nullptr);
}

void PacketHandler_TUDojo_BriefNfy(const sTU_DOJO_BRIEF_NFY& p)
{
    sVYR_DOJO_BRIEF brief{p.guildId, p.dojoTblidx, p.byLevel, {}};
    // The emblem stays in wire order here, layer and colour interleaved; Emblem() reorders it only
    // for the container. The copy takes its size from the brief's array, so the packet's must be
    // at least as long.
    std::memcpy(brief.abyEmblem, p.abyEmblem.bytes.data(), sizeof brief.abyEmblem);
    // The index is left empty because the brief itself carries the dojo's index.
    CQelSLEventGenerator::DojoEvent(vdh::kBrief, vdh::kNone, &brief, nullptr, nullptr);
}

// The challenge asks the dojo's master; the answer goes back from the message-box manager.
void PacketHandler_TUDojo_ScrambleNfy(const sTU_DOJO_SCRAMBLE_NFY& p)
{
    vdh::Alarm("DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", vdh::Text(p.wszGuildName), vdh::kScramblePrice);
}

void PacketHandler_TUDojo_AddTolvarSeedAddRes(const sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES& p)
{
    if (p.wResultCode != vdh::kChatOk) {
        Vyr_ShowResult(p.wResultCode, "TU_DOJO_TOLVAR_SEED_ADD_RES");
        return;
    }
    const std::wstring name = vdh::Text(p.wszCharName);
    // For this kind the index argument carries the packet's value, not a dojo.
    CQelSLEventGenerator::DojoEvent(vdh::kSeed, p.uiValue, const_cast<wchar_t*>(name.c_str()), nullptr, nullptr);
}

// The notice dialog hears the request before the result and the second one after a failure's alarm.
void PacketHandler_TUDojo_NoticeChangeRes(const sTU_DOJO_NOTICE_CHANGE_RES& p)
{
    // Exactly one of the two dialog events goes out: 12 after success, 13 after any other code,
    // once the result has been shown.
    if (p.wResultCode == vdh::kChatOk) {
        CVyrEventGenerator::DialogPostEvent(12, 0, 0, 0, 0, vdh::kNone, vdh::kNone);
        return;
    }
    Vyr_ShowResult(p.wResultCode, "TU_DOJO_NOTICE_CHANGE_RES");
    CVyrEventGenerator::DialogPostEvent(13, 0, 0, 0, 0, vdh::kNone, vdh::kNone);
}

void PacketHandler_TUDojo_ScrambleInformNfy(const sTU_DOJO_SCRAMBLE_INFORM_NFY& p)
{
    // Not tied to InScramble, so a change of step gets through even when no scramble play is
    // active in this client.
    CQelSLEventGenerator::DojoState(p.dojoTblidx, p.byState, p.tmNextStepTime);
}

void PacketHandler_TUDojo_ScrambleRejectNfy(const sTU_DOJO_SCRAMBLE_REJECT_NFY&)
{
    vdh::Alarm("DST_DOJO_REJECT_SCRAMBLE");
}

void PacketHandler_TUDojo_ScramblePointNfy(const sTU_DOJO_SCRAMBLE_POINT_NFY& p)
{
    // The dojo record reads the points from the record's start, the dojo index first.
    CQelBodyWriter points;
    // The order of the two writes is the layout of the record: index first, then the points.
    points.Write(p.dojoTblidx);
    points.WriteBytes(p.abyPoints.bytes.data(), p.abyPoints.bytes.size());
    // The record has a fixed size and starts zeroed. A body of 20 bytes leaves the last four at
    // zero; one of 30 is cut at 24.
    std::uint8_t record[24] = {};
    std::copy_n(points.Data(), std::min<std::size_t>(static_cast<std::size_t>(points.Size()), sizeof record), record);
    CQelSLEventGenerator::DojoEvent(vdh::kScramblePoints, p.dojoTblidx, record, nullptr, nullptr);
}

void PacketHandler_TUDojo_ScrambleReceiveNfy(const sTU_DOJO_SCRAMBLE_RECEIVE_NFY& p)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // The avatar's dojo record must already know the dojo; otherwise neither the alarm nor the
    // event goes out.
    if (!avatar || !avatar->GetDojo()->GetDojoInfo(p.dojoTblidx)) {
        RWS_WARNING(false, "Invalid dojo info of dojo table index : " << p.dojoTblidx);
        return;
    }
    vdh::Alarm("DST_DOJO_ACCEPTED_SCRAMBLE");
    auto rest = p.rest.bytes;
    CQelSLEventGenerator::DojoEvent(vdh::kScrambleAccepted, p.dojoTblidx, rest.data(), nullptr, nullptr);
}

void PacketHandler_TUDojo_ScrambleReceiveInfoNfy(const sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY& p)
{
    // Named locals, because the raw pointers handed on below must stay valid for the whole call.
    const std::wstring defName = vdh::Text(p.wszDefGuildName), attName = vdh::Text(p.wszAttGuildName);
    // Defender comes before attacker in each pair: ids, names, emblems. The emblems are passed in
    // wire order.
    CQelSLEventGenerator::ScrambleDefaultInfo(p.dojoTblidx, p.defGuildId, p.attGuildId, defName.c_str(),
                                              attName.c_str(), p.abyDefEmblem.bytes.data(),
                                              p.abyAttEmblem.bytes.data());
}

void PacketHandler_TUDojo_ScrambleRewardNfy(const sTU_DOJO_SCRAMBLE_REWARD_NFY& p)
{
    auto first = p.dwFirstReward;
    auto second = p.dwSecondReward;
    // The two rewards go as separate pointers, first then second, not as one array.
    CQelSLEventGenerator::DojoEvent(vdh::kScrambleReward, p.dojoTblidx, &first, &second, nullptr);
}

void PacketHandler_TUDojo_ScrambleResultNfy(const sTU_DOJO_SCRAMBLE_RESULT_NFY& p)
{
    // Only the dojo's index is passed on for this kind; the rewards come through their own notice.
    CQelSLEventGenerator::DojoEvent(vdh::kScrambleResult, p.dojoTblidx, nullptr, nullptr, nullptr);
}
