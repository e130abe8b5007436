// The four game servers of the demo on loopback, each on its own ephemeral
// port and thread: login, character, game and chat servers answer the road of
// one demo account (any account and password are let in) from boot to the
// world's entry, so a headless client can be played through its screens.
// The chat server reads, and its game master talks to the player once.
// Every reply follows from the client's own requests, never from the clock:
// a notice that would come "later" comes with the reply to the request that
// the road has the client send next, or at once where nothing follows. An
// arena's stage that holds the client's input waits instead for the client's
// picture of it: its road's case says so, and in the whole demo its log does.
#pragma once
#include "tools/netpeer/AuctionHousePackets.h"
#include "tools/netpeer/GuildPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/QuiboMixPackets.h"
#include "tools/netpeer/CashShopPackets.h"
#include "tools/netpeer/PointShopPackets.h"
#include "tools/netpeer/PrivateShopPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/TradePackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vyr::netpeer {

// The demo's feature roads. Each starts at the world's entry with what its
// feature needs in place; Every plays them one after another in one client,
// as the road files follow each other in the whole demo. FreePlay is the world
// a person plays by hand: no jump brings anything, and the shop's merchant, the
// banker, the portal keepers and the crafting table stand around the entry,
// Bea answers a trade, and the avatar has the money and the level they need.
enum class DemoRoad {
    Every,
    Items,
    Walk,
    Combat,
    Vehicle,
    Scene,
    Talk,
    Errand,
    Windows,
    Travel,
    Information,
    Skills,
    Quests,
    Target,
    Status,
    QuickSlots,
    Bags,
    Mail,
    Guild,
    Upgrade,
    Observer,
    RankBattle,
    Auction,
    Shop,
    Dungeons,
    CashShop,
    RankMatch,
    PrivateShop,
    Trade,
    Tournament,
    Crafting,
    Notices,
    Altar,
    Dojo,
    Exchange,
    Scramble,
    TournamentKnockOut,
    Dice,
    Warehouse,
    TournamentFinal,
    OptionReroll,
    TournamentPreliminary,
    UpgradeDesktop,
    DesktopTrade,
    Direction,
    Party,
    Renewal,
    Tutorial,
    FreePlay
};
// The road named as its road file is ("items", "walk"...; "all" for Every, "free" for FreePlay), or none.
std::optional<DemoRoad> DemoRoadFromName(std::string_view name);
// What the servers serve when no road is named: the world played by hand.
inline constexpr DemoRoad kDefaultDemoRoad = DemoRoad::FreePlay;

// A character of the demo account, as the character server lists it and the game server enters it.
struct DemoCharacter {
    std::uint32_t id = 0;
    std::u16string name;
    std::uint8_t level = 1;
};

class DemoRoadPeer
{
public:
    enum Server { Login, Character, Game, Chat, kServers };

    explicit DemoRoadPeer(DemoRoad road = DemoRoad::Every);
    ~DemoRoadPeer();
    DemoRoadPeer(const DemoRoadPeer&) = delete;
    DemoRoadPeer& operator=(const DemoRoadPeer&) = delete;

    // Listens on the four ports and serves until Stop; false when a port could not be opened.
    bool Start();
    void Stop();
    const char* Host() const { return m_peers[Login]->Host(); }
    unsigned short Port(Server server) const { return m_peers[server]->Port(); }

