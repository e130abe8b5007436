// The demo servers' answers, request by request.
#include "tools/netpeer/DemoRoadPeer.h"
#include "shared/rules/VyrCharState.h"
#include "tools/netpeer/ObserverPackets.h"

#include "tools/netpeer/ChatPackets.h"
#include "tools/netpeer/FriendPackets.h"
#include "tools/netpeer/GuildPackets.h"
#include "tools/netpeer/PetitionPackets.h"
#include "tools/netpeer/SimRequestRows.h"

#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/RoadPackets.h"
#include "tools/netpeer/DirectPlayPackets.h"
#include "tools/netpeer/AltarPackets.h"
#include "tools/netpeer/DicePackets.h"
#include "tools/netpeer/DojoPackets.h"
#include "tools/netpeer/DungeonPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PartyPackets.h"
#include "tools/netpeer/PetPackets.h"
#include "tools/netpeer/QuestBoardPackets.h"
#include "tools/netpeer/QuestPackets.h"
#include "tools/netpeer/SkillPackets.h"
#include "tools/netpeer/MailPackets.h"
#include "tools/netpeer/MovePackets.h"
#include "tools/netpeer/RankBattlePackets.h"
#include "tools/netpeer/GamblePackets.h"
#include "tools/netpeer/ScramblePackets.h"
#include "tools/netpeer/TournamentPackets.h"
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "tools/netpeer/StatusPackets.h"
#include "tools/netpeer/NoticePackets.h"
#include "tools/netpeer/TravelPackets.h"
#include "tools/netpeer/SealingPackets.h"
#include "tools/netpeer/TradePackets.h"
#include "tools/netpeer/UpgradePackets.h"
#include "tools/netpeer/VehiclePackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <iterator>

namespace vyr::netpeer {

namespace demo_road_detail {

// The mail road's two mails, the newest last.
const DemoMail kDemoMails[] = {
    {.id = 7001, .type = 1, .senderType = 0, .from = u"Bea", .text = u"Te espero en el campamento."},
    {.id = 7002, .type = 3, .senderType = 0, .from = u"Bo", .text = u"Para tus pociones.", .kolda = 500},
};

// The mail waiting at the box's second opening: three potions (item handle range 0x7A00-0x7AFF) that go
// into the main bag's slot 12, which no other road fills.
const DemoMail kDemoItemMail{.id = 7003,
                             .type = 2,
                             .senderType = 0,
                             .from = u"Kai",
                             .text = u"Tres pociones para el camino.",
                             .itemHandle = 0x7A00,
                             .itemTblidx = 3,
                             .itemStack = 3};
constexpr std::uint8_t kMailItemBag = 1, kMailItemPos = 12;

// " <builder> <body in hex>", and the size the server expects when it differs.
std::string SimRequestNote(std::uint16_t opcode, const std::vector<std::uint8_t>& body)
{
    const SimRequestRow* row = FindSimRequestRow(opcode);
    if (!row)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string note = std::string(" ") + row->name + " ";
    for (std::uint8_t byte : body) {
        note += kHex[byte >> 4];
        note += kHex[byte & 0xF];
    }
    if (row->size && row->size != body.size())
        note += " (expected " + std::to_string(row->size) + ")";
    return note;
}

} // namespace demo_road_detail

namespace {

// The request when the body is one of its opcode, read whole and of its
// layout's size exactly, as the demo's client sends it.
template <class Layout>
std::optional<Layout> Exactly(const Bytes& body)
{
    Layout layout;
    if (body.size() < 2 || (body[0] | body[1] << 8) != Layout::kOpcode ||
        !layout.Read(body.data(), static_cast<int>(body.size())) ||
        static_cast<std::size_t>(layout.Body().Size()) != body.size())
        return std::nullopt;
    return layout;
}

constexpr std::uint32_t kAccount = 77;
// The demo account's characters.
const std::array<DemoCharacter, 3> kDemoCharacters{{{.id = 101, .name = u"Kael", .level = 12},
                                                    {.id = 102, .name = u"Liria", .level = 7},
                                                    {.id = 103, .name = u"Orun", .level = 3}}};
constexpr std::uint8_t kNoLastFarm = 255; // the player picks a farm from the list
constexpr std::uint32_t kEveryFunction = 0b1111;
constexpr std::uint32_t kDemoWorld = 1; // the demo data's one world
constexpr std::uint32_t kDemoAvatar = 0x42;
constexpr std::uint32_t kDemoGuildNewcomer = 204; // joins the guild after the avatar
constexpr std::uint32_t kDemoGuildId = 7;         // the guild Lobos
// The uniform the guild's banker hands over for his uniform window, in the main bag's last slot.
constexpr ItemRecord kGuildUniform{.handle = 0x8410, .tblidx = 70, .place = 1, .pos = 15};
// The dojo the demo world places, at the level the server gives it.
constexpr std::uint32_t kDemoDojo = 1;
constexpr std::uint8_t kDemoDojoLevel = 2;
constexpr std::uint8_t kRankBattleRule = 1;    // a world of that rule type is a rank battle's arena
constexpr std::uint8_t kTourneyMinorRule = 8;  // and of this one a tournament preliminary's
constexpr std::uint8_t kTourneyMajorRule = 9;  // and a tournament knock-out match's
constexpr std::uint8_t kTimeQuestRule = 6;     // and a time-machine quest's world
constexpr std::uint32_t kDemoTimeQuest = 1;    // Aldo's time-machine quest record
constexpr float kDemoDirectionAhead = 20.0f;   // how far ahead of the avatar the direction road points
constexpr std::uint8_t kTourneyFinalRule = 10; // and a tournament final's
constexpr std::uint8_t kScrambleRule = 3;      // and a dojo's, the scramble's battlefield
constexpr std::uint8_t kTutorialRule = 7;      // and the tutorial's
// The demo's monster (row 1 of its monster table), ahead and to the right of the avatar's walk.
// The avatar's one skill: a strike of the demo's skill table in slot 0.
constexpr std::uint32_t kDemoSkill = 1;
constexpr std::uint32_t kDemoPotion = 3; // the demo data's potion, also a buff's source
// The demo's timed time-machine quest (its script is in the demo's quest archive),
// in progress with a few seconds left: the countdown shows at the entry and ends.
constexpr std::uint16_t kDemoTimedQuest = 1201;
constexpr std::uint16_t kDemoErrandQuest = 1203;
// Aldo's letter, the demo's quest item (row 270 of its quest item table).
constexpr std::uint32_t kDemoQuestLetter = 270;
constexpr std::uint32_t kDemoTimedQuestLeft = 4000;
// Of the five monsters its goal asks for (its server event, action 3 of container 1), two are down.
constexpr std::uint32_t kDemoTimedQuestFelled = 2;
constexpr ObjectPlacement kDemoMonster{.handle = 0x61, .position = {3, 0, 12}, .direction = {0, 0, -1}};
// The combat road's second monster, which follows the avatar to within 2 units.
constexpr std::uint32_t kDemoFollower = 0x62;
constexpr float kDemoFollowRange = 2.0f;
// Another player twelve units ahead of the avatar, facing it; when the
// avatar first turns it walks four units off to the other side, and it
// leaves with the fallen monster.
constexpr ObjectPlacement kDemoPlayer{.handle = 0x51, .position = {0, 0, 12}, .direction = {0, 0, -1}};
constexpr float kDemoPlayerWalksTo[3] = {-4, 0, 12};
// The quick slots' road puts the potion on the sixth slot (its id 5) and empties it at its end.
constexpr std::uint8_t kQuickSlotsSixth = 5;
// The money the fallen monster drops where it stood; the automatic battle picks it up once it lies still.
constexpr std::uint32_t kDemoDrop = 0x81, kDemoDropKolda = 250;
// The avatar's life as the bags' road drinks a potion.
constexpr std::uint32_t kBagsLp = 600;
// A change reason that settles no pending adjustment.
constexpr std::uint8_t kPickedMoney = 0;
// The quest giver (row 1 of the NPC table) far ahead on the right, facing the avatar: the timed
// quest waits at it, so it shows that quest's mark over its head for good.
constexpr std::uint32_t kDemoQuestGiverRow = 1;
constexpr ObjectPlacement kDemoQuestGiver{.handle = 0x91, .position = {-9, 0, 20}, .direction = {0, 0, -1}};
// The door by the house is the demo world's first trigger object (table index 2): closed
// (state 0) as the world places it, opened (state 1) as the player's first item moves.
constexpr std::uint32_t kDemoDoor = kTriggerObjectBase, kDemoDoorTblidx = 2;
// What the door says as it calls the player (a row of the demo's quest texts), shown in the NPC menu.
constexpr std::uint32_t kDoorCallText = 71001;
constexpr std::uint8_t kInTheMenu = 0;
// The server event that starts the demo's player trigger as the door opens.
constexpr std::uint8_t kPlayerTriggers = 1;
constexpr std::uint32_t kDoorEvent = 9001;
// The server's event that offers the demo's errand quest.
constexpr std::uint8_t kQuestTriggers = 0;
constexpr std::uint32_t kOfferEvent = 9002;
// The target road's monster (row 1 of the monster table), beside where the avatar jumps.
constexpr std::uint32_t kTargetMonster = 0x62;
// The monster the target road's pet is ordered to attack.
constexpr std::uint32_t kPetQuarry = 0x3C00;
// The travel road's portal keeper (its NPC row), the portals the avatar has registered, and the ones the
// keeper's portal reaches, in its point order.
constexpr std::uint32_t kPortalKeeper = 0x95, kPortalKeeperRow = 4; // the demo NPC table's portal keeper
// The world played by hand: the avatar's money and level, and a second portal keeper, by the auction board.
constexpr std::uint32_t kFreePlayKolda = 20000;
constexpr std::uint8_t kFreePlayLevel = 30;
constexpr std::uint32_t kBoardPortalKeeper = 0x96;
constexpr std::uint16_t kGameKoldaNotEnough = 693;
const Bytes kRegisteredPortals{1, 2, 3};
constexpr std::array<std::uint8_t, 2> kPortalsReached{2, 3};
// The travel stone the keeper hands over (he leaves once it is used), first in the main bag, and the places its quick
// teleport has saved: where the avatar last fainted (by the ford) and the old tower (their map-name texts).
constexpr std::uint32_t kTravelStone = 0x7010, kTravelStoneRow = 11;
const std::vector<QuickTeleportPlace> kSavedPlaces{
    {.slot = 0, .year = 2026, .month = 12, .day = 30, .hour = 21, .minute = 5, .mapName = 1003},
    {.slot = 1, .year = 2026, .month = 12, .day = 31, .hour = 1, .minute = 40, .mapName = 1002}};
// The avatar's own pet (row 2 of the NPC table, its third pet), hurt to three quarters of its life.
const OwnPetProfile kOwnPet{.handle = 0x63,
                            .index = 2,
                            .npcTblidx = 2,
                            .owner = kDemoAvatar,
                            .lp = 180,
                            .maxLp = 240,
                            .ep = 50,
                            .maxEp = 80,
                            .battle = {31, 32, 33, 34, 35, 36}};
// A member of the avatar's party out of sight, ahead and to the right.
constexpr std::uint32_t kDemoFarMember = 0x71;
// The game master of the demo's one petition, and the chat server's answers it reads.
constexpr std::uint32_t kDemoPetition = 1, kDemoGM = 0x900;
constexpr std::uint16_t kChatOk = 300;
constexpr std::uint32_t kDemoBroadcastText = 71300; // the demo's quest text of the camp's broadcast
constexpr std::uint16_t kLoginOk = 100, kCharOk = 200;
// The game band's forced disconnect (its name: GAME_DISCONNECTED_FORCEDLY).
constexpr std::uint16_t kDisconnectedForcedly = 515;
constexpr std::uint32_t kDeletionWait = 86'400'000; // a day, in milliseconds
// The demo's vehicle (row 1 of its vehicle table), granted once the fallen
// monster has gone: a stunt as the first drive starts, and the end of the
// ride as the player's second drive stops (the mount show's end starts the
// count).
constexpr std::uint32_t kDemoVehicle = 1;
// The ride's capsule and its fuel, in the main bag while the ride lasts: the
// fuel has three quarters of its ten hours left, and the panel's exit ends the ride.
constexpr std::uint32_t kDemoCapsule = 0x7008, kDemoFuel = 0x7009, kCapsuleItem = 8, kFuelItem = 9;
constexpr std::uint8_t kMainBag = 1, kCapsulePos = 1, kFuelPos = 2, kTimeLimited = 1;
constexpr std::int64_t kFuelLeft = 27000;
// The bags' road's capsule and unknown ring, in the main bag's second row.
constexpr std::uint32_t kBagsCapsule = 0x7011, kBagsRing = 0x7012;
constexpr std::uint8_t kBagsCapsulePos = 4, kBagsRingPos = 5;
constexpr std::uint8_t kVehicleAspect = 5, kAspectsEnd = 255;
// After the ride the server plays the demo scene (direction link 1), which
// the player may skip; once it is acknowledged the server ends it (too
// late: the client sends nothing more) and plays it again at the next step.
constexpr std::uint32_t kDemoScene = 1;
constexpr std::uint8_t kSceneSkippable = 3;

// The avatar's items (rows of the demo's item table): the basic bag and a
// second bag, ten potions in the basic bag, a ring on the first ring finger
// and the power-reading device in its slot.
constexpr std::uint32_t kBasicBag = 1, kBag = 2, kPotion = 3, kRing = 4, kPowerDevice = 10;
constexpr std::uint32_t kDemoPotionStack = 0x7003;
// The renewal road's hired lantern (row 54), expired, and what a day's renewal of it costs and adds (its
// row's use duration); the money the avatar comes with, and the change reason of the renewal's payment (none
// to settle).
constexpr std::uint32_t kLantern = 54, kDemoLantern = 0x7013, kLanternRenewal = 500, kRenewalKolda = 2'000;
constexpr std::int64_t kLanternDay = 86'400;
constexpr std::uint8_t kRenewalPaid = 0;
// The action table's row of the private shop action.
constexpr std::uint32_t kDemoShopAction = 310;
// The upgrade road's sword and upgrade stones (rows 5 and 6), and the smith (row 3 of the NPC table) who
// upgrades.
constexpr std::uint32_t kSword = 5, kStone = 6, kUpgradeSword = 0x7005, kUpgradeStones = 0x7006;
constexpr std::uint32_t kSmith = 0x93, kSmithRow = 3;
// An upgrade stone lying on the ground ahead of the avatar, to the left.
constexpr std::uint32_t kGroundStone = 0xA1;
constexpr std::uint32_t kSealer = 0x2100, kSealerRow = 380, kSealSwordRow = 380, kSealCoinRow = 381;
// The option re-roll road: its sword and kits (item rows 870 and 871), the option the sword starts with
// (enchant row 870, strength) and the one the kit rolls (871, vigour).
constexpr std::uint32_t kRerollSword = 0x3900, kRerollKits = 0x3901, kRerollSwordRow = 870, kRerollKitRow = 871;
constexpr std::uint16_t kRerollFirstOption = 870, kRerollRolledOption = 871;

// The first of the main bag's slots from `from` on that no item holds, or none.
std::optional<std::uint8_t> FreeMainBagSlot(const std::vector<ItemRecord>& items, std::uint8_t from)
{
    constexpr std::uint8_t kMainBagSlots = 16;
    for (std::uint8_t pos = from; pos < kMainBagSlots; ++pos)
        if (std::none_of(items.begin(), items.end(),
                         [&](const ItemRecord& i) { return i.place == kMainBag && i.pos == pos; }))
            return pos;
    return std::nullopt;
}

// An option set of one random option: no option-table keys, the first random option `key` at `value`.
std::array<std::uint8_t, 56> RerollOptions(std::uint16_t key, std::uint32_t value)
{
    std::array<std::uint8_t, 56> set;
    set.fill(0xFF);
    set[8] = static_cast<std::uint8_t>(key);
    set[9] = static_cast<std::uint8_t>(key >> 8);
    for (int i = 0; i < 4; ++i)
        set[10 + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return set;
}
constexpr std::uint32_t kSealSword = 0x9100, kSealCoins = 0x9101;
// Three seconds after the avatar stands its life falls to 30 %: the automatic
// battle drinks a potion, and the server gives the life back with its reply.
constexpr std::uint32_t kDemoMaxLp = 1000, kDemoLowLp = 300, kDemoMaxEp = 400;
// The status road's titles, and the maximum LP the hunter's title brings.
constexpr std::uint32_t kDemoExplorerTitle = 1, kDemoHunterTitle = 2, kDemoHunterMaxLp = 1500;
// The status road's values, by their attribute numbers: strength 13 and an LP regeneration of 4.
constexpr std::uint8_t kAttributeCount = 94;
constexpr int kAttributeStr = 0, kAttributeLpRegen = 10;
constexpr std::uint16_t kStatusStr = 13, kStatusLpRegen = 4;
constexpr float kStatusWalkSpeed = 5.5f;

Bytes AttributeWord(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}
// Where the walk's road leaves the avatar, 60 frames of 16 ms at 8 a second ahead: the fight's road starts there.
constexpr std::array<float, 3> kAfterTheWalk = {0, 0, 8.0f * 0.96f};
// The monster's growl as the door's noise wakes it.
constexpr char16_t kDemoGrowl[] = u"\u00A1Grr! \u00A1Fuera de mi campo!";
std::vector<ItemRecord> DemoItems()
{
    return {{.handle = 0x7001, .tblidx = kBasicBag, .place = 0, .pos = 0},
            {.handle = 0x7002, .tblidx = kBag, .place = 0, .pos = 1},
            {.handle = kDemoPotionStack, .tblidx = kPotion, .place = 1, .pos = 0, .stack = 10},
            {.handle = 0x7004, .tblidx = kRing, .place = 6, .pos = 10},
            {.handle = 0x700A, .tblidx = kPowerDevice, .place = 6, .pos = 5}};
}

const Bytes& CharServerKey()
{
    static const Bytes key = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                              0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};
    return key;
}

const Bytes& GameServerKey()
{
    static const Bytes key(16, 0x5A);
    return key;
}

std::u16string WireUser(const Bytes& field)
{
    std::u16string user;
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(field[i] | (field[i + 1] << 8));
        if (unit == 0)
            break;
        user.push_back(unit);
    }
    return user;
}

std::vector<Bytes> FarmList()
{
    return {CharServerFarmInfo(0, u"Aurelon"), CharServerFarmInfo(1, u"Boreal"), CharServerFarmInfo(2, u"Cenit"),
            CharResult(CU_CHARACTER_SERVERLIST_RES, kCharOk)};
}


PartyMemberRecord DemoPartyMember(std::uint32_t handle, const std::u16string& name, std::array<float, 3> pos)
{
    PartyMemberRecord member;
    member.handle = handle;
    member.name = name;
    member.level = 8;
    member.lp = member.maxLp = 300;
    member.ep = member.maxEp = 100;
    member.worldTblidx = kDemoWorld;
    member.worldId = kDemoWorld;
    member.pos = pos;
    return member;
}

// The avatar's guild and its members, as the chat server sends them; joined
// on the guild's road, it owns its first five functions, the warehouse (4)
// among them, the emblem's making and changing (10, 18), its uniform (17), and its points.
// The demo guild, the avatar's member record at its level.
std::vector<Bytes> GuildRecords(std::uint8_t avatarLevel, bool joined = false)
{
    return {joined ? GuildInfo(kDemoGuildId, u"Lobos", 101, u"Kael", u"Cazamos al alba junto al estanque.",
                               0x1F | 1ull << 10 | 1ull << 17 | 1ull << 18, 1500, 2400)
                   : GuildInfo(kDemoGuildId, u"Lobos", 101, u"Kael", u"Cazamos al alba junto al estanque."),
            GuildMemberInfo(101, u"Kael", 0, avatarLevel, true), GuildMemberInfo(201, u"Bea", 0, 8, true),
            GuildMemberInfo(202, u"Orin", 0, 5, false)};
}

// Beside a thing of the world, facing the way the avatar jumped (north without one), where one facing
// north stands `besideNorth`: the thing then stands the same way ahead of the avatar as for one facing
// north, so the camera that the step before the jump turned the avatar to shows it.
std::pair<Vector3, Vector3> BesideFacing(const Vector3& thing, const Vector3& besideNorth,
                                         const std::array<float, 3>& facing)
{
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // From the thing back to the avatar: its offset for one facing north (-x is that one's right), turned.
    const float back = thing[2] - besideNorth[2], left = thing[0] - besideNorth[0];
    return {{thing[0] - fx * back - fz * left, 0.0f, thing[2] - fz * back + fx * left}, {fx, 0, fz}};
}

} // namespace

