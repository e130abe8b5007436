// The avatar's party from its events: members with their values and places, the leader, loot rules and dungeon
// difficulty, leaving, renames, buses and trigger objects, and the one update-value notice for each change.
#include "tests/VyrClient/Lib/QelSimulation/PartyFixture.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace partytest {

// Stands for nothing there: no leader, no bus, an empty target slot, no avatar index. In a notice
// it means that no single member is concerned.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// A copy of one update-value notice. The payload belongs to the sender and is read only while the
// message is being handled, so the tests keep the values instead of the pointer.
struct Value {
    std::int32_t type;
    std::uint32_t handle;
    std::uint32_t x;
    std::int32_t y;
    bool operator==(const Value&) const = default;
};

// Sends events through the generator, as the client does, and checks both the party's records and
// the notices it sends out in answer.
class PartyTest : public sltest::PartyFixture
{
protected:
    // The recorder goes first, so notices sent while the base fixture shuts down no longer reach
    // the lambda, which writes to seen.
    void TearDown() override
    {
        values.reset();
        PartyFixture::TearDown();
    }
    void SetUp() override
    {
        PartyFixture::SetUp();
        values = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventPartyUpdateValue});
        values->onMessage = [this](RWS::CMsg& msg) {
            const auto& v = *static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
            seen.push_back({v.iValueType, v.hSerialId, v.uiValue, v.iValue});
        };
    }
    // Each member gets the same values except handle, name and LP. The EP of 70000 does not fit in
    // 16 bits on purpose, to show how it is cut.
    static void Join(std::uint32_t handle, const wchar_t* name, std::int32_t lp = 300)
    {
        CQelSLEventGenerator::PartyMemberAdd(handle, name, 1, 2, 9, lp, 500, 70000, 90, 4, 1, 1.0f, 2.0f, 3.0f);
    }
    std::unique_ptr<sltest::Recorder> values;
    // The notices in the order they came. Tests clear it before a step to look at that step alone.
    std::vector<Value> seen;
};

TEST_F(PartyTest, MembersJoinInOrderWithTheirValuesAndOnlyOthersGetBuffs)
{
    // The name has nine characters and the party keeps eight, so the last s is lost.
    CQelSLEventGenerator::PartyCreate(L"Wanderers");
    EXPECT_STREQ(party->GetPartyName(), L"Wanderer") << "eight characters";
    EXPECT_TRUE(party->IsHaveGroup());
    Join(90, L"Rin");
    Join(kAvatar, L"Kael");
    // Member names are cut to 16 characters, and this member's LP is too large for its 16-bit
    // field.
    Join(91, L"AVeryLongNameOfMoreThanSixteen", 70000);
    Join(90, L"Again");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Rin", L"Kael", L"AVeryLongNameOfM"})) << "the second 90 refused";
    // The index is the zero-based place in join order: Rin is 0 and the avatar 1.
    EXPECT_EQ(party->GetAvatarIndex(), 1u);
    const sPartyMember& rin = *party->GetMember(90);
    EXPECT_EQ(rin.byRace, 1);
    EXPECT_EQ(rin.byClass, 2);
    EXPECT_EQ(rin.byLevel, 9);
    EXPECT_EQ(rin.wCurLP, 300);
    EXPECT_EQ(rin.wMaxLP, 500);
    // 70000 - 65536 = 4464 is what remains.
    EXPECT_EQ(rin.wCurEP, 70000 & 0xFFFF) << "the low 16 bits";
    EXPECT_EQ(rin.uiWorldTbl, 4u);
    EXPECT_EQ(rin.uiWorldID, 1u);
    EXPECT_EQ(rin.vPos.z, 3.0f);
    EXPECT_EQ(rin.hBusHandle, kNone);
    EXPECT_EQ(party->GetMember(91)->wCurLP, 70000 & 0xFFFF) << "LP cut to 16 bits";
    EXPECT_NE(party->GetFakeBuffContainer(90), nullptr);
    EXPECT_EQ(party->GetFakeBuffContainer(kAvatar), nullptr);
    // Kind 0 tells of the new party and kind 2 of each member that joined. Handle 90 appears once,
    // because the refused second join sends no notice.
    EXPECT_EQ(seen, (std::vector<Value>{{0, kNone, 0, 0}, {2, 90, 0, 0}, {2, kAvatar, 0, 0}, {2, 91, 0, 0}}));
}

