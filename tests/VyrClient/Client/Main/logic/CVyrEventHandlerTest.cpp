// The client messages: 142 ids under unique names, registered by the
// handler's Create and dropped by its Destroy; the connection events are
// posted and arrive in a later queue pass.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"

#include <set>
#include <string>

namespace {

TEST(ClientEventTableTest, EveryIdHasItsOwnNameBesideTheSimulationOnes)
{
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    ASSERT_EQ(count, 142u);
    std::set<std::string> names;
#define VYR_SL_EVENT(Name, Registered, Format) names.insert(Registered);
#include "VyrClient/Lib/QelSimulation/QelSLEventList.h"
#undef VYR_SL_EVENT
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(names.insert(table[i].pName).second) << table[i].pName;
    EXPECT_STREQ(table[0].pName, "g_EventVirtualServerPacketStr");
}

TEST(ClientEventHandlerTest, CreateRegistersEveryIdAndDestroyDropsThem)
{
    RWS::CEventHandler::Open(0, 0);
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    {
        CQelSLEventHandler sl;
        sl.Create();
        CVyrEventHandler handler;
        ASSERT_TRUE(handler.Create());
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_NE(table[i].pId->GetRegisteredMsgs(), nullptr) << table[i].pName;
        handler.Destroy();
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(table[i].pId->GetRegisteredMsgs(), nullptr) << table[i].pName;
        sl.Destroy();
    }
    RWS::CEventHandler::Close();
}

class ClientEventTest : public prottest::ProtocolFixture
{};

TEST_F(ClientEventTest, ConnectionEventsArriveInALaterPass)
{
    sltest::Recorder recorder({&g_EventLobbyServerConnect});
    std::vector<int> types;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        types.push_back(static_cast<SVyrServerConnect*>(msg.pData)->byConnectType);
    };
    CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_FAIL);
    CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_SUCCESS);
    EXPECT_TRUE(types.empty());
    RunQueue();
    EXPECT_EQ(types, (std::vector<int>{VYR_CONNECT_FAIL, VYR_CONNECT_SUCCESS}));
}

} // namespace
