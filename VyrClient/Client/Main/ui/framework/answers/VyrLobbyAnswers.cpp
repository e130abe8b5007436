// The character stage's questions: the tutorial, adding, deleting, recovering
// and renaming characters, and the wait for the game server.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "core/RwsDebugStream.h"

namespace vyr_answers {

namespace {

// Deletion and recovery: the typed text goes with the selected character's id.
void DeleteOrRecover(const SMsgBoxAnswer& answer, bool deleting)
{
    const wchar_t* text = answer.pwcText;
    // A refusal or a null text ends quietly, while a confirmed but empty text raises an alarm
    // below. The null test has to come first, because the next check reads the first character.
    if (!answer.bOk || !text)
        return;
    if (!*text) {
        Alarm("DST_LOBBY_EMPTYNAME");
        return;
    }
    // The question carries no view of its own, so the request goes to whichever character is
    // selected when the answer arrives.
    sLOBBY_CHARACTER* character = SelectedLobbyCharacter();
    CLobbyPacketGenerator* lobby = Lobby();
    if (!character || !lobby)
        return;
    // Both requests take the same id and text; only the flag decides which one goes out and which
    // waiting state follows it.
    const ESendResult sent = deleting ? lobby->SendCharDelReq(character->tSummary.charId, text)
                                      : lobby->SendCharDelCancelReq(character->tSummary.charId, text);
    // The screen waits for the reply only when the request went out.
    if (sent == ESendResult::Sent)
        Vyr_CharStageChangeState(deleting ? CHAR_STAGE_STATE_SELECT_DEL_CHAR : CHAR_STAGE_STATE_SELECT_RECOVERY_CHAR);
}

} // namespace

// Both answers lead onward: yes stores 1, no stores 0, and the lobby event is raised in either
// case.
void AnswerTutorialBegin(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // The flag is written before the event, so anything that handles the event already sees the
    // new choice.
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        g->m_bEnterTutorial = answer.bOk ? 1 : 0;
    CVyrEventGenerator::LobbyEvent(11, 0, 0);
}

void AnswerAddCharacter(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // A refusal changes nothing and raises no event.
    if (answer.bOk)
        CVyrEventGenerator::LobbyEvent(10, 0, 0);
}

void AnswerDeleteCharacter(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    RWS_WARNING(false, "ABC");
    DeleteOrRecover(answer, true);
}

void AnswerRecoverCharacter(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    DeleteOrRecover(answer, false);
}

void AnswerWaitGameServer(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    CLobbyPacketGenerator* lobby = Lobby();
    // The logic is turned round here: a yes does nothing, and any other answer cancels the wait.
    if (answer.bOk || !lobby)
        return;
    // The cancel names the channel selected on the character stage, narrowed to one byte for the
    // request.
    lobby->SendCharConnectGameServer_WaitCancelReq(static_cast<std::uint8_t>(Vyr_CharStageSelectedChannel()));
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_CANCEL_WAIT_GAME_SERVER_CONNECT);
}

void AnswerRename(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    const wchar_t* text = answer.pwcText;
    // The name check comes last in this condition, so it runs only for a confirmed answer with a
    // text. A name it turns down stops the rename before anything is sent or the stage changes
    // state.
    if (!answer.bOk || !text || !Logic_IsUsableCharacterName_with_WarningMessage(text))
        return;
    sLOBBY_CHARACTER* character = SelectedLobbyCharacter();
    CLobbyPacketGenerator* lobby = Lobby();
    if (!character || !lobby)
        return;
    lobby->SendCharRenameReq(character->tSummary.charId, 65001, text);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_RENAME_REQ);
    CLobbyManager::GetInstance()->SetPendingRename(text);
}

} // namespace vyr_answers