TEST_F(PartyTest, TheServersUpdatesLandInTheirFieldsAndUnknownMembersChangeNothing)
{
    CQelSLEventGenerator::PartyCreate(L"Band");
    Join(90, L"Rin");
    seen.clear();
    // One update as the server sends it, with the notice expected in answer.
    struct Case {
        std::int32_t type;
        std::uint32_t handle, x;
        std::int32_t y;
        Value told;
    };
    // Most kinds are passed on unchanged. 12 drops the handle and the second value, 13 drops all
    // its values, and 44, which fills none of the fields checked below, is still passed on as it
    // came.
    for (const Case& c : std::vector<Case>{{5, kNone, 2, 0, {5, kNone, 2, 0}},
                                           {6, kNone, 3, 0, {6, kNone, 3, 0}},
                                           {7, 90, 120, 600, {7, 90, 120, 600}},
                                           {8, 90, 40, 80, {8, 90, 40, 80}},
                                           {9, 90, 12, 0, {9, 90, 12, 0}},
                                           {10, 90, 5, 0, {10, 90, 5, 0}},
                                           {12, 90, 2, 7, {12, kNone, 2, 0}},
                                           {13, 90, 9, 9, {13, kNone, 0, 0}},
                                           {44, 90, 1, 2, {44, 90, 1, 2}}}) {
        seen.clear();
        CQelSLEventGenerator::PartyUpdate(c.type, c.handle, c.x, c.y);
        EXPECT_EQ(seen, std::vector<Value>{c.told}) << "kind " << c.type;
    }
    const sPartyMember& rin = *party->GetMember(90);
    EXPECT_EQ(party->GetMoneyLootingMethod(), 2);
    EXPECT_EQ(party->GetItemLootingMethod(), 3);
    // Kind 7 sets current and maximum LP, 8 the same pair for EP, 9 the level and 10 the class.
    // Type 10 therefore replaces the class 2 given at the join.
    const std::array<int, 6> fields{rin.wCurLP, rin.wMaxLP, rin.wCurEP, rin.wMaxEP, rin.byLevel, rin.byClass};
    EXPECT_EQ(fields, (std::array<int, 6>{120, 600, 40, 80, 12, 5}));
    // Still the 2 from kind 12: the 13 and 44 that followed did not change it.
    EXPECT_EQ(party->GetPartyDungeonState(), 2);

    seen.clear();
    // These four kinds belong to one member. Handle 555 is in no record, so there is nothing to
    // change and no notice.
    for (std::int32_t kind : {7, 8, 9, 10})
        CQelSLEventGenerator::PartyUpdate(kind, 555, 1, 1);
    EXPECT_TRUE(seen.empty()) << "a stranger's values are not told";
    CQelSLEventGenerator::PartyMemberDel(555);
    EXPECT_EQ(party->GetMemberCount(), 1u);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PartyTest, LeavingOrTheAvatarsOwnRemovalEmptiesThePartyAndAnotherRemovalDropsOneMember)
{
    CQelSLEventGenerator::PartyCreate(L"Band");
    Join(kAvatar, L"Kael");
    Join(90, L"Rin");
    Join(91, L"Ada");
    // The leader, looting method and dungeon state are given values here so that their reset on
    // leaving can be seen.
    CQelSLEventGenerator::PartyLeaderChange(90);
    CQelSLEventGenerator::PartyUpdate(5, kNone, 1, 0);
    CQelSLEventGenerator::PartyUpdate(12, kNone, 3, 0);
    EXPECT_EQ(party->GetLeaderHandle(), 90u);
    seen.clear();
    CQelSLEventGenerator::PartyMemberDel(91);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael", L"Rin"}));
    // Dropping another member gives a notice of kind 3 with its handle, and the others keep their
    // order.
    EXPECT_EQ(seen, (std::vector<Value>{{3, 91, 0, 0}}));

    // The first pass disbands the party and the second removes the avatar. Both have to end in the
    // same empty state.
    for (bool ownRemoval : {false, true}) {
        seen.clear();
        if (ownRemoval)
            CQelSLEventGenerator::PartyMemberDel(kAvatar);
        else
            CQelSLEventGenerator::PartyDisband();
        EXPECT_FALSE(party->IsHaveGroup());
        EXPECT_EQ(party->GetMemberCount(), 0u);
        EXPECT_EQ(party->GetLeaderHandle(), kNone);
        // 0xFF means no looting method, since 0 and up are values a method can have.
        EXPECT_EQ(party->GetMoneyLootingMethod(), 0xFF);
        EXPECT_EQ(party->GetPartyDungeonState(), 0);
        EXPECT_EQ(party->GetAvatarIndex(), kNone);
        // The avatar's removal counts as leaving: one notice of kind 1 and none of kind 3.
        EXPECT_EQ(seen, (std::vector<Value>{{1, kNone, 0, 0}}));
        // A new party may form after the old one is gone.
        CQelSLEventGenerator::PartyCreate(L"Next");
        EXPECT_STREQ(party->GetPartyName(), L"Next");
        CQelSLEventGenerator::PartyDisband();
        // Forms the party again with the avatar in it, so that the second pass has a member to
        // remove.
        CQelSLEventGenerator::PartyCreate(L"Band");
        Join(kAvatar, L"Kael");
    }
}

