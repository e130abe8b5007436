// The private shop, rank battle, time-machine quest, vehicle, condition and
// tournament match replies: what reaches the simulation from each, and the
// bytes they refuse to read.
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TableFiles.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/netpeer/VehiclePackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <algorithm>
#include <cwchar>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

// Builds the content packets byte by byte, dispatches them and checks the events, the objects'
// state and the logged lines that result. ContentPacketTest supplies the dispatch and the writers
// for 16-bit and 32-bit fields; two derived fixtures add an avatar with a rank-battle room or with
// a party. Recorders copy each message out during delivery, because some events point at data they
// do not own. Many tests also send a packet one byte short, or a count larger than its records, to
// pin down what is still read.
extern CQelPacketLockManager* g_pPacketLocker;

namespace contentpackets {

using vyr::netpeer::Bytes;

// The base of the fixtures here. Offsets passed to its writers count from the start of the packet,
// so the first field after the opcode is at 2.
class ContentPacketTest : public prottest::ProtocolFixture
{
protected:
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    // Copies the value in the machine's byte order, which must be little-endian to match the wire.
    // memcpy allows odd offsets such as 7 and 9, used by the team information. The packet must
    // already be long enough; nothing grows here.
    static void Put16(Bytes& b, std::size_t at, std::uint16_t v) { std::memcpy(b.data() + at, &v, sizeof v); }
    static void Put32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }

    // A full notice fills all 65 units and has no 0 unit: read within the field.
    static std::u16string Notice(const sPRIVATESHOP_SHOP_DATA& shop)
    {
        const char16_t* end = std::find(std::begin(shop.awchNotice), std::end(shop.awchNotice), u'\0');
        return std::u16string(std::begin(shop.awchNotice), end);
    }

    // A new one for each test. Several tests write the avatar's serial into it, which is how a
    // reply that names no one is tied to the avatar.
    CQelSLGlobal sl;
};

// The own shop's creation copies a notice of up to 130 bytes and leaves a
// longer one empty; the shop record names the avatar.
TEST_F(ContentPacketTest, AShopNoticeLongerThan130BytesIsLeftEmpty)
{
    // The creation reply carries no owner that the test sets; the record's owner is expected to be
    // this serial.
    sl.GetAvatarInfo()->uiSerialID = 0x42;
    sltest::Recorder shops({&g_EventPrivateShopState});
    sPRIVATESHOP_SHOP_DATA seen;
    SQelEventPrivateShopState state{};
    shops.onMessage = [&](RWS::CMsg& msg) {
        state = *static_cast<const SQelEventPrivateShopState*>(msg.pData);
        // The record is copied as well as the message: the message only holds a pointer to it, and
        // the checks run after delivery.
        seen = *state.pPrivateShopData;
    };
    // The two sides of the limit: 130 bytes are 65 units and just fit, 131 is the first length
    // refused.
    for (int length : {130, 131}) {
        SCOPED_TRACE(length);
        // Both rounds carry the same number of bytes, room for 131 of notice after the 93 before
        // it. Only the length byte at 92 differs, so the length alone decides.
        Bytes reply = prottest::Body(5278, 93 + 131);
        Put16(reply, 2, 500);
        reply[24 + 1] = 7; // the summary
        reply[92] = static_cast<std::uint8_t>(length);
        // Writes the low byte of each two-byte unit, which makes the text a run of 'a'.
        for (int i = 0; i < 131; i += 2)
            reply[93 + i] = 'a';
        Dispatch(reply);
        EXPECT_EQ(state.uiEventType, 0u);
        EXPECT_EQ(state.bIsAvatarShop, 1);
        EXPECT_EQ(seen.hOwner, 0x42u);
        EXPECT_EQ(seen.abySummary[1], 7);
        // 130 / 2 = 65 units for the first round. In the second the notice is empty and not cut to
        // 65.
        EXPECT_EQ(Notice(seen).size(), length == 130 ? 65u : 0u);
    }
    // Another character's shop: the serial 0x77 is not the avatar's, so the flag is 0 and the
    // record holds the loading text instead of the notice seen before.
    Bytes other = prottest::Body(5279, 74);
    Put32(other, 2, 0x77);
    Dispatch(other);
    EXPECT_EQ(state.bIsAvatarShop, 0);
    EXPECT_EQ(Notice(seen), u"Data Loading...");
}

// The own shop's replies set the shop state its concept keeps (0 made or
// closed, 1 open, 2 leaving) and leave the concept standing until the exit.
TEST_F(ContentPacketTest, TheOwnShopsRepliesSetTheShopStateOfItsConcept)
{
    CQelWorldConcept concepts;
    // Looked up anew at each call, because the first reply brings the concept into being and the
    // last one ends it. The cast gives null when there is none.
    const auto shop = [&] {
        return dynamic_cast<CQelWorldConceptPrivateShop*>(concepts.GetWorldConceptController(WORLD_PLAY_PRIVATESHOP));
    };
    const struct {
        std::uint16_t opcode;
        std::size_t bytes;
        // The state expected after the reply. The sequence makes the shop, opens it, closes it,
        // opens it again and leaves it, so state 1 is reached twice and 0 once by closing.
        std::uint32_t state;
    } steps[] = {{5278, 93, 0}, {5281, 73, 1}, {5283, 4, 0}, {5281, 73, 1}, {5280, 4, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.opcode);
        Bytes reply = prottest::Body(step.opcode, step.bytes);
        Put16(reply, 2, 500);
        Dispatch(reply);
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(shop()->GetPrivateShopState(), step.state);
        // Runs after the checks on purpose: the exit's state 2 is read first, and the update that
        // follows it is what lets the concept go. After the other replies the concept has to
        // survive the update.
        concepts.Update(0.1f);
    }
    EXPECT_EQ(shop(), nullptr) << "the exit ends the concept";
}