    // "<server> <request name>" per request read, in order (keep-alives aside).
    std::vector<std::string> Requests() const;
    // The bodies of the requests of that opcode the game server read, in order.
    std::vector<Bytes> GameBodies(std::uint16_t opcode) const;
    // The avatar's point balance as the point shop keeps it.
    std::uint32_t PointBalance() const { return m_pointShop.Balance(); }
    // Likewise the chat server's.
    std::vector<Bytes> ChatBodies(std::uint16_t opcode) const;
    // Whether the client's game entry asked for the tutorial (its request's tutorial byte).
    bool TutorialAsked() const { return m_bTutorial; }
    // Whether the world is entered at night (sent after the world's information); set before Start.
    void SetNight(bool night) { m_bNight = night; }
    // The arena's introduction has been watched: the stage gets ready, runs and is fought. The
    // introduction holds every input, so the road's watcher says when it has ended.
    void StartRankMatchStage();
    // Its result has been seen: the battle ends and the avatar leaves the arena; the rival goes.
    void EndRankMatch();
    // The tournament's preliminary: its wait has been seen, the dice settle the fight; the dice's
    // numbers have been seen, the avatar's team wins; the winner has been seen, the avatar leaves the
    // arena and the rival goes.
    void TourneyDice();
    void TourneyWinner();
    void EndTourneyMatch();
    // In a knock-out match's arena as a spectator: its fighters, teams and stage; once it has been seen,
    // back to the open world, its fighters gone.
    void TourneyWatchStarts();
    void EndTourneyWatch();
    // The adult tournament at rest (its state 5, which clears the avatar's entry and closes its windows),
    // then announced (6) and open (8) again, its entries open.
    void TourneyRoundEnds();
    // The avatar's own knock-out match in its arena: the rival, both teams and the first stage; once
    // seen, back to the open world, the rival gone.
    void TourneyFightStarts();
    // The stage ends 2 to 0 and the match with it, won by the avatar's team.
    void TourneyFightFinishes();
    void EndTourneyFight();
    // The avatar's final in its arena: the rival, both teams and the final's banner; its first stage; its
    // end and the awarding; once the award has been seen, back to the open world, the rival gone.
    void TourneyFinalStarts();
    void TourneyFinalStage();
    void TourneyFinalAwarding();
    void EndTourneyFinal();
    // The door by the house calls the player while the merchant's shop is open: its words come in the
    // NPC menu, which ends the shop first and then opens on its own, the avatar free to walk away.
    void DoorSpeaks();
    // A line of the client's log. In the whole demo no road's case watches the client, so the peer itself
    // moves each of those stages on once the client says it has taken the picture its case waits for.
    void ClientLogLine(std::string_view line);
    // Called with each of those lines as it is read (from the servers' threads).
    void SetRequestObserver(std::function<void(const std::string&)> observer) { m_observer = std::move(observer); }

    static const char* ServerName(Server server);
    // The avatar's handle as the game server enters it.
    static std::uint32_t AvatarHandle();
    // A server that reuses handles: an item made on the avatar's own handle, a monster spawned on it, and
    // an item made on the other player's handle.
    static std::vector<Bytes> HandleInUseCreates();

