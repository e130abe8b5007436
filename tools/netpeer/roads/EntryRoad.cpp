// What the servers answer on the way into the world: the login, character and game servers' answers up to the avatar
// standing in the world.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The avatar's life as the server counts it, then the others around it, as the road finds them.
std::vector<Bytes> DemoRoadPeer::WorldAround()
{
    std::vector<Bytes> around{CharUpdateLp(kDemoAvatar, 0, kDemoMaxLp, kDemoMaxLp),
                              CharUpdateState({.handle = kDemoAvatar})};
    EntryParts company{.bodies = &around};
    if (EnterRoads(EntryStep::Company, company))
        return around;
    // The other player and the monster stand until the fight's road is over; after the walk's road the
    // other player has walked off. In the world played by hand she stands aside and stays, for the trades.
    const ObjectPlacement& stands = m_road == DemoRoad::FreePlay ? kFreePlayBea : kDemoPlayer;
    if (FightAhead()) {
        ObjectPlacement bea = stands;
        if (m_road == DemoRoad::Combat || m_road == DemoRoad::FreePlay)
            m_bPlayerWalked = true;
        if (m_road == DemoRoad::Combat)
            std::copy(std::begin(kDemoPlayerWalksTo), std::end(kDemoPlayerWalksTo), bea.position);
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
    if (EntryParts party{.bodies = &around}; !EnterRoads(EntryStep::Party, party)) {
        // The avatar is in Bea's party, which Bo joins from out of sight, ahead and to the right.
        around.push_back(
            PartyInfo({.name = u"Vyr",
                       .leader = kDemoPlayer.handle,
                       .members = {DemoPartyMember(kDemoPlayer.handle, u"Bea",
                                                   {stands.position[0], stands.position[1], stands.position[2]})}}));
    }
    around.push_back(PartyMemberJoinedNfy(DemoPartyMember(kDemoFarMember, u"Bo", {-60, 0, 60})));
    // Walked up alone, the monster has already heard the door and growls as it comes into view.
    if (m_road == DemoRoad::Walk)
        around.push_back(CharDialog(kDemoMonster.handle, kDemoGrowl));
    EntryParts avatar{.bodies = &around};
    EnterRoads(EntryStep::Avatar, avatar);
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
    return around;
}

std::vector<QuestInProgress> DemoRoadPeer::QuestsAtEntry()
{
    if (EntryParts none; EnterRoads(EntryStep::Quests, none))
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

// The requests the servers read by name: the login and character servers', and the game server's entry.
std::vector<Bytes> DemoRoadPeer::AnswerNamed(const ParsedRequest& request)
{
    const std::string& name = request.name;
    const std::vector<CharServerEntry> charServer = {{Host(), Port(Character), 0}};
    if (name == "UA_LOGIN_REQ" || name == "UA_LOGIN_SESSION_TOKEN_REQ")
        return {LoginRes(kLoginOk, WireUser(request.fields.at("user")), CharServerKey(), kAccount, kNoLastFarm,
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
        return Characters(static_cast<std::uint8_t>(request.Number("farm")));
    if (name == "UC_CONNECT_WAIT_CHECK_REQ")
        return {CharResult(CU_CONNECT_WAIT_CHECK_RES, kCharOk)};
    if (name == "UC_CHARACTER_ADD_REQ") {
        const DemoCharacter made{.id = m_nextCharId++, .name = WireUser(request.fields.at("name"))};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_created.push_back(made);
        }
        const auto field = [&](const char* key) { return static_cast<std::uint8_t>(request.Number(key)); };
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
        return {CharDelRes(kCharOk, request.Number("char"), kDeletionWait)};
    if (name == "UC_CHARACTER_DEL_CANCEL_REQ")
        return {CharDelCancelRes(kCharOk, request.Number("char"))};
    if (name == "UC_CONNECT_WAIT_CANCEL_REQ")
        return {CharResult(CU_CONNECT_WAIT_CANCEL_RES, kCharOk)};
    if (name == "UC_CHARACTER_SELECT_REQ") {
        Choose(request.Number("char"));
        return {CharSelectRes(kCharOk, GameServerKey(), Host(), Port(Game))};
    }
    if (name == "UG_GAME_ENTER_REQ") {
        Choose(request.Number("char"));
        // The player said yes to the tutorial at the character's play: its world is entered.
        m_bTutorial = request.Number("tutorial") != 0;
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
        // The quick slots' road finds the avatar's skill on the quick slot bar's first slot and the potion
        // beside it, the bag's first stack.
        // The shops road's stand is the shop action on the bar's last slot.
        std::vector<QuickSlotRecord> bar;
        if (Plays(DemoRoad::QuickSlots))
            bar = {{.tblidx = kDemoSkill, .slot = 0, .kind = 1},
                   {.tblidx = kPotion, .slot = 1, .kind = 0, .item = kDemoPotionStack}};
        EntryParts slots{.bar = &bar};
        EnterRoads(EntryStep::QuickSlots, slots);
        if (Plays(DemoRoad::PrivateShop))
            bar.push_back({.tblidx = kDemoShopAction, .slot = 9, .kind = 3});
        // The dice road's dice action, on the slot before it.
        if (Plays(DemoRoad::Dice))
            bar.push_back({.tblidx = kDemoDiceAction, .slot = 8, .kind = 3});
        if (!bar.empty())
            enter.insert(enter.end() - 1, AvatarQuickSlotInfo(bar));
        EntryParts entry{.bodies = &enter};
        EnterRoads(EntryStep::GameEntry, entry);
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
    // The chat server lets in only the key the game server handed out.
    if (name == "UT_ENTER_CHAT" && request.fields.at("key") == GameServerKey())
        return {ChatEnterRes(kChatOk)};
    // A collection-event season runs from yesterday for a month.
    if (name == "UG_ENTER_WORLD") {
        const std::int64_t now = std::time(nullptr);
        std::array<float, 3> at = m_road == DemoRoad::Combat ? kAfterTheWalk : std::array<float, 3>{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_movedTo != std::array<float, 3>{})
                at = m_movedTo;
        }
        EntryParts world;
        EnterRoads(EntryStep::World, world);
        std::vector<Bytes> entry{DemoWorldInfo(at, world.rule)};
        if (m_bNight)
            entry.push_back(AvatarWorldZoneInfo(true));
        entry.push_back(ZRXSchedule(true, now - 86400, now + 30 * 86400));
        entry.push_back(GameEnterWorldComplete());
        return entry;
    }
    // Back to the characters: the peer names itself as the character server.
    if (name == "UG_CHAR_EXIT_REQ")
        return {CharServerExitRes(kVyrResultOk, CharServerKey(), charServer)};
    return {};
}

} // namespace vyr::netpeer