// A reply that names a time quest or a start direction the tables lack is
// logged and runs nothing.
TEST_F(ContentPacketTest, AStartDirectionWithoutItsRecordsIsLogged)
{
    // The folder receives a time-quest table with a single row: quest 3, whose start direction is
    // 9.
    TempFolder tmp{"vyr_tmq_direction_", TempFolder::Stay};
    // Joining an empty name leaves a separator at the end, so the file name can simply be
    // appended.
    const std::string at = (tmp.Path() / "").string();
    ASSERT_TRUE(testtables::WriteTable("CTimeQuestTable", at + "table_timequest_data",
                                       {{"Tblidx", "Start_Character_Direction"}, {{"3", "9"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_TIMEQUEST, "table_timequest_data"}}, at));
    // Needs a name of its own: it puts the tables in use for as long as it lives, and a temporary
    // would end before the loop.
    const sltest::TablesInUse inUse(tables);
    const struct {
        std::uint32_t quest;
        const char* logged;
    } cases[] = {{5, "no time quest record : 5"}, {3, "no direction link record : 9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        // One capture per case, so that the first case's line cannot satisfy the second.
        rwstest::ReportCapture reports;
        Bytes direction = prottest::Body(5197, 6);
        Put32(direction, 2, c.quest);
        Dispatch(direction);
        EXPECT_NE(reports.Text().find(c.logged), std::string::npos) << reports.Text();
    }
}

// A purchase passes the records it counts, never more than 12, the others at
// their defaults; a body short of the whole record block is not read at all.
TEST_F(ContentPacketTest, APurchasePassesTheRecordsItCounts)
{
    sltest::Recorder buys({&g_EventPrivateShopItemBuying});
    std::vector<SQelEventPrivateShopItemBuying> seen;
    buys.onMessage = [&](RWS::CMsg& msg) { seen.push_back(*static_cast<SQelEventPrivateShopItemBuying*>(msg.pData)); };
    // 4 bytes of head, 12 records of 143 and the count: 4 + 1716 + 1 = 1721, with the count at
    // 1720. The notice below has a 4-byte buyer instead of the result, so everything in it lies
    // two bytes later and its count is at 1722.
    Bytes reply = prottest::Body(5288, 1721);
    Put16(reply, 2, 500);
    // Each record gets its own index as its shop slot, the ones beyond the count included, so that
    // a record wrongly passed on can be recognised.
    for (int slot = 0; slot < 12; ++slot)
        reply[4 + slot * 143 + 4] = static_cast<std::uint8_t>(slot); // the record's shop slot
    reply[1720] = 3;
    Dispatch(reply);
    Bytes notice = prottest::Body(5289, 1723);
    Put32(notice, 2, 0x55);
    notice[1722] = 200;
    Dispatch(notice);
    // One byte short of 1723: all twelve records are there, but the count is missing.
    Dispatch(prottest::Body(5289, 1722));
    ASSERT_EQ(seen.size(), 2u) << "the short notice is refused";
    EXPECT_EQ(seen[0].byBuyerCount, 3);
    EXPECT_EQ(seen[0].bIsBuyAvatar, 1);
    // The avatar's own purchase names no buyer; the flag above says who bought, and the serial
    // holds this value.
    EXPECT_EQ(seen[0].hBuyerSerialId, 0xFFFFFFFFu);
    // Index 2 is the last of the three counted records and index 3 the first one past them. The
    // packet held 3 there, so 255 shows that it was not copied.
    EXPECT_EQ(seen[0].asPrivateShopItemData[2].byPrivateShopInventorySlotPos, 2);
    EXPECT_EQ(seen[0].asPrivateShopItemData[3].byPrivateShopInventorySlotPos, 255) << "past the count: defaults";
    EXPECT_EQ(seen[1].byBuyerCount, 12) << "clamped";
    EXPECT_EQ(seen[1].hBuyerSerialId, 0x55u);

    // One record is read as one: nothing past it (the sanitizer would see a read beyond the heap block).
    auto one = std::make_unique<sPRIVATESHOP_ITEM_DATA>();
    one->byPrivateShopInventorySlotPos = 7;
    // Calls the generator directly with a block of exactly one record, which a dispatched packet
    // with room for twelve could not show.
    CQelSLEventGenerator::PrivateShopItemBuying(9, false, one.get(), 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].asPrivateShopItemData[0].byPrivateShopInventorySlotPos, 7);
    EXPECT_EQ(seen[2].asPrivateShopItemData[1].byPrivateShopInventorySlotPos, 255);
}

// Covers the length in front of a variable field: one byte below 128, two bytes from there on. A
// field that does not lie whole inside the block yields nothing.
TEST(VyrReadVarField, ALengthOfTwoBytesCountsItsHighByteIn128s)
{
    std::vector<std::uint8_t> block(200, 0);
    // The top bit of 0x85 says that a second byte follows; the rest is 5. The second byte adds 1 *
    // 128, which gives 133, and the data begins after both bytes, at 12.
    block[10] = 0x85;
    block[11] = 0x01;
    const auto field = Vyr_ReadVarField(block, 10);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->size(), 133u);
    EXPECT_EQ(field->data(), block.data() + 12);
    // Without the top bit the length is this single byte.
    block[0] = 5;
    EXPECT_EQ(Vyr_ReadVarField(block, 0)->size(), 5u);
    // The field needs 12 + 133 = 145 bytes, five more than the shortened block has.
    EXPECT_FALSE(Vyr_ReadVarField(std::span(block).first(140), 10)) << "past the block's end";
    EXPECT_FALSE(Vyr_ReadVarField(block, 200)) << "an offset outside the block";
    // With 11 bytes the block ends right after 0x85: the second length byte is announced but not
    // there.
    EXPECT_FALSE(Vyr_ReadVarField(std::span(block).first(11), 10)) << "a length cut in two";
}

// The team information finds its members and names in the block; a count
// beyond the list's records and fields outside the block name nothing.
TEST_F(ContentPacketTest, TheTeamInformationReadsOnlyWhatItsBlockHolds)
{
    sltest::Recorder teams({&g_EventRBBattleTeamInfo});
    SQelEventRBBattleTeamInfo seen{};
    teams.onMessage = [&](RWS::CMsg& msg) { seen = *static_cast<SQelEventRBBattleTeamInfo*>(msg.pData); };
    // A 17-byte head and a block of 40. The offsets in the head, at 7, 9 and 11, count from the
    // start of the block, so block offset 0 is packet byte 17.
    Bytes note = prottest::Body(5265, 17 + 40);
    Put16(note, 2, 1);
    Put16(note, 4, 2);
    note[6] = 9; // more members than the list holds
    Put16(note, 7, 0);
    Put16(note, 9, 13);
    // The block has 40 bytes, so offset 300 points past its end and the enemy's name must come out
    // empty.
    Put16(note, 11, 300); // the enemy's name lies outside
    Put16(note, 15, 40);
    // The members' field starts with its length in bytes. 12 / 6 = 2 members, whatever the count
    // of 9 in the head says. The next field can start at 1 + 12 = 13, the offset given for the own
    // team's name.
    note[17] = 12; // two 6-byte members
    // Six bytes are three UTF-16 units, whose low bytes are set below.
    note[17 + 13] = 6;
    note[17 + 14] = 'R';
    note[17 + 16] = 'e';
    note[17 + 18] = 'd';
    Dispatch(note);
    EXPECT_EQ(seen.wFirstValue, 1);
    EXPECT_EQ(seen.byMemberCount, 2);
    EXPECT_EQ(std::wstring(seen.wszOwnTeamName), L"Red");
    EXPECT_EQ(std::wstring(seen.wszEnemyTeamName), L"");
}

