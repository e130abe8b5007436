// The portal, bus, teleport-proposal and dynamic-object packets: what each
// leaves in the avatar's records or raises, and what a failure shows.
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/records/VyrQuickTeleportRecord.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tools/netpeer/TravelPackets.h"

#include <string>
#include <vector>

namespace travelpackets {

namespace np = vyr::netpeer;
using prottest::DispatchExact;

class TravelPacketTest : public prottest::ProtocolFixture
{
protected:
    std::vector<std::uint8_t> Portals()
    {
        const auto& list = sl.GetAvatarInfo()->abyRegisteredPortal;
        return {std::begin(list), std::end(list)};
    }
    CQelSLGlobal sl;
};

// The list is emptied to 255s, then takes the indices in order, never more
// than its 100 entries nor more than the packet holds.
TEST_F(TravelPacketTest, ThePortalListTakesThePacketsIndicesInOrderAndAtMostAHundred)
{
    struct Case {
        const char* name;
        np::Bytes packet;
        std::vector<std::uint8_t> expected;
    };
    std::vector<std::uint8_t> many(120);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<std::uint8_t>(i + 1);
    np::Bytes claimsMore = np::PortalInfo({4, 9});
    claimsMore[2] = 5;
    const Case cases[] = {
        {"none", np::PortalInfo({}), {}},
        {"three", np::PortalInfo({7, 3, 12}), {7, 3, 12}},
        {"a hundred and twenty", np::PortalInfo(many), {many.begin(), many.begin() + 100}},
        {"a count beyond the packet", claimsMore, {4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(sl.GetAvatarInfo()->abyRegisteredPortal),
                  std::end(sl.GetAvatarInfo()->abyRegisteredPortal), 0);
        DispatchExact(c.packet);
        std::vector<std::uint8_t> expected = c.expected;
        expected.resize(VYR_MAX_REGISTERED_PORTAL, kNoPortal);
        EXPECT_EQ(Portals(), expected);
    }
}

// A portal added or travelled through reaches the portal dialog; a failure
// shows its result's text, or the reply's own name, and raises nothing.
TEST_F(TravelPacketTest, PortalRepliesRaiseTheirPortalOrShowTheirFailure)
{
    sltest::Recorder recorder({&g_EventPortalAddRes, &g_EventPortalRes, &g_EventSysMsg});
    std::vector<std::string> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSysMsg)
            seen.push_back("alarm " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        else if (msg.Id == g_EventPortalAddRes)
            seen.push_back("added " + std::to_string(static_cast<const SQelEventPortalAddRes*>(msg.pData)->byPoint));
        else
            seen.push_back("travel " + std::to_string(static_cast<const SQelEventPortalRes*>(msg.pData)->byPoint));
    };
    DispatchExact(np::PortalAddRes(500, 6));
    DispatchExact(np::PortalRes(500, 8));
    DispatchExact(np::PortalAddRes(60000, 6));
    DispatchExact(np::PortalRes(60000, 8));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"added 6", "travel 8", "alarm GU_PORTAL_ADD_RES", "alarm GU_PORTAL_RES"}));
}

// A location keeps x and z of both vectors and sets y to 0; an erased bus
// and a reset say which, with the invalid index where none applies.
TEST_F(TravelPacketTest, BusLocationsCarryGroundVectorsAndErasuresNameTheirBus)
{
    sltest::Recorder recorder({&g_EventBusMove});
    struct Seen {
        int kind;
        std::uint32_t bus, tblidx;
        bool vectors;
        RwV3d first{}, second{};
    };
    std::vector<Seen> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const auto& m = *static_cast<const SQelEventBusMove*>(msg.pData);
        Seen s{m.byMsgType, m.hBusSerialId, m.uiBusTblidx, m.pPos && m.pDir};
        if (s.vectors) {
            s.first = *m.pPos;
            s.second = *m.pDir;
        }
        seen.push_back(s);
    };
    DispatchExact(np::BusLocationNfy(0x300, 9, {1.5f, -2.0f}, {0.0f, 1.0f}));
    DispatchExact(np::BusLocationErasedNfy(0x300));
    DispatchExact(np::BusLocationResetAllNfy());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, 0);
    EXPECT_EQ(seen[0].bus, 0x300u);
    EXPECT_EQ(seen[0].tblidx, 9u);
    ASSERT_TRUE(seen[0].vectors);
    EXPECT_EQ(seen[0].first.x, 1.5f);
    EXPECT_EQ(seen[0].first.y, 0.0f);
    EXPECT_EQ(seen[0].first.z, -2.0f);
    EXPECT_EQ(seen[0].second.y, 0.0f);
    EXPECT_EQ(seen[0].second.z, 1.0f);
    EXPECT_EQ(seen[1].kind, 1);
    EXPECT_EQ(seen[1].bus, 0x300u);
    EXPECT_EQ(seen[1].tblidx, 0xFFFFFFFFu);
    EXPECT_FALSE(seen[1].vectors);
    EXPECT_EQ(seen[2].kind, 2);
    EXPECT_EQ(seen[2].bus, 0xFFFFFFFFu);
}

// Boarding reads its result at 6: a failure shows its result's text; a
// success for a bus that is not a known NPC shows nothing. Leaving shows
// only a failure.
TEST_F(TravelPacketTest, BusRepliesShowOnlyTheirFailures)
{
    sltest::Recorder recorder({&g_EventSysMsg, &g_EventFormatSysMsg});
    std::vector<std::string> keys;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        keys.push_back(msg.Id == g_EventSysMsg ? static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg
                                               : static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
    };
    // Bus handles that read as results at 2 show the result is not read there.
    DispatchExact(np::RideOnBusRes(501, 500));
    DispatchExact(np::RideOffBusRes(500));
    EXPECT_TRUE(keys.empty());
    DispatchExact(np::RideOnBusRes(500, 501));
    DispatchExact(np::RideOffBusRes(501));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FALSE(keys[0].empty());
    EXPECT_EQ(keys[0], keys[1]) << "the same result's text";
}

