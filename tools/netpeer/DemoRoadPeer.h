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
#include "tools/netpeer/DemoRoadList.h"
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

struct ParsedRequest;

// The demo's feature roads. Each starts at the world's entry with what its
// feature needs in place; Every plays them one after another in one client,
// as the road files follow each other in the whole demo. FreePlay is the world
// a person plays by hand: no jump brings anything, and the shop's merchant, the
// banker, the portal keepers and the crafting table stand around the entry,
// Bea answers a trade, and the avatar has the money and the level they need.
enum class DemoRoad {
#define VYR_DEMO_ROAD_ENUM(road, name, entry) road,
    VYR_DEMO_ROAD_LIST(VYR_DEMO_ROAD_ENUM)
#undef VYR_DEMO_ROAD_ENUM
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
    // What a jump brings on the roads played, one act after another.
    using JumpAct = std::vector<Bytes> (DemoRoadPeer::*)();
    // A road's answer to a game request it takes, or none when the request is not its own.
    using Replies = std::vector<Bytes>;
    using Answers = std::optional<Replies>;
    using AnswersOf = Answers (DemoRoadPeer::*)(std::uint16_t opcode, const Bytes& body);
    // A road's answer on the roads that play it, where it gives one: its replies, none where they are empty.
    template <DemoRoad road, std::vector<Bytes> (DemoRoadPeer::*answer)(const Bytes&)>
    Answers WhenPlayed(std::uint16_t, const Bytes& body)
    {
        if (!Plays(road))
            return std::nullopt;
        std::vector<Bytes> replies = (this->*answer)(body);
        if (replies.empty())
            return std::nullopt;
        return replies;
    }
    // The acts the roads' jumps bring, in the whole demo's order for Every.
    static std::vector<JumpAct> JumpActs(DemoRoad road);
    // The requests read by name: the login and character servers', and the game server's entry
    // (roads/EntryRoad.cpp).
    std::vector<Bytes> AnswerNamed(const ParsedRequest& request);
    // A step of the way into the world, where the roads' entry hooks (DemoRoadList.h) add their part. Each
    // hook is asked at every step, in the list's order, and looks itself at whether its road is played.
    enum class EntryStep {
        Made,       // the peer is made: the road's money, what its warehouse keeps
        Company,    // who stands around the avatar; taken, the avatar has only those the hook adds
        Party,      // the avatar's party; taken, the road's own stands for the usual one
        Avatar,     // what the avatar finds on itself, and what the other servers bring with it
        QuickSlots, // the quick slot bar, as the shortcuts road leaves it
        GameEntry,  // the game entry's bodies, in full
        Quests,     // the quests in progress; taken, the avatar has none
        World,      // the world's rule, as its information carries it
    };
    struct EntryParts {
        std::vector<Bytes>* bodies = nullptr;        // what the step sends so far
        std::vector<QuickSlotRecord>* bar = nullptr; // the quick slot bar, at its step
        std::uint8_t rule = 0;                       // the world's rule, at its step
        bool taken = false;                          // a hook's part stands for the step's own
    };
    using EntryHook = void (DemoRoadPeer::*)(EntryStep step, EntryParts& parts);
    // Asks every road's entry hook for its part of the step; true where one took it.
    bool EnterRoads(EntryStep step, EntryParts& parts);
    void NoEntry(EntryStep, EntryParts&) {}