// A team name takes its field whole when it fits its nine characters, with
// no room left for an end; a longer one leaves the field empty.
TEST_F(ContentPacketTest, ATeamNameFillsItsNineCharactersOrNothing)
{
    sltest::Recorder teams({&g_EventRBBattleTeamInfo});
    SQelEventRBBattleTeamInfo seen{};
    teams.onMessage = [&](RWS::CMsg& msg) { seen = *static_cast<SQelEventRBBattleTeamInfo*>(msg.pData); };
    // Eight, nine and ten characters: one with room to spare, one that fills the field exactly,
    // and the first that is too long.
    const struct {
        std::wstring name;
        std::wstring shown;
    } cases[] = {{L"Halcones", L"Halcones"}, {L"Halconera", L"Halconera"}, {L"Halconeras", L""}};
    for (const auto& c : cases) {
        seen = {};
        Bytes note = prottest::Body(5265, 17 + 40);
        Put16(note, 7, 0);
        Put16(note, 9, 13);
        Put16(note, 11, 0);
        Put16(note, 15, 40);
        // The length counts bytes, not characters: nine characters give 18.
        note[17 + 13] = static_cast<std::uint8_t>(2 * c.name.size()); // a length below 128 takes one byte
        for (std::size_t i = 0; i < c.name.size(); ++i)
            Put16(note, 17 + 14 + 2 * i, static_cast<std::uint16_t>(c.name[i]));
        Dispatch(note);
        // The length is bounded by the array: a name of nine characters fills it without a
        // terminating zero, and a plain string constructor would read on past the field.
        const std::wstring own(seen.wszOwnTeamName, wcsnlen(seen.wszOwnTeamName, std::size(seen.wszOwnTeamName)));
        EXPECT_EQ(own, c.shown) << c.name.size() << " characters";
    }
}

// A tournament team's name fills its field up to its end; a name of all 21
// characters arrives cut to 20 with its end, in the reply and the notice.
TEST_F(ContentPacketTest, ATournamentTeamNameAlwaysEndsInItsField)
{
    std::vector<std::wstring> names;
    sltest::Recorder teams({&g_EventTolvarJoinTeamRes, &g_EventTolvarJoinTeamNfy});
    // Takes the array by reference with its size of 21, so a field of another size would not
    // compile. The last unit must be zero in both messages, whatever the name's length.
    const auto field = [](const wchar_t (&units)[21]) {
        EXPECT_EQ(units[20], L'\0') << "the field ends";
        return std::wstring(std::begin(units), std::find(std::begin(units), std::end(units), L'\0'));
    };
    teams.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTolvarJoinTeamRes)
            names.push_back(field(static_cast<const SQelEventTolvarJoinTeamRes*>(msg.pData)->awchTeamName));
        else
            names.push_back(field(static_cast<const SQelEventTolvarJoinTeamNfy*>(msg.pData)->awchTeamName));
    };
    const std::wstring whole = L"TigresDelNorteDelValle"; // 22: the name's 21 units hold its first 21
    const struct {
        std::uint16_t opcode;
        // The name takes 21 * 2 = 42 bytes, which puts the count right behind it: 14 + 42 = 56 in
        // the reply and 8 + 42 = 50 in the notice.
        std::size_t nameAt, countAt;
        std::wstring name;
    } cases[] = {
        {5342, 14, 56, L"Tigres"},
        {5342, 14, 56, whole.substr(0, 21)},
        {5343, 8, 50, L"Leones"},
        {5343, 8, 50, whole.substr(0, 21)},
    };
    for (const auto& c : cases) {
        // The packet ends with the count, so no member follows.
        Bytes packet = prottest::Body(c.opcode, c.countAt + 1);
        for (std::size_t i = 0; i < c.name.size(); ++i)
            Put16(packet, c.nameAt + 2 * i, static_cast<std::uint16_t>(c.name[i]));
        Dispatch(packet);
    }
    // The 21-unit names lose their last character to the terminator; the short ones arrive
    // unchanged.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Tigres", whole.substr(0, 20), L"Leones", whole.substr(0, 20)}));
}

// The avatar (70) in a rank-battle room: 80 a solo room, 81 a party room.
class RankBattleRoomTest : public ContentPacketTest
{
protected:
    // The order matters: the tables are in use and the avatar's parts linked before the avatar is
    // created, and the object manager exists by then. The rank-battle concept comes last, when
    // there is an avatar.
    void SetUp() override
    {
        ContentPacketTest::SetUp();
        const std::string at = (tmp.Path() / "").string();
        // The two rows differ in name and in Battle_Mode, which is 0 for room 80 and 1 for room
        // 81.
        ASSERT_TRUE(testtables::WriteTable("CRankBattleTable", at + "table_rankbattle_data",
                                           {{"Tblidx", "Rule_Type", "Battle_Mode", "Name", "Info_Index"},
                                            {{"80", "0", "0", "Valle", "4294967295"},
                                             {"81", "0", "1", "Cumbre", "4294967295"}}}));
        ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_RANKBATTLE, "table_rankbattle_data"}}, at));
        inUse = std::make_unique<sltest::TablesInUse>(tables);
        API_LinkSLAvatarParts();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        // The created object comes back under a more general type. The static cast holds because
        // SobAvatarCreate is asked for the avatar; the check below covers a null.
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    }
    void TearDown() override
    {
        // Taken down in the reverse of SetUp: the concept while the avatar still stands, then the
        // objects and their manager, and the tables at the end.
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
        sobs.RemoveAllObject();
        sobs.Destroy();
        inUse.reset();
        ContentPacketTest::TearDown();
    }
    static void Join(std::uint32_t room)
    {
        Bytes join = prottest::Body(5256, 6);
        Put32(join, 2, room);
        Dispatch(join);
    }
    // The avatar on `avatarTeam`, 0x71 on team 1 and 0x72 on team 2; the two names as UTF-16 fields.
    static void Teams(std::uint8_t avatarTeam, std::uint16_t first, std::uint16_t second, const std::u16string& team1,
                      const std::u16string& team2)
    {
        // Gathered apart from the head, because the head needs the offsets and the total size,
        // which are known only when all the fields are in.
        Bytes block;
        // Appends one field, its length and then its bytes, and returns the offset at which the
        // length lies. A single length byte limits a field to 127 bytes; the three members take
        // 18.
        const auto field = [&block](const Bytes& bytes) {
            const auto at = static_cast<std::uint16_t>(block.size());
            block.push_back(static_cast<std::uint8_t>(bytes.size()));
            block.insert(block.end(), bytes.begin(), bytes.end());
            return at;
        };
        Bytes members;
        for (const auto& [serial, team] : {std::pair<std::uint32_t, std::uint8_t>{70, avatarTeam}, {0x71, 1}, {0x72, 2}}) {
            // The serial goes in low byte first. With the team and one more byte this makes the 6
            // bytes of a member.
            for (int i = 0; i < 4; ++i)
                members.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
            members.push_back(team);
            members.push_back(2);
        }
        const auto text = [](const std::u16string& name) {
            Bytes out;
            for (char16_t unit : name) {
                out.push_back(static_cast<std::uint8_t>(unit));
                out.push_back(static_cast<std::uint8_t>(unit >> 8));
            }
            return out;
        };
        // The declarators run from left to right, so the fields lie in this order. With "Rojos"
        // and "Azules" the members start at 0, the first name at 1 + 18 = 19 and the second at 19
        // + 1 + 10 = 30, for a block of 43 bytes.
        const std::uint16_t memberAt = field(members), team1At = field(text(team1)), team2At = field(text(team2));
        Bytes note = prottest::Body(5265, 17);
        Put16(note, 2, first);
        Put16(note, 4, second);
        note[6] = 3;
        Put16(note, 7, memberAt);
        Put16(note, 9, team1At);
        Put16(note, 11, team2At);
        // The size of the block alone, without the 17 bytes of the head.
        Put16(note, 15, static_cast<std::uint16_t>(block.size()));
        note.insert(note.end(), block.begin(), block.end());
        Dispatch(note);
    }
    static void BattleState(std::uint8_t state)
    {
        Bytes update = prottest::Body(5264, 4);
        update[2] = state;
        Dispatch(update);
    }

    TempFolder tmp{"vyr_rb_room_", TempFolder::Stay};
    CTableContainer tables;
    // A pointer, because the tables can be put in use only after SetUp has loaded them, and
    // TearDown has to end that before the container goes.
    std::unique_ptr<sltest::TablesInUse> inUse;
    CQelSobManager sobs;
    CQelSobAvatar* avatar = nullptr;
    CQelWorldConcept concepts;
};

