// The chat server's petition replies and the game master's chat: the
// petition's insert, change, cancel and finish, and the conversation a game
// master opens about it. The petition manager keeps the state; the windows
// hear it as petition events.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"

#include <algorithm>
#include <span>
#include <string>

namespace vyrpetitionpackethandler_detail {

constexpr std::uint16_t kChatSuccess = 300;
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

void PacketHandler_TSPetitionUserInsertRes(void* data, int)
{
    Vyr_UnlockReply(7070);
    CVyrEventGenerator::PetitionEvent(6);
    if (!Vyr_ChatReplySucceeded(data, "TU_PETITION_USER_INSERT_RES"))
        return;
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->SetPetitionID(Vyr_Read<std::uint32_t>(data, 4));
    CVyrEventGenerator::PetitionEvent(2);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionModifyRes(void* data, int)
{
    Vyr_UnlockReply(7071);
    CVyrEventGenerator::PetitionEvent(6);
    if (!Vyr_ChatReplySucceeded(data, "TU_PETITION_CONTENT_MODIFY_RES"))
        return;
    CVyrEventGenerator::PetitionEvent(3);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionUserCancelRes(void* data, int)
{
    Vyr_UnlockReply(7072);
    if (!Vyr_ChatReplySucceeded(data, "TU_PETITION_USER_CANCEL_RES"))
        return;
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->FinishPetition();
    CVyrEventGenerator::PetitionEvent(4);
    CVyrEventGenerator::PetitionEvent(1);
}

void PacketHandler_TSPetitionFinishNfy(void*, int)
{
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->FinishPetition();
    CVyrEventGenerator::PetitionEvent(5);
    CVyrEventGenerator::PetitionEvent(1);
}

// u32 petition, u8 rating wanted, u32 game master, the game master's name.
void PacketHandler_TSPetitionChatStartReq(void* data, int length)
{
    using namespace vyrpetitionpackethandler_detail;
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    if (!petitions)
        return;
    const std::wstring name = Vyr_PacketText(data, length, 11, 17);
    // A refused start opens no window: one over a running chat would lose its lines.
    if (petitions->StartGMChatting(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 7), name.c_str(),
                                   Vyr_Read<std::uint8_t>(data, 6)))
        CVyrEventGenerator::PetitionEvent(7);
}

// u32 game master, two bytes, then the line up to its 0 unit.
void PacketHandler_TSPetitionChatGMSayReq(void* data, int length)
{
    using namespace vyrpetitionpackethandler_detail;
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    CChatPacketGenerator* chat = Chat();
    const auto gm = Vyr_Read<std::uint32_t>(data, 2);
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
    std::wstring line = Vyr_PacketText(data, length, 8, kGMLineUnits);
    if (line.size() > kGMLineCharacters)
        line.resize(kGMLineCharacters);
    Vyr_ShowGMChatText(line.c_str());
}

void PacketHandler_TSPetitionChatUserSayRes(void* data, int)
{
    Vyr_ChatReplySucceeded(data, "TU_PETITION_CHAT_USER_SAY_RES");
}

void PacketHandler_TSPetitionChatGMEndNfy(void*, int)
{
    CVyrEventGenerator::PetitionEvent(8);
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->EndGMChatting();
}