// The proposal's record holds both values, the kind with the three bytes
// after it, and at most 16 characters of the 17-unit name; the confirm
// reply passes its record whatever its result.
TEST_F(TravelPacketTest, TeleportProposalsKeepSixteenCharactersOfTheNameAndConfirmsPassTheirRecord)
{
    sltest::Recorder recorder({&g_EventTeleportProposalNfy, &g_EventTeleportConfirmRes});
    std::vector<SVyrEventTeleportProposalNfy> proposals;
    std::vector<SVyrEventTeleportConfirmRes> confirms;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTeleportProposalNfy)
            proposals.push_back(*static_cast<const SVyrEventTeleportProposalNfy*>(msg.pData));
        else
            confirms.push_back(*static_cast<const SVyrEventTeleportConfirmRes*>(msg.pData));
    };
    DispatchExact(np::TeleportProposalNfy(11, 22, 3, {4, 5, 6}, u"Bea"));
    DispatchExact(np::TeleportProposalNfy(1, 2, 0, {}, u"ABCDEFGHIJKLMNOPQ"));
    DispatchExact(np::TeleportConfirmRes(501, 7, {8, 9}));
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].uiValue1, 11u);
    EXPECT_EQ(proposals[0].uiValue2, 22u);
    EXPECT_EQ(proposals[0].byValue, 3);
    EXPECT_EQ(proposals[0].abyValueTail[2], 6);
    EXPECT_EQ(std::wstring(proposals[0].awcName), L"Bea");
    EXPECT_EQ(std::wstring(proposals[1].awcName), L"ABCDEFGHIJKLMNOP");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0], (SVyrEventTeleportConfirmRes{501, 7, {8, 9}}));
}

// The dynamic object's brief and state are passed where they lie in the packet.
TEST_F(TravelPacketTest, ADynamicObjectsStateUpdatePointsAtItsBriefAndState)
{
    sltest::Recorder recorder({&g_EventDynamicObjectUpdateState});
    std::uint32_t serial = 0;
    std::vector<std::uint8_t> brief, state;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const auto& m = *static_cast<const SQelEventDynamicObjectUpdateState*>(msg.pData);
        serial = m.hSerialId;
        const auto* b = reinterpret_cast<const std::uint8_t*>(m.pBrief);
        const auto* s = reinterpret_cast<const std::uint8_t*>(m.pState);
        brief.assign(b, b + 9);
        state.assign(s, s + 3);
    };
    DispatchExact(np::DynamicObjectUpdateState(0x90, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12}));
    EXPECT_EQ(serial, 0x90u);
    EXPECT_EQ(brief, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(state, (std::vector<std::uint8_t>{10, 11, 12}));
}

// The demo server's quick teleport replies reach the dialog's messages: the saved places as the server laid
// them out (slot, date, map-name text), and the move's slot.
TEST_F(TravelPacketTest, TheQuickTeleportRepliesCarryTheirPlacesAndSlot)
{
    std::vector<sQUICK_TELEPORT_INFO> places;
    std::vector<std::uint8_t> moved;
    sltest::Recorder recorder({&g_EventQuickTeleportLoad, &g_EventQuickTeleportMove});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventQuickTeleportLoad) {
            const auto* load = static_cast<const SVyrEventQuickTeleportLoad*>(msg.pData);
            places.assign(load->pTeleportInfo, load->pTeleportInfo + load->byCount);
        } else {
            moved.push_back(static_cast<const SVyrEventQuickTeleportDeleteAndMove*>(msg.pData)->bySlot);
        }
    };
    struct Case {
        const char* name;
        np::Bytes packet;
        std::size_t places;
        std::vector<std::uint8_t> moved;
    };
    const std::vector<np::QuickTeleportPlace> two{
        {.slot = 0, .year = 2026, .month = 12, .day = 30, .hour = 21, .minute = 5, .mapName = 1003},
        {.slot = 1, .year = 2026, .month = 12, .day = 31, .hour = 1, .minute = 40, .mapName = 0x01020304}};
    const Case cases[] = {
        {"two places", np::QuickTeleportLoadRes(500, two), 2, {}},
        {"none", np::QuickTeleportLoadRes(500, {}), 0, {}},
        {"a refused load", np::QuickTeleportLoadRes(600, two), 0, {}},
        {"the move to slot 1", np::QuickTeleportUseRes(500, 1), 0, {1}},
        {"a refused move", np::QuickTeleportUseRes(600, 1), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        places.clear();
        moved.clear();
        DispatchExact(c.packet);
        EXPECT_EQ(places.size(), c.places);
        EXPECT_EQ(moved, c.moved);
    }
    DispatchExact(np::QuickTeleportLoadRes(500, two));
    ASSERT_EQ(places.size(), 2u);
    const sQUICK_TELEPORT_INFO& second = places[1];
    EXPECT_EQ(second.bySlotNum, 1);
    EXPECT_EQ(second.wYear, 2026);
    EXPECT_EQ((std::vector<std::uint8_t>{second.byMonth, second.byDay, second.byHour, second.byMinute}),
              (std::vector<std::uint8_t>{12, 31, 1, 40}));
    EXPECT_EQ(second.uiMapNameIndex, 0x01020304u);
}

} // namespace travelpackets