std::optional<DemoRoad> DemoRoadFromName(std::string_view name)
{
    static constexpr std::pair<std::string_view, DemoRoad> kNames[] = {
        {"all", DemoRoad::Every},
        {"items", DemoRoad::Items},
        {"walk", DemoRoad::Walk},
        {"combat", DemoRoad::Combat},
        {"vehicle", DemoRoad::Vehicle},
        {"scene", DemoRoad::Scene},
        {"chat", DemoRoad::Talk},
        {"errand", DemoRoad::Errand},
        {"windows", DemoRoad::Windows},
        {"travel", DemoRoad::Travel},
        {"information", DemoRoad::Information},
        {"skills", DemoRoad::Skills},
        {"quests", DemoRoad::Quests},
        {"target", DemoRoad::Target},
        {"status", DemoRoad::Status},
        {"shortcuts", DemoRoad::QuickSlots},
        {"bags", DemoRoad::Bags},
        {"mail", DemoRoad::Mail},
        {"guild", DemoRoad::Guild},
        {"upgrade", DemoRoad::Upgrade},
        {"observer", DemoRoad::Observer},
        {"rank", DemoRoad::RankBattle},
        {"auction", DemoRoad::Auction},
        {"shop", DemoRoad::Shop},
        {"dungeons", DemoRoad::Dungeons},
        {"cash_shop", DemoRoad::CashShop},
        {"rank_battle", DemoRoad::RankMatch},
        {"shops", DemoRoad::PrivateShop},
        {"trade", DemoRoad::Trade},
        {"tournament", DemoRoad::Tournament},
        {"crafting", DemoRoad::Crafting},
        {"notices", DemoRoad::Notices},
        {"altar", DemoRoad::Altar},
        {"dojo", DemoRoad::Dojo},
        {"exchange", DemoRoad::Exchange},
        {"assault", DemoRoad::Scramble},
        {"tournament_knockout", DemoRoad::TournamentKnockOut},
        {"dice", DemoRoad::Dice},
        {"warehouse", DemoRoad::Warehouse},
        {"tournament_final", DemoRoad::TournamentFinal},
        {"reroll", DemoRoad::OptionReroll},
        {"tournament_preliminary", DemoRoad::TournamentPreliminary},
        {"upgrade_desktop", DemoRoad::UpgradeDesktop},
        {"trade_desktop", DemoRoad::DesktopTrade},
        {"indicator", DemoRoad::Direction},
        {"party", DemoRoad::Party},
        {"renewal", DemoRoad::Renewal},
        {"tutorial", DemoRoad::Tutorial},
        {"free", DemoRoad::FreePlay}};
    for (const auto& [named, road] : kNames)
        if (named == name)
            return road;
    return std::nullopt;
}

DemoRoadPeer::DemoRoadPeer(DemoRoad road)
    : m_road(road), m_jumpActs([road] {
          // In the whole demo the roads follow each other in this order, each jump bringing the next act.
          const std::pair<DemoRoad, std::vector<JumpAct>> acts[] = {
              // Second after the items, which take no jump: its smith's stone lies where the entry's camera
              // shows it, before any road has turned the camera.
              {DemoRoad::Upgrade, {JumpAct::SmithArrives, JumpAct::SealerArrives, JumpAct::SealerLeaves}},
              {DemoRoad::Walk, {JumpAct::Nothing}},
              {DemoRoad::Combat, {JumpAct::FallenLeave, JumpAct::FollowerArrives, JumpAct::FollowerLeaves}},
              {DemoRoad::Vehicle, {JumpAct::Vehicle}},
              {DemoRoad::Talk, {JumpAct::GMStart, JumpAct::GMEnd, JumpAct::Broadcast}},
              {DemoRoad::Errand, {JumpAct::Offer}},
              {DemoRoad::Travel, {JumpAct::TeleportProposal, JumpAct::PortalKeeper}},
              {DemoRoad::Quests, {JumpAct::QuestGiverVisit, JumpAct::TimeQuestLeft}},
              {DemoRoad::Target,
               {JumpAct::TargetAppears, JumpAct::TargetLeaves, JumpAct::PetSummoned, JumpAct::PetQuarry}},
              {DemoRoad::Status, {JumpAct::StatusModifiersRefreshed}},
              {DemoRoad::Bags, {JumpAct::BagsCapsuleGiven, JumpAct::BagsRingIdentified}},
              {DemoRoad::Mail, {JumpAct::MailArrives}},
              {DemoRoad::Guild,
               {JumpAct::GuildInvitation, JumpAct::GuildNotice, JumpAct::GuildBankerArrives, JumpAct::FriendsArrive}},
              {DemoRoad::PrivateShop, {JumpAct::PointShopOpens}},
              {DemoRoad::Trade, {JumpAct::TraderStands, JumpAct::BankerArrivesToStay, JumpAct::BankerLeaves}},
              {DemoRoad::Crafting, {JumpAct::BackToTheCraftingTable}},
              // After the roads whose people arrive ahead of the avatar: their teleports leave the camera right
              // behind the avatar.
              {DemoRoad::RankBattle, {JumpAct::ArenaBoardVisit, JumpAct::ArenaBoardLeft}},
              {DemoRoad::Auction, {JumpAct::AuctionBoardVisit, JumpAct::AuctionBoardLeft}},
              // The roads after the dice: another player's stall, the direction indicator, the upgrade at the
              // smith's desktop window and his going, and the trade on the desktop cart (the trade road's amulet
              // is handed over already).
              {DemoRoad::PrivateShop, {JumpAct::StallOwnerSits}},
              {DemoRoad::Direction, {JumpAct::DirectionShown}},
              {DemoRoad::UpgradeDesktop, {JumpAct::SmithArrives, JumpAct::SmithLeaves}},
              {DemoRoad::DesktopTrade, {JumpAct::DesktopTraderStands}},
              // The option re-roll's sword and kits, given and taken back.
              {DemoRoad::OptionReroll, {JumpAct::RerollKitsGiven, JumpAct::RerollKitsTaken}},
              {DemoRoad::Notices, {JumpAct::NoticesShown}},
              // The roads whose people arrive ahead of the avatar at the desktop windows, after the teleport of
              // the touch crafting road has left the camera right behind the avatar.
              // The banker's desktop warehouse, with the amulet the trade road kept there (already there in its
              // own case).
              {DemoRoad::Warehouse, {JumpAct::BankerArrives}},
              {DemoRoad::Exchange, {JumpAct::ExchangerArrives}},
              {DemoRoad::Dojo, {JumpAct::DojoManagerArrives, JumpAct::DojoManagerReturns, JumpAct::DojoManagerLeaves}},
              // After the dojo's, the dojo scramble's: the avatar back in the Lobos, the dojo's defenders.
              {DemoRoad::Scramble,
               {JumpAct::ScrambleReady, JumpAct::ScrambleJoined, JumpAct::ScrambleEnds, JumpAct::GambleWon,
                JumpAct::ScrambleLeft}},
              // The battle dungeon's keeper ahead of the avatar, which the scramble's end has brought back to
              // the open world facing north.
              {DemoRoad::Dungeons,
               {JumpAct::DungeonKeeperArrives, JumpAct::DungeonEntered, JumpAct::DungeonStageCleared,
                JumpAct::DungeonRewardOffered, JumpAct::DungeonLeft, JumpAct::DuelChallenge, JumpAct::DuelEnds}},
              // The camp's merchant comes ahead of the avatar wherever the road before left it, and goes back
              // once his shop ends.
              {DemoRoad::Shop, {JumpAct::MerchantArrives}},
              // The wish altar, its visit turned to the way the avatar faces, and any ball left taken back once
              // its farewell ends.
              {DemoRoad::Altar, {JumpAct::AltarVisit, JumpAct::AltarLeft}},
              // The touch recipe list at the crafting table again, its materials handed out already; a second
              // jump brings the avatar to the table once more, where the touch menu opens again. Each visit is
              // turned to the way the avatar faces, which the step before the jump turns to the camera's.
              {DemoRoad::Crafting, {JumpAct::CraftingTableAhead, JumpAct::CraftingTableAhead}},
              // The rank battle's match and the tournament's matches, each into its arena and back to where the
              // avatar jumped from; their stages move on as the client takes their pictures.
              {DemoRoad::RankMatch, {JumpAct::RankMatchApplied, JumpAct::RankMatchStarts, JumpAct::RankMatchFinishes}},
              // The avatar's preliminary, while the tournament is on.
              {DemoRoad::TournamentPreliminary, {JumpAct::TournamentOpens, JumpAct::TournamentMatchStarts}},
              {DemoRoad::TournamentKnockOut, {JumpAct::TournamentMatchFought}},
              {DemoRoad::TournamentFinal, {JumpAct::TournamentFinalFought}},
              {DemoRoad::Tournament,
               {JumpAct::TournamentOpens, JumpAct::TournamentMatchWatched, JumpAct::TournamentEnds}},
              // Not in the whole demo: the roads below come after all its roads' acts.
              // Its disconnect would end the whole demo's session.
              {DemoRoad::Notices, {JumpAct::DisconnectNotice}}};
          std::vector<JumpAct> list;
          for (const auto& [of, its] : acts)
              if (road == DemoRoad::Every || road == of)
                  list.insert(list.end(), its.begin(), its.end());
          return list;
      }())
{
    // On its own the scene's road plays the scene at the first step; in the whole demo the ride's end arms it.
    m_bSceneArmed = road == DemoRoad::Scene;
    if (road == DemoRoad::Warehouse)
        m_trade.stored.push_back(
            ItemRecord{.handle = kTraderAmulet, .tblidx = kAmuletRow, .place = kWarehousePlace, .pos = 0, .stack = 1});
    // On its own the shop road's avatar comes with the money the whole demo has gathered by then.
    if (road == DemoRoad::Shop)
        m_kolda = 750;
    // Money for the desktop trade's offer.
    if (road == DemoRoad::DesktopTrade)
        m_kolda = kDesktopTradeKolda;
    // Played by hand: enough for the shop's goods, the auction house's sales and the portals' trips.
    if (road == DemoRoad::FreePlay)
        m_kolda = kFreePlayKolda;
    // The renewal road's money: a day of the lantern's hire and some to spare.
    if (road == DemoRoad::Renewal)
        m_kolda = kRenewalKolda;
    for (auto& peer : m_peers)
        peer = std::make_unique<ScriptedPeer>();
}

