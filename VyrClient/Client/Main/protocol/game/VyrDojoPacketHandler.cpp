// The dojo's replies of both servers: the dojo briefs, levels and scramble
// steps become the dojo events the avatar's dojo record applies; seal notices
// count only while a scramble is under way.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLDojoContainer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace vyrdojopackethandler_detail {

constexpr std::uint16_t kGameOk = 500;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr unsigned char kDojoWorldRule = 3;

constexpr std::uint16_t kChatOk = 300;
// The challenge's price the answer names.
constexpr unsigned int kScramblePrice = 150000000;
// Functions bought without leaving the NPC's conversation.
constexpr std::uint8_t kKeepTalking[] = {19, 22, 26, 27, 30, 32};

enum : std::uint8_t {
    kBrief = 0,
    kLevel = 1,
    kSeed = 2,
    kScrambleAccepted = 6,
    kSealState = 8,
    kSealAttackBegin = 9,
    kSealAttackEnd = 10,
    kScramblePoints = 11,
    kScrambleResult = 13,
    kScrambleReward = 14,
};

void Alarm(const char* key)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0);
}

template <class... A>
void Alarm(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kNone, key, 0, args...);
}

bool InScramble()
{
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// Frees the reply's lock and reads it: true when it came whole with the server's success.
template <class Reply>
bool GameSucceeded(Reply& reply, const void* data, int length, const char* fallback)
{
    Vyr_UnlockReply(Reply::kOpcode);
    if (!Vyr_ReadPacket(reply, data, length))
        return false;
    if (reply.wResultCode == kGameOk)
        return true;
    Vyr_ShowResult(reply.wResultCode, fallback);
    return false;
}

CQelPLDojoContainer* DojoContainer()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? scene->GetDojoContainer() : nullptr;
}

std::wstring Text(const WireText<17>& text)
{
    return Vyr_FromWireText(text.Bytes());
}

} // namespace vyrdojopackethandler_detail

namespace vdh = vyrdojopackethandler_detail;

// ---- the game server