    void Serve(Server server);
    void ServeConnection(Server server, PeerConnection& connection);
    void Note(Server server, const std::string& request);
    // A notice for another server's connection (the chat server's, on a game request), sent on its next turn.
    void Push(Bytes body, Server server);
    std::vector<Bytes> TakePushed(Server server);
    // Each in turn, as Push does.
    void PushAll(std::vector<Bytes> bodies, Server server = Game);
    // Where the avatar last jumped and the way it faced, read at once.
    struct Jump {
        std::array<float, 3> at, facing;
    };
    Jump LastJump() const;
    // The road's answers are given: on its own road, in the whole demo and in the world played by hand.
    bool Plays(DemoRoad road) const
    {
        return m_road == DemoRoad::Every || m_road == DemoRoad::FreePlay || m_road == road;
    }
    // The people who stand around the entry of the world played by hand, and the portal keepers' trips.
    std::vector<Bytes> FreePlayAround();
    std::vector<Bytes> FreePlayPortal(std::uint8_t point);
    void FreePlayEntry(EntryStep step, EntryParts& parts);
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
    // The shop road's merchant beside the avatar, and his shop.
    std::vector<Bytes> ShopArrivals();
    // The whole demo's merchant, standing by the camp beyond the quest giver.
    static Bytes CampMerchant();
    std::vector<Bytes> AnswerShop(const Bytes& body);
    void ShopEntry(EntryStep step, EntryParts& parts);
    // The exchange road's exchanger beside the avatar, and his exchange shop.
    std::vector<Bytes> ExchangerArrives();
    std::vector<Bytes> AnswerExchange(const Bytes& body);
    // The trade road's trader beside the avatar with his ask, and the trade.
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
    std::vector<QuestInProgress> QuestsAtEntry();
    // The quests road's visit to the quest giver, wherever the roads before left the avatar, and its way
    // back out of the time machine's world the giver lets it into.
    std::vector<Bytes> QuestGiverVisit();
    std::vector<Bytes> TimeQuestLeft();
    std::array<float, 3> m_beforeQuestGiverAt{}; // where the avatar jumped to the quest giver from (under m_mutex)
    std::vector<ItemRecord> ItemsAtEntry();