DemoRoadPeer::~DemoRoadPeer()
{
    Stop();
}

const char* DemoRoadPeer::ServerName(Server server)
{
    static const char* const names[kServers] = {"login", "character", "game", "chat"};
    return names[server];
}

bool DemoRoadPeer::Start()
{
    for (const auto& peer : m_peers)
        if (!peer->Ok())
            return false;
    m_stop = false;
    for (int s = 0; s < kServers; ++s)
        m_threads.emplace_back([this, s] { Serve(static_cast<Server>(s)); });
    return true;
}

void DemoRoadPeer::Stop()
{
    m_stop = true;
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

std::vector<std::string> DemoRoadPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<Bytes> DemoRoadPeer::BodiesOf(const std::vector<Bytes>& bodies, std::uint16_t opcode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> found;
    for (const Bytes& body : bodies)
        if (body.size() >= 2 && (body[0] | body[1] << 8) == opcode)
            found.push_back(body);
    return found;
}

std::vector<Bytes> DemoRoadPeer::GameBodies(std::uint16_t opcode) const
{
    return BodiesOf(m_gameBodies, opcode);
}

std::vector<Bytes> DemoRoadPeer::ChatBodies(std::uint16_t opcode) const
{
    return BodiesOf(m_chatBodies, opcode);
}

void DemoRoadPeer::Note(Server server, const std::string& request)
{
    const std::string line = std::string(ServerName(server)) + " " + request;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(line);
    }
    if (m_observer)
        m_observer(line);
}

// One client at a time per server: the client's road connects to each in turn.
void DemoRoadPeer::Serve(Server server)
{
    while (!m_stop) {
        std::unique_ptr<PeerConnection> connection = m_peers[server]->Accept(100);
        if (connection)
            ServeConnection(server, *connection);
    }
}

void DemoRoadPeer::StartRankMatchStage()
{
    if (m_bRankMatchIntro.exchange(false))
        for (Bytes& stage : RankMatchStage())
            Push(std::move(stage), Game);
}

std::array<float, 3> DemoRoadPeer::ArenaAt()
{
    m_beforeArenaAt = m_jumpedAt;
    if (m_road != DemoRoad::Every)
        return m_jumpedAt;
    const float length = std::hypot(m_jumpedFacing[0], m_jumpedFacing[2]);
    const float fx = length > 0 ? m_jumpedFacing[0] / length : 0, fz = length > 0 ? m_jumpedFacing[2] / length : 1;
    m_jumpedAt = {m_jumpedAt[0] + fx, m_jumpedAt[1], m_jumpedAt[2] + fz};
    return m_jumpedAt;
}

void DemoRoadPeer::EndRankMatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_road == DemoRoad::Every ? m_beforeArenaAt : m_jumpedAt;
        m_jumpedAt = at;
    }
    for (Bytes& end :
         RankMatchEnds(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at)))
        Push(std::move(end), Game);
}

void DemoRoadPeer::ScrambleBattleStarts()
{
    Push(ScrambleState(6, static_cast<std::int64_t>(std::time(nullptr)) + kDemoScrambleBattle), Chat);
    Push(ScramblePoints({.members = {12, 18}, .seals = {2, 1}, .points = {150, 420}, .charge = {250, 700}}), Chat);
}

void DemoRoadPeer::TourneyDice()
{
    for (Bytes& step : DemoTourneyDice())
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyWinner()
{
    for (Bytes& step : DemoTourneyWinner())
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyMatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_road == DemoRoad::Every ? m_beforeArenaAt : m_jumpedAt;
        m_jumpedAt = at;
    }
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoTourneyRival), Game);
}

void DemoRoadPeer::TourneyWatchStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoTourneyMajorArrival(m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyWatch()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoTourneyBlue), Game);
    Push(ObjectDestroy(kDemoTourneyRed), Game);
}

void DemoRoadPeer::TourneyRoundEnds()
{
    // At rest the tournament keeps no entry; announced again, it then opens its entries.
    for (const std::uint8_t state : {5, 6, 8})
        Push(TolvarUpdateStateNfy(state), Game);
}

void DemoRoadPeer::TourneyFightStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoTourneyMajorFight(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFightFinishes()
{
    for (Bytes& step : DemoTourneyMajorFinish())
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyFight()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoTourneyFoe), Game);
}

void DemoRoadPeer::TourneyFinalStarts()
{
    std::vector<Bytes> arrival;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrival = DemoFinalArrival(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    for (Bytes& step : arrival)
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFinalStage()
{
    for (Bytes& step : DemoFinalStage())
        Push(std::move(step), Game);
}

void DemoRoadPeer::TourneyFinalAwarding()
{
    for (Bytes& step : DemoFinalAwarding())
        Push(std::move(step), Game);
}

void DemoRoadPeer::EndTourneyFinal()
{
    std::array<float, 3> at{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
    }
    Push(FinalMatchStateUpdateNfy(10, true, 0), Game);
    Push(AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at), Game);
    Push(ObjectDestroy(kDemoFinalFoe), Game);
    // The tournament the preliminary opened goes on through its knock-out and its final, whose results
    // open its bracket; after the final it is over again for the roads after it in the whole demo.
    if (m_road == DemoRoad::Every)
        Push(TolvarUpdateStateNfy(0), Game);
}

void DemoRoadPeer::DoorSpeaks()
{
    Push(TSTriggerObjectDialogNfy(kDemoDoor, kInTheMenu, kDoorCallText), Game);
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

void DemoRoadPeer::Push(Bytes body, Server server)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushed.push_back({std::move(body), server});
}

std::vector<Bytes> DemoRoadPeer::TakePushed(Server server)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> taken;
    std::erase_if(m_pushed, [&](Pushed& pushed) {
        if (pushed.server != server)
            return false;
        taken.push_back(std::move(pushed.body));
        return true;
    });
    return taken;
}

void DemoRoadPeer::ServeConnection(Server server, PeerConnection& connection)
{
    while (!m_stop) {
        // The read's timeout only lets this thread look at what another server's request pushed.
        std::optional<PeerFrame> frame = connection.ReadData(50);
        const std::vector<Bytes> pushed = TakePushed(server);
        if (!pushed.empty() && !connection.SendBodies(pushed))
            return;
        if (!frame) {
            const PeerFault fault = connection.LastFault();
            if (fault == PeerFault::Timeout)
                continue;
            // A close is the client's; anything else ends the connection from here, so say why.
            if (fault != PeerFault::Closed)
                Note(server, "conexion terminada: fallo " + std::to_string(static_cast<int>(fault)));
            return;
        }
        const std::vector<Bytes> replies = Answer(server, frame->body);
        if (!replies.empty() && !connection.SendBodies(replies))
            return;
        if (server == Game && m_bCloseGame.exchange(false)) {
            connection.Close();
            return;
        }
    }
}

// The avatar's life as the server counts it, then the others around it, as the road finds them.
std::vector<Bytes> DemoRoadPeer::WorldAround()
{
    std::vector<Bytes> around{CharUpdateLp(kDemoAvatar, 0, kDemoMaxLp, kDemoMaxLp),
                              CharUpdateState({.handle = kDemoAvatar})};
    // The tutorial is the avatar's alone: only the quest giver its quest sends it to stands there.
    if (m_bTutorial) {
        around.push_back(NpcCreate(kDemoQuestGiver, kDemoQuestGiverRow));
        return around;
    }
    // The other player and the monster stand until the fight's road is over; after the walk's road the
    // other player has walked off.
    if (FightAhead()) {
        ObjectPlacement bea = kDemoPlayer;
        if (m_road == DemoRoad::Combat) {
            std::copy(std::begin(kDemoPlayerWalksTo), std::end(kDemoPlayerWalksTo), bea.position);
            m_bPlayerWalked = true;
        }
        around.push_back(PlayerCreate(bea, 1, u"Bea", 8.0f));
        around.push_back(MonsterCreate(kDemoMonster, 1, 4.0f));
    }
    around.push_back(NpcCreate(kDemoQuestGiver, kDemoQuestGiverRow));
    // In the whole demo a merchant keeps his shop by the camp.
    if (m_road == DemoRoad::Every)
        around.push_back(CampMerchant());
    if (m_road == DemoRoad::FreePlay)
        for (Bytes& standing : FreePlayAround())
            around.push_back(std::move(standing));
    if (m_road == DemoRoad::Party) {
        // The party's road: the avatar leads its own party, the kolda shared equally and the items by their
        // grade, and Bea stands outside it, for the avatar to invite.
        around.push_back(PlayerCreate(kDemoPlayer, 1, u"Bea", 8.0f));
        around.push_back(PartyInfo({.name = u"Vyr", .leader = kDemoAvatar, .itemLooting = 2, .moneyLooting = 1}));
    } else {
        // The avatar is in Bea's party, which Bo joins from out of sight, ahead and to the right.
        around.push_back(PartyInfo({.name = u"Vyr",
                                    .leader = kDemoPlayer.handle,
                                    .members = {DemoPartyMember(kDemoPlayer.handle, u"Bea", {0, 0, 12})}}));
    }
    around.push_back(PartyMemberJoinedNfy(DemoPartyMember(kDemoFarMember, u"Bo", {-60, 0, 60})));
    // Walked up alone, the monster has already heard the door and growls as it comes into view.
    if (m_road == DemoRoad::Walk)
        around.push_back(CharDialog(kDemoMonster.handle, kDemoGrowl));
    // The information's road finds a potion's buff on the avatar, half its minute gone, for the HP panel to show.
    if (Plays(DemoRoad::Information))
        around.push_back(BuffRegistered(kDemoAvatar, 0, kDemoPotion, 1, 60000, 30000));
    // The skills' road finds the avatar with points to learn and level up its skill tree's strike.
    if (Plays(DemoRoad::Skills))
        around.push_back(UpdateCharSp(m_skillPoints));
    // The status road's hunter title is granted once the avatar stands in the world.
    if (Plays(DemoRoad::Status)) {
        around.push_back(CharTitleAdd(kDemoHunterTitle));
        // Its values as the server counts them, for the status window's tabs.
        around.push_back(AvatarAttributeUpdate(
            kDemoAvatar, kAttributeCount,
            {{kAttributeStr, AttributeWord(kStatusStr)}, {kAttributeLpRegen, AttributeWord(kStatusLpRegen)}}));
    }
    // The windows' road finds the avatar in its guild, which the chat brings in the whole demo.
    if (m_road == DemoRoad::Windows)
        for (Bytes& guild : GuildRecords(AvatarLevel()))
            Push(std::move(guild), Chat);
    return around;
}

// The avatar's attack, begun at attack reach: three blows, the monster's faint after the last, the money it
// drops, and the level the kill brings, all at once: the client plays them in turn.
std::vector<Bytes> DemoRoadPeer::AnswerFight()
{
    std::vector<Bytes> fight;
    // Each blow takes 40 of the monster's 100 LP; the life lands with the blow.
    for (std::uint32_t blow = 0; blow < 3; ++blow) {
        fight.push_back(CharActionAttack(
            {.attacker = kDemoAvatar, .target = kDemoMonster.handle, .syncId = blow + 1, .damage = 40}));
        const std::uint32_t left = blow < 2 ? 100 - 40 * (blow + 1) : 0;
        fight.push_back(CharUpdateLp(kDemoMonster.handle, blow + 1, left, 100));
    }
    ObjectPlacement fainted = kDemoMonster;
    fainted.state = 4;
    fight.push_back(CharUpdateState(fainted, 1));
    fight.push_back(MoneyDrop(kDemoDrop, kDemoDropKolda, kDemoMonster.position, true));
    // The kill raises the avatar a level, with the level-up's sparks; its experience bar fills to 300 of
    // 1000 and the gain floats up.
    const std::uint8_t before = AvatarLevel();
    RaiseLevel(LevelAfterTheKill());
    fight.push_back(CharUpdateLevel(kDemoAvatar, before, AvatarLevel(), 1000));
    fight.push_back(CharUpdateExp(kDemoAvatar, 300, 300, 250, 50));
    // The class change opens: a banner says so.
    fight.push_back(ChangeClassAuthorityChangedNfy(true));
    return fight;
}

