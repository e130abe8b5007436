// The servers' acts on the demo's chat road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The game master greets the player once the client has accepted the chat, and
// answers the player's first line.
std::vector<Bytes> DemoRoadPeer::AnswerChat(std::uint16_t opcode, const Bytes& body)
{
    if (const auto start = Exactly<sUT_PETITION_CHAT_START_RES>(body); start && start->wResultCode == kChatOk)
        return {PetitionChatGMSayReq(kDemoGM, u"Hola, soy Lia. \u00BFEn qu\u00E9 te ayudo?")};
    if (Exactly<sUT_PETITION_CHAT_USER_SAY_REQ>(body) && m_iGMLinesAnswered == 1)
        return {PetitionChatUserSayRes(kChatOk), PetitionChatGMSayReq(kDemoGM, u"Listo: ya puedes moverte.")};
    if (Exactly<sUT_PETITION_CHAT_GM_SAY_RES>(body))
        ++m_iGMLinesAnswered;
    // The guild's invitation accepted: the guild and its members, and a newcomer after the avatar.
    if (bool accepted = false; Plays(DemoRoad::Guild) && IsGuildInvitationAnswer(body, &accepted)) {
        if (!accepted)
            return {GuildResponseInvitationRes(kChatOk)};
        std::vector<Bytes> joined{GuildResponseInvitationRes(kChatOk)};
        for (Bytes& guild : GuildRecords(AvatarLevel(), true))
            joined.push_back(std::move(guild));
        joined.push_back(GuildMemberJoinedNfy(kDemoGuildNewcomer, u"Ria", 4, true));
        return joined;
    }
    // A friend moved to the black list.
    if (Plays(DemoRoad::Guild))
        if (std::vector<Bytes> moved = AnswerFriendMove(body); !moved.empty())
            return moved;
    // The ranking board's pages of the demo ladder.
    if (Plays(DemoRoad::RankBattle) || m_road == DemoRoad::RankMatch)
        if (const auto list = Exactly<sUT_RANKBATTLE_RANK_LIST_REQ>(body))
            return {RankBattleRankListRes(static_cast<std::uint32_t>(list->dwPage),
                                          static_cast<std::uint8_t>(list->byCompareDay), Chosen().name, AvatarLevel())};
    // The tournament's bracket and the details of a match's two fighters.
    if (Plays(DemoRoad::Tournament)) {
        if (const auto list = Exactly<sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_REQ>(body))
            return {DemoTournamentIndividualListRes(list->byValue == 255)};
        if (const auto info = Exactly<sUT_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_REQ>(body))
            return {DemoTournamentIndividualInfoRes(info->wFirstEntry, info->wSecondEntry)};
    }
    // A said line comes back to everyone around, its speaker too; Bea answers the first.
    if (opcode == UT_CHAT_MESSAGE_SAY) {
        const std::u16string line = SaidLine(body);
        if (line.empty())
            return {};
        const std::u16string speaker = Chosen().name;
        if (!m_bBeaAnswered.exchange(true))
            return {ChatMsgSay(kDemoAvatar, speaker, line),
                    ChatMsgSay(kDemoPlayer.handle, u"Bea", u"\u00A1Hola, " + speaker + u"! Vamos a por el monstruo.")};
        return {ChatMsgSay(kDemoAvatar, speaker, line)};
    }
    return {};
}

// A game master takes up the player's petition, and leaves on the next jump.
std::vector<Bytes> DemoRoadPeer::GMStart()
{
    Push(PetitionChatStartReq(kDemoPetition, false, kDemoGM, u"Lia"), Chat);
    return {};
}

std::vector<Bytes> DemoRoadPeer::GMEnd()
{
    Push(PetitionChatGMEndNfy(), Chat);
    return {};
}

// The quest giver's broadcast to the camp, faded in; the guild's news comes with it.
std::vector<Bytes> DemoRoadPeer::Broadcast()
{
    PushAll(GuildRecords(AvatarLevel()), Chat);
    return {BroadMessageBegNfy(1, kDemoQuestGiverRow, kDemoBroadcastText, 4.0f)};
}

} // namespace vyr::netpeer