    // The replies of that server to one request body, as its connection would send them.
    std::vector<Bytes> Answer(Server server, const Bytes& body);

private:
    void Serve(Server server);
    void ServeConnection(Server server, PeerConnection& connection);
    void Note(Server server, const std::string& request);
    // A notice for another server's connection (the chat server's, on a game request), sent on its next turn.
    void Push(Bytes body, Server server);
    std::vector<Bytes> TakePushed(Server server);
    // The road's answers are given: on its own road, in the whole demo and in the world played by hand.
    bool Plays(DemoRoad road) const
    {
        return m_road == DemoRoad::Every || m_road == DemoRoad::FreePlay || m_road == road;
    }
    // The people who stand around the entry of the world played by hand, and the portal keepers' trips.
    std::vector<Bytes> FreePlayAround();
    std::vector<Bytes> FreePlayPortal(std::uint8_t point);
    // The roads played reach the fight or come before it: the other player and the monster still stand.
    bool FightAhead() const
    {
        return Plays(DemoRoad::Items) || Plays(DemoRoad::Walk) || Plays(DemoRoad::Combat) ||
               Plays(DemoRoad::QuickSlots);
    }
    std::vector<Bytes> WorldAround();
    std::vector<Bytes> AnswerJump();
    // The scramble's battle state and its points, on the chat server.
    void ScrambleBattleStarts();
    // The travel road's answers: opcode 0 is its jump act.
    std::vector<Bytes> AnswerTravel(std::uint16_t opcode, const Bytes& body);
    std::vector<Bytes> PortalKeeperAhead();
    std::vector<Bytes> AnswerSkillTree(const Bytes& body);
    // The mail road's box: opened with its two mails, a mail read, marked mails deleted.
    std::vector<Bytes> AnswerMail(const Bytes& body);
    std::vector<Bytes> AnswerFight();
    std::vector<Bytes> BodiesOf(const std::vector<Bytes>& bodies, std::uint16_t opcode) const;
    // The game master's side of the chat about the player's petition.
    std::vector<Bytes> AnswerChat(std::uint16_t opcode, const Bytes& body);
    // The character the player picked (the demo's first until one is); its level changes with the kill.
    void Choose(std::uint32_t charId);
    DemoCharacter Chosen() const;
    std::uint8_t LevelAfterTheKill() const { return static_cast<std::uint8_t>(Chosen().level + 1); }
    // The avatar's level as the server holds it: the one it enters at (the kill's when the roads played come
    // after the fight), raised by the kill and by the auction's jump; what the guild's member list says too.
    std::uint8_t AvatarLevel() const;
    // The level a character enters the world at, before any rise.
    std::uint8_t EntryLevel(const DemoCharacter& character) const;
    std::vector<Bytes> Characters(std::uint8_t farm) const;
    void RaiseLevel(std::uint8_t level);
    // The avatar's items move as the requests ask.
    Bytes AnswerItemMove(const Bytes& body);
    Bytes AnswerItemStackMove(const Bytes& body);
    std::vector<Bytes> AnswerItemUse(const Bytes& body);
    // The upgrade road's smith beside the avatar, and his upgrade.
    std::vector<Bytes> UpgradeArrivals();
    std::vector<Bytes> AnswerUpgrade(const Bytes& body);
    std::vector<Bytes> SealerArrives();
    std::array<float, 3> m_smithAt{}; // where the smith stood, where the sealer comes
    std::vector<Bytes> AnswerSealing(const Bytes& body);
    // The option re-roll road's kit spent on its sword's options.
    std::vector<Bytes> AnswerOptionReroll(const Bytes& body);
    // The auction road's visit to the auction board and back, and the auction house's answers.
    std::vector<Bytes> AuctionBoardVisit();
    std::vector<Bytes> AuctionBoardLeft();
    std::vector<Bytes> GuildBankerArrives();
    std::vector<Bytes> AnswerAuction(const Bytes& body);
    // The shop road's merchant beside the avatar, and his shop (ShopPackets.cpp).
    std::vector<Bytes> ShopArrivals();
    // The whole demo's merchant, standing by the camp beyond the quest giver.
    static Bytes CampMerchant();
    std::vector<Bytes> AnswerShop(const Bytes& body);
    // The exchange road's exchanger beside the avatar, and his exchange shop (ExchangePackets.cpp).
    std::vector<Bytes> ExchangerArrives();
    std::vector<Bytes> AnswerExchange(const Bytes& body);
    // The trade road's trader beside the avatar with his ask, and the trade (TradePackets.cpp).
    // With the ask, or standing there to be asked (the desktop trade road asks him from his target panel).
    std::vector<Bytes> TraderArrives(bool asks = true);
    std::vector<Bytes> DesktopTraderStands();
    std::uint32_t TraderAmulet();
    // Who answers the avatar's trade: the trade roads' trader, Bea in the world played by hand.
    std::uint32_t TradePartner() const;
    std::vector<Bytes> AnswerTrade(const Bytes& body);
    // Its banker, and the warehouse she keeps: where the trader stood, else ahead of the avatar.
    std::vector<Bytes> BankerArrives();
    std::vector<Bytes> AnswerBank(const Bytes& body);
    ItemRecord* ItemAt(std::uint8_t place, std::uint8_t pos);
    std::vector<QuestInProgress> QuestsAtEntry() const;
    // The quests road's visit to the quest giver, wherever the roads before left the avatar, and its way
    // back out of the time machine's world the giver lets it into.
    std::vector<Bytes> QuestGiverVisit();
    std::vector<Bytes> TimeQuestLeft();
    std::array<float, 3> m_beforeQuestGiverAt{}; // where the avatar jumped to the quest giver from (under m_mutex)
    std::vector<ItemRecord> ItemsAtEntry();