// The player's jumps move the road on, however slowly the client draws: each landing brings the next act.
std::vector<Bytes> DemoRoadPeer::AnswerJump()
{
    const std::size_t jump = m_iJumps++;
    if (jump >= m_jumpActs.size())
        return {};
    switch (m_jumpActs[jump]) {
    case JumpAct::Nothing: return {};
    // The fallen and the other player leave (the client has pictured the body's whole fade by then).
    case JumpAct::FallenLeave: return {ObjectDestroy(kDemoMonster.handle), ObjectDestroy(kDemoPlayer.handle)};
    // Well ahead on the right, on dry ground, facing the avatar; its follow waits for the avatar's first step.
    case JumpAct::FollowerArrives: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::array<float, 3>& at = m_jumpedAt;
        const std::array<float, 3>& way = m_jumpedFacing;
        const float across = std::hypot(way[0], way[2]);
        const float fx = across > 0.0f ? way[0] / across : 0.0f, fz = across > 0.0f ? way[2] / across : 1.0f;
        m_follower = {.handle = kDemoFollower,
                      .position = {at[0] - 7.0f * fz + 7.0f * fx, at[1], at[2] + 7.0f * fx + 7.0f * fz},
                      .direction = {0.71f * fz - 0.71f * fx, 0.0f, -0.71f * fx - 0.71f * fz}};
        m_bFollowerWaits = true;
        return {MonsterCreate(m_follower, 1, 4.0f)};
    }
    case JumpAct::FollowerLeaves: m_bFollowerWaits = false; return {ObjectDestroy(kDemoFollower)};
    case JumpAct::Vehicle:
        return {
            ItemCreate({.handle = kDemoCapsule, .tblidx = kCapsuleItem, .place = kMainBag, .pos = kCapsulePos}, false),
            ItemCreate({.handle = kDemoFuel,
                        .tblidx = kFuelItem,
                        .place = kMainBag,
                        .pos = kFuelPos,
                        .durationType = kTimeLimited,
                        .useEndTime = static_cast<std::int64_t>(std::time(nullptr)) + kFuelLeft},
                       false),
            VehicleStartNfy(kDemoAvatar, kDemoCapsule, 0), CharUpdateAspect(kDemoAvatar, kVehicleAspect, kDemoVehicle)};
    // A game master takes up the player's petition, and leaves on the next jump.
    case JumpAct::GMStart: Push(PetitionChatStartReq(kDemoPetition, false, kDemoGM, u"Lia"), Chat); return {};
    case JumpAct::GMEnd: Push(PetitionChatGMEndNfy(), Chat); return {};
    // The quest giver's broadcast to the camp, faded in; the guild's news comes with it.
    case JumpAct::Broadcast:
        for (Bytes& guild : GuildRecords(AvatarLevel()))
            Push(std::move(guild), Chat);
        return {BroadMessageBegNfy(1, kDemoQuestGiverRow, kDemoBroadcastText, 4.0f)};
    case JumpAct::Offer: return {TSUpdateEventNfy(kQuestTriggers, kOfferEvent)};
    case JumpAct::TeleportProposal: return AnswerTravel(0, {});
    case JumpAct::PortalKeeper: return PortalKeeperAhead();
    case JumpAct::TargetAppears: {
        ObjectPlacement wild{.handle = kTargetMonster, .direction = {0, 0, -1}};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            wild.position[0] = m_jumpedAt[0] + 2;
            wild.position[1] = m_jumpedAt[1];
            wild.position[2] = m_jumpedAt[2] + 5;
        }
        return {MonsterCreate(wild, 1, 4.0f)};
    }
    case JumpAct::TargetLeaves: return {ObjectDestroy(kTargetMonster)};
    case JumpAct::PetQuarry: {
        ObjectPlacement wild{.handle = kPetQuarry, .direction = {0, 0, -1}};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            wild.position[0] = m_jumpedAt[0] - 2;
            wild.position[1] = m_jumpedAt[1];
            wild.position[2] = m_jumpedAt[2] + 5;
        }
        return {MonsterCreate(wild, 1, 4.0f)};
    }
    case JumpAct::GuildInvitation: Push(GuildInvitedNfy(u"Lobos"), Chat); return {};
    case JumpAct::GuildNotice: Push(GuildChangeNoticeNfy(u"Kael", u"Hoy cazamos en la colina."), Chat); return {};
    case JumpAct::GuildBankerArrives: return GuildBankerArrives();
    case JumpAct::FriendsArrive:
        for (Bytes& friendly : DemoFriendList())
            Push(std::move(friendly), Chat);
        return {};
    case JumpAct::PetSummoned: {
        ObjectPlacement at{.handle = kOwnPet.handle};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            at.position[0] = m_jumpedAt[0] + 1.5f;
            at.position[1] = m_jumpedAt[1];
            at.position[2] = m_jumpedAt[2] + 1.0f;
        }
        return {PetCharInfo(kOwnPet), OwnPetCreate(at, kOwnPet)};
    }
    case JumpAct::PetLeaves: return {ObjectDestroy(kOwnPet.handle)};
    // The mail road's box holds two unread mails, which the server says before the box is opened.
    case JumpAct::StatusModifiersRefreshed:
        return {CharRefreshBattleAttributeModifier(kDemoAvatar,
                                                   {1.1f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f})};
    case JumpAct::BagsCapsuleGiven:
        return {
            ItemCreate({.handle = kBagsCapsule, .tblidx = kCapsuleItem, .place = kMainBag, .pos = kBagsCapsulePos},
                       false),
            ItemCreate(
                {.handle = kBagsRing, .tblidx = kRing, .place = kMainBag, .pos = kBagsRingPos, .unidentified = true},
                false)};
    case JumpAct::BagsRingIdentified:
        return {ItemIdentifyRes(kVyrResultOk,
                                {.handle = kBagsRing, .tblidx = kRing, .place = kMainBag, .pos = kBagsRingPos})};
    case JumpAct::MailArrives:
        return {MailReloadNfy(2, 2, 0, {demo_road_detail::kDemoMails[0].id, demo_road_detail::kDemoMails[1].id})};
    case JumpAct::SmithArrives: return UpgradeArrivals();
    case JumpAct::SmithLeaves: {
        std::vector<Bytes> replies{ObjectDestroy(kSmith), ObjectDestroy(kGroundStone)};
        std::lock_guard<std::mutex> lock(m_mutex);
        std::erase_if(m_items, [&replies](const ItemRecord& item) {
            const bool lent = item.handle == kUpgradeSword || item.handle == kUpgradeStones;
            if (lent)
                replies.push_back(ItemDelete(item.handle, item.place, item.pos));
            return lent;
        });
        return replies;
    }
    case JumpAct::SealerArrives: return SealerArrives();
    case JumpAct::SealerLeaves: {
        // In the whole demo the roads after this one start where the avatar entered the world, with the bags
        // it entered with: the roads after tap the touch inventory's cells, which list the items in order.
        if (m_road != DemoRoad::Every)
            return {ObjectDestroy(kSealer)};
        constexpr std::array<float, 3> kEntry{0, 0, 0}, kNorth{0, 0, 1};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = kEntry;
        m_jumpedAt = kEntry;
        m_jumpedFacing = kNorth;
        std::vector<Bytes> replies{ObjectDestroy(kSealer),
                                   CharTeleportRes(kVyrResultOk, kEntry, kNorth, false, kDemoWorld)};
        std::erase_if(m_items, [&replies](const ItemRecord& item) {
            const bool lent = item.handle == kUpgradeSword || item.handle == kUpgradeStones ||
                              item.handle == kSealSword || item.handle == kSealCoins;
            if (lent)
                replies.push_back(ItemDelete(item.handle, item.place, item.pos));
            return lent;
        });
        return replies;
    }
    // Before the arena board, which the rank battle road's avatar applies at; afterwards back where it entered
    // the world, facing north, where the roads after it in the whole demo start on their own.
    case JumpAct::ArenaBoardVisit: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = kBesideTheArenaBoard;
        return {CharTeleportRes(kVyrResultOk, kBesideTheArenaBoard, {0, 0, 1}, false, kDemoWorld)};
    }
    case JumpAct::ArenaBoardLeft: {
        constexpr std::array<float, 3> kEntry{0, 0, 0}, kNorth{0, 0, 1};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = kEntry;
        m_jumpedAt = kEntry;
        m_jumpedFacing = kNorth;
        return {CharTeleportRes(kVyrResultOk, kEntry, kNorth, false, kDemoWorld)};
    }
    case JumpAct::AuctionBoardVisit: return AuctionBoardVisit();
    case JumpAct::AuctionBoardLeft: return AuctionBoardLeft();
    case JumpAct::MerchantArrives: return ShopArrivals();
    case JumpAct::ExchangerArrives: return ExchangerArrives();
    case JumpAct::DungeonKeeperArrives: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {DungeonKeeperAhead(m_jumpedAt, m_jumpedFacing)};
    }
    case JumpAct::DungeonEntered: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return DungeonEntered(m_jumpedAt, {{.id = kDemoDojo, .level = kDemoDojoLevel}});
    }
    case JumpAct::DungeonStageCleared: return DungeonStageCleared();
    case JumpAct::DungeonRewardOffered: return DungeonRewardOffered();
    case JumpAct::DungeonLeft: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return DungeonLeft(m_jumpedAt, {{.id = kDemoDojo, .level = kDemoDojoLevel}});
    }
    case JumpAct::DuelChallenge: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return DuelChallenge(m_jumpedAt, m_jumpedFacing);
    }
    case JumpAct::DuelEnds: return DuelEnds();
    case JumpAct::DojoManagerArrives: {
        // The avatar masters the Osos, who own the dojo (14) with their points for its upgrade.
        Push(GuildInfo(kDojoOwnerGuild, u"Osos", 101, u"Kael", u"", 1ull << 14, 14000, 20000), Chat);
        Push(GuildMemberInfo(101, u"Kael", 0, AvatarLevel(), true), Chat);
        Push(DojoBrief(), Chat);
        std::lock_guard<std::mutex> lock(m_mutex);
        return {DojoManagerAhead(m_jumpedAt, m_jumpedFacing)};
    }
    case JumpAct::DojoManagerReturns: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {ObjectDestroy(kDojoManager), DojoManagerAhead(m_jumpedAt, m_jumpedFacing)};
    }
    case JumpAct::DojoManagerLeaves:
        // In the whole demo the avatar is back in the Lobos, as the guild road left it, for the roads after.
        if (m_road == DemoRoad::Every) {
            for (Bytes& guild : GuildRecords(AvatarLevel(), true))
                Push(std::move(guild), Chat);
            Push(GuildMemberInfo(kDemoGuildNewcomer, u"Ria", 0, 4, true), Chat);
        }
        return {ObjectDestroy(kDojoManager)};
    // The arena's match: the application for the guilds' arena, a party battle, stands and the match starts in
    // the arena the avatar stands in.
    case JumpAct::RankMatchApplied: return {RankBattleJoinNfy(kDemoArenaGuilds)};
    case JumpAct::RankMatchStarts: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRankMatchArriving = true;
        return RankMatchStarts(
            AvatarWorldInfo(kDemoWorld, kRankBattleRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, ArenaAt()));
    }
    case JumpAct::RankMatchFinishes: return RankMatchFinishes();
    case JumpAct::PointShopOpens: return m_pointShop.Open();
    case JumpAct::StallOwnerSits: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {DemoPrivateShop::StallOwnerSits(m_jumpedAt, m_jumpedFacing)};
    }
    case JumpAct::NoticesShown:
        return {SystemDisplayText(1, u"El campamento cierra al anochecer."),
                SystemDisplayText(3, u"\u00A1Alerta! Una tormenta se acerca al campamento.")};
    case JumpAct::DisconnectNotice:
        // The operator closes the session: the reason first, then the connection.
        m_bCloseGame = true;
        return {DisconnectedNfy(kDisconnectedForcedly)};
    case JumpAct::TraderArrives: return TraderArrives();
    case JumpAct::TraderStands: return TraderArrives(false);
    case JumpAct::DesktopTraderStands: return DesktopTraderStands();
    case JumpAct::BankerArrives: return BankerArrives();
    case JumpAct::BankerArrivesToStay: {
        std::vector<Bytes> arrives = BankerArrives();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trade.bankerStays = true;
        return arrives;
    }
    case JumpAct::BankerLeaves: {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!std::exchange(m_trade.bankerStays, false))
            return {};
        return {ObjectDestroy(kBanker)};
    }
    // The scramble for the road's dojo, on the chat server: alone, the avatar first joins its guild, the defender.
    case JumpAct::ScrambleReady: {
        if (m_road == DemoRoad::Scramble)
            for (Bytes& guild : GuildRecords(AvatarLevel()))
                Push(std::move(guild), Chat);
        for (Bytes& ready : ScrambleReady(static_cast<std::int64_t>(std::time(nullptr)) + 60))
            Push(std::move(ready), Chat);
        return {};
    }
    // A world of the dojo's rule type is the scramble's while the scramble is under way.
    case JumpAct::ScrambleJoined: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bScrambleArriving = true;
        return {
            AvatarWorldInfo(kDemoWorld, kScrambleRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt)};
    }
    case JumpAct::ScrambleEnds:
        Push(ScrambleState(7, 0), Chat);
        Push(ScrambleState(0, 0), Chat);
        return {};
    // The prize comes from the gamble machine ahead of the avatar, whose menu the client then offers again.
    case JumpAct::GambleWon: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {
            GambleMachineAhead(m_jumpedAt, m_jumpedFacing),
            ItemCreate({.handle = kDemoGamblePrize, .tblidx = kPotion, .place = kMainBag, .pos = kDemoGamblePrizePos},
                       false),
            ShopGambleBuyRes(kVyrResultOk, kDemoGambleMachine, kDemoGamblePrize)};
    }
    case JumpAct::ScrambleLeft: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {ObjectDestroy(kDemoGambleMachine),
                AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt),
                ItemDelete(kDemoGamblePrize, kMainBag, kDemoGamblePrizePos)};
    }
    case JumpAct::DirectionShown: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::array<float, 3>& at = m_jumpedAt;
        const std::array<float, 3>& way = m_jumpedFacing;
        const float across = std::hypot(way[0], way[2]);
        const float ahead = across > 0.0f ? kDemoDirectionAhead / across : 0.0f;
        return {DirectionIndicateNfy(1, at[0] + way[0] * ahead, at[1], at[2] + way[2] * ahead)};
    }
    case JumpAct::TournamentOpens: return {TolvarStateInfoNfy()};
    case JumpAct::TournamentEnds: return {TolvarUpdateStateNfy(0)};
    // A world of the preliminary's rule type is its arena.
    case JumpAct::TournamentMatchStarts: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bTourneyArriving = true;
        return {
            AvatarWorldInfo(kDemoWorld, kTourneyMinorRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, ArenaAt())};
    }
    case JumpAct::TournamentFinalFought: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {AvatarWorldInfo(kDemoWorld, kTourneyFinalRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}},
                                m_jumpedAt)};
    }
    case JumpAct::TournamentMatchWatched:
    case JumpAct::TournamentMatchFought: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {AvatarWorldInfo(kDemoWorld, kTourneyMajorRule, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}},
                                m_jumpedAt)};
    }
    // The avatar lands beside the altar facing the way it jumped, the altar standing ahead and to its left
    // as it does for one facing north, so the camera the earlier roads left turned shows it.
    case JumpAct::AltarVisit: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto [beside, facing] = BesideFacing(kWishAltarAt, kBesideTheAltar, m_jumpedFacing);
        m_movedTo = beside;
        std::vector<Bytes> replies{CharTeleportRes(kVyrResultOk, beside, facing, false, kDemoWorld)};
        for (Bytes& ball : WishBallsGiven(m_items))
            replies.push_back(std::move(ball));
        return replies;
    }
    // The re-roll's sword of rank 3 with its one option, and three kits, from the main bag's fifth slot on
    // (its slots 4 and 5 in the road's own case), wherever the earlier roads leave room.
    case JumpAct::RerollKitsGiven: {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Bytes> replies;
        for (ItemRecord item :
             {ItemRecord{.handle = kRerollSword,
             .tblidx = kRerollSwordRow,
             .place = kMainBag,
             .durability = 50,
             .rank = 3,
             .options = RerollOptions(kRerollFirstOption, 5)},
              ItemRecord{.handle = kRerollKits, .tblidx = kRerollKitRow, .place = kMainBag, .stack = 3}}) {
            const std::optional<std::uint8_t> pos = FreeMainBagSlot(m_items, 4);
            if (!pos)
                break;
            item.pos = *pos;
            m_items.push_back(item);
            replies.push_back(ItemCreate(item, false));
        }
        return replies;
    }
    case JumpAct::RerollKitsTaken: {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Bytes> replies;
        std::erase_if(m_items, [&](const ItemRecord& i) {
            if (i.handle != kRerollSword && i.handle != kRerollKits)
                return false;
            replies.push_back(ItemDelete(i.handle, i.place, i.pos));
            return true;
        });
        return replies;
    }
    case JumpAct::AltarLeft: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return WishBallsTaken(m_items);
    }
    case JumpAct::QuestGiverVisit: return QuestGiverVisit();
    case JumpAct::TimeQuestLeft: return TimeQuestLeft();
    case JumpAct::BackToTheCraftingTable: {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_movedTo = kBesideTheCraftingTable;
        }
        return {CharTeleportRes(kVyrResultOk, kBesideTheCraftingTable, {0, 0, 1}, false, kDemoWorld)};
    }
    case JumpAct::CraftingTableAhead: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto [beside, facing] = BesideFacing(kCraftingTableAt, kBesideTheCraftingTable, m_jumpedFacing);
        m_movedTo = beside;
        return {CharTeleportRes(kVyrResultOk, beside, facing, false, kDemoWorld)};
    }
    }
    return {};
}

