// The connection's questions: back to the login, leaving the character server.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"

namespace vyr_answers {

// Acts only when the player chose OK; any other choice leaves the connection as it is. Two answers
// return to the login directly, while the third sends a request through the game generator.
void AnswerServerDisconnect(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (answer.bOk)
        Vyr_ReturnToLogin();
}

void AnswerGameExit(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (!answer.bOk)
        return;
    // Runs before the return to the login; the disconnect answer returns there without this call.
    VyrSesion_Olvidar();
    Vyr_ReturnToLogin();
}

void AnswerCharServerExit(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    if (CGamePacketGenerator* game = Game(); answer.bOk && game)
        game->SendCharServerExitReq();
}

} // namespace vyr_answers
