// The demo world's facts its roads share: the ids, places, items and names the servers' acts use.
#pragma once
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

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <iterator>

namespace vyr::netpeer {

// The request when the body is one of its opcode, read whole and of its
// layout's size exactly, as the demo's client sends it.
template <class Layout>
inline std::optional<Layout> Exactly(const Bytes& body)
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
// In the world played by hand she stands ahead and a little to the right, facing the avatar: clear of it and of
// the party panels on the left, in the entry's view at 1024 x 768 and at 1280 x 720.
constexpr ObjectPlacement kFreePlayBea{
    .handle = kDemoPlayer.handle, .position = {-2.2f, 0, 13}, .direction = {0.17f, 0, -0.99f}};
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
inline std::optional<std::uint8_t> FreeMainBagSlot(const std::vector<ItemRecord>& items, std::uint8_t from)
{
    constexpr std::uint8_t kMainBagSlots = 16;
    for (std::uint8_t pos = from; pos < kMainBagSlots; ++pos)
        if (std::none_of(items.begin(), items.end(),
                         [&](const ItemRecord& i) { return i.place == kMainBag && i.pos == pos; }))
            return pos;
    return std::nullopt;
}

// An option set of one random option: no option-table keys, the first random option `key` at `value`.
inline std::array<std::uint8_t, 56> RerollOptions(std::uint16_t key, std::uint32_t value)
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

inline Bytes AttributeWord(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}
// Where the walk's road leaves the avatar, 60 frames of 16 ms at 8 a second ahead: the fight's road starts there.
constexpr std::array<float, 3> kAfterTheWalk = {0, 0, 8.0f * 0.96f};
// The monster's growl as the door's noise wakes it.
constexpr char16_t kDemoGrowl[] = u"\u00A1Grr! \u00A1Fuera de mi campo!";
inline std::vector<ItemRecord> DemoItems()
{
    return {{.handle = 0x7001, .tblidx = kBasicBag, .place = 0, .pos = 0},
            {.handle = 0x7002, .tblidx = kBag, .place = 0, .pos = 1},
            {.handle = kDemoPotionStack, .tblidx = kPotion, .place = 1, .pos = 0, .stack = 10},
            {.handle = 0x7004, .tblidx = kRing, .place = 6, .pos = 10},
            {.handle = 0x700A, .tblidx = kPowerDevice, .place = 6, .pos = 5}};
}

inline const Bytes& CharServerKey()
{
    static const Bytes key = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                              0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};
    return key;
}

inline const Bytes& GameServerKey()
{
    static const Bytes key(16, 0x5A);
    return key;
}

inline std::u16string WireUser(const Bytes& field)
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

inline std::vector<Bytes> FarmList()
{
    return {CharServerFarmInfo(0, u"Aurelon"), CharServerFarmInfo(1, u"Boreal"), CharServerFarmInfo(2, u"Cenit"),
            CharResult(CU_CHARACTER_SERVERLIST_RES, kCharOk)};
}

inline PartyMemberRecord DemoPartyMember(std::uint32_t handle, const std::u16string& name, std::array<float, 3> pos)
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
inline std::vector<Bytes> GuildRecords(std::uint8_t avatarLevel, bool joined = false)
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
inline std::pair<Vector3, Vector3> BesideFacing(const Vector3& thing, const Vector3& besideNorth,
                                                const std::array<float, 3>& facing)
{
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // From the thing back to the avatar: its offset for one facing north (-x is that one's right), turned.
    const float back = thing[2] - besideNorth[2], left = thing[0] - besideNorth[0];
    return {{thing[0] - fx * back - fz * left, 0.0f, thing[2] - fz * back + fx * left}, {fx, 0, fz}};
}

// The demo world's information, the avatar at `at`, its dojo placed: the open world, or a world of that rule
// type (and rule index).
inline Bytes DemoWorldInfo(std::array<float, 3> at, std::uint8_t rule = 0, std::uint32_t ruleIndex = 0)
{
    return AvatarWorldInfo(kDemoWorld, rule, ruleIndex, {{.id = kDemoDojo, .level = kDemoDojoLevel}}, at);
}

} // namespace vyr::netpeer