// A party room's team information names both teams from the avatar's side
// and keeps its two values; a party battle after a solo one shows no name of
// the solo battle.
TEST_F(RankBattleRoomTest, APartyRoomsTeamsKeepTheirNamesFromTheAvatarsSide)
{
    // Both rows send the same two names in the same order. Only the avatar's team changes, and
    // with it which name counts as its own.
    const struct {
        const char* what;
        std::uint8_t avatarTeam;
        const wchar_t* own;
        const wchar_t* enemy;
    } rows[] = {{"the avatar on team 1", 1, L"Rojos", L"Azules"}, {"the avatar on team 2", 2, L"Azules", L"Rojos"}};
    for (const auto& row : rows) {
        Join(81);
        // The two values differ in every byte, so a swap of the values or of their bytes would
        // show.
        Teams(row.avatarTeam, 0x1234, 0x0506, u"Rojos", u"Azules");
        const CQelRankBattle& rb = *avatar->GetRankBattle();
        EXPECT_TRUE(rb.IsPartyBattle()) << row.what;
        EXPECT_EQ(rb.GetMyTeamName(), row.own) << row.what;
        EXPECT_EQ(rb.GetEnemyTeamName(), row.enemy) << row.what;
        EXPECT_EQ(rb.GetFirstValue(), 0x1234u) << row.what;
        EXPECT_EQ(rb.GetSecondValue(), 0x0506u) << row.what;
        EXPECT_EQ(rb.GetRBState(), CQelRankBattle::RB_STATE_BATTLE) << row.what;
        // 0x71 stands on team 1 in the packet, so it belongs to the avatar's team only in the
        // first row.
        EXPECT_EQ(rb.GetMyTeam().count(0x71), row.avatarTeam == 1 ? 1u : 0u) << row.what;
        // Sent before the next join, so that the second row does not begin inside the first row's
        // battle.
        Dispatch(prottest::Body(5258, 2));
    }

    // A solo battle names the teams after their players when it starts.
    dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr())->m_wstrName = L"Kael";
    Join(80);
    // Both name fields are present with a length of 0, so the names of this battle cannot come
    // from the packet.
    Teams(1, 1, 1, u"", u"");
    BattleState(2);
    // An ASSERT, because the rest proves nothing unless the solo battle really left a name behind
    // that the party battle could show.
    ASSERT_EQ(avatar->GetRankBattle()->GetMyTeamName(), L"Kael");
    Dispatch(prottest::Body(5258, 2));
    Join(81);
    Teams(2, 7, 8, u"Rojos", u"Azules");
    // The avatar is on team 2 now, so its own name is the second one sent, and "Kael" is gone.
    EXPECT_EQ(avatar->GetRankBattle()->GetMyTeamName(), L"Azules");
    EXPECT_EQ(avatar->GetRankBattle()->GetEnemyTeamName(), L"Rojos");
}

// Counts the system messages and keeps each time-quest event as its kind and second value, in the
// order they arrive.
TEST_F(ContentPacketTest, TimeQuestNoticesRaiseTheirEventsAndALeaveThatSucceededShowsNothing)
{
    sltest::Recorder vur({&g_EventVUR, &g_EventVURNotify, &g_EventSysMsg});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> events;
    int messages = 0;
    vur.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventVUR) {
            const auto& e = *static_cast<SQelEventVUR*>(msg.pData);
            events.emplace_back(e.uiKind, e.uiValue2);
        } else if (msg.Id == g_EventSysMsg) {
            ++messages;
        }
    };
    Bytes leave = prottest::Body(5200, 8);
    // With this value in place of a member's handle the leave counts as the avatar's own. It
    // succeeds first, without a message, and fails with 501 the second time.
    Put32(leave, 2, 0xFFFFFFFF);
    Put16(leave, 6, 500);
    Dispatch(leave);
    EXPECT_EQ(messages, 0);
    Put16(leave, 6, 501);
    Dispatch(leave);
    EXPECT_EQ(messages, 1) << "the avatar's own failed leave";
    Bytes reward = prottest::Body(5202, 12);
    reward[11] = 2;
    Dispatch(reward);
    Bytes points = prottest::Body(5207, 4);
    // The points travel in two bytes and come out as the second value of the last event, {4,
    // 1234}.
    Put16(points, 2, 1234);
    Dispatch(points);
    EXPECT_EQ(events, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{8, 0}, {9, 1}, {4, 1234}}));
}

// With an avatar in a party: a member's failed leave names the member; the game state
// keeps the stage on the avatar's time-machine quest record.
class TimeQuestPartyTest : public ContentPacketTest
{
protected:
    // Creates the avatar under serial 70 and gives its party one member, "Bo", with the serial
    // 0x71.
    void SetUp() override
    {
        ContentPacketTest::SetUp();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        auto bo = std::make_unique<sPartyMember>();
        // The name is written before the record is handed over: the move gives it to the party and
        // leaves `bo` empty.
        std::wcscpy(bo->wszMemberName, L"Bo");
        ASSERT_TRUE(avatar->GetParty()->AddMember(0x71, std::move(bo)));
    }
    void TearDown() override
    {
        // The objects go before their manager, and both before the base fixture.
        sobs.RemoveAllObject();
        sobs.Destroy();
        ContentPacketTest::TearDown();
    }
    CQelSobManager sobs;
    CQelSobAvatar* avatar = nullptr;
};

// Two parts that share the avatar: the failed leaves of others, then the stage carried by a
// game-state notice.
TEST_F(TimeQuestPartyTest, AMembersLeaveNamesTheMemberAndTheGameStateKeepsTheStage)
{
    sltest::Recorder messages({&g_EventFormatSysMsg, &g_EventSysMsg});
    std::vector<std::pair<std::string, std::wstring>> shown;
    messages.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventFormatSysMsg) {
            const auto& m = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
            // The formatted message brings the name as its first argument. An empty argument list
            // gives an empty name here instead of a read past its end.
            shown.emplace_back(m.strMsg, m.args.empty() ? L"" : m.args[0].strText);
        } else {
            shown.emplace_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg, L"");
        }
    };
    Bytes leave = prottest::Body(5200, 8);
    Put32(leave, 2, 0x71);
    Put16(leave, 6, 501);
    Dispatch(leave);
    // Only the handle is rewritten; the result is still 501. 0x72 is not in the party, so there is
    // no name to show and the list keeps its single entry.
    Put32(leave, 2, 0x72);
    Dispatch(leave);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::wstring>>{{"DST_VUR_BALLOON_LEAVE_MEMVER", L"Bo"}}))
        << "one who is no member is only logged";

    CQelWorldConcept concepts;
    // The quest record is asked for only after this concept is added; it must then exist and have
    // no stage yet.
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    ASSERT_NE(avatar->GetVUR(), nullptr);
    EXPECT_EQ(avatar->GetVUR()->GetStage(), CQelVUR::kNone);
    Bytes state = prottest::Body(5204, 4);
    // The two bytes differ, so the stage of 4 can only have come from byte 3.
    state[2] = 1;
    state[3] = 4;
    Dispatch(state);
    EXPECT_EQ(avatar->GetVUR()->GetStage(), 4);
}

