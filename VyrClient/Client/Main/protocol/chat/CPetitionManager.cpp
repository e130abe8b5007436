// The petition manager and the game server's petition notice.
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"
#include "core/RwsDebugStream.h"

#include <cstring>

namespace cpetitionmanager_detail {
// Counted in two-byte wire units, so the petition notice below takes the first 512 bytes of the
// question.
constexpr std::size_t kContentUnits = 256;
} // namespace cpetitionmanager_detail

CPetitionManager* CPetitionManager::m_pInstance = nullptr;

bool CPetitionManager::CreateInstance()
{
    // Departure [petition-manager-kept]: a second creation keeps the manager
    // there is, where a new one would replace it and lose the open petition
    // and conversation.
    if (m_pInstance) {
        RWS_WARNING(false, "CPetitionManager::CreateInstance, Already exist petition manager");
        return true;
    }
    m_pInstance = new CPetitionManager;
    return true;
}

// Deleting null does nothing, so this may run without an instance. The linked stage-name source is
// static and outlives the manager.
void CPetitionManager::DestroyInstance()
{
    delete m_pInstance;
    // Handlers test GetInstance() for null, and CreateInstance makes a new manager only once this
    // is null again.
    m_pInstance = nullptr;
}

void CPetitionManager::SetPetitionID(std::uint32_t id)
{
    if (m_uiPetitionID != kNone)
        RWS_WARNING(false, "CPetitionManager::SetPetitionID, Already exist petition ID");
    // An ID already held is only reported: the new one still replaces it.
    m_uiPetitionID = id;
}

void CPetitionManager::SetPetitionContent(std::int32_t category, std::int32_t subCategory, const wchar_t* text)
{
    m_iCategory = category;
    m_iCategory2 = subCategory;
    // A wstring must not be assigned a null pointer, so null text is stored as empty.
    m_wstrContent = text ? text : L"";
}

void CPetitionManager::FinishPetition()
{
    m_uiPetitionID = kNone;
    m_iCategory = -1;
    m_iCategory2 = -1;
    m_wstrContent.clear();
}

// The stage is tested before the chat: outside "Game" the answer is 1331 even while a chat runs.
// With no source linked, or no stage name, it is also 1331.
std::uint16_t CPetitionManager::AnswerFor() const
{
    const char* stage = m_pfnActiveStageName ? m_pfnActiveStageName() : nullptr;
    if (!stage || std::strcmp(stage, "Game") != 0)
        return kNotInGame;
    if (m_bGMChatting)
        return kAlreadyChatting;
    return kAccepted;
}

bool CPetitionManager::StartGMChatting(std::uint32_t petitionId, std::uint32_t gmId, const wchar_t* gmName,
                                       std::int32_t satisfaction)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CChatPacketGenerator* chat = global ? global->GetChatPacketGenerator() : nullptr;
    const std::uint16_t answer = AnswerFor();
    // A refusal is sent too, so the game master hears 1331 or 1332. State changes only after an
    // accepted answer has gone out.
    const bool sent = chat && chat->SendPetitionChatStartRes(answer, gmId) == ESendResult::Sent;
    if (answer != kAccepted || !sent)
        return false;
    // Set directly, since SetPetitionID would warn when the chat is about the petition already
    // open.
    m_uiPetitionID = petitionId;
    m_bGMChatting = 1;
    m_bNeedSatisfation = satisfaction ? 1 : 0;
    m_uiChattingGMID = gmId;
    m_wstrGMName = gmName && *gmName ? gmName : L"GM";
    return true;
}

void CPetitionManager::EndGMChatting()
{
    // Ending the chat also closes the petition, while FinishPetition alone leaves a running chat
    // as it is.
    FinishPetition();
    m_bGMChatting = 0;
    m_bNeedSatisfation = 0;
    // With kNone here, a later game master's line is answered 1329 and not shown.
    m_uiChattingGMID = kNone;
    m_wstrGMName.clear();
}

void PacketHandler_GSAvatarPetitionInfo(const sGU_AVATAR_PETITION_INFO& p)
{
    CPetitionManager* manager = CPetitionManager::GetInstance();
    if (!manager)
        return;
    // 256 units and the terminator's place: a missing terminator ends the text there.
    const std::wstring text =
        Vyr_FromWireText(p.awchQuestionContent.Bytes().first(2 * cpetitionmanager_detail::kContentUnits));
    manager->SetPetitionID(p.petitionID);
    manager->SetPetitionContent(p.nCategory1, p.nCategory2, text.c_str());
}