TEST_F(PartyTest, PlacesBusesRenamesAndTriggerObjectsReachTheRecords)
{
    CQelSLEventGenerator::PartyCreate(L"Band");
    Join(90, L"Rin");
    Join(91, L"Ada");
    // Rin is out of sight: the server's place is kept. Ada stands in view: its own place wins.
    CQelSob* ada = CQelSLEventGenerator::SobPlayerCreate(2, 91, {7.0f, 0.0f, 8.0f}, {0, 0, 1}, nullptr, nullptr, 0);
    ASSERT_NE(ada, nullptr);
    seen.clear();
    // The 2 goes to uiWorldID and the 6 to uiWorldTbl. Rin joined with 1 and 4, so both changes
    // can be seen.
    CQelSLEventGenerator::PartyMemberLocation(90, 2, 6, RwV3d{10.0f, 20.0f, 30.0f});
    CQelSLEventGenerator::PartyMemberLocation(91, 2, 6, RwV3d{10.0f, 20.0f, 30.0f});
    // 92 is no member, so its place is dropped without a notice.
    CQelSLEventGenerator::PartyMemberLocation(92, 2, 6, RwV3d{10.0f, 20.0f, 30.0f});
    EXPECT_EQ(seen, (std::vector<Value>{{11, kNone, 0, 0}})) << "only the member out of sight";
    EXPECT_EQ(party->GetMember(90)->uiWorldID, 2u);
    EXPECT_EQ(party->GetMember(90)->uiWorldTbl, 6u);
    EXPECT_EQ(party->GetMember(90)->vPos.y, 20.0f);
    // Update copies the place of each member's object into its record. Rin has no object, so the
    // server's place must survive the call.
    party->Update(0.1f);
    EXPECT_EQ(party->GetMember(91)->vPos.x, ada->GetPosition().x) << "a member in view follows its object";
    EXPECT_EQ(party->GetMember(90)->vPos.y, 20.0f);

    // Sent as a real event, because the party links itself to it. The message points at ride, so
    // changing ride and sending the same message again delivers the new values.
    SQelEventSobOnBus ride{90, 1, 4000};
    RWS::CMsg msg(g_EventSobOnBus, &ride);
    RWS::_SendMsg(msg);
    EXPECT_EQ(party->GetMember(90)->hBusHandle, 4000u);
    // Getting off clears the bus handle although the payload still names bus 4000.
    ride.bRideOn = 0;
    RWS::_SendMsg(msg);
    EXPECT_EQ(party->GetMember(90)->hBusHandle, kNone);

    // The member is found by the old name, the last argument, and keeps its place in the order.
    CQelSLEventGenerator::ChangeCharName(1, L"Rinna", L"Rin");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Rinna", L"Ada"}));

    // Two slots hold the same object, so one state change has to clear both, while 801 in slot 1
    // must stay.
    party->SetShareTargetSerial(0, 800);
    party->SetShareTargetSerial(3, 800);
    party->SetShareTargetSerial(1, 801);
    SQelEventTObjectUpdateState state{800, 5, 2, 0x01, 0};
    RWS::CMsg objectMsg(g_EventTObjectUpdateState, &state);
    RWS::_SendMsg(objectMsg);
    EXPECT_EQ(party->GetShareTargetSerial(0), 800u) << "sub-state bit 0 set keeps the mark";
    // 0x02 is not zero but has bit 0 clear, which shows that this one bit decides and not the
    // whole value.
    state.bySubState = 0x02;
    RWS::_SendMsg(objectMsg);
    EXPECT_EQ(party->GetShareTargetSerial(0), kNone);
    EXPECT_EQ(party->GetShareTargetSerial(3), kNone);
    EXPECT_EQ(party->GetShareTargetSerial(1), 801u);
}