    // What the player's jumps bring, one after another, on the roads played.
    enum class JumpAct {
        Nothing,
        FallenLeave,
        Vehicle,
        GMStart,
        GMEnd,
        Broadcast,
        Offer,
        TeleportProposal,
        PortalKeeper,  // the portal keeper ahead of the avatar, with the portals the avatar has registered
        TargetAppears, // a monster beside where the avatar jumped
        TargetLeaves,
        PetSummoned, // the avatar's own pet beside it
        PetLeaves,
        MailArrives,            // the box's unread mails and their notice
        GuildInvitation,        // the guild Lobos invites the avatar
        GuildNotice,            // the guild's notice changes
        GuildBankerArrives,     // the guild's banker ahead of the avatar
        FriendsArrive,          // the friend list, one friend online
        SmithArrives,           // the smith ahead of the avatar, with a sword and upgrade stones
        SmithLeaves,            // the smith gone with his sword, his stones and the stone on the ground
        ArenaBoardVisit,        // the avatar beside the arena board, where it applies
        ArenaBoardLeft,         // the avatar back where it entered the world
        AuctionBoardVisit,      // the avatar before the auction board, grown to trade there, with money
        AuctionBoardLeft,       // the avatar back where it jumped to the board
        MerchantArrives,        // the shop road's merchant ahead of the avatar
        DungeonKeeperArrives,   // the battle dungeon's keeper ahead of the avatar
        DungeonEntered,         // the avatar in the battle dungeon
        DungeonStageCleared,    // its boss stage under a time limit, cleared
        DungeonRewardOffered,   // the reward choice after it
        DungeonLeft,            // out of the dungeon, its keeper gone
        DuelChallenge,          // Duro beside the avatar challenges it to a free battle
        DuelEnds,               // the avatar wins the duel
        RankMatchApplied,       // the avatar's application for the valley's arena stands
        RankMatchStarts,        // its match starts: into the arena, where the introduction plays
        RankMatchFinishes,      // the stage and the match end, the avatar the winner
        PointShopOpens,         // the point shop opens with the avatar's balance
        TraderArrives,          // the trade road's player ahead of the avatar asks to trade
        TraderStands,           // the trade roads' player ahead of the avatar, to be asked
        DesktopTraderStands,    // he again for the desktop trade, the avatar's money made what its offer takes
        BankerArrives,          // the banker where the trader stood, else ahead of the avatar
        BankerArrivesToStay,    // she again, staying after her visit until she leaves
        BankerLeaves,           // the banker who stayed after her visit goes
        NoticesShown,           // an operator's notice and an emergency broadcast
        DisconnectNotice,       // the server says why it closes the game connection, and closes it
        TournamentOpens,        // the tournament's state: open, its entries too
        TournamentEnds,         // the tournament is over: its icon and windows go
        TournamentMatchStarts,  // the avatar's preliminary starts: into its arena, the rival ahead
        TournamentMatchWatched, // the avatar watches a knock-out match in its arena
        BackToTheCraftingTable, // the avatar moved back to the start, the crafting table ahead on its left
        CraftingTableAhead,     // the avatar beside the crafting table facing the way it jumped, the table
                                // ahead on its left
        AltarVisit,             // the avatar beside the wish altar with the seven wish balls of a set
        AltarLeft,              // the wish balls taken back
        RerollKitsGiven,        // the option re-roll's sword and kits in the main bag's first free slots
        RerollKitsTaken,        // they are taken back
        DojoManagerArrives,     // the dojo manager ahead of the avatar, his dojo owned by the Osos
        DojoManagerReturns,     // the dojo manager ahead of the avatar again, where it jumped
        DojoManagerLeaves,      // the dojo manager gone
        ExchangerArrives,       // the exchange road's exchanger ahead of the avatar, its shards in the bag
        ScrambleReady,          // the challenge against the road's dojo gets ready: its sides and the ready state
        ScrambleEnds,           // the battle ends and the dojo is back at peace
        GambleWon,              // the gamble machine ahead of the avatar gives it a potion
        ScrambleLeft,           // back in the open world, the machine gone and its potion handed back
        SealerArrives,          // the smith gone, the sealer ahead of the avatar, with a bound sword and seal coins
        SealerLeaves,
        TournamentMatchFought, // the avatar's knock-out match: into its arena
        PetQuarry,             // a monster beside the avatar's pet, for the pet to attack
        ScrambleJoined,        // the avatar enters the scramble's dojo world; once it stands there the battle starts
        TournamentFinalFought, // the avatar's final: into its arena
        StallOwnerSits,        // the shops road's Mira at her open stall ahead of the avatar
        DirectionShown,        // the direction indicator points at a place 20 units ahead of the avatar
        FollowerArrives,       // a monster well ahead of the avatar, which follows it once it walks
        FollowerLeaves,
        StatusModifiersRefreshed, // the status road: the avatar's battle-attribute modifiers, anew
        BagsCapsuleGiven,         // the bags' road: a vehicle capsule and an unknown ring in the main bag
        BagsRingIdentified,       // the ring identified, as the server's identification reply says it
        QuestGiverVisit,          // the avatar before the quest giver, facing him
        TimeQuestLeft, // out of the time machine's world, back where the avatar jumped to the quest giver from
    };
    struct Pushed {
        Bytes body;
        Server server = Game;
    };