// Flattens three kinds of message into one list of numbers, which checks their fields and their
// order in a single comparison.
TEST_F(ContentPacketTest, TheVehicleNoticesReachTheRider)
{
    sltest::Recorder vehicles({&g_EventSobVehicleStart, &g_EventSobVehicleStunt, &g_EventSobVehicleEngine});
    std::vector<std::uint32_t> seen;
    vehicles.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobVehicleStart) {
            const auto& s = *static_cast<SQelEventSobVehicleStart*>(msg.pData);
            seen.insert(seen.end(), {s.hDriverSerialId, s.auiData[0], s.auiData[1]});
        } else if (msg.Id == g_EventSobVehicleStunt) {
            seen.push_back(static_cast<SQelEventSobVehicleStunt*>(msg.pData)->hSerialId);
        } else {
            const auto& e = *static_cast<SQelEventSobVehicleEngine*>(msg.pData);
            seen.insert(seen.end(), {e.byMsgType, e.uiValue});
        }
    };
    Dispatch(vyr::netpeer::VehicleStartNfy(0x42, 7, 9));
    Dispatch(vyr::netpeer::VehicleStuntNfy(0x42));
    Bytes fuel = prottest::Body(5633, 8);
    // The result comes first, at 2, and the value at 4. The message that follows holds its type,
    // 2, and the value 321.
    Put16(fuel, 2, 500);
    Put32(fuel, 4, 321);
    Dispatch(fuel);
    // Reads as the start (driver 0x42, then 7 and 9), the stunt of 0x42 and the engine message (2,
    // 321).
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0x42, 7, 9, 0x42, 2, 321}));
}

// The collection event's schedule is kept in the global object before its
// notice goes out, so that what hears the notice reads the new season.
TEST_F(ContentPacketTest, TheCollectionSeasonIsKeptBeforeItIsAnnounced)
{
    CVyrGlobal global;
    std::vector<std::pair<std::uint16_t, std::int64_t>> seen;
    sltest::Recorder schedule({&g_EventZRXShedule_Info});
    schedule.onMessage = [&](RWS::CMsg& msg) {
        const auto& info = *static_cast<const SQelEventZRXShedule_Info*>(msg.pData);
        EXPECT_EQ(info.tmEnd, 2000);
        // Taken from the global object and not from the message, at the moment of delivery: if the
        // announcement came first, the old season would be recorded here.
        seen.emplace_back(global.m_sZRXSchedule.wSeason, global.m_sZRXSchedule.tmStart);
    };
    Dispatch(vyr::netpeer::ZRXSchedule(true, 1000, 2000));
    Bytes off = vyr::netpeer::ZRXSchedule(false, 1000, 2000);
    // Bytes 2 and 3 together are the season, low byte first, so a 0 followed by a 1 is kept as
    // 0x100.
    off[3] = 1; // a value beside the flag: the season counts as off
    Dispatch(off);
    // One byte short: it adds no entry, and the list stays at two.
    Dispatch(Bytes(off.begin(), off.end() - 1));
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint16_t, std::int64_t>>{{1, 1000}, {0x100, 1000}}));
}

// Confusion names whom to attack and terror whom to flee: both reach the object as active conditions.
TEST_F(ContentPacketTest, ConfusionAndTerrorNoticesNameTheirOtherObject)
{
    std::vector<std::uint32_t> seen;
    sltest::Recorder conditions({&g_EventSobCondConfused, &g_EventSobCondTerror});
    conditions.onMessage = [&](RWS::CMsg& msg) {
        // Both conditions are read through the same struct; the id tells them apart and is noted
        // as 0 for confusion and 1 for terror.
        const auto& c = *static_cast<const SQelEventCondConfused*>(msg.pData);
        seen.insert(seen.end(), {msg.Id == g_EventSobCondTerror ? 1u : 0u, static_cast<std::uint32_t>(c.bAffect),
                                 c.hSubject, c.hTargetSerialId});
    };
    for (const std::uint16_t opcode : {5332, 5333}) {
        Bytes notice = prottest::Body(opcode, 10);
        Put32(notice, 2, 0x42);
        // The affected object is at 2 and the other one at 6. In the result the subject 0x42
        // stands before its target 0x77.
        Put32(notice, 6, 0x77);
        Dispatch(notice);
        // The last byte of the second handle is missing, so the notice is refused; each opcode
        // leaves just one group of four numbers.
        Dispatch(Bytes(notice.begin(), notice.end() - 1));
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 1, 0x42, 0x77, 1, 1, 0x42, 0x77}));
}