std::uint32_t DemoRoadPeer::TradePartner() const
{
    return m_road == DemoRoad::FreePlay ? kDemoPlayer.handle : kTrader;
}

std::uint32_t DemoRoadPeer::AvatarHandle()
{
    return kDemoAvatar;
}

std::vector<Bytes> DemoRoadPeer::HandleInUseCreates()
{
    ObjectPlacement onAvatar = kDemoMonster;
    onAvatar.handle = kDemoAvatar;
    return {ItemCreate({.handle = kDemoAvatar, .tblidx = kDemoPotion, .place = 6, .pos = 0}, true),
            MonsterCreate(onAvatar, 1, 4.0f),
            ItemCreate({.handle = kDemoPlayer.handle, .tblidx = kDemoPotion, .place = 6, .pos = 1}, true)};
}

std::vector<Bytes> DemoRoadPeer::Answer(Server server, const Bytes& body)
{
    const std::optional<ParsedRequest> request = ParseRoadRequest(body);
    if (!request) {
        const int opcode = body.size() >= 2 ? body[0] | (body[1] << 8) : 0;
        if (server == Game || server == Chat) {
            std::lock_guard<std::mutex> lock(m_mutex);
            (server == Game ? m_gameBodies : m_chatBodies).push_back(body);
        }
        Note(server, "opcode " + std::to_string(opcode) + " size " + std::to_string(body.size()) +
                         (server == Game ? demo_road_detail::SimRequestNote(static_cast<std::uint16_t>(opcode), body)
                                         : std::string()));
        if (server == Chat)
            return AnswerChat(static_cast<std::uint16_t>(opcode), body);
        // The game master's tools: only the observer road's character is one.
        if (Plays(DemoRoad::Observer))
            if (std::vector<Bytes> observer = AnswerObserver(body, kDemoAvatar); !observer.empty()) {
                // The arena is a party match's, in the same world; its fighters stand there once the avatar does.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (opcode == UG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ) {
                    m_bObserverArriving = true;
                    observer.push_back(AvatarWorldInfo(kDemoPartyArenaWorld, kTourneyMajorRule, 0,
                                                       {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt,
                                                       {.worldId = kDemoWorld}));
                } else if (opcode == UG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ) {
                    observer.push_back(
                        AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt));
                    for (int i = 0; i < kDemoObservedSide; ++i) {
                        observer.push_back(ObjectDestroy(kDemoObservedBlue + static_cast<std::uint32_t>(i)));
                        observer.push_back(ObjectDestroy(kDemoObservedRed + static_cast<std::uint32_t>(i)));
                    }
                }
                return observer;
            }
        // The avatar's life falls with the reply to the item request after the first stack move, so the
        // client has drawn its full life first.
        std::vector<Bytes> lifeDrop;
        if ((opcode == UG_ITEM_MOVE_REQ || opcode == UG_ITEM_MOVE_STACK_REQ) && m_bLifeDropArmed.exchange(false) &&
            !m_bLifeDropped.exchange(true))
            lifeDrop.push_back(CharUpdateLp(kDemoAvatar, 1, kDemoLowLp, kDemoMaxLp));
        if (Exactly<sUG_ITEM_MOVE_REQ>(body)) {
            std::vector<Bytes> replies{AnswerItemMove(body)};
            // The bags' road brings potions back from the second bag into the main bag: a scratch that one
            // mends comes with the reply, above the automatic battle's own threshold.
            if (Plays(DemoRoad::Bags) && body[2] == 2 && body[4] == 1 &&
                !m_bBagsScratched.exchange(true))
                replies.push_back(CharUpdateLp(kDemoAvatar, 1, kBagsLp, kDemoMaxLp));
            if (!m_bDoorOpened.exchange(true)) {
                replies.push_back(TObjectUpdateState(kDemoDoor, kDemoDoorTblidx, 1, 1));
                replies.push_back(TSUpdateEventNfy(kPlayerTriggers, kDoorEvent));
                // The door's noise wakes the monster, which growls: the server's speech in a balloon over it.
                replies.push_back(CharDialog(kDemoMonster.handle, kDemoGrowl));
            }
            replies.insert(replies.end(), lifeDrop.begin(), lifeDrop.end());
            return replies;
        }
        if (Exactly<sUG_ITEM_MOVE_STACK_REQ>(body)) {
            const bool first = !m_bLifeDropped && lifeDrop.empty();
            std::vector<Bytes> replies{AnswerItemStackMove(body)};
            replies.insert(replies.end(), lifeDrop.begin(), lifeDrop.end());
            if (first)
                m_bLifeDropArmed = true;
            return replies;
        }
        // A chosen title is applied as asked; the hunter's title raises the avatar's maximum LP.
        if (const auto title = Exactly<sUG_CHARTITLE_SELECT_REQ>(body)) {
            std::vector<Bytes> replies{CharTitleSelectRes(kVyrResultOk, title->tblidx)};
            if (title->tblidx == kDemoHunterTitle)
                replies.push_back(CharUpdateLp(kDemoAvatar, 0, kDemoHunterMaxLp, kDemoHunterMaxLp));
            return replies;
        }
        // Every quest step the client asks is confirmed as asked.
        if (const auto step = Exactly<sUG_TS_CONFIRM_STEP_REQ>(body))
            return {TSConfirmStepRes(step->byTsType, 0, step->tId, step->tcCurId, step->tcNextId)};
        // A quest given up is granted.
        if (const auto giveUp = Exactly<sUG_QUEST_GIVEUP_REQ>(body))
            return {QuestGiveUpRes(giveUp->tId, 0)};
        // The arena board lists the demo's arenas; an application at the board for one of them is taken, and
        // a withdrawal is granted.
        if (Plays(DemoRoad::RankBattle)) {
            if (const auto info = Exactly<sUG_RANKBATTLE_INFO_REQ>(body))
                return {RankBattleInfoRes(info->byBattleMode, m_rankArenaApplied)};
            if (const auto join = Exactly<sUG_RANKBATTLE_JOIN_REQ>(body)) {
                m_rankArenaApplied = join->rankBattleTblidx;
                return {RankBattleJoinRes(join->hBoardObject, join->rankBattleTblidx)};
            }
            if (Exactly<sUG_RANKBATTLE_LEAVE_REQ>(body)) {
                m_rankArenaApplied = 0xFFFFFFFF;
                return {RankBattleLeaveRes()};
            }
        }
        // The lantern's renewal is granted: its day's price leaves the avatar's money, and the lantern comes
        // back with a day from now (its time had run out) as its new use end.
        if (Plays(DemoRoad::Renewal))
            if (const auto renew = Exactly<sUG_DURATION_RENEW_REQ>(body); renew && renew->hItem == kDemoLantern) {
                const auto lantern = std::find_if(m_items.begin(), m_items.end(),
                                                  [](const ItemRecord& item) { return item.handle == kDemoLantern; });
                if (lantern != m_items.end()) {
                    const std::int64_t now = std::time(nullptr);
                    lantern->useEndTime = std::max(now, lantern->useEndTime) + kLanternDay;
                    const std::uint32_t money = m_kolda -= std::min<std::uint32_t>(m_kolda, kLanternRenewal);
                    return {DurationRenewRes(kVyrResultOk), ItemUpdate(*lantern),
                            CharUpdateKolda(money, false, kRenewalPaid)};
                }
            }
        // A quest item thrown away leaves its slot.
        if (Plays(DemoRoad::Quests))
            if (const auto discard = Exactly<sUG_QUEST_ITEM_DELETE_REQ>(body))
                return {QuestItemDeleteRes(kVyrResultOk, discard->byDeletePos),
                        QuestItemDeleteNfy(discard->byDeletePos)};
        // The tournament takes the avatar's entry; its last 32 start at once.
        if (Plays(DemoRoad::Tournament))
            if (Exactly<sUG_TOLVAR_JOIN_INDIVIDUAL_REQ>(body))
                return {TolvarJoinIndividualRes(), TolvarUpdateMatchStateNfy(0, 4)};
        // Asked again as its competition moves on, the entry still waits: an individual one, none decided.
        if (Exactly<sUG_TOLVAR_JOIN_STATE_REQ>(body))
            return {TolvarJoinStateRes(0, 0, 0)};
        // The quest giver's time-machine quest lets the avatar in.
        if (Plays(DemoRoad::Quests))
            if (Exactly<sUG_TIMEQUEST_ENTER_REQ>(body)) {
                // The run's world is the camp again, under the time machine's rule, the run's start beside
                // the quest giver: a place of its own, so the client announces its arrival there.
                constexpr std::array<float, 3> kTimeQuestStart{-6, 0, 17};
                std::lock_guard<std::mutex> lock(m_mutex);
                m_bTimeQuestArriving = true;
                m_movedTo = kTimeQuestStart;
                return {TimeQuestEnterRes(kVyrResultOk),
                        AvatarWorldInfo(kDemoWorld, kTimeQuestRule, kDemoTimeQuest,
                                        {{.id = kDemoDojo, .level = kDemoDojoLevel}}, kTimeQuestStart)};
            }
        // The picked money is the avatar's: the pick's reply tells it, the money's update adds it.
        if (const auto pick = Exactly<sUG_KOLDA_PICK_REQ>(body); pick && pick->handle == kDemoDrop) {
            const std::uint32_t money = m_kolda += kDemoDropKolda;
            return {KoldaPickRes(kVyrResultOk, kDemoDropKolda, 0), CharUpdateKolda(money, false, kPickedMoney),
                    ObjectDestroy(kDemoDrop)};
        }
        if (Exactly<sUG_ITEM_USE_REQ>(body))
            return AnswerItemUse(body);
        // The crafting table hands out a tonic's materials when the avatar first uses it.
        if (Plays(DemoRoad::Crafting))
            if (const auto use = Exactly<sUG_TS_EXCUTE_TRIGGER_OBJECT>(body);
                use && use->hTarget == kCraftingTable && !m_bCraftMaterialsGiven.exchange(true)) {
                std::lock_guard<std::mutex> lock(m_mutex);
                return CraftingTableMaterials(m_items);
            }
        // Every roll of the dice gives the demo's number.
        if (Exactly<sUG_DICE_ROLL_REQ>(body))
            return {DiceRollRes(kVyrResultOk, kDemoDiceNumber)};
        // The altar is in use by someone else at the first check; the next one is granted.
        if (Plays(DemoRoad::Altar)) {
            if (const auto check = Exactly<sUG_WISHGEM_CHECK_REQ>(body))
                return {
                    WishgemCheckRes(check->hObject, m_bWishChecked.exchange(true) ? kVyrResultOk : kWishAltarInUse)};
            if (const auto wish = Exactly<sUG_WISHGEM_REWARD_REQ>(body)) {
                std::lock_guard<std::mutex> lock(m_mutex);
                return WishgemRewardGranted(wish->hObject, m_items);
            }
        }
        // A craft spends its registered materials and makes its recipe's result.
        if (const auto craft = Exactly<sUG_QUIBOMIX_ITEM_CREATE_REQ>(body)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return AnswerQuiboMixCreate(*craft, m_items, m_craft);
        }
        // The key bindings are kept as sent: the client sends its next change once this one is taken.
        if (opcode == UG_CHAR_KEY_UPDATE_REQ) {
            sGU_CHAR_KEY_UPDATE_RES kept;
            kept.wResultCode = kVyrResultOk;
            return {Wire(kept)};
        }
        if (Plays(DemoRoad::Mail))
            if (std::vector<Bytes> mail = AnswerMail(body); !mail.empty())
                return mail;
        // The guild warehouse at its banker; the banker leaves when the visit ends.
        if (Plays(DemoRoad::Guild)) {
            std::vector<Bytes> bank;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                bank = AnswerGuildBank(body, m_guildBank, m_items);
            }
            if (!bank.empty()) {
                if (opcode == UG_GUILD_BANK_END_REQ) {
                    bank.push_back(ObjectDestroy(m_guildBank.banker));
                    // The uniform goes with him: the bag is as the road found it.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (std::erase_if(m_items, [](const ItemRecord& i) { return i.handle == kGuildUniform.handle; }))
                        bank.push_back(ItemDelete(kGuildUniform.handle, kGuildUniform.place, kGuildUniform.pos));
                }
                return bank;
            }
            if (std::vector<Bytes> emblem = AnswerGuildEmblem(body, kDemoGuildId); !emblem.empty())
                return emblem;
        }
        if (Plays(DemoRoad::CashShop)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (std::vector<Bytes> cash = m_cashShop.Answer(body, m_items); !cash.empty())
                return cash;
        }
        if (Plays(DemoRoad::PrivateShop))
            if (std::vector<Bytes> points = m_pointShop.Answer(body); !points.empty())
                return points;
        if (Plays(DemoRoad::PrivateShop))
            if (std::vector<Bytes> stand = m_privateShop.Answer(body, kDemoAvatar, m_kolda); !stand.empty())
                return stand;
        if (Plays(DemoRoad::Upgrade) || m_road == DemoRoad::UpgradeDesktop)
            if (std::vector<Bytes> upgrade = AnswerUpgrade(body); !upgrade.empty())
                return upgrade;
        if (Plays(DemoRoad::Upgrade))
            if (std::vector<Bytes> sealing = AnswerSealing(body); !sealing.empty())
                return sealing;
        if (Plays(DemoRoad::OptionReroll))
            if (std::vector<Bytes> reroll = AnswerOptionReroll(body); !reroll.empty())
                return reroll;
        if (Plays(DemoRoad::Auction))
            if (std::vector<Bytes> auction = AnswerAuction(body); !auction.empty())
                return auction;
        if (Plays(DemoRoad::Exchange))
            if (std::vector<Bytes> exchange = AnswerExchange(body); !exchange.empty())
                return exchange;
        if (Plays(DemoRoad::Shop))
            if (std::vector<Bytes> shop = AnswerShop(body); !shop.empty())
                return shop;
        // Played by hand Bea and the banker stay where they stand, to be asked again.
        const auto staying = [this](std::vector<Bytes> replies) {
            if (m_road == DemoRoad::FreePlay)
                for (const std::uint32_t stays : {TradePartner(), kBanker})
                    std::erase(replies, ObjectDestroy(stays));
            return replies;
        };
        if (Plays(DemoRoad::Trade) || m_road == DemoRoad::DesktopTrade)
            if (std::vector<Bytes> trade = AnswerTrade(body); !trade.empty())
                return staying(std::move(trade));
        if (Plays(DemoRoad::Trade) || m_road == DemoRoad::Warehouse)
            if (std::vector<Bytes> bank = AnswerBank(body); !bank.empty())
                return staying(std::move(bank));
        if (Plays(DemoRoad::Dojo))
            if (std::vector<Bytes> dojo = AnswerDojo(body, kVyrResultOk); !dojo.empty())
                return dojo;
        if (Plays(DemoRoad::Dungeons)) {
            std::array<float, 3> centre{};
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                centre = m_jumpedAt;
            }
            if (std::vector<Bytes> dungeons = AnswerDungeons(body, kVyrResultOk, centre); !dungeons.empty())
                return dungeons;
        }
        if (Plays(DemoRoad::Skills))
            if (std::vector<Bytes> skills = AnswerSkillTree(body); !skills.empty())
                return skills;
        if (opcode == UG_CHAR_READY)
            return WorldAround();
        // In the whole demo the fight's monster has fallen by the quick slots' road: one like it comes three
        // units ahead of the avatar as the potion goes on the sixth slot, for the HUD's buttons to take and
        // strike, and goes as that slot is emptied, so the roads after find the spot clear.
        if (m_road == DemoRoad::Every && m_bFightStarted) {
            if (const auto slot = Exactly<sUG_QUICK_SLOT_UPDATE_REQ>(body);
                slot && slot->bySlotID == kQuickSlotsSixth && !m_bQuarryCalled.exchange(true)) {
                ObjectPlacement quarry{.handle = kDemoMonster.handle};
                std::lock_guard<std::mutex> lock(m_mutex);
                const float length =
                    std::sqrt(m_steppedFacing[0] * m_steppedFacing[0] + m_steppedFacing[2] * m_steppedFacing[2]);
                const float fx = length > 0 ? m_steppedFacing[0] / length : 0;
                const float fz = length > 0 ? m_steppedFacing[2] / length : 1;
                quarry.position[0] = m_steppedAt[0] + 3 * fx;
                quarry.position[1] = m_steppedAt[1];
                quarry.position[2] = m_steppedAt[2] + 3 * fz;
                quarry.direction[0] = -fx;
                quarry.direction[2] = -fz;
                m_bQuarryStands = true;
                return {MonsterCreate(quarry, 1, 4.0f)};
            }
            if (const auto emptied = Exactly<sUG_QUICK_SLOT_DEL_REQ>(body);
                emptied && emptied->bySlotID == kQuickSlotsSixth && m_bQuarryStands.exchange(false))
                return {ObjectDestroy(kDemoMonster.handle)};
        }
        // The avatar's skill strikes the monster; the server then asks for the skill's targets.
        if (opcode == UG_CHAR_SKILL_REQ)
            return {CharSkillRes(kVyrResultOk),
                    CharActionSkill(kDemoAvatar, kDemoSkill, {{.target = kDemoMonster.handle, .value = 20}}),
                    CharSkillTargetListReq(1)};
        // The avatar's attack begins once its chase has brought it within reach.
        if (const auto select = Exactly<sUG_CHAR_TARGET_SELECT>(body))
            m_hTargeted = select->hTarget;
        // In the whole demo the smith leaves once the avatar lets him go after his work, so that the roads
        // after find the spot clear.
        if (const auto select = Exactly<sUG_CHAR_TARGET_SELECT>(body);
            select && select->hTarget == 0xFFFFFFFF && m_road == DemoRoad::Every && m_bUpgradeDone.exchange(false))
            return {ObjectDestroy(kSmith)};
        // The target road's monster: two blows of 35 of its 100 LP, the life landing with each.
        if (Exactly<sUG_CHAR_ATTACK_BEGIN>(body) && m_hTargeted == kTargetMonster && !m_bTargetFought.exchange(true)) {
            std::vector<Bytes> blows;
            for (std::uint32_t blow = 1; blow <= 2; ++blow) {
                blows.push_back(CharActionAttack(
                    {.attacker = kDemoAvatar, .target = kTargetMonster, .syncId = 100 + blow, .damage = 35}));
                blows.push_back(CharUpdateLp(kTargetMonster, 100 + blow, 100 - 35 * blow, 100));
            }
            return blows;
        }
        // The pet's dismissal takes it away, and its quarry with it, so the roads after find the spot clear.
        if (Plays(DemoRoad::Target) && Exactly<sUG_PET_DISMISS_PET_REQ>(body))
            return {ObjectDestroy(kOwnPet.handle), ObjectDestroy(kPetQuarry)};
        if (Exactly<sUG_CHAR_ATTACK_BEGIN>(body) && !m_bFightStarted.exchange(true))
            return AnswerFight();
        if (Exactly<sUG_CHAR_CHANGE_HEADING>(body) && !m_bPlayerWalked.exchange(true))
            return {CharDestMove(kDemoPlayer, kDemoPlayerWalksTo)};
        if (const auto jump = Exactly<sUG_CHAR_JUMP>(body)) {
            _compressedLocation packed = jump->vCurLoc.value;
            std::array<float, 3> at{};
            QelLocationDecompress(&packed, &at[0], &at[1], &at[2]);
            _compressedDirection facing = jump->vCurDir.value;
            std::array<float, 3> way{};
            QelDirectionDecompress(&facing, &way[0], &way[1], &way[2]);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jumpedAt = at;
            m_jumpedFacing = way;
            m_steppedAt = at;
            m_steppedFacing = way;
        }
        if (opcode == UG_CHAR_JUMP_END)
            return AnswerJump();
        // Sitting and standing are the server's to grant: it says the avatar's new state, as a server does.
        // A sitting state carries no place, and standing up from it keeps the one the avatar has.
        if (const auto sit = Exactly<sUG_CHAR_TOGG_SITDOWN>(body)) {
            const bool sits = sit->bSitDown != 0;
            if (m_bSitting.exchange(sits) == sits)
                return {};
            return {CharUpdateState({.handle = kDemoAvatar, .state = sits ? CHARSTATE_SITTING : CHARSTATE_STANDING})};
        }
        if (std::vector<Bytes> travel = AnswerTravel(static_cast<std::uint16_t>(opcode), body); !travel.empty())
            return travel;
        // The ride ends on the player's second drive, however long the first took.
        if (Exactly<sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY>(body))
            m_bRiding = true;
        const auto step = Exactly<sUG_CHAR_MOVE>(body);
        if (step) {
            _compressedLocation packed = step->vCurLoc.value;
            _compressedDirection facing = step->vCurDir.value;
            std::lock_guard<std::mutex> lock(m_mutex);
            QelLocationDecompress(&packed, &m_steppedAt[0], &m_steppedAt[1], &m_steppedAt[2]);
            QelDirectionDecompress(&facing, &m_steppedFacing[0], &m_steppedFacing[1], &m_steppedFacing[2]);
        }
        // The combat road's follower follows the avatar as it walks off; the client keeps it following.
        if (step && step->byMoveKey != 0 && m_bFollowerWaits.exchange(false)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return {CharFollowMove(m_follower, kDemoAvatar, kDemoFollowRange)};
        }
        // A step on foot plays the scene when it is armed: after the ride, and again after the first scene.
        if (step && step->byMoveKey != 0 && !m_bRiding && m_bSceneArmed.exchange(false)) {
            return {CharDirectPlay(kDemoScene, kSceneSkippable)};
        }
        if (step && m_bRiding && m_iRideDrives < 2) {
            if (step->byMoveKey != 0) {
                m_bRideDriving = true;
                // The vehicle's stunt comes as the first drive gets under way.
                if (!m_bStunted.exchange(true))
                    return {VehicleStuntNfy(kDemoAvatar)};
            } else if (m_bRideDriving.exchange(false)) {
                ++m_iRideDrives;
            }
        }
        // The fuel offered from the bag is taken; the panel's exit ends the ride, the capsule and fuel going with it.
        if (const auto fuel = Exactly<sUG_VEHICLE_FUEL_INSERT_REQ>(body); fuel && m_bRiding)
            return {VehicleFuelInsertRes(kVyrResultOk, kDemoFuel)};
        if (Exactly<sUG_VEHICLE_END_REQ>(body) && m_bRiding.exchange(false)) {
            // The bags' road keeps its capsule: the ride's end only frees its slot.
            if (m_bBagsRide.exchange(false))
                return {VehicleEndRes(kVyrResultOk), CharUpdateAspect(kDemoAvatar, kAspectsEnd)};
            m_bSceneArmed = Plays(DemoRoad::Scene);
            return {VehicleEndRes(kVyrResultOk), CharUpdateAspect(kDemoAvatar, kAspectsEnd),
                    ItemDelete(kDemoFuel, kMainBag, kFuelPos), ItemDelete(kDemoCapsule, kMainBag, kCapsulePos)};
        }
        // The first scene ends once acknowledged, and the next step plays it again; the client sends
        // nothing for the second's end.
        if (Exactly<sUG_CHAR_DIRECT_PLAY_ACK>(body) && ++m_iScenesAcked == 1) {
            m_bSceneArmed = true;
            return {CharDirectPlayEnd()};
        }
        // A skip is granted by telling who skipped and ending the scene.
        if (Exactly<sUG_CHAR_DIRECT_PLAY_CANCEL>(body))
            return {CharDirectPlayCancelNfy(kDemoAvatar), CharDirectPlayEnd()};
        return {};
    }
    Note(server, request->name);
    const std::string& name = request->name;
    const std::vector<CharServerEntry> charServer = {{Host(), Port(Character), 0}};
    if (name == "UA_LOGIN_REQ" || name == "UA_LOGIN_SESSION_TOKEN_REQ")
        return {LoginRes(kLoginOk, WireUser(request->fields.at("user")), CharServerKey(), kAccount, kNoLastFarm,
                         charServer)};
    if (name == "UA_SESSION_TOKEN_REQ")
        return {SessionTokenRes(kLoginOk, Bytes(32, 0x42), 3600)};
    if (name == "UA_LOGIN_DISCONNECT_REQ")
        return {LoginDisconnectRes()};
    if (name == "UC_LOGIN_REQ")
        return {CharLoginRes(kCharOk, kNoLastFarm, kEveryFunction)};
    if (name == "UC_CHARACTER_SERVERLIST_REQ")
        return FarmList();
    if (name == "UC_CHARACTER_SERVERLIST_ONE_REQ")
        return {CharServerFarmInfo(0, u"Aurelon"), CharResult(CU_CHARACTER_SERVERLIST_ONE_RES, kCharOk)};
    if (name == "UC_CHARACTER_LOAD_REQ")
        return Characters(static_cast<std::uint8_t>(request->Number("farm")));
    if (name == "UC_CONNECT_WAIT_CHECK_REQ")
        return {CharResult(CU_CONNECT_WAIT_CHECK_RES, kCharOk)};
    if (name == "UC_CHARACTER_ADD_REQ") {
        const DemoCharacter made{.id = m_nextCharId++, .name = WireUser(request->fields.at("name"))};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_created.push_back(made);
        }
        const auto field = [&](const char* key) { return static_cast<std::uint8_t>(request->Number(key)); };
        return {CharAddRes(kCharOk, made.id, made.name,
                           {.race = field("race"),
                            .cls = field("class"),
                            .gender = field("gender"),
                            .face = field("face"),
                            .hair = field("hair"),
                            .hairColor = field("hairColor"),
                            .skinColor = field("skinColor")})};
    }
    if (name == "UC_CHARACTER_DEL_REQ")
        return {CharDelRes(kCharOk, request->Number("char"), kDeletionWait)};
    if (name == "UC_CHARACTER_DEL_CANCEL_REQ")
        return {CharDelCancelRes(kCharOk, request->Number("char"))};
    if (name == "UC_CONNECT_WAIT_CANCEL_REQ")
        return {CharResult(CU_CONNECT_WAIT_CANCEL_RES, kCharOk)};
    if (name == "UC_CHARACTER_SELECT_REQ") {
        Choose(request->Number("char"));
        return {CharSelectRes(kCharOk, GameServerKey(), Host(), Port(Game))};
    }
    if (name == "UG_GAME_ENTER_REQ") {
        Choose(request->Number("char"));
        // The player said yes to the tutorial at the character's play: its world is entered.
        m_bTutorial = request->Number("tutorial") != 0;
        const DemoCharacter chosen = Chosen();
        AvatarDescription avatar{.handle = kDemoAvatar,
                                 .pcTblidx = 1,
                                 .adult = true,
                                 .name = chosen.name,
                                 .charId = chosen.id,
                                 .level = chosen.level,
                                 .lp = kDemoMaxLp,
                                 .maxLp = kDemoMaxLp,
                                 .ep = kDemoMaxEp,
                                 .maxEp = kDemoMaxEp,
                                 .maxRp = 100,
                                 .runSpeed = 8.0f,
                                 .attackRange = 2.0f,
                                 .stateDetailBytes = 9};
        avatar.money = m_kolda;
        // The status road's stats tab reads the walk speed of the avatar's profile, which no attribute block carries.
        if (Plays(DemoRoad::Status))
            avatar.walkSpeed = kStatusWalkSpeed;
        // The avatar's crafting as far as its crafts have brought it, so that entering announces no rise.
        avatar.mixLevel = m_craft.Level();
        avatar.mixExp = m_craft.exp;
        avatar.gameMaster = m_road == DemoRoad::Observer ? 1 : 0;
        if (m_road == DemoRoad::Combat)
            std::copy(kAfterTheWalk.begin(), kAfterTheWalk.end(), avatar.position);
        // After the fight's road the avatar is at the experience the kill brought.
        if (!FightAhead()) {
            avatar.exp = 300;
            avatar.maxExp = 1000;
        }
        avatar.level = AvatarLevel();
        std::vector<Bytes> enter{
            GameEnterRes(kVyrResultOk, Host(), Port(Chat), static_cast<std::int64_t>(std::time(nullptr))),
            AvatarCharInfo(avatar),
            AvatarSkillInfo({{.tblidx = kDemoSkill, .slot = 0}}),
            ItemProfiles(0, ItemsAtEntry()),
            AvatarQuestProgressInfo(QuestsAtEntry()),
            AvatarInfoEnd()};
        // The avatar knows the demo's two recipes, the tonic's (type 0) and the charm's (type 3).
        enter.insert(enter.end() - 1, QuiboMixRecipeInfo({{kTonicRecipe, 0}, {kCharmRecipe, 3}}));
        // The quests' road finds Aldo's letter in the quest items' first slot, and throws it away.
        if (Plays(DemoRoad::Quests))
            enter.insert(enter.end() - 1,
                         AvatarQuestInventoryInfo({{.tblidx = kDemoQuestLetter, .count = 1, .pos = 0}}));
        // The status road's avatar holds the explorer's title from the start.
        if (Plays(DemoRoad::Status))
            enter.insert(enter.end() - 1, CharTitleInfo({kDemoExplorerTitle}));
        // The information's road finds the avatar's skill on the quick slot bar's first slot.
        // The quick slots' road finds the potion beside it, the bag's first stack.
        // The shops road's stand is the shop action on the bar's last slot.
        std::vector<QuickSlotRecord> bar;
        if (Plays(DemoRoad::QuickSlots))
            bar = {{.tblidx = kDemoSkill, .slot = 0, .kind = 1},
                   {.tblidx = kPotion, .slot = 1, .kind = 0, .item = kDemoPotionStack}};
        else if (m_road == DemoRoad::Information)
            bar = {{.tblidx = kDemoSkill, .slot = 0, .kind = 1}};
        if (Plays(DemoRoad::PrivateShop))
            bar.push_back({.tblidx = kDemoShopAction, .slot = 9, .kind = 3});
        // The dice road's dice action, on the slot before it.
        if (Plays(DemoRoad::Dice))
            bar.push_back({.tblidx = kDemoDiceAction, .slot = 8, .kind = 3});
        if (!bar.empty())
            enter.insert(enter.end() - 1, AvatarQuickSlotInfo(bar));
        // The tutorial's queue is empty: its notice comes first, and the entry goes on at once.
        if (m_bTutorial)
            enter.insert(enter.begin(), TutorialWaitNfy(0));
        return enter;
    }
    if (Plays(DemoRoad::TournamentPreliminary) && name == "UG_CHAR_SPAWN_READY" && m_bTourneyArriving.exchange(false)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return DemoTourneyArrival(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    if (name == "UG_CHAR_SPAWN_READY" && m_bObserverArriving.exchange(false)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return DemoObservedPartyMatch(m_jumpedAt, m_jumpedFacing);
    }
    // Inside, the run starts at its first stage with some points and coupons already won.
    if (name == "UG_CHAR_SPAWN_READY" && m_bTimeQuestArriving.exchange(false))
        return TimeQuestUnderWay();
    // The scramble's battle starts once the avatar stands in the dojo's world, so its notice finds it there.
    if (name == "UG_CHAR_SPAWN_READY" && m_bScrambleArriving.exchange(false)) {
        ScrambleBattleStarts();
        return {};
    }
    // In the arena the rival stands ahead and the introduction plays.
    if (name == "UG_CHAR_SPAWN_READY" && m_bRankMatchArriving.exchange(false)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRankMatchIntro = true;
        return RankMatchIntro(kDemoAvatar, m_jumpedAt, m_jumpedFacing);
    }
    if (name == "UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ")
        return {AuthKeyCommunityServerRes(kVyrResultOk, GameServerKey())};
    // A collection-event season runs from yesterday for a month.
    if (name == "UG_ENTER_WORLD") {
        const std::int64_t now = std::time(nullptr);
        std::array<float, 3> at = m_road == DemoRoad::Combat ? kAfterTheWalk : std::array<float, 3>{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_movedTo != std::array<float, 3>{})
                at = m_movedTo;
        }
        // The tutorial's world is the demo world under the tutorial's rule.
        std::vector<Bytes> entry{AvatarWorldInfo(kDemoWorld, m_bTutorial ? kTutorialRule : 0, 0,
                                                 {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at)};
        if (m_bNight)
            entry.push_back(AvatarWorldZoneInfo(true));
        entry.push_back(ZRXSchedule(true, now - 86400, now + 30 * 86400));
        return entry;
    }
    // Back to the characters: the peer names itself as the character server.
    if (name == "UG_CHAR_EXIT_REQ")
        return {CharServerExitRes(kVyrResultOk, CharServerKey(), charServer)};
    return {};
}

// The game master greets the player once the client has accepted the chat, and
// answers the player's first line.
std::uint8_t DemoRoadPeer::AvatarLevel() const
{
    return std::max(EntryLevel(Chosen()), m_raisedLevel.load());
}

std::uint8_t DemoRoadPeer::EntryLevel(const DemoCharacter& character) const
{
    auto level = static_cast<std::uint8_t>(FightAhead() ? character.level : character.level + 1);
    // Played by hand, at the level the auction house trades from.
    if (m_road == DemoRoad::FreePlay)
        level = std::max(level, kFreePlayLevel);
    return level;
}

// The account's characters at the levels they enter the world at: the card says what the world will.
std::vector<Bytes> DemoRoadPeer::Characters(std::uint8_t farm) const
{
    std::vector<std::uint32_t> ids;
    std::vector<std::u16string> names;
    std::vector<std::uint8_t> levels;
    const std::uint32_t chosen = Chosen().id;
    for (const DemoCharacter& character : kDemoCharacters) {
        ids.push_back(character.id);
        names.push_back(character.name);
        levels.push_back(character.id == chosen ? AvatarLevel() : EntryLevel(character));
    }
    return {CharServerChannelInfo(farm, {{1, 100, 20}, {2, 100, 50}, {3, 20, 10}}), CharInfo(ids, 0, names, levels),
            CharResult(CU_CHARACTER_LOAD_RES, kCharOk)};
}

void DemoRoadPeer::RaiseLevel(std::uint8_t level)
{
    std::uint8_t held = m_raisedLevel.load();
    while (held < level && !m_raisedLevel.compare_exchange_weak(held, level)) {
    }
}

void DemoRoadPeer::Choose(std::uint32_t charId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another character has risen by nothing yet.
    if (m_chosen.id != charId)
        m_raisedLevel = 0;
    for (const DemoCharacter& character : kDemoCharacters)
        if (character.id == charId)
            m_chosen = character;
    for (const DemoCharacter& character : m_created)
        if (character.id == charId)
            m_chosen = character;
}

DemoCharacter DemoRoadPeer::Chosen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_chosen.id != 0 ? m_chosen : kDemoCharacters[0];
}

