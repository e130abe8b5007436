// What the servers answer on the whole demo ("all"): the order its roads' jump acts follow each other in, and the
// stages it moves on as the client takes their pictures.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<DemoRoadPeer::JumpAct> DemoRoadPeer::JumpActs(DemoRoad road)
{
    // In the whole demo the roads follow each other in this order, each jump bringing the next act.
    const std::pair<DemoRoad, std::vector<JumpAct>> acts[] = {
        // Second after the items, which take no jump: its smith's stone lies where the entry's camera
        // shows it, before any road has turned the camera.
        {DemoRoad::Upgrade,
         {&DemoRoadPeer::UpgradeArrivals, &DemoRoadPeer::SealerArrives, &DemoRoadPeer::SealerLeaves}},
        {DemoRoad::Walk, {&DemoRoadPeer::Nothing}},
        {DemoRoad::Combat, {&DemoRoadPeer::FallenLeave, &DemoRoadPeer::FollowerArrives, &DemoRoadPeer::FollowerLeaves}},
        {DemoRoad::Vehicle, {&DemoRoadPeer::VehicleGiven}},
        {DemoRoad::Talk, {&DemoRoadPeer::GMStart, &DemoRoadPeer::GMEnd, &DemoRoadPeer::Broadcast}},
        {DemoRoad::Errand, {&DemoRoadPeer::Offer}},
        {DemoRoad::Travel, {&DemoRoadPeer::TeleportProposal, &DemoRoadPeer::PortalKeeperAhead}},
        {DemoRoad::Quests, {&DemoRoadPeer::QuestGiverVisit, &DemoRoadPeer::TimeQuestLeft}},
        {DemoRoad::Target,
         {&DemoRoadPeer::TargetAppears, &DemoRoadPeer::TargetLeaves, &DemoRoadPeer::PetSummoned,
          &DemoRoadPeer::PetQuarry}},
        {DemoRoad::Status, {&DemoRoadPeer::StatusModifiersRefreshed}},
        {DemoRoad::Bags, {&DemoRoadPeer::BagsCapsuleGiven, &DemoRoadPeer::BagsRingIdentified}},
        {DemoRoad::Mail, {&DemoRoadPeer::MailArrives}},
        {DemoRoad::Guild,
         {&DemoRoadPeer::GuildInvitation, &DemoRoadPeer::GuildNotice, &DemoRoadPeer::GuildBankerArrives,
          &DemoRoadPeer::FriendsArrive}},
        {DemoRoad::PrivateShop, {&DemoRoadPeer::PointShopOpens}},
        {DemoRoad::Trade,
         {&DemoRoadPeer::TraderStands, &DemoRoadPeer::BankerArrivesToStay, &DemoRoadPeer::BankerLeaves}},
        {DemoRoad::Crafting, {&DemoRoadPeer::BackToTheCraftingTable}},
        // After the roads whose people arrive ahead of the avatar: their teleports leave the camera right
        // behind the avatar.
        {DemoRoad::RankBattle, {&DemoRoadPeer::ArenaBoardVisit, &DemoRoadPeer::ArenaBoardLeft}},
        {DemoRoad::Auction, {&DemoRoadPeer::AuctionBoardVisit, &DemoRoadPeer::AuctionBoardLeft}},
        // The roads after the dice: another player's stall, the direction indicator, the upgrade at the
        // smith's desktop window and his going, and the trade on the desktop cart (the trade road's amulet
        // is handed over already).
        {DemoRoad::PrivateShop, {&DemoRoadPeer::StallOwnerSits}},
        {DemoRoad::Direction, {&DemoRoadPeer::DirectionShown}},
        {DemoRoad::UpgradeDesktop, {&DemoRoadPeer::UpgradeArrivals, &DemoRoadPeer::SmithLeaves}},
        {DemoRoad::DesktopTrade, {&DemoRoadPeer::DesktopTraderStands}},
        // The option re-roll's sword and kits, given and taken back.
        {DemoRoad::OptionReroll, {&DemoRoadPeer::RerollKitsGiven, &DemoRoadPeer::RerollKitsTaken}},
        {DemoRoad::Notices, {&DemoRoadPeer::NoticesShown}},
        // The roads whose people arrive ahead of the avatar at the desktop windows, after the teleport of
        // the touch crafting road has left the camera right behind the avatar.
        // The banker's desktop warehouse, with the amulet the trade road kept there (already there in its
        // own case).
        {DemoRoad::Warehouse, {&DemoRoadPeer::BankerArrives}},
        {DemoRoad::Exchange, {&DemoRoadPeer::ExchangerArrives}},
        {DemoRoad::Dojo,
         {&DemoRoadPeer::DojoManagerArrives, &DemoRoadPeer::DojoManagerReturns, &DemoRoadPeer::DojoManagerLeaves}},
        // After the dojo's, the dojo scramble's: the avatar back in the Lobos, the dojo's defenders.
        {DemoRoad::Scramble,
         {&DemoRoadPeer::ScrambleGetsReady, &DemoRoadPeer::ScrambleJoined, &DemoRoadPeer::ScrambleEnds,
          &DemoRoadPeer::GambleWon, &DemoRoadPeer::ScrambleLeft}},
        // The battle dungeon's keeper ahead of the avatar, which the scramble's end has brought back to
        // the open world facing north.
        {DemoRoad::Dungeons,
         {&DemoRoadPeer::DungeonKeeperArrives, &DemoRoadPeer::EnterDungeon, &DemoRoadPeer::ClearDungeonStage,
          &DemoRoadPeer::OfferDungeonReward, &DemoRoadPeer::LeaveDungeon, &DemoRoadPeer::ChallengeToDuel,
          &DemoRoadPeer::EndDuel}},
        // The camp's merchant comes ahead of the avatar wherever the road before left it, and goes back
        // once his shop ends.
        {DemoRoad::Shop, {&DemoRoadPeer::ShopArrivals}},
        // The wish altar, its visit turned to the way the avatar faces, and any ball left taken back once
        // its farewell ends.
        {DemoRoad::Altar, {&DemoRoadPeer::AltarVisit, &DemoRoadPeer::AltarLeft}},
        // The touch recipe list at the crafting table again, its materials handed out already; a second
        // jump brings the avatar to the table once more, where the touch menu opens again. Each visit is
        // turned to the way the avatar faces, which the step before the jump turns to the camera's.
        {DemoRoad::Crafting, {&DemoRoadPeer::CraftingTableAhead, &DemoRoadPeer::CraftingTableAhead}},
        // The rank battle's match and the tournament's matches, each into its arena and back to where the
        // avatar jumped from; their stages move on as the client takes their pictures.
        {DemoRoad::RankMatch,
         {&DemoRoadPeer::RankMatchApplied, &DemoRoadPeer::StartRankMatch, &DemoRoadPeer::FinishRankMatch}},
        // The avatar's preliminary, while the tournament is on.
        {DemoRoad::TournamentPreliminary, {&DemoRoadPeer::TournamentOpens, &DemoRoadPeer::TournamentMatchStarts}},
        {DemoRoad::TournamentKnockOut, {&DemoRoadPeer::MajorArenaEntered}},
        {DemoRoad::TournamentFinal, {&DemoRoadPeer::TournamentFinalFought}},
        {DemoRoad::Tournament,
         {&DemoRoadPeer::TournamentOpens, &DemoRoadPeer::MajorArenaEntered, &DemoRoadPeer::TournamentEnds}},
        // Not in the whole demo: the roads below come after all its roads' acts.
        // Its disconnect would end the whole demo's session.
        {DemoRoad::Notices, {&DemoRoadPeer::DisconnectNotice}}};
    std::vector<JumpAct> list;
    for (const auto& [of, its] : acts)
        if (road == DemoRoad::Every || road == of)
            list.insert(list.end(), its.begin(), its.end());
    return list;
}