// Each match notice becomes its kind's message with the notice's fields in the
// message's order; a score is the notice's own record, and a team-score list
// holds only the records the notice does.
TEST_F(ContentPacketTest, TournamentMatchNoticesBecomeTheirKindsMessages)
{
    // Each message becomes a line of text; the word at its start gives the kind and the numbers
    // follow in the order of the message.
    std::vector<std::string> seen;
    sltest::Recorder matches({&g_EventMinorMatchStateUpdate, &g_EventMajorMatchStateUpdate,
                              &g_EventFinalMatchStateUpdate, &g_EventMinorMatchPlayerState,
                              &g_EventFinalMatchPlayerState, &g_EventMinorMatchUpdateScore, &g_EventMinorMatchTeamScore,
                              &g_EventMinorMatchStageFinish, &g_EventMajorMatchStageFinish,
                              &g_EventFinalMatchMatchFinish, &g_EventMajorMatchUpdateScore});
    matches.onMessage = [&](RWS::CMsg& msg) {
        std::string line;
        auto add = [&line](long long v) { line += std::to_string(v) + " "; };
        // A borrowed score is read while its notice is delivered: its two sides as one number.
        auto at = [](const sMATCH_SCORE* score) { return score->abyScore[0] * 100LL + score->abyScore[1]; };
        if (msg.Id == g_EventMinorMatchStateUpdate || msg.Id == g_EventMajorMatchStateUpdate ||
            msg.Id == g_EventFinalMatchStateUpdate) {
            // The state messages of the three match kinds are read through one struct, so a change
            // to its layout affects all three.
            const auto& m = *static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
            // The order differs from the packet, which has state, flag, stage and time: {6, 1, 2,
            // 60, ...} becomes "state 6 2 60 1".
            line = "state ";
            for (long long v :
                 {(long long)m.byMatchState, (long long)m.byStage, (long long)m.dwTime, (long long)m.bFlag})
                add(v);
        } else if (msg.Id == g_EventMinorMatchPlayerState || msg.Id == g_EventFinalMatchPlayerState) {
            const auto& m = *static_cast<const SQelMinorMatchPlayerState*>(msg.pData);
            line = "player ";
            add(m.hPlayer);
            add(m.byPlayerState);
        } else if (msg.Id == g_EventMinorMatchUpdateScore) {
            const auto& m = *static_cast<const SQelMinorMatchUpdateScore*>(msg.pData);
            line = "score ";
            for (long long v : {(long long)m.wTeam, (long long)m.byScore, (long long)m.dwValue1, (long long)m.dwValue2})
                add(v);
        } else if (msg.Id == g_EventMinorMatchTeamScore) {
            const auto& m = *static_cast<const SQelEventMinorMatchTeamScore*>(msg.pData);
            line = "teams ";
            add(m.byCount);
            // Goes by the count in the message, which must therefore already be reduced to the
            // records that came.
            for (int i = 0; i < m.byCount; ++i) {
                add(m.aTeamScore[i].wTeamIndex);
                add(m.aTeamScore[i].byScore);
            }
        } else if (msg.Id == g_EventMinorMatchStageFinish) {
            const auto& m = *static_cast<const SQelMinorMatchStageFinish*>(msg.pData);
            line = "minor end ";
            add(m.byStageResult);
            add(m.wWinnerTeam);
        } else if (msg.Id == g_EventMajorMatchStageFinish) {
            const auto& m = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
            line = "major end ";
            // The notice 2, 8, 0, 3, 4, 1 holds the result, the winner in two bytes, the score and
            // the flag. It comes out as 304 for the score 3 to 4, then 8, 2 and 1.
            for (long long v : {at(m.pScore), (long long)m.wWinnerTeam, (long long)m.byStageResult, (long long)m.bFlag})
                add(v);
        } else if (msg.Id == g_EventFinalMatchMatchFinish) {
            const auto& m = *static_cast<const SQelFinalMatchMatchFinish*>(msg.pData);
            line = "final match ";
            for (long long v : {at(m.pScore), (long long)m.wTeam, (long long)m.byMatchResult})
                add(v);
        } else {
            line = "major score ";
            add(at(static_cast<const SQelMajorMatchUpdateScore*>(msg.pData)->pScore));
        }
        seen.push_back(line);
    };
    // Makes a packet of exactly the opcode and the given bytes, so its length is right by
    // construction and a single byte less is a short packet.
    auto notice = [](std::uint16_t opcode, std::initializer_list<std::uint8_t> bytes) {
        Bytes b = prottest::Body(opcode, 2 + bytes.size());
        std::copy(bytes.begin(), bytes.end(), b.begin() + 2);
        return b;
    };
    // Multi-byte fields are low byte first: the time 0, 1, 0, 0 in the third notice is 256.
    const Bytes notices[] = {
        notice(5311, {6, 1, 2, 60, 0, 0, 0}), // state, flag, stage, time
        notice(5319, {5, 0, 1, 45, 0, 0, 0}),
        notice(5325, {7, 1, 3, 0, 1, 0, 0}),
        notice(5313, {0x42, 0, 0, 0, 2}), // player, state
        notice(5327, {0x43, 0, 0, 0, 3}),
        notice(5314, {4, 0, 9, 1, 0, 0, 0, 2, 0, 0, 0}), // team, score, two values
        notice(5315, {9, 1, 0, 5, 2, 0, 6}),             // nine claimed, two held
        notice(5317, {1, 7, 0}),                         // result, winner
        notice(5323, {2, 8, 0, 3, 4, 1}),                // result, winner, score, flag
        notice(5330, {1, 9, 0, 5, 6}),                   // result, team, score
        notice(5322, {1, 2}),                            // score
    };
    for (const Bytes& b : notices) {
        // The full packet comes first, so a line added by its shortened copy would stand right
        // after it in the list.
        Dispatch(b);
        // One byte short: refused, but for the team scores, which keep the one whole record left.
        Dispatch(Bytes(b.begin(), b.end() - 1));
    }
    // Twelve lines for eleven notices. The extra one is "teams 1 1 5": without its last byte the
    // second 3-byte record is incomplete, and the first is still passed.
    EXPECT_EQ(seen, (std::vector<std::string>{"state 6 2 60 1 ", "state 5 1 45 0 ", "state 7 3 256 1 ", "player 66 2 ",
                                              "player 67 3 ", "score 4 9 1 2 ", "teams 2 1 5 2 6 ", "teams 1 1 5 ",
                                              "minor end 1 7 ", "major end 304 8 2 1 ", "final match 506 9 1 ",
                                              "major score 102 "}));
}