std::vector<Bytes> DemoRoadPeer::AnswerChat(std::uint16_t opcode, const Bytes& body)
{
    if (const auto start = Exactly<sUT_PETITION_CHAT_START_RES>(body); start && start->wResultCode == kChatOk)
        return {PetitionChatGMSayReq(kDemoGM, u"Hola, soy Lia. \u00BFEn qu\u00E9 te ayudo?")};
    if (Exactly<sUT_PETITION_CHAT_USER_SAY_REQ>(body) && m_iGMLinesAnswered == 1)
        return {PetitionChatUserSayRes(kChatOk), PetitionChatGMSayReq(kDemoGM, u"Listo: ya puedes moverte.")};
    if (Exactly<sUT_PETITION_CHAT_GM_SAY_RES>(body))
        ++m_iGMLinesAnswered;
    // The guild's invitation accepted: the guild and its members, and a newcomer after the avatar.
    if (bool accepted = false;
        Plays(DemoRoad::Guild) && IsGuildInvitationAnswer(body, &accepted)) {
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
                                          static_cast<std::uint8_t>(list->byCompareDay), Chosen().name,
                                          AvatarLevel())};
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

std::vector<QuestInProgress> DemoRoadPeer::QuestsAtEntry() const
{
    // The tutorial's avatar has taken no quest yet.
    if (m_bTutorial)
        return {};
    std::vector<QuestInProgress> quests{{.questId = kDemoTimedQuest,
                                         .cont = 2,
                                         .regCont = 1,
                                         .regAct = 1,
                                         .timerCont = 1,
                                         .timerAct = 2,
                                         .remainMs = kDemoTimedQuestLeft,
                                         .eventCont = 1,
                                         .eventAct = 3,
                                         .eventCounts = {kDemoTimedQuestFelled, 0, 0, 0}}};
    // The quests' road finds the errand taken and waiting for its hand-in; the whole demo takes it on the way.
    if (m_road == DemoRoad::Quests)
        quests.push_back({.questId = kDemoErrandQuest, .cont = 3, .regCont = 2, .regAct = 1});
    return quests;
}