void DemoRoadPeer::ClientLogLine(std::string_view line)
{
    if (m_road != DemoRoad::Every)
        return;
    constexpr std::string_view kTaken = "VYR shot ";
    const std::size_t at = line.find(kTaken);
    if (at == std::string_view::npos)
        return;
    std::string_view picture = line.substr(at + kTaken.size());
    while (!picture.empty() && (picture.back() == '\n' || picture.back() == '\r' || picture.back() == ' '))
        picture.remove_suffix(1);
    if (const std::size_t slash = picture.find_last_of('/'); slash != std::string_view::npos)
        picture.remove_prefix(slash + 1);
    // The same pictures the roads' own cases wait for before they move the servers on.
    static constexpr std::pair<std::string_view, void (DemoRoadPeer::*)()> kSeen[] = {
        {"shot_shop_sale.png", &DemoRoadPeer::DoorSpeaks},
        {"shot_rank_battle_facing.png", &DemoRoadPeer::StartRankMatchStage},
        {"shot_rank_battle_result.png", &DemoRoadPeer::EndRankMatch},
        {"shot_tournament_preview.png", &DemoRoadPeer::TourneyDice},
        {"shot_tournament_dice.png", &DemoRoadPeer::TourneyWinner},
        {"shot_tournament_result.png", &DemoRoadPeer::EndTourneyMatch},
        {"shot_knockout_arena.png", &DemoRoadPeer::TourneyFightStarts},
        {"shot_knockout_side.png", &DemoRoadPeer::TourneyFightFinishes},
        {"shot_knockout_closed.png", &DemoRoadPeer::EndTourneyFight},
        {"shot_final_arrival.png", &DemoRoadPeer::TourneyFinalStarts},
        {"shot_final_start.png", &DemoRoadPeer::TourneyFinalStage},
        {"shot_final_side.png", &DemoRoadPeer::TourneyFinalAwarding},
        {"shot_final_closed.png", &DemoRoadPeer::EndTourneyFinal},
        {"shot_tournament_arena.png", &DemoRoadPeer::TourneyWatchStarts},
        {"shot_tournament_spectator.png", &DemoRoadPeer::EndTourneyWatch},
        {"shot_tournament_ticket.png", &DemoRoadPeer::TourneyRoundEnds},
    };
    for (const auto& [seen, step] : kSeen)
        if (picture == seen) {
            (this->*step)();
            return;
        }
}

} // namespace vyr::netpeer
