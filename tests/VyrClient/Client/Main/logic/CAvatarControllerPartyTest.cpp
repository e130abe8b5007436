// The avatar controller's party keys: a member picked by its place past the avatar's own, the auto-select that
// walks the members (a member out of sight picked as a community target), the shared targets taken and marked, and the
// power-reading device switched.
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "core/QelCoreApi.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace invtest;

// These tests rest on the order the members join in. The avatar sits at place 1 between Rin and
// Ada, so a party key's number and a member's place agree for key 0 and differ by one from key 1
// on.
class PartyKeysTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the tests use its avatar, controller and sender.
        AvatarControllerFixture::SetUp();
        // Rin and Ada stand in view; Bo is a member far away.
        for (std::uint32_t serial : {90u, 91u})
            ASSERT_NE(CQelSLEventGenerator::SobPlayerCreate(2, serial, {}, {0, 0, 1}, nullptr, nullptr, 0), nullptr);
        // The four join in this order: Rin at place 0, the avatar at 1, Ada at 2, Bo at 3. Bo's
        // serial 92 gets a party entry but no player object, and that is what puts him out of
        // sight.
        CQelSLEventGenerator::PartyCreate(L"Band");
        for (const auto& [serial, name] :
             {std::pair{90u, L"Rin"}, std::pair{kAvatar, L"Kael"}, std::pair{91u, L"Ada"}, std::pair{92u, L"Bo"}})
            CQelSLEventGenerator::PartyMemberAdd(serial, name, 0, 0, 1, 10, 10, 10, 10, 1, 1, 0.0f, 0.0f, 0.0f);
    }
    static unsigned int Target() { return Logic_GetAvatarTargetHandle(); }
};

// The marking key tells the server which slot marks the avatar's target, and nothing without a target or past
// the five slots.
TEST_F(PartyKeysTest, AMarkingKeyAsksTheServerToMarkTheTargetInItsSlot)
{
    controller.ActionMapTargetMarking(2);
    EXPECT_TRUE(sender.packets.empty()) << "no target";
    Logic_SobTarget(91, 255);
    // With Ada targeted, the slot number is the one thing left to stop the packet. The slots run
    // from 0 to 4, so 5 is the first one outside.
    controller.ActionMapTargetMarking(5);
    EXPECT_TRUE(sender.packets.empty()) << "slot 5";
    controller.ActionMapTargetMarking(2);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The opcode is low byte first: 0x3C + 0x10 * 256 = 60 + 4096 = 4156. One byte of slot and the
    // four-byte target handle follow, seven bytes in all.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3C, 0x10, 2, 91, 0, 0, 0})) << "4156, slot, target";
}

TEST_F(PartyKeysTest, APartyKeyCountsTheOtherMembersAndSkipsTheAvatarsOwnPlace)
{
    // The keys below depend on this place: key 0 reaches place 0, key 1 skips the avatar to place
    // 2, and key 2 reaches Bo at place 3.
    ASSERT_EQ(avatar->GetParty()->GetAvatarIndex(), 1u);
    controller.ActionMapPartySelect(0);
    EXPECT_EQ(Target(), 90u);
    controller.ActionMapPartySelect(1);
    EXPECT_EQ(Target(), 91u) << "the second other member, past the avatar";
    controller.ActionMapPartySelect(2);
    EXPECT_EQ(Target(), 91u) << "Bo is out of sight: nothing changes";
    controller.ActionMapPartySelect(7);
    EXPECT_EQ(Target(), 91u) << "no such member";
}

TEST_F(PartyKeysTest, AutoSelectWalksTheMembersAndPicksOneOutOfSightAsACommunityTarget)
{
    sltest::Recorder community({&g_EventCommuTargetSelect});
    std::vector<SQelEventCommuTargetSelect> picks;
    // The payload is copied while the message is being handled, so the checks after the loop do
    // not rely on its pointer.
    community.onMessage = [&](RWS::CMsg& msg) {
        picks.push_back(*static_cast<SQelEventCommuTargetSelect*>(msg.pData));
    };
    // The presses visit places 0, 1, 2, 3 and then 0 again. Bo at place 3 has no object to target,
    // so the fourth press leaves Ada's 91 standing and raises the community event instead.
    const unsigned int expected[] = {90u, kAvatar, 91u, 91u, 90u};
    for (int press = 0; press < 5; ++press) {
        controller.ActionMapPartyAutoSelect();
        EXPECT_EQ(Target(), expected[press]) << "press " << press;
    }
    ASSERT_EQ(picks.size(), 1u) << "the fourth press found Bo out of sight";
    const SQelEventCommuTargetSelect& picked = picks[0];
    EXPECT_EQ(picked.hSerialId, 92u);
    EXPECT_EQ(std::wstring(picked.awcName), L"Bo");
    EXPECT_EQ(picked.eType, COMMU_TARGET_PARTY);
    // The next member in the walk (the avatar) already the target: the presses do nothing and the walk waits.
    Logic_SobTarget(kAvatar, 255);
    for (int press = 0; press < 2; ++press) {
        controller.ActionMapPartyAutoSelect();
        EXPECT_EQ(Target(), kAvatar);
    }
    // A direct pick moves the target to Ada without moving the walk, which still waits at the
    // avatar. Had the two presses above advanced it from place 1 to 3, the next auto-select would
    // meet Bo and leave 91 targeted.
    controller.ActionMapPartySelect(1);
    EXPECT_EQ(Target(), 91u);
    controller.ActionMapPartyAutoSelect();
    EXPECT_EQ(Target(), kAvatar) << "the walk goes on from where it waited";
    controller.ActionMapPartyAutoSelect();
    EXPECT_EQ(Target(), 91u);
}

TEST_F(PartyKeysTest, ASharedTargetSlotIsTakenOnlyWhenItHoldsAnObjectInView)
{
    avatar->GetParty()->SetShareTargetSerial(2, 91);
    avatar->GetParty()->SetShareTargetSerial(3, 777);
    // Serial 777 has no object here. This slot is tried while nothing is targeted, so a wrong pick
    // would replace the no-target handle 0xFFFFFFFF.
    controller.ActionMapTargetSelecting(3);
    EXPECT_EQ(Target(), 0xFFFFFFFFu);
    controller.ActionMapTargetSelecting(2);
    EXPECT_EQ(Target(), 91u);
    // Slot 4 was never filled and 9 lies past the five slots; both must leave Ada targeted.
    controller.ActionMapTargetSelecting(4);
    controller.ActionMapTargetSelecting(9);
    EXPECT_EQ(Target(), 91u);
}

TEST_F(PartyKeysTest, ThePowerReadingKeySwitchesTheDeviceTheOtherWay)
{
    sltest::Recorder gaugel({&g_EventGaugel});
    std::vector<SQelEventGaugel> events;
    gaugel.onMessage = [&](RWS::CMsg& msg) { events.push_back(*static_cast<SQelEventGaugel*>(msg.pData)); };
    for (bool on : {false, true}) {
        // The state is set by hand before each press, so the second round does not depend on what
        // the first request did. Off must ask for 1 and on must ask for 0.
        avatar->GetOtherParam()->SetGaugelOn(on);
        controller.ActionMapGaugelUse();
    }
    ASSERT_EQ(events.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SQelEventGaugel& event = events[i];
        EXPECT_EQ(event.iType, 0);
        EXPECT_EQ(event.hSerialId, 1u) << "the device switched";
        EXPECT_EQ(event.iValue[0], i == 0 ? 1 : 0);
    }
}

} // namespace