    std::array<std::unique_ptr<ScriptedPeer>, kServers> m_peers;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    const DemoRoad m_road;
    const std::vector<JumpAct> m_jumpActs;
    std::atomic<std::size_t> m_iJumps{0};
    std::atomic<bool> m_bFightStarted{false};  // the demo monster is fought once
    std::atomic<bool> m_bBeaAnswered{false};   // the other player answers the first chat line
    std::atomic<int> m_iGMLinesAnswered{0};    // the client's answers to the game master's lines
    std::atomic<bool> m_bLifeDropArmed{false}; // the first stack move: the next item request's reply drops the life
    std::atomic<bool> m_bLifeDropped{false};   // the avatar's life falls once
    std::atomic<bool> m_bCraftMaterialsGiven{false}; // the crafting table hands its materials out once
    std::atomic<bool> m_bWishChecked{false};         // the altar refuses its first check only
    std::atomic<bool> m_bDoorOpened{false};          // the door opens once
    std::atomic<bool> m_bBagsScratched{false};       // the bags' road scratches the avatar once
    std::atomic<bool> m_bBagsRide{false};            // the ride is the bags' road's, on the capsule from its bag
    std::atomic<bool> m_bPlayerWalked{false};        // the other player walks off once
    std::atomic<bool> m_bFollowerWaits{false};       // the follower follows the avatar's next step
    std::atomic<bool> m_bQuarryCalled{false};        // the quick slots' road's monster, once, in the whole demo
    std::atomic<bool> m_bQuarryStands{false};
    ObjectPlacement m_follower{};            // where it stood (under m_mutex)
    std::atomic<int> m_iScenesAcked{0};      // the direction plays the client acknowledged
    std::atomic<bool> m_bRiding{false};      // the mount show has ended
    std::atomic<bool> m_bRideDriving{false}; // a drive forward is under way
    std::atomic<int> m_iRideDrives{0};       // drives the player stopped while riding
    std::atomic<bool> m_bStunted{false};     // the vehicle's stunt, once, as the first drive starts
    std::atomic<int> m_iScenesPlayed{0};
    std::atomic<bool> m_bSceneArmed{false};             // the next step on foot plays the scene
    DemoCashShop m_cashShop;                            // the cash shop road's balance and store
    DemoPointShop m_pointShop;                          // the shops road's point balance
    DemoPrivateShop m_privateShop;                      // the shops road's own stand
    std::atomic<std::uint32_t> m_kolda{0};              // the avatar's money, as the game server keeps it
    std::atomic<int> m_iMailStarts{0};                  // the mail road's box openings: the second finds a new mail
    std::atomic<bool> m_bMailItemTaken{false};          // the new mail's item went into the bag
    std::atomic<std::uint32_t> m_skillPoints{3};        // the avatar's skill points, as the game server keeps them
    std::atomic<bool> m_bTargetFought{false};           // the target road's monster is fought once
    std::atomic<bool> m_bSitting{false};                // the avatar sits, as the game server granted
    std::atomic<std::uint32_t> m_hTargeted{0xFFFFFFFF}; // what the avatar last targeted
    std::atomic<bool> m_bRankMatchArriving{false};      // the avatar is on its way into the arena
    std::atomic<std::uint32_t> m_rankArenaApplied{0xFFFFFFFF}; // the arena the avatar applied for at the board
    std::atomic<bool> m_bRankMatchIntro{false};                // the arena's introduction waits for the stage
    std::atomic<bool> m_bCloseGame{false};                     // the game connection ends once its replies are sent
    std::atomic<bool> m_bTimeQuestArriving{false};             // the avatar is on its way into the time machine's world
    std::atomic<bool> m_bObserverArriving{false}; // the game master is on its way into a party match's arena
    std::atomic<bool> m_bTourneyArriving{false};  // the avatar is on its way into the preliminary's arena
    std::atomic<bool> m_bScrambleArriving{false}; // the avatar is on its way into the scramble's dojo world
    std::atomic<bool> m_bTutorial{false};         // the game entry asked for the tutorial: its world is entered
    std::array<float, 3> m_jumpedAt{};            // where the avatar last jumped from (under m_mutex)
    // In the whole demo an arena whose match waits for the avatar to say it has arrived lies a step ahead of
    // where it jumped: the client says so only at a place other than the last one it said. Back where it
    // jumped at the match's end (under m_mutex).
    std::array<float, 3> m_beforeArenaAt{};
    std::array<float, 3> ArenaAt();
    std::array<float, 3> m_movedTo{}; // where the server last moved the avatar to (under m_mutex)
    // Where the avatar jumped to the auction board from, and which way it faced (under m_mutex).
    std::array<float, 3> m_beforeAuctionAt{}, m_beforeAuctionFacing{0, 0, 1};
    // The highest level the kill or the auction's jump brought the chosen character to, 0 before either.
    std::atomic<std::uint8_t> m_raisedLevel{0};
    std::array<float, 3> m_jumpedFacing{0, 0, 1}; // and the way it faced (under m_mutex)
    // Where the avatar last said it stood, stepping or jumping, and which way it faced (under m_mutex).
    std::array<float, 3> m_steppedAt{}, m_steppedFacing{0, 0, 1};
    mutable std::mutex m_mutex;
    bool m_bNight = false;
    std::vector<std::string> m_requests;
    std::vector<Bytes> m_gameBodies;
    std::vector<Bytes> m_chatBodies;
    std::vector<Pushed> m_pushed;
    std::function<void(const std::string&)> m_observer;
    std::uint32_t m_nextCharId = 104;     // after the demo's three characters
    std::vector<DemoCharacter> m_created; // the characters the player made, at their first level
    DemoCharacter m_chosen;               // the one the player picked to play
    std::vector<ItemRecord> m_items;      // the avatar's, as the game server keeps them
    GuildBankVisit m_guildBank;           // the guild warehouse the banker opens
    CraftProgress m_craft;                // what the avatar's crafts have made
    std::uint32_t m_nextItemHandle = 0x7100;
    AuctionHouseDesk m_auction;               // under m_mutex
    std::uint32_t m_nextShopItem = 0x7B00;    // the goods the shop road's merchant sells
    std::atomic<bool> m_bExchangeOpen{false}; // the exchanger's shop is open
    // The merchant has come to stand ahead of the avatar (the shop road): his shop's end sends him away,
    // back to the camp in the whole demo.
    std::atomic<bool> m_bMerchantAway{false};
    std::atomic<bool> m_bUpgradeDone{false}; // the smith upgraded the sword: he may leave
    struct TradeDesk {
        std::vector<std::uint32_t> offered; // the avatar's items the server confirmed into the trade
        std::uint32_t kolda = 0;            // the money the avatar offers in it
        std::vector<ItemRecord> stored;     // what the avatar keeps in the banker's warehouse
        // Where the trader stood, facing the avatar: the banker who comes after him takes his place.
        std::optional<ObjectPlacement> traderStood;
        // The banker who took his place stays after her visit, until the next jump sends her away.
        bool bankerStays = false;
    };
    TradeDesk m_trade; // under m_mutex
    // The amulet the trader hands over next: each trade a fresh one, so a second trade in the session gives
    // no handle the avatar holds already.
    std::uint32_t m_traderAmulet = kTraderAmulet; // under m_mutex
};

} // namespace vyr::netpeer