// A team list's variable block reaches the match as its readers trust it: one
// claiming more bytes than the notice carries is passed with the size it has,
// the bytes it holds beside it, and a line saying it was cut.
// Selections hold only the records carried, and an award its four values.
TEST_F(ContentPacketTest, TeamListsSelectionsAndAwardsPassOnOnlyWhatTheNoticeCarries)
{
    std::vector<std::string> seen;
    sltest::Recorder matches(
        {&g_EventMinorMatchTeamInfo, &g_EventFinalMatchTeamInfo, &g_EventMinorMatchSelection, &g_EventAwardInfo});
    auto blockLine = [](const sVARIABLE_DATA* data) {
        // Reads the block by its layout: the size of the data in bytes 2 and 3, low byte first,
        // and the data from byte 4. It trusts that size, as the match's readers do, so a size left
        // too large would make it read past the packet.
        const auto* b = reinterpret_cast<const std::uint8_t*>(data);
        const int size = b[2] | b[3] << 8;
        std::string line = std::to_string(size) + ":";
        for (int i = 0; i < size; ++i)
            line += std::to_string(b[4 + i]) + ",";
        return line;
    };
    matches.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventMinorMatchTeamInfo) {
            const auto& m = *static_cast<const SQelMinorMatchTeamInfo*>(msg.pData);
            seen.push_back("minor " + std::to_string(m.byMatchIndex) + " " + std::to_string(m.byTeamCount) + " " +
                           std::to_string(m.wTeamInfoIndex) + " " + blockLine(m.pData) + " in " +
                           std::to_string(m.wDataBytes));
        } else if (msg.Id == g_EventFinalMatchTeamInfo) {
            const auto& m = *static_cast<const SQelFinalMatchTeamInfo*>(msg.pData);
            seen.push_back("final " + std::to_string(m.byMatchDepth) + " " + std::to_string(m.byMatchIndex) + " " +
                           std::to_string(m.byTeamCount) + " " + std::to_string(m.wTeamInfoIndex) + " " +
                           blockLine(m.pData) + " in " + std::to_string(m.wDataBytes));
        } else if (msg.Id == g_EventMinorMatchSelection) {
            const auto& m = *static_cast<const SQelEventMinorMatchSelection*>(msg.pData);
            std::string line = "selection " + std::to_string(m.wTeam) + " " + std::to_string(m.byCount);
            for (int i = 0; i < m.byCount; ++i)
                line += " " + std::to_string(m.aSelection[i].abyData[0]);
            seen.push_back(line);
        } else {
            const auto& m = *static_cast<const SQelEventAwardInfo*>(msg.pData);
            seen.push_back("award " + std::to_string(m.pTeamNameIndex[0]) + " " + std::to_string(m.pTeamNameIndex[3]) +
                           " " + blockLine(m.pData));
        }
    };
    // A block that holds what it claims passes as it is.
    Bytes whole = prottest::Body(5312, 6 + 4 + 3);
    // The block starts at 6, behind the fields, so its size is at 6 + 2 = 8 and its data at 10.
    whole[2] = 1, whole[3] = 2, whole[4] = 7, whole[6 + 2] = 3, whole[10] = 9, whole[11] = 8, whole[12] = 7;
    Dispatch(whole);
    // One claiming 200 bytes of the 2 it carries passes with 2.
    Bytes cut = prottest::Body(5326, 7 + 4 + 2);
    // This notice has one field more, the depth, so the block starts at 7, its size is at 9 and
    // its data at 11. It claims 200 bytes and the packet ends after two.
    cut[2] = 4, cut[3] = 5, cut[4] = 2, cut[5] = 1, cut[7 + 2] = 200, cut[11] = 6, cut[12] = 5;
    {
        // Held in its own scope, so only what this one packet logs is searched.
        rwstest::ReportCapture reports;
        Dispatch(cut);
        EXPECT_NE(reports.Text().find("Packet cut, its block's size runs past the body: 5326 "
                                      "GU_MATCH_FINALMATCH_TEAM_INFO_NFY, 13 bytes, 200 declared, 2 held"),
                  std::string::npos)
            << reports.Text();
    }
    // Nothing after the fields: an empty block.
    Dispatch(prottest::Body(5312, 6));
    // A 5-byte head, two whole records of 3 bytes and one byte left over. The count at 4 claims
    // nine, but only the records at 5 and 8 are complete.
    Bytes selection = prottest::Body(5316, 5 + 3 * 2 + 1);
    selection[2] = 3, selection[4] = 9, selection[5] = 11, selection[8] = 12;
    Dispatch(selection);
    Bytes award = prottest::Body(5331, 10 + 4 + 1);
    // Four two-byte values stand at 2, 4, 6 and 8; the first and the last are checked. The block
    // follows at 10 with one byte of data, 42.
    award[2] = 21, award[8] = 24, award[10 + 2] = 1, award[14] = 42;
    Dispatch(award);
    // The third line is the notice without a block: size 0, and still 4 bytes, as the message gets
    // an empty block and not a null pointer.
    EXPECT_EQ(seen, (std::vector<std::string>{"minor 1 2 7 3:9,8,7, in 7", "final 4 5 2 1 2:6,5, in 6",
                                              "minor 0 0 0 0: in 4", "selection 3 2 11 12", "award 21 24 1:42,"}));
}

// The tournament's replies free their locks and raise their events whatever
// the result, the failure shown first; team names come whole and padded, and
// only the records a reply carries are passed on.
TEST_F(ContentPacketTest, TournamentRepliesFreeTheirLocksAndPassTheirResultOn)
{
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = g_pPacketLocker;
    // The global now points at a local object and must be set back before the test ends. An ASSERT
    // in between could leave the test early and the pointer dangling, so only EXPECT is used here.
    g_pPacketLocker = &locks;
    std::vector<std::string> seen;
    sltest::Recorder replies({&g_EventTolvarJoinIndividualRes, &g_EventTolvarJoinTeamRes, &g_EventTolvarTrevikInfoRes,
                              &g_EventTolvarUpdateStateNfy, &g_EventTolvarUpdateMatchStateNfy,
                              &g_EventTolvarLeaveTeamMemberNfy, &g_EventTolvarPrizeWinnerName, &g_EventSysMsg});
    replies.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTolvarJoinIndividualRes) {
            const auto& m = *static_cast<const SQelEventTolvarJoinIndividualRes*>(msg.pData);
            seen.push_back("join " + std::to_string(m.wResultCode) + " " + std::to_string(m.wValue) + " " +
                           std::to_string(m.iValue));
        } else if (msg.Id == g_EventTolvarJoinTeamRes) {
            const auto& m = *static_cast<const SQelEventTolvarJoinTeamRes*>(msg.pData);
            // Stops at the first zero or at the end of the field. Copying wide characters into a
            // narrow string works only because the names are plain ASCII.
            std::string name(std::begin(m.awchTeamName),
                             std::find(std::begin(m.awchTeamName), std::end(m.awchTeamName), L'\0'));
            // The last number is unit 20 of the name, the end of the field: 0 shows that the
            // padding reaches it.
            seen.push_back("team " + std::to_string(m.uiTeamId) + " " + name + " " + std::to_string(m.byCount) + " " +
                           std::to_string(m.asMember[1].abyData[0]) + " " + std::to_string(m.awchTeamName[20]));
        } else if (msg.Id == g_EventTolvarTrevikInfoRes) {
            const auto& m = *static_cast<const SQelEventTolvarTrevikInfoRes*>(msg.pData);
            const bool zero = std::all_of(std::begin(m.asArea[0].abyData), std::end(m.asArea[0].abyData),
                                          [](std::uint8_t b) { return b == 0; });
            seen.push_back("areas " + std::to_string(m.byCount) + (zero ? " zero" : " filled"));
        } else if (msg.Id == g_EventTolvarUpdateStateNfy) {
            seen.push_back("state " +
                           std::to_string(static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData)->byState));
        } else if (msg.Id == g_EventTolvarUpdateMatchStateNfy) {
            seen.push_back("match state");
        } else if (msg.Id == g_EventTolvarLeaveTeamMemberNfy) {
            const auto& m = *static_cast<const SQelEventTolvarLeaveTeamMemberNfy*>(msg.pData);
            // The message points at the name, so it is copied during delivery; exactly three
            // characters are taken, the length of "Leo".
            seen.push_back("left " + std::string(m.pwcMemberName, m.pwcMemberName + 3));
        } else if (msg.Id == g_EventTolvarPrizeWinnerName) {
            const auto& m = *static_cast<const SVyrEventTolvarPrizeWinnerName*>(msg.pData);
            seen.push_back("winners " + std::to_string(m.byType) + " " + std::to_string(m.wValue1));
        } else {
            seen.push_back("failure shown");
        }
    };
    // No request is sent in this test, so the lock that one would have taken is set by hand, under
    // the reply's opcode.
    locks.Lock(5339);
    Bytes join = prottest::Body(5339, 7);
    // A failure with its values still filled in: it is shown first and the event follows all the
    // same, as "join 501 3 1".
    Put16(join, 2, 501);
    Put16(join, 4, 3);
    join[6] = 1;
    Dispatch(join);
    EXPECT_FALSE(locks.IsLock(5339));

    // Nine members claimed, two carried; the name "Tigres" padded to 21.
    Bytes team = prottest::Body(5342, 57 + 2 * 40);
    // The count is at 56 and the members, 40 bytes each, start at 57. The second one begins at 57
    // + 40 = 97, where the 77 is put that the expected line shows.
    Put16(team, 2, 500);
    Put32(team, 4, 12);
    for (std::size_t i = 0; i < 6; ++i)
        team[14 + 2 * i] = static_cast<std::uint8_t>("Tigres"[i]);
    team[56] = 9;
    team[57 + 40] = 77;
    Dispatch(team);
    // A reply with no areas carries none, all zero.
    Bytes areas = prottest::Body(5351, 5);
    // The packet ends at 5 bytes, so the count is 0 and the first area in the message must be all
    // zeros, not leftover memory.
    Put16(areas, 2, 500);
    Dispatch(areas);
    Bytes state = prottest::Body(5337, 13);
    state[2] = 4;
    Dispatch(state);
    Dispatch(prottest::Body(5338, 12));
    Bytes left = prottest::Body(5347, 36);
    for (std::size_t i = 0; i < 3; ++i)
        left[2 + 2 * i] = static_cast<std::uint8_t>("Leo"[i]);
    Dispatch(left);
    // The join information raises nothing; a failed winner list still frees its lock and is passed on.
    Bytes info = prottest::Body(5348, 5);
    Put16(info, 2, 500);
    Dispatch(info);
    // An individual lock is a separate kind from the one above, with calls of its own to take and
    // to test it.
    locks.IndividualLock(5355);
    Bytes winners = prottest::Body(5355, 8);
    // The result fails, yet the list is still passed on: the expected lines end with the failure
    // and then "winners 0 2".
    Put16(winners, 2, 501);
    Put16(winners, 4, 2);
    Dispatch(winners);
    EXPECT_FALSE(locks.IsIndividualLock(5355)) << "the next winner request goes out";
    // Put back before `locks` goes out of scope, so that nothing later reaches the destroyed
    // object.
    g_pPacketLocker = kept;
    EXPECT_EQ(seen, (std::vector<std::string>{"failure shown", "join 501 3 1", "team 12 Tigres 2 77 0", "areas 0 zero",
                                              "state 4", "match state", "left Leo", "failure shown", "winners 0 2"}));
}