    // The altar road's acts (roads/AltarRoad.cpp).
    std::vector<Bytes> AltarVisit();
    std::vector<Bytes> AltarLeft();
    Answers AltarAnswers(std::uint16_t opcode, const Bytes& body);
    // The assault road's acts (roads/AssaultRoad.cpp).
    std::vector<Bytes> ScrambleGetsReady();
    std::vector<Bytes> ScrambleJoined();
    std::vector<Bytes> ScrambleEnds();
    std::vector<Bytes> GambleWon();
    std::vector<Bytes> ScrambleLeft();
    // The bags road's acts (roads/BagsRoad.cpp).
    std::vector<Bytes> BagsCapsuleGiven();
    std::vector<Bytes> BagsRingIdentified();
    // The cash_shop road's acts (roads/CashShopRoad.cpp).
    Answers CashShopAnswers(std::uint16_t opcode, const Bytes& body);
    // The chat road's acts (roads/ChatRoad.cpp).
    std::vector<Bytes> GMStart();
    std::vector<Bytes> GMEnd();
    std::vector<Bytes> Broadcast();
    // The combat road's acts (roads/CombatRoad.cpp).
    std::vector<Bytes> FallenLeave();
    std::vector<Bytes> FollowerArrives();
    std::vector<Bytes> FollowerLeaves();
    Answers MoneyPickAnswers(std::uint16_t opcode, const Bytes& body);
    Answers SkillStrikeAnswers(std::uint16_t opcode, const Bytes& body);
    Answers FightAnswers(std::uint16_t opcode, const Bytes& body);
    Answers FollowerAnswers(std::uint16_t opcode, const Bytes& body);
    // The crafting road's acts (roads/CraftingRoad.cpp).
    std::vector<Bytes> BackToTheCraftingTable();
    std::vector<Bytes> CraftingTableAhead();
    Answers CraftingTableAnswers(std::uint16_t opcode, const Bytes& body);
    Answers CraftAnswers(std::uint16_t opcode, const Bytes& body);
    // The dice road's acts (roads/DiceRoad.cpp).
    Answers DiceAnswers(std::uint16_t opcode, const Bytes& body);
    // The dojo road's acts (roads/DojoRoad.cpp).
    std::vector<Bytes> DojoManagerArrives();
    std::vector<Bytes> DojoManagerReturns();
    std::vector<Bytes> DojoManagerLeaves();
    Answers DojoAnswers(std::uint16_t opcode, const Bytes& body);
    // The dungeons road's acts (roads/DungeonsRoad.cpp).
    std::vector<Bytes> DungeonKeeperArrives();
    std::vector<Bytes> EnterDungeon();
    std::vector<Bytes> ClearDungeonStage();
    std::vector<Bytes> OfferDungeonReward();
    std::vector<Bytes> LeaveDungeon();
    std::vector<Bytes> ChallengeToDuel();
    std::vector<Bytes> EndDuel();
    Answers DungeonsAnswers(std::uint16_t opcode, const Bytes& body);
    // The errand road's acts (roads/ErrandRoad.cpp).
    std::vector<Bytes> Offer();
    // The guild road's acts (roads/GuildRoad.cpp).
    std::vector<Bytes> GuildInvitation();
    std::vector<Bytes> GuildNotice();
    std::vector<Bytes> FriendsArrive();
    Answers GuildAnswers(std::uint16_t opcode, const Bytes& body);
    // The indicator road's acts (roads/IndicatorRoad.cpp).
    std::vector<Bytes> DirectionShown();
    // The information road's acts (roads/InformationRoad.cpp).
    void InformationEntry(EntryStep step, EntryParts& parts);
    // The items road's acts (roads/ItemsRoad.cpp).
    Answers ItemMoveAnswers(std::uint16_t opcode, const Bytes& body);
    Answers ItemUseAnswers(std::uint16_t opcode, const Bytes& body);
    // The mail road's acts (roads/MailRoad.cpp).
    std::vector<Bytes> MailArrives();
    // The notices road's acts (roads/NoticesRoad.cpp).
    std::vector<Bytes> NoticesShown();
    std::vector<Bytes> DisconnectNotice();
    // The observer road's acts (roads/ObserverRoad.cpp).
    Answers ObserverAnswers(std::uint16_t opcode, const Bytes& body);
    // The party road's acts (roads/PartyRoad.cpp).
    void PartyEntry(EntryStep step, EntryParts& parts);
    // The quests road's acts (roads/QuestsRoad.cpp).
    Answers QuestStepAnswers(std::uint16_t opcode, const Bytes& body);
    Answers QuestItemAnswers(std::uint16_t opcode, const Bytes& body);
    Answers TimeQuestAnswers(std::uint16_t opcode, const Bytes& body);
    // The rank road's acts (roads/RankRoad.cpp).
    std::vector<Bytes> ArenaBoardVisit();
    std::vector<Bytes> ArenaBoardLeft();
    Answers ArenaBoardAnswers(std::uint16_t opcode, const Bytes& body);
    // The rank_battle road's acts (roads/RankBattleRoad.cpp).
    std::vector<Bytes> RankMatchApplied();
    std::vector<Bytes> StartRankMatch();
    std::vector<Bytes> FinishRankMatch();
    // The renewal road's acts (roads/RenewalRoad.cpp).
    Answers RenewalAnswers(std::uint16_t opcode, const Bytes& body);
    void RenewalEntry(EntryStep step, EntryParts& parts);
    // The reroll road's acts (roads/RerollRoad.cpp).
    std::vector<Bytes> RerollKitsGiven();
    std::vector<Bytes> RerollKitsTaken();
    // The scene road's acts (roads/SceneRoad.cpp).
    void SceneEntry(EntryStep step, EntryParts& parts);
    Answers ScenePlayAnswers(std::uint16_t opcode, const Bytes& body);
    Answers SceneEndAnswers(std::uint16_t opcode, const Bytes& body);
    // The shops road's acts (roads/ShopsRoad.cpp).
    std::vector<Bytes> PointShopOpens();
    std::vector<Bytes> StallOwnerSits();
    Answers ShopsAnswers(std::uint16_t opcode, const Bytes& body);
    // The shortcuts road's acts (roads/ShortcutsRoad.cpp).
    Answers ShortcutsAnswers(std::uint16_t opcode, const Bytes& body);
    // The status road's acts (roads/StatusRoad.cpp).
    std::vector<Bytes> StatusModifiersRefreshed();
    Answers TitleAnswers(std::uint16_t opcode, const Bytes& body);
    // The target road's acts (roads/TargetRoad.cpp).
    std::vector<Bytes> TargetAppears();
    std::vector<Bytes> TargetLeaves();
    std::vector<Bytes> PetQuarry();
    std::vector<Bytes> PetSummoned();
    Answers TargetSelectAnswers(std::uint16_t opcode, const Bytes& body);
    Answers TargetFightAnswers(std::uint16_t opcode, const Bytes& body);
    // The tournament road's acts (roads/TournamentRoad.cpp).
    std::vector<Bytes> TournamentOpens();
    std::vector<Bytes> TournamentEnds();
    std::vector<Bytes> MajorArenaEntered();
    Answers TournamentEntryAnswers(std::uint16_t opcode, const Bytes& body);
    // The tournament_final road's acts (roads/TournamentFinalRoad.cpp).
    std::vector<Bytes> TournamentFinalFought();
    // The tournament_preliminary road's acts (roads/TournamentPreliminaryRoad.cpp).
    std::vector<Bytes> TournamentMatchStarts();
    // The trade road's acts (roads/TradeRoad.cpp).
    std::vector<Bytes> TraderStands();
    std::vector<Bytes> BankerArrivesToStay();
    std::vector<Bytes> BankerLeaves();
    Answers TradeAnswers(std::uint16_t opcode, const Bytes& body);
    // The trade_desktop road's acts (roads/TradeDesktopRoad.cpp).
    void DesktopTradeEntry(EntryStep step, EntryParts& parts);
    // The travel road's acts (roads/TravelRoad.cpp).
    std::vector<Bytes> TeleportProposal();
    Answers TravelAnswers(std::uint16_t opcode, const Bytes& body);
    // The tutorial road's acts (roads/TutorialRoad.cpp).
    void TutorialEntry(EntryStep step, EntryParts& parts);
    // The upgrade road's acts (roads/UpgradeRoad.cpp).
    std::vector<Bytes> SealerLeaves();
    Answers UpgradeAnswers(std::uint16_t opcode, const Bytes& body);
    Answers SmithLetGoAnswers(std::uint16_t opcode, const Bytes& body);
    // The upgrade_desktop road's acts (roads/UpgradeDesktopRoad.cpp).
    std::vector<Bytes> SmithLeaves();
    // The vehicle road's acts (roads/VehicleRoad.cpp).
    std::vector<Bytes> VehicleGiven();
    Answers RideCancelAnswers(std::uint16_t opcode, const Bytes& body);
    Answers RideAnswers(std::uint16_t opcode, const Bytes& body);
    // The walk road's acts (roads/WalkRoad.cpp).
    std::vector<Bytes> Nothing();
    Answers HeadingAnswers(std::uint16_t opcode, const Bytes& body);
    // The warehouse road's acts (roads/WarehouseRoad.cpp).
    void WarehouseEntry(EntryStep step, EntryParts& parts);
    // The windows road's acts (roads/WindowsRoad.cpp).
    void WindowsEntry(EntryStep step, EntryParts& parts);
    // The answers of no one road (DemoRoadPeer.cpp).
    Answers KeyBindingAnswers(std::uint16_t opcode, const Bytes& body);
    Answers ReadyAnswers(std::uint16_t opcode, const Bytes& body);
    Answers JumpAnswers(std::uint16_t opcode, const Bytes& body);
    Answers SitAnswers(std::uint16_t opcode, const Bytes& body);
    Answers StepAnswers(std::uint16_t opcode, const Bytes& body);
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
    std::uint8_t m_leastLevel = 0; // the least level the road's characters enter at, set as the peer is made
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