// Leaving, by the party's end or by the avatar's own removal, lets go of every marked target.
TEST_F(PartyTest, LeavingReleasesEveryMarkedTargetAndEmptiesItsSlot)
{
    // The second pass uses the same party object, so it also shows that its slots can be filled
    // again after a release.
    for (bool ownRemoval : {false, true}) {
        CQelSLEventGenerator::PartyCreate(L"Band");
        Join(kAvatar, L"Kael");
        Join(90, L"Rin");
        // Slots 1 and 3 stay empty to show that an empty slot causes no release.
        CQelSLEventGenerator::PartyShareTargetNfy(sSHARETARGET_INFO{{800, kNone, 801, kNone, 802}});
        std::vector<std::uint32_t> released;
        // Declared after released and inside the loop, so each pass has its own recorder, and it
        // is gone before the vector it writes to.
        sltest::Recorder releases({&g_EventShareTargetRelease});
        releases.onMessage = [&](RWS::CMsg& msg) {
            released.push_back(static_cast<const SQelEventShareTargetRelease*>(msg.pData)->hSerialId);
        };
        if (ownRemoval)
            CQelSLEventGenerator::PartyMemberDel(kAvatar);
        else
            CQelSLEventGenerator::PartyDisband();
        // One release for each filled slot, in slot order.
        EXPECT_EQ(released, (std::vector<std::uint32_t>{800, 801, 802})) << ownRemoval;
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(party->GetShareTargetSerial(slot), kNone) << slot << " " << ownRemoval;
    }
}

} // namespace partytest

namespace partytest {

// A party dropped without its destroy leaves none of its eleven events linked to it.
TEST_F(PartyTest, APartyDroppedWithoutItsDestroyUnlinksItsEvents)
{
    // The events a party links itself to in Create. An event added there belongs in this list too,
    // or its unlinking goes unchecked.
    RWS::CEventId* const linked[] = {
        &g_EventPartyCreate,         &g_EventPartyLeave,  &g_EventPartyMemberAdd,      &g_EventPartyMemberDel,
        &g_EventPartyLeaderChange,   &g_EventPartyUpdate, &g_EventPartyMemberLocation, &g_EventPartyShareTargetRes,
        &g_EventPartyShareTargetNfy, &g_EventSobOnBus,    &g_EventTObjectUpdateState};
    // The fixture's own party is linked already, so the counts are compared with these and not
    // with zero.
    std::vector<int> before;
    for (RWS::CEventId* id : linked)
        before.push_back(id->m_linked_count);
    {
        // The block ends without a call to Destroy, so the destructor alone has to undo the links.
        // One left behind would lead the next event to a dead object.
        CQelParty dropped;
        dropped.Create();
        for (std::size_t i = 0; i < std::size(linked); ++i)
            EXPECT_EQ(linked[i]->m_linked_count, before[i] + 1) << "event " << i;
    }
    for (std::size_t i = 0; i < std::size(linked); ++i)
        EXPECT_EQ(linked[i]->m_linked_count, before[i]) << "event " << i;
    seen.clear();
    CQelSLEventGenerator::PartyCreate(L"Later");
    // A second party still linked would have answered as well and given two notices.
    EXPECT_EQ(seen, (std::vector<Value>{{0, kNone, 0, 0}})) << "only the avatar's party answers";
}

} // namespace partytest
