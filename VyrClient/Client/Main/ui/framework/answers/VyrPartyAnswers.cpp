// Party, trade and duel questions.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"

namespace vyr_answers {

// A reply goes out for either answer. Here 0 means yes and 1 means no, the reverse of the duel and
// trade replies below, where 1 accepts and 0 declines.
void AnswerPartyInvite(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game())
        game->SendPartyResponseInvite(answer.bOk ? 0 : 1);
}

void AnswerFreeBattleChallenge(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // Only an acceptance is checked against the current world concept. When the concept forbids
    // it, the player sees a warning and no reply is sent. A refusal skips the check.
    if (answer.bOk && concepts && !concepts->IsEnableAction(E_ACTION_CAN_COMMUNICATION, 0))
        Logic_WarnningWorldConceptActionMessage(WORLD_PLAY_FREEBATTLE);
    else if (CGamePacketGenerator* game = Game()) {
        // A box that closed without the player (its time ran out, or it never showed) is no refusal.
        constexpr std::uint8_t kAccepted = 1, kDeclined = 0, kWithoutPlayer = 2;
        // bOk is tested first, so the byWithoutAnswer mark counts only for an answer that is not a
        // yes. Without box data such an answer is sent as declined.
        game->SendFreeBattleAcceptRes(answer.bOk                                      ? kAccepted
                                      : answer.pData && answer.pData->byWithoutAnswer ? kWithoutPlayer
                                                                                      : kDeclined);
    }
}

void AnswerPartyCreate(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game();
        answer.bOk && NameAccepted(answer.pwcText, 2, 8, "DST_PARTY_NAME_RULE") && game)
        game->SendPartyCreate(answer.pwcText);
}

void AnswerPartyLeave(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendPartyLeave();
}

void AnswerTrade(const SMsgBoxAnswer& answer, const sMsgBoxAskerView& asked)
{
    // The asker the box was shown for; a box shown without one answers the stored asker.
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    // A handle of 0 means the question named no asker. With hAsker 0 and a stored requester of 57,
    // the reply goes to 57.
    std::uint32_t asker = asked.hAsker;
    if (!asker && g)
        asker = g->m_hTradeRequester;
    constexpr std::uint8_t kAccepted = 1, kDeclined = 0, kClosedOtherwise = 2;
    const std::uint8_t reply = answer.bOk                                      ? kAccepted
                               : answer.pData && answer.pData->byWithoutAnswer ? kClosedOtherwise
                                                                               : kDeclined;
    // When neither source gives an asker, there is nobody to reply to and nothing is sent.
    if (CGamePacketGenerator* game = Game(); game && asker)
        game->SendTradeOkReq(asker, reply);
}

} // namespace vyr_answers
