// The guild's questions: making, dissolving and naming the guild, invitations,
// the members' posts, functions and contributions. Ids come from the record the
// question carried, never from the target of the moment.
#include "VyrClient/Client/Main/ui/framework/answers/VyrMsgBoxAnswers.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"

namespace vyr_answers {

namespace {

// Sends founding, functions, contributions and renaming through the game generator, and
// dissolving, invitations, leaving and the members' posts through the chat generator. Questions
// about a member look that member up again when the answer comes, since the guild may have changed
// while the box was open. Founding and dissolving end the NPC talk whatever the player chose;
// functions, contributions and renaming end it here only on Cancel.
bool InAGuild()
{
    const CQelGuild* guild = Avatar_Guild();
    return guild && guild->IsHaveGroup();
}

// The member the question named is still in the guild; a member gone since is not acted on.
bool GuildMemberStays(std::uint32_t charId)
{
    const CQelGuild* guild = Avatar_Guild();
    // A missing guild record counts as a missing member: the same warning, and false.
    if (guild && guild->GetMemberbyKey(charId))
        return true;
    RWS_WARNING(false, "Not exist guild member of charID : " << charId);
    return false;
}

} // namespace

void AnswerGuildMake(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Comes before the choice is looked at, so the pose also ends on Cancel or a refused name.
    EndNpcTalk();
    // The order of the tests matters: bOk comes first so that Cancel raises no name alarm, and the
    // generator last so that a bad name is reported even without one.
    if (CGamePacketGenerator* game = Game();
        answer.bOk && NameAccepted(answer.pwcText, 2, 16, "DST_GUILD_NAME_RULE") && game)
        game->SendGuildCreateReq(AskedNpc(answer.pData), answer.pwcText);
}

void AnswerGuildDissolve(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    EndNpcTalk();
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat)
        chat->SendGuild_Disband_Req();
}

void AnswerGuildInvite(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Both choices are sent, as 0 for OK and 1 for a refusal.
    if (CChatPacketGenerator* chat = Chat())
        chat->SendGuild_Response_Invitation(answer.bOk ? 0 : 1);
}

void AnswerGuildEntrustMaster(const SMsgBoxAnswer& answer, const sMsgBoxMemberView& member)
{
    // The member is looked up last, so the warning about a missing one appears only when a request
    // would otherwise have gone out. The three answers below keep the same order.
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat && GuildMemberStays(member.charId))
        chat->SendGuild_Change_Guild_Master_Req(member.charId);
}

void AnswerGuildAppointSecondMaster(const SMsgBoxAnswer& answer, const sMsgBoxMemberView& member)
{
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat && GuildMemberStays(member.charId))
        chat->SendGuild_Appoint_Second_Master_Req(member.charId);
}

void AnswerGuildDismissSecondMaster(const SMsgBoxAnswer& answer, const sMsgBoxMemberView& member)
{
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat && GuildMemberStays(member.charId))
        chat->SendGuild_DIsmiss_Second_Master_Req(member.charId);
}

void AnswerGuildKickOut(const SMsgBoxAnswer& answer, const sMsgBoxMemberView& member)
{
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat && GuildMemberStays(member.charId))
        chat->SendGuild_Kick_Out_Req(member.charId);
}

void AnswerGuildLeave(const SMsgBoxAnswer& answer, const sMsgBoxNoView&)
{
    // Membership is checked when the answer comes, so a player who has lost the guild meanwhile
    // sends nothing.
    if (CChatPacketGenerator* chat = Chat(); answer.bOk && chat && InAGuild())
        chat->SendGuild_Leave_Req();
}

void AnswerGuildAddFunction(const SMsgBoxAnswer& answer, const sMsgBoxNpcView& function)
{
    if (!answer.bOk)
        EndNpcTalk();
    else if (CGamePacketGenerator* game = Game())
        game->SendGuildFunctionAddReq(function.hNpc, function.byIndex);
}

void AnswerGuildContribution(const SMsgBoxAnswer& answer, const sMsgBoxAmountView& given)
{
    // The NPC comes from the box's record and the amount from its view, so both are those of the
    // moment the question was asked.
    if (!answer.bOk)
        EndNpcTalk();
    else if (CGamePacketGenerator* game = Game())
        game->SendGuildGiveKolda(AskedNpc(answer.pData), given.uiAmount);
}

void AnswerGuildChangeName(const SMsgBoxAnswer& answer, const sMsgVyrItemInfo& nameItem)
{
    // Returns before the name is checked, so Cancel raises no alarm about the typed text.
    if (!answer.bOk) {
        EndNpcTalk();
        return;
    }
    // The item's bag and slot go along as single bytes to tell which item pays for the new name.
    // SendChecked alarms on a failed send but stays silent on a held one, as no second argument is
    // given.
    if (CGamePacketGenerator* game = Game(); NameAccepted(answer.pwcText, 2, 16, "DST_GUILD_NAME_RULE") && game)
        SendChecked(game->SendGuildChangeNameReq(answer.pwcText, static_cast<std::uint8_t>(nameItem.nPlaceIdx),
                                                 static_cast<std::uint8_t>(nameItem.nSlotIdx)));
}

} // namespace vyr_answers
