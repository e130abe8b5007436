// The chat server's petition replies and the game master's chat: the
// petition's insert, change, cancel and finish, and the conversation a game
// master opens about it. The petition manager keeps the state; the windows
// hear it as petition events.
// Raises client events only: only the windows keep what it reads.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <span>
#include <string>

namespace vyrpetitionpackethandler_detail {

constexpr std::uint16_t kChatSuccess = 300;

// The chat server's success, else the result shown under the name given where it has no text.
template <class Reply>
bool ChatSucceeded(const Reply& p, const char* fallback)
{
    if (p.wResultCode == kChatSuccess)
        return true;
    Vyr_ShowResult(p.wResultCode, fallback);
    return false;
}
constexpr std::uint16_t kNotStartedGMChat = 1329;
constexpr std::uint16_t kDifferentChattingGM = 1330;
constexpr std::size_t kGMLineUnits = 257;
constexpr std::size_t kGMLineCharacters = 256;

CChatPacketGenerator* Chat()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetChatPacketGenerator() : nullptr;
}

} // namespace vyrpetitionpackethandler_detail

void PacketHandler_TSPetitionUserInsertRes(const sTU_PETITION_USER_INSERT_RES& p)
{
    CVyrEventGenerator::PetitionEvent(6);
    if (!vyrpetitionpackethandler_detail::ChatSucceeded(p, Vyr_OpcodeName(TU_PETITION_USER_INSERT_RES)))
        return;
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->SetPetitionID(p.petitionID);
    CVyrEventGenerator::PetitionEvent(2);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionModifyRes(const CVyrResultReply<TU_PETITION_MODIFY_RES>& p)
{
    CVyrEventGenerator::PetitionEvent(6);
    // Where its result has no text, the content change's name stands.
    if (!vyrpetitionpackethandler_detail::ChatSucceeded(p, "TU_PETITION_CONTENT_MODIFY_RES"))
        return;
    CVyrEventGenerator::PetitionEvent(3);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionUserCancelRes(const CVyrResultReply<TU_PETITION_USER_CANCEL_RES>& p)
{
    if (!vyrpetitionpackethandler_detail::ChatSucceeded(p, Vyr_OpcodeName(TU_PETITION_USER_CANCEL_RES)))
        return;
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->FinishPetition();
    CVyrEventGenerator::PetitionEvent(4);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionFinishNfy(const sTU_PETITION_FINISH_NFY&)
{
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->FinishPetition();
    CVyrEventGenerator::PetitionEvent(5);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionChatStartReq(const sTU_PETITION_CHAT_START_REQ& p)
{
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    if (!petitions)
        return;
    const std::wstring name = Vyr_FromWireText(p.awchGMCharName.Bytes());
    // Departure [refused-gm-chat-opens-no-window]: only an accepted start
    // opens the game master's chat window, where every start would: one
    // opened over a running conversation would lose its lines.
    if (petitions->StartGMChatting(p.petitionID, p.gmAccountID, name.c_str(), p.bNeedSatisfactionParam))
        CVyrEventGenerator::PetitionEvent(7);
}

void PacketHandler_TSPetitionChatGMSayReq(const sTU_PETITION_CHAT_GM_SAY_REQ& p)
{
    using namespace vyrpetitionpackethandler_detail;
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    CChatPacketGenerator* chat = Chat();
    const std::uint32_t gm = p.gmAccountID;
    const std::uint32_t chatting = petitions ? petitions->GetChattingGMID() : CPetitionManager::kNone;
    std::uint16_t result = kChatSuccess;
    if (chatting == CPetitionManager::kNone)
        result = kNotStartedGMChat;
    else if (gm != chatting)
        result = kDifferentChattingGM;
    if (chat)
        chat->SendPetitionChatGMSayRes(result, gm);
    if (result != kChatSuccess)
        return;
    const auto message = p.awchMessage.View();
    std::wstring line = Vyr_PacketText(message.data(), static_cast<int>(message.size()), 0, kGMLineUnits);
    if (line.size() > kGMLineCharacters)
        line.resize(kGMLineCharacters);
    Vyr_ShowGMChatText(line.c_str());
}

void PacketHandler_TSPetitionChatUserSayRes(const CVyrResultReply<TU_PETITION_CHAT_USER_SAY_RES>& p)
{
    vyrpetitionpackethandler_detail::ChatSucceeded(p, Vyr_OpcodeName(TU_PETITION_CHAT_USER_SAY_RES));
}

void PacketHandler_TSPetitionChatGMEndNfy(const sTU_PETITION_CHAT_GM_END_NFY&)
{
    CVyrEventGenerator::PetitionEvent(8);
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->EndGMChatting();
}