// The board and the join carry 6-byte arena records after a head of 10 and
// 17 bytes: a count past the records that came names only those.
TEST_F(ContentPacketTest, TheArenaCountNamesNoMoreArenasThanTheBytesHold)
{
    struct Case {
        const char* name;
        std::uint16_t opcode;
        // The length of everything before the first arena record, with the count as its last byte.
        std::size_t head;
        std::uint8_t claimed;
        std::size_t records;
        std::uint8_t count;
    };
    const Case cases[] = {
        {"board, all there", 5254, 10, 3, 3, 3},
        {"board, a count past the body", 5254, 10, 9, 2, 2},
        {"board, a record cut short", 5254, 10, 2, 1, 1},
        {"join, all there", 5255, 17, 2, 2, 2},
        {"join, a count past the body", 5255, 17, 200, 1, 1},
        {"join, none came", 5255, 17, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sltest::Recorder board({&g_EventRBBoardInfo, &g_EventRBJoin});
        // Starts at -1 so that the case expecting 0 cannot pass when no message arrives at all.
        int count = -1;
        board.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventRBBoardInfo)
                count = static_cast<SQelEventRBBoardInfo*>(msg.pData)->byArenaCount;
            else
                count = static_cast<SQelEventRBBoardJoin*>(msg.pData)->byArenaCount;
        };
        // The case's name is data here: "cut" in it adds 4 bytes of a further 6-byte record.
        // Renaming that case changes the packet it sends.
        const bool cut = std::string(c.name).find("cut") != std::string::npos;
        Bytes b = prottest::Body(c.opcode, c.head + 6 * c.records + (cut ? 4 : 0));
        Put16(b, 2, 500);
        // The claimed count lies at byte 9 for the board and at byte 16 for the join.
        b[c.head - 1] = c.claimed;
        Dispatch(b);
        EXPECT_EQ(count, c.count);
    }
}

} // namespace contentpackets

namespace contentpackets {

// The altar's answers reach the collection concept with the altar and the
// result, whatever the result; the dice tell whose roll and its number, and a
// refused roll tells nothing but its result.
TEST_F(ContentPacketTest, TheAltarsAnswersAndTheDiceReachTheirListeners)
{
    std::vector<std::string> seen;
    sltest::Recorder altar({&g_EventZRXCheck_Res, &g_EventZRXReward_Res, &g_EventZRXCollect_Nfy});
    altar.onMessage = [&](RWS::CMsg& msg) {
        // The three answers share one struct, so only the id can tell a check from a reward or a
        // collection.
        const auto& r = *static_cast<const SQelEventZRX_Res*>(msg.pData);
        const char* kind = msg.Id == g_EventZRXCheck_Res    ? "check"
                           : msg.Id == g_EventZRXReward_Res ? "reward"
                                                            : "collect";
        seen.push_back(std::string(kind) + " " + std::to_string(r.hObject) + " " + std::to_string(r.wResult));
    };
    sltest::Recorder results({&g_EventSysMsg});
    results.onMessage = [&](RWS::CMsg& msg) {
        // Written into the same list as the altar's lines, so an alarm raised by one of the
        // altar's answers would appear between them.
        seen.push_back("result " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    const auto altarBody = [this](std::uint16_t opcode, std::uint32_t object, std::uint16_t value) {
        Bytes body = prottest::Body(opcode, 8);
        Put32(body, 2, object);
        Put16(body, 6, value);
        return body;
    };
    Dispatch(altarBody(5274, 0x31, 500));
    // A refused reward still reaches its listener, with 501 as its result and no alarm: the only
    // "result" line expected comes from the dice.
    Dispatch(altarBody(5275, 0x31, 501));
    Dispatch(altarBody(5276, 0x31, 4));

    std::vector<SVyrEventDiceResult> dice;
    sltest::Recorder rolls({&g_EventDiceResult});
    rolls.onMessage = [&](RWS::CMsg& msg) { dice.push_back(*static_cast<const SVyrEventDiceResult*>(msg.pData)); };
    Bytes roll = prottest::Body(5334, 5);
    Put16(roll, 2, 500);
    // The number follows the result, at byte 4.
    roll[4] = 77;
    Dispatch(roll);
    // The number 77 is still in the packet, so a roll reported in spite of the refusal would be
    // counted as a further entry.
    Put16(roll, 2, 501);
    Dispatch(roll);
    Bytes rolled = prottest::Body(5335, 7);
    // The notice of a roll names the roller at 2 and has its number at 6; there is no result in it
    // to check.
    Put32(rolled, 2, 0x42);
    rolled[6] = 12;
    Dispatch(rolled);
    EXPECT_EQ(seen, (std::vector<std::string>{"check 49 500", "reward 49 501", "collect 49 4", "result GAME_FAIL"}));
    // Two entries from three packets: the refused roll left none. Asserted, since the lines below
    // index into the list.
    ASSERT_EQ(dice.size(), 2u);
    EXPECT_EQ(dice[0].byResultNum, 77);
    EXPECT_EQ(dice[1].hHandle, 0x42u);
    EXPECT_EQ(dice[1].byResultNum, 12);
}

} // namespace contentpackets