void PacketHandler_GSDojo_CreateRes(void* data, int length)
{
    sGU_DOJO_CREATE_RES p;
    Vyr_UnlockReply(sGU_DOJO_CREATE_RES::kOpcode);
    if (!Vyr_ReadPacket(p, data, length))
        return;
    Logic_CancelNpcFacing();
    if (p.wResultCode != vdh::kGameOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_CREATE_RES");
}

void PacketHandler_GSDojo_FunctionAddRes(void* data, int length)
{
    sGU_DOJO_FUNCTION_ADD_RES p;
    Vyr_UnlockReply(sGU_DOJO_FUNCTION_ADD_RES::kOpcode);
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (std::find(std::begin(vdh::kKeepTalking), std::end(vdh::kKeepTalking), p.byFunction) ==
        std::end(vdh::kKeepTalking))
        Logic_CancelNpcFacing();
    if (p.wResultCode != vdh::kGameOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_FUNCTION_ADD_RES");
}

void PacketHandler_GSDojo_ScrambleResponseRes(void* data, int length)
{
    sGU_DOJO_SCRAMBLE_RESPONSE_RES p;
    Vyr_UnlockReply(sGU_DOJO_SCRAMBLE_RESPONSE_RES::kOpcode);
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.byIsAccept == 1)
        vdh::Alarm("DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", vdh::Text(p.wszGuildName), vdh::kScramblePrice);
    if (p.wResultCode != vdh::kGameOk)
        Vyr_ShowResult(p.wResultCode, "GU_DOJO_SCRAMBLE_RESPONSE_RES");
}

void PacketHandler_GSDojo_ScrambleRes(void* data, int length)
{
    sGU_DOJO_SCRAMBLE_RES p;
    if (vdh::GameSucceeded(p, data, length, "GU_DOJO_SCRAMBLE_RES"))
        vdh::Alarm("DST_DOJO_ASK_SCRAMBLE");
}

void PacketHandler_GSDojo_LevelChangedNfy(void* data, int length)
{
    sGU_DOJO_LEVEL_CHANGED_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    CQelSLEventGenerator::DojoEvent(vdh::kLevel, p.dojoTblidx, &p.byLevel, nullptr, nullptr);
    CQelPLDojoContainer* dojos = vdh::DojoContainer();
    if (!dojos)
        return;
    if (Logic_GetActiveWorldRuleType() == vdh::kDojoWorldRule)
        dojos->SetDojoWorld_Level(p.byLevel);
    else
        dojos->SetDojo_Level(static_cast<int>(p.dojoTblidx), p.byLevel);
    dojos->RefreshDojo();
}

void PacketHandler_GSDojo_SealAttackBeginNfy(void* data, int length)
{
    sGU_DOJO_SEAL_ATTACK_BEGIN_NFY p;
    if (vdh::InScramble() && Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoEvent(vdh::kSealAttackBegin, p.sealObjectTblidx, &p.byState,
                                        p.abySealData.bytes.data(), nullptr);
}

void PacketHandler_GSDojo_SealAttackEndNfy(void* data, int length)
{
    sGU_DOJO_SEAL_ATTACK_END_NFY p;
    if (vdh::InScramble() && Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoEvent(vdh::kSealAttackEnd, p.sealObjectTblidx, nullptr, nullptr, nullptr);
}

void PacketHandler_GSDojo_SealCurrentStateNfy(void* data, int length)
{
    sGU_DOJO_SEAL_CURRENT_STATE_NFY p;
    if (vdh::InScramble() && Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoEvent(vdh::kSealState, p.sealObjectTblidx, &p.byState, p.abySealData.bytes.data(),
                                        nullptr);
}

// ---- the chat server

void PacketHandler_TUDojo_BriefNfy(void* data, int length)
{
    sTU_DOJO_BRIEF_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    sVYR_DOJO_BRIEF brief{p.guildId, p.dojoTblidx, p.byLevel, {}};
    std::memcpy(brief.abyEmblem, p.abyEmblem.bytes.data(), sizeof brief.abyEmblem);
    CQelSLEventGenerator::DojoEvent(vdh::kBrief, vdh::kNone, &brief, nullptr, nullptr);
}

// The challenge asks the dojo's master; the answer goes back from the message-box manager.
void PacketHandler_TUDojo_ScrambleNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_NFY p;
    if (Vyr_ReadPacket(p, data, length))
        vdh::Alarm("DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", vdh::Text(p.wszGuildName), vdh::kScramblePrice);
}

void PacketHandler_TUDojo_AddTolvarSeedAddRes(void* data, int length)
{
    sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES p;
    Vyr_UnlockReply(sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES::kOpcode);
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode != vdh::kChatOk) {
        Vyr_ShowResult(p.wResultCode, "TU_DOJO_TOLVAR_SEED_ADD_RES");
        return;
    }
    const std::wstring name = vdh::Text(p.wszCharName);
    CQelSLEventGenerator::DojoEvent(vdh::kSeed, p.uiValue, const_cast<wchar_t*>(name.c_str()), nullptr, nullptr);
}

// The notice dialog hears the request before the result and the second one after a failure's alarm.
void PacketHandler_TUDojo_NoticeChangeRes(void* data, int length)
{
    sTU_DOJO_NOTICE_CHANGE_RES p;
    Vyr_UnlockReply(sTU_DOJO_NOTICE_CHANGE_RES::kOpcode);
    if (!Vyr_ReadPacket(p, data, length))
        return;
    if (p.wResultCode == vdh::kChatOk) {
        CVyrEventGenerator::DialogPostEvent(12, 0, 0, 0, 0, vdh::kNone, vdh::kNone);
        return;
    }
    Vyr_ShowResult(p.wResultCode, "TU_DOJO_NOTICE_CHANGE_RES");
    CVyrEventGenerator::DialogPostEvent(13, 0, 0, 0, 0, vdh::kNone, vdh::kNone);
}

void PacketHandler_TUDojo_ScrambleInformNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_INFORM_NFY p;
    if (Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoState(p.dojoTblidx, p.byState, p.tmNextStepTime);
}

void PacketHandler_TUDojo_ScrambleRejectNfy(void*, int)
{
    vdh::Alarm("DST_DOJO_REJECT_SCRAMBLE");
}

void PacketHandler_TUDojo_ScramblePointNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_POINT_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    // The dojo record reads the points from the record's start, the dojo index first.
    std::uint8_t record[24];
    std::memcpy(record, &p.dojoTblidx, sizeof p.dojoTblidx);
    std::memcpy(record + 4, p.abyPoints.bytes.data(), p.abyPoints.bytes.size());
    CQelSLEventGenerator::DojoEvent(vdh::kScramblePoints, p.dojoTblidx, record, nullptr, nullptr);
}

void PacketHandler_TUDojo_ScrambleReceiveNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_RECEIVE_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || !avatar->GetDojo()->GetDojoInfo(p.dojoTblidx)) {
        RWS_WARNING(false, "Invalid dojo info of dojo table index : " << p.dojoTblidx);
        return;
    }
    vdh::Alarm("DST_DOJO_ACCEPTED_SCRAMBLE");
    CQelSLEventGenerator::DojoEvent(vdh::kScrambleAccepted, p.dojoTblidx, p.rest.bytes.data(), nullptr, nullptr);
}

void PacketHandler_TUDojo_ScrambleReceiveInfoNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    const std::wstring defName = vdh::Text(p.wszDefGuildName), attName = vdh::Text(p.wszAttGuildName);
    CQelSLEventGenerator::ScrambleDefaultInfo(p.dojoTblidx, p.defGuildId, p.attGuildId, defName.c_str(),
                                              attName.c_str(), p.abyDefEmblem.bytes.data(),
                                              p.abyAttEmblem.bytes.data());
}

void PacketHandler_TUDojo_ScrambleRewardNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_REWARD_NFY p;
    if (Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoEvent(vdh::kScrambleReward, p.dojoTblidx, &p.dwFirstReward, &p.dwSecondReward,
                                        nullptr);
}

void PacketHandler_TUDojo_ScrambleResultNfy(void* data, int length)
{
    sTU_DOJO_SCRAMBLE_RESULT_NFY p;
    if (Vyr_ReadPacket(p, data, length))
        CQelSLEventGenerator::DojoEvent(vdh::kScrambleResult, p.dojoTblidx, nullptr, nullptr, nullptr);
}