// Before the quest giver, facing him, close enough for his head to stand clear above the avatar's.
std::vector<Bytes> DemoRoadPeer::QuestGiverVisit()
{
    constexpr float kBefore = 6.0f;
    const std::array<float, 3> at{kDemoQuestGiver.position[0], kDemoQuestGiver.position[1],
                                  kDemoQuestGiver.position[2] - kBefore};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeQuestGiverAt = m_jumpedAt;
    m_movedTo = at;
    return {CharTeleportRes(kVyrResultOk, at, {0, 0, 1}, false, kDemoWorld)};
}

// The run's world left for the open world, where the avatar stood before its visit, so the roads after find
// it where they would have.
std::vector<Bytes> DemoRoadPeer::TimeQuestLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = m_beforeQuestGiverAt;
    m_jumpedAt = m_beforeQuestGiverAt;
    return {AvatarWorldInfo(kDemoWorld, 0, 0, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_beforeQuestGiverAt)};
}

std::vector<ItemRecord> DemoRoadPeer::ItemsAtEntry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items = DemoItems();
    // After the items' road the ring is on the other ring finger.
    if (!Plays(DemoRoad::Items))
        for (ItemRecord& item : m_items)
            if (item.tblidx == kRing)
                item.pos = 11;
    // The renewal road's lantern, hired by the day, ran out an hour before the avatar came: the main bag's
    // second slot, beside the potions.
    if (m_road == DemoRoad::Renewal)
        m_items.push_back({.handle = kDemoLantern,
                           .tblidx = kLantern,
                           .place = 1,
                           .pos = 1,
                           .durationType = 1,
                           .useEndTime = static_cast<std::int64_t>(std::time(nullptr)) - 3600});
    // The bags' road finds the potions where the items' road leaves them: three and seven in the second bag.
    // So does the travel road, whose travel stone then comes first in the bags.
    if (m_road == DemoRoad::Bags || m_road == DemoRoad::Travel)
        for (ItemRecord& item : m_items)
            if (item.tblidx == kPotion) {
                item = {.handle = item.handle, .tblidx = kPotion, .place = 2, .pos = 0, .stack = 3};
                m_items.push_back({.handle = m_nextItemHandle++, .tblidx = kPotion, .place = 2, .pos = 1, .stack = 7});
                break;
            }
    return m_items;
}

// The smith ahead of the avatar as it jumped, a little to the right, facing it; a stone on the ground.
std::vector<Bytes> DemoRoadPeer::UpgradeArrivals()
{
    std::vector<Bytes> replies;
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
    }
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The right of one facing +z is -x.
    const auto ahead = [&](float forward, float right) {
        return std::array<float, 3>{at[0] + fx * forward - fz * right, at[1], at[2] + fz * forward + fx * right};
    };
    ObjectPlacement smith{.handle = kSmith, .direction = {-fx, 0, -fz}};
    const std::array<float, 3> smithAt = ahead(4.5f, 1.8f);
    std::copy(smithAt.begin(), smithAt.end(), smith.position);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_smithAt = smithAt;
    }
    // He brings the sword and five upgrade stones into the main bag's last two slots: held from the entry,
    // they would come first in the touch inventory, where the roads before this one pick the potions.
    const ItemRecord sword{.handle = kUpgradeSword, .tblidx = kSword, .place = 1, .pos = 14, .durability = 50};
    const ItemRecord stones{.handle = kUpgradeStones, .tblidx = kStone, .place = 1, .pos = 15, .stack = 5};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(sword);
        m_items.push_back(stones);
    }
    const std::array<float, 3> dropAt = ahead(3.0f, -1.8f);
    for (Bytes& arrival :
         std::vector<Bytes>{NpcCreate(smith, kSmithRow), ItemCreate(sword, false), ItemCreate(stones, false),
                            ItemDrop(kGroundStone, kStone, 0, dropAt, false)})
        replies.push_back(std::move(arrival));
    return replies;
}

// The sealer stands where the smith stood, who goes; the bound sword and five seal coins come into the main
// bag's slots 12 and 13.
std::vector<Bytes> DemoRoadPeer::SealerArrives()
{
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_smithAt;
        way = m_jumpedFacing;
    }
    ObjectPlacement sealer{.handle = kSealer, .direction = {-way[0], 0, -way[2]}};
    std::copy(at.begin(), at.end(), sealer.position);
    const ItemRecord sword{.handle = kSealSword,
                           .tblidx = kSealSwordRow,
                           .place = 1,
                           .pos = 12,
                           .durability = 50,
                           .grade = 2,
                           .restrictState = 1};
    const ItemRecord coins{.handle = kSealCoins, .tblidx = kSealCoinRow, .place = 1, .pos = 13, .stack = 5};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(sword);
        m_items.push_back(coins);
    }
    return {ObjectDestroy(kSmith), NpcCreate(sealer, kSealerRow), ItemCreate(sword, false), ItemCreate(coins, false)};
}

std::vector<Bytes> DemoRoadPeer::AnswerOptionReroll(const Bytes& body)
{
    const auto change = Exactly<sUG_ITEM_CHANGE_OPTION_REQ>(body);
    if (!change)
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return {ChangeItemOption(m_items, *change, kRerollKitRow, RerollOptions(kRerollRolledOption, 12))};
}

std::vector<Bytes> DemoRoadPeer::AnswerSealing(const Bytes& body)
{
    const auto seal = Exactly<sUG_ITEM_SEAL_REQ>(body);
    if (!seal)
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return {SealItem(m_items, *seal)};
}

// The guild's banker (row 220 of the NPC table) ahead of the avatar as it jumped, a little to the left,
// facing it; the guild warehouse he keeps holds a ring and potions on its first page, and kolda.
std::vector<Bytes> DemoRoadPeer::GuildBankerArrives()
{
    constexpr std::uint32_t kGuildBanker = 0x1400, kGuildBankerRow = 220;
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
        m_guildBank = {.banker = kGuildBanker,
                       .kolda = 1200,
                       .items = {{.handle = 0x8400, .tblidx = kRing, .place = 12, .pos = 0},
                                 {.handle = 0x8401, .tblidx = kPotion, .place = 12, .pos = 5, .stack = 10}}};
        m_items.push_back(kGuildUniform);
    }
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    ObjectPlacement banker{.handle = kGuildBanker, .direction = {-fx, 0, -fz}};
    constexpr float kAhead = 4.5f, kLeft = 1.8f;
    banker.position[0] = at[0] + fx * kAhead + fz * kLeft;
    banker.position[1] = at[1];
    banker.position[2] = at[2] + fz * kAhead - fx * kLeft;
    return {NpcCreate(banker, kGuildBankerRow), ItemCreate(kGuildUniform, false)};
}

// Before the auction board, whose use opens the auction house. The auction house trades from level 29: the
// avatar grows to 30 and has money to buy with.
std::vector<Bytes> DemoRoadPeer::AuctionBoardVisit()
{
    constexpr std::uint32_t kAuctionMoney = 20000;
    constexpr std::uint8_t kTradingLevel = 30;
    constexpr std::array<float, 3> kNorth{0, 0, 1};
    const std::uint8_t level = AvatarLevel();
    RaiseLevel(kTradingLevel);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeAuctionAt = m_jumpedAt;
    m_beforeAuctionFacing = m_jumpedFacing;
    m_movedTo = kBesideTheAuctionBoard;
    const std::uint32_t money = m_kolda += kAuctionMoney;
    return {CharTeleportRes(kVyrResultOk, kBesideTheAuctionBoard, kNorth, false, kDemoWorld),
            CharUpdateLevel(kDemoAvatar, level, kTradingLevel, 100000), CharUpdateKolda(money, false, 0)};
}

// Back where the avatar jumped to the board from, facing as it did, where the roads after it go on.
std::vector<Bytes> DemoRoadPeer::AuctionBoardLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = m_beforeAuctionAt;
    m_jumpedAt = m_beforeAuctionAt;
    m_jumpedFacing = m_beforeAuctionFacing;
    return {CharTeleportRes(kVyrResultOk, m_beforeAuctionAt, m_beforeAuctionFacing, false, kDemoWorld)};
}

std::vector<Bytes> DemoRoadPeer::AnswerAuction(const Bytes& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uint32_t money = m_kolda;
    std::vector<Bytes> replies = m_auction.Answer(body, money, m_items, m_nextItemHandle);
    m_kolda = money;
    return replies;
}

// The stone on the ground joins the bag's stones; the smith's upgrade takes one and raises the item a grade.
std::vector<Bytes> DemoRoadPeer::AnswerUpgrade(const Bytes& body)
{
    if (const auto pick = Exactly<sUG_ITEM_PICK_REQ>(body); pick && pick->handle == kGroundStone) {
        std::uint8_t stones = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (ItemRecord& item : m_items)
                if (item.handle == kUpgradeStones)
                    stones = ++item.stack;
        }
        return {ItemPickRes(kVyrResultOk, kGroundStone), ObjectDestroy(kGroundStone),
                ItemStackUpdate(kUpgradeStones, stones, true)};
    }
    const auto upgrade = Exactly<sUG_ITEM_UPGRADE_REQ>(body);
    if (!upgrade || upgrade->hNpcHandle != kSmith)
        return {};
    UpgradeOutcome outcome{.itemPlace = upgrade->byItemPlace,
                           .itemPos = upgrade->byItemPos,
                           .stonePlace = upgrade->byStonePlace,
                           .stonePos = upgrade->byStonePos};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* item = ItemAt(outcome.itemPlace, outcome.itemPos);
        ItemRecord* stone = ItemAt(outcome.stonePlace, outcome.stonePos);
        if (!item || !stone || stone->tblidx != kStone || stone->stack == 0)
            return {ItemUpgradeRes(501, outcome)};
        outcome.grade = ++item->grade;
        outcome.stonesLeft = --stone->stack;
    }
    m_bUpgradeDone = true;
    return {ItemUpgradeRes(kVyrResultOk, outcome)};
}

ItemRecord* DemoRoadPeer::ItemAt(std::uint8_t place, std::uint8_t pos)
{
    for (ItemRecord& item : m_items)
        if (item.place == place && item.pos == pos)
            return &item;
    return nullptr;
}

// One of the stack is spent: the reply, the stack's new count, the life back.
std::vector<Bytes> DemoRoadPeer::AnswerItemUse(const Bytes& body)
{
    // The bags' road's capsule calls up the vehicle, and stays in its slot.
    if (body[6] == kMainBag && body[7] == kBagsCapsulePos && Plays(DemoRoad::Bags) && !m_bBagsRide.exchange(true))
        return {ItemUseRes(kVyrResultOk, kCapsuleItem, body[6], body[7]), VehicleStartNfy(kDemoAvatar, kBagsCapsule, 0),
                CharUpdateAspect(kDemoAvatar, kVehicleAspect, kDemoVehicle)};
    std::uint32_t handle = kNoItemHandle, tblidx = 0;
    std::uint8_t stack = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ItemRecord* item = ItemAt(body[6], body[7]); item && item->stack > 0) {
            handle = item->handle;
            tblidx = item->tblidx;
            stack = --item->stack;
        }
    }
    if (handle == kNoItemHandle)
        return {ItemUseRes(501, 0, body[6], body[7])};
    return {ItemUseRes(kVyrResultOk, tblidx, body[6], body[7]), ItemStackUpdate(handle, stack, false),
            CharUpdateLp(kDemoAvatar, 2, kDemoMaxLp, kDemoMaxLp)};
}

// A swap when the destination holds an item; a move from nowhere fails.
Bytes DemoRoadPeer::AnswerItemMove(const Bytes& body)
{
    ItemMove move{.srcPlace = body[2], .srcPos = body[3], .destPlace = body[4], .destPos = body[5]};
    std::uint16_t result = kVyrResultOk;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* src = ItemAt(move.srcPlace, move.srcPos);
        ItemRecord* dest = ItemAt(move.destPlace, move.destPos);
        if (!src) {
            result = 501;
        } else {
            move.srcHandle = src->handle;
            if (dest) {
                move.destHandle = dest->handle;
                dest->place = move.srcPlace;
                dest->pos = move.srcPos;
            }
            src->place = move.destPlace;
            src->pos = move.destPos;
        }
    }
    return ItemMoveRes(result, move);
}

// Part of a stack goes to an empty slot as a new item, or onto a stack of the same item.
Bytes DemoRoadPeer::AnswerItemStackMove(const Bytes& body)
{
    ItemMove move{.srcPlace = body[2], .srcPos = body[3], .destPlace = body[4], .destPos = body[5]};
    const std::uint8_t count = body[6];
    std::uint16_t result = kVyrResultOk;
    std::uint8_t srcStack = 0, destStack = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* src = ItemAt(move.srcPlace, move.srcPos);
        ItemRecord* dest = ItemAt(move.destPlace, move.destPos);
        if (!src || src->stack < count || (dest && dest->tblidx != src->tblidx)) {
            result = 501;
        } else {
            move.srcHandle = src->handle;
            src->stack = static_cast<std::uint8_t>(src->stack - count);
            srcStack = src->stack;
            if (!dest) {
                m_items.push_back({.handle = m_nextItemHandle++,
                                   .tblidx = src->tblidx,
                                   .place = move.destPlace,
                                   .pos = move.destPos,
                                   .stack = 0});
                dest = &m_items.back();
            }
            dest->stack = static_cast<std::uint8_t>(dest->stack + count);
            move.destHandle = dest->handle;
            destStack = dest->stack;
        }
    }
    return ItemStackMoveRes(result, move, srcStack, destStack);
}

// The travel road: a party recall the server proposes as the player jumps,
// granted once accepted; every request it sends is kept for the test.
// The skill tree's strike (2010) is learned into the second slot, and levels up to 2011; each takes a point.
std::vector<Bytes> DemoRoadPeer::AnswerSkillTree(const Bytes& body)
{
    constexpr std::uint32_t kTreeStrike = 2010, kTreeStrikeNext = 2011;
    constexpr std::uint8_t kTreeSlot = 1;
    const auto spend = [this] {
        std::uint32_t points = m_skillPoints;
        while (points > 0 && !m_skillPoints.compare_exchange_weak(points, points - 1)) {
        }
        return UpdateCharSp(points > 0 ? points - 1 : 0);
    };
    if (const auto learn = Exactly<sUG_SKILL_LEARN_REQ>(body); learn && learn->skillTblidx == kTreeStrike)
        return {SkillLearnRes(kVyrResultOk), SkillLearnedNfy(kTreeStrike, kTreeSlot), spend()};
    if (const auto upgrade = Exactly<sUG_SKILL_UPGRADE_REQ>(body); upgrade && upgrade->bySlotIndex == kTreeSlot)
        return {SkillUpgradeRes(kVyrResultOk, kTreeStrikeNext, kTreeSlot), spend()};
    // The strike's RP bonus preset, as asked (the strike is at its second level by then).
    if (const auto preset = Exactly<sUG_SKILL_RP_BONUS_SETTING_REQ>(body); preset && preset->bySlotIndex == kTreeSlot)
        return {SkillRpBonusSettingRes(kVyrResultOk, kTreeStrikeNext, kTreeSlot, preset->byRpBonusType,
                                       preset->bIsRpBonusAuto)};
    return {};
}

std::vector<Bytes> DemoRoadPeer::AnswerMail(const Bytes& body)
{
    // The box is the object the client names; opened without one, the avatar's own.
    const auto box = [](std::uint32_t asked) { return asked == 0xFFFFFFFF ? kDemoAvatar : asked; };
    if (const auto start = Exactly<sUG_MAIL_START_REQ>(body)) {
        std::vector<Bytes> replies{MailStartRes(box(start->hObject), kVyrResultOk, false)};
        // The box keeps what it was sent; a later opening adds only the mail that came meanwhile.
        if (m_iMailStarts++ == 0) {
            for (const DemoMail& mail : demo_road_detail::kDemoMails)
                replies.push_back(MailLoadInfo(mail));
        } else if (!m_bMailItemTaken && m_iMailStarts == 2) {
            replies.push_back(MailLoadInfo(demo_road_detail::kDemoItemMail));
        }
        // The records' end, on which the window shows them.
        replies.push_back(MailLoadRes(box(start->hObject), kVyrResultOk));
        return replies;
    }
    // A mail sent with an item takes it out of the bag.
    if (const auto send = Exactly<sUG_MAIL_SEND_REQ>(body)) {
        std::vector<Bytes> replies{
            MailSendRes(send->hObject, std::u16string(send->wszTargetName.View()), kVyrResultOk)};
        if (send->hItem != 0xFFFFFFFF) {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::erase_if(m_items, [&](const ItemRecord& item) { return item.handle == send->hItem; });
            replies.push_back(ItemDelete(send->hItem, send->byItemPlace, send->byItemPos));
        }
        return replies;
    }
    if (const auto read = Exactly<sUG_MAIL_READ_REQ>(body))
        return {MailReadRes(read->hObject, read->mailID, kVyrResultOk)};
    // A mail's money goes into the avatar's purse with the server's word that it was taken.
    if (const auto take = Exactly<sUG_MAIL_ITEM_RECEIVE_REQ>(body)) {
        if (const DemoMail& mail = demo_road_detail::kDemoItemMail; take->mailID == mail.id && !m_bMailItemTaken) {
            m_bMailItemTaken = true;
            const ItemRecord item{.handle = mail.itemHandle,
                                  .tblidx = mail.itemTblidx,
                                  .place = demo_road_detail::kMailItemBag,
                                  .pos = demo_road_detail::kMailItemPos,
                                  .stack = mail.itemStack};
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_items.push_back(item);
            }
            return {MailItemReceiveRes(take->hObject, kVyrResultOk, mail.id), ItemCreate(item, true)};
        }
        for (const DemoMail& mail : demo_road_detail::kDemoMails) {
            if (mail.id != take->mailID || mail.kolda == 0)
                continue;
            const std::uint32_t money = m_kolda += mail.kolda;
            return {MailItemReceiveRes(take->hObject, kVyrResultOk, mail.id), CharUpdateKolda(money, false, 0)};
        }
        return {};
    }
    if (const auto gone = Exactly<sUG_MAIL_MULTI_DEL_REQ>(body)) {
        const std::vector<std::uint32_t> ids(gone->aMailID.items.begin(),
                                             gone->aMailID.items.begin() + std::min<std::size_t>(gone->byCount, 6));
        return {MailMultiDelRes(gone->hObject, kVyrResultOk, ids)};
    }
    return {};
}

std::vector<Bytes> DemoRoadPeer::AnswerTravel(std::uint16_t opcode, const Bytes& body)
{
    constexpr std::uint32_t kFordBus = 0x9A, kFordBusRow = 9;
    constexpr std::uint8_t kPartyRecall = 24, kProposal = 1;
    constexpr std::uint16_t kAnswerSeconds = 60;
    if (opcode == 0) {
        const std::uint32_t first = kPartyRecall | kProposal << 8 | std::uint32_t{kAnswerSeconds} << 16;
        return {TeleportProposalNfy(first, 0, 0, {0, 0, 0}, u"")};
    }
    if (opcode == UG_TELEPORT_CONFIRM_REQ && body.size() >= 4)
        return {TeleportConfirmRes(kVyrResultOk, body[3], {0, 1})};
    // With the world map open the ford's bus runs east along its line, out of the avatar's sight.
    if (const auto map = Exactly<sUG_WORLD_MAP_STATUS>(body); map && map->bOpen)
        return {BusLocationNfy(kFordBus, kFordBusRow, {3.0f, 385.0f}, {-1.0f, 0.0f})};
    // The stone's saved places; the move to one uses the stone up, which leaves the bags as they were.
    if (Exactly<sUG_QUICK_TELEPORT_LOAD_REQ>(body))
        return {QuickTeleportLoadRes(kVyrResultOk, kSavedPlaces)};
    if (const auto use = Exactly<sUG_QUICK_TELEPORT_USE_REQ>(body); use && use->hItem == kTravelStone)
        return {QuickTeleportUseRes(kVyrResultOk, use->bySlotNum), ItemDelete(kTravelStone, 1, 0),
                ObjectDestroy(kPortalKeeper)};
    if (const auto move = Exactly<sUG_PORTAL_REQ>(body);
        move && m_road == DemoRoad::FreePlay && (move->handle == kPortalKeeper || move->handle == kBoardPortalKeeper))
        return FreePlayPortal(move->byPoint);
    // The move through the portal: the avatar has no kolda for the trip, and the server says so.
    if (const auto move = Exactly<sUG_PORTAL_REQ>(body); move && move->handle == kPortalKeeper)
        return {PortalRes(kGameKoldaNotEnough,
                          move->byPoint < kPortalsReached.size() ? kPortalsReached[move->byPoint] : 0)};
    return {};
}

// The keeper stands ahead of where the avatar jumped and to its right, clear of it in the camera's view.
std::vector<Bytes> DemoRoadPeer::PortalKeeperAhead()
{
    ObjectPlacement keeper{.handle = kPortalKeeper};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const float len = std::hypot(m_jumpedFacing[0], m_jumpedFacing[2]);
        const float fx = len > 0.01f ? m_jumpedFacing[0] / len : 0.0f,
                    fz = len > 0.01f ? m_jumpedFacing[2] / len : 1.0f;
        keeper.position[0] = m_jumpedAt[0] + 6 * fx - 3 * fz;
        keeper.position[1] = m_jumpedAt[1];
        keeper.position[2] = m_jumpedAt[2] + 6 * fz + 3 * fx;
        keeper.direction[0] = -fx;
        keeper.direction[2] = -fz;
    }
    return {PortalInfo(kRegisteredPortals), NpcCreate(keeper, kPortalKeeperRow),
            ItemCreate({.handle = kTravelStone, .tblidx = kTravelStoneRow, .place = 1, .pos = 0}, false)};
}

// Around the entry, each facing the avatar as it enters (facing north): the banker ahead on the right, the
// portal keeper ahead on the left, the merchant by the camp; the crafting table stands in the world already, and Bea, who
// trades here, ahead. The auction board stands far off: the keeper here and his fellow beside the board take
// the avatar between them.
std::vector<Bytes> DemoRoadPeer::FreePlayAround()
{
    const ObjectPlacement banker{.handle = kBanker, .position = {-3, 0, 5}, .direction = {0.51f, 0, -0.86f}};
    const ObjectPlacement keeper{.handle = kPortalKeeper, .position = {7, 0, 9}, .direction = {-0.61f, 0, -0.79f}};
    // Beside the board, on the right of the place the keepers' trip lands the avatar, facing it.
    const ObjectPlacement boardKeeper{.handle = kBoardPortalKeeper,
                                      .position = {kBesideTheAuctionBoard[0] - 5, 0, kBesideTheAuctionBoard[2] - 2},
                                      .direction = {0.93f, 0, 0.37f}};
    return {NpcCreate(keeper, kPortalKeeperRow), CampMerchant(), NpcCreate(banker, kBankerRow),
            NpcCreate(boardKeeper, kPortalKeeperRow), PortalInfo(kRegisteredPortals)};
}

// A keeper's trip, paid at the portal's fare: his first portal goes to the auction board, the second back to
// the camp, where the avatar entered.
std::vector<Bytes> DemoRoadPeer::FreePlayPortal(std::uint8_t point)
{
    // The fares of the camp's portal's two trips, as the demo's portal table gives them.
    constexpr std::array<std::uint32_t, 2> kFares{120, 250};
    if (point >= kPortalsReached.size())
        return {PortalRes(501, 0)};
    std::uint32_t money = m_kolda;
    if (money < kFares[point])
        return {PortalRes(kGameKoldaNotEnough, kPortalsReached[point])};
    while (!m_kolda.compare_exchange_weak(money, money - kFares[point]))
        if (money < kFares[point])
            return {PortalRes(kGameKoldaNotEnough, kPortalsReached[point])};
    const std::array<float, 3> to = point == 0 ? kBesideTheAuctionBoard : std::array<float, 3>{0, 0, 0};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = to;
    }
    return {PortalRes(kVyrResultOk, kPortalsReached[point]), CharUpdateKolda(money - kFares[point], false, 0),
            CharTeleportRes(kVyrResultOk, to, {0, 0, 1}, false, kDemoWorld)};
}

} // namespace vyr::netpeer
