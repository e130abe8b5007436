// A game server that breaks the protocol, played by the scripted peer over
// loopback through the client's own transport and receive pump: an item made
// and a monster spawned on the avatar's handle, an item made on another
// player's, and a party whose count runs past its records.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/ServerFaultPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <optional>
#include <string>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoadPeer;

class ServerFaultLoopback : public prottest::PumpFixture
{
protected:
    void SetUp() override
    {
        PumpFixture::SetUp();
        // Every refusal is due: the log folds only lines of one opcode and cause within a second.
        Vyr_SetPacketLogClock([this] { return now += std::chrono::seconds(2); });
        // Made once the event registries are open: they link their handlers as they are made.
        received.emplace(std::vector<RWS::CEventId*>{&g_EventNotifyReceivePacket});
        camera.emplace();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = DemoRoadPeer::AvatarHandle();
        avatar = static_cast<CQelSobAvatar*>(
            CQelSLEventGenerator::SobAvatarCreate(1, DemoRoadPeer::AvatarHandle(), nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        camera->SetActiveActor(avatar);
        // The game connection as the character stage opens it; the stage marks it up on its connect event.
        _SConnectRecord& record = global.GetConnectData().sGameCon;
        ASSERT_TRUE(net.Connect(gamePeer.Host(), gamePeer.Port(), &record.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
        gameConn = gamePeer.Accept(30000);
        ASSERT_TRUE(gameConn);
        record.byConnected = 1;
    }
    void TearDown() override
    {
        gameConn.reset();
        sobs.RemoveAllObject();
        sobs.Destroy();
        camera.reset();
        received.reset();
        Vyr_SetPacketLogClock({});
        PumpFixture::TearDown();
    }
    // Sends the bodies and pumps until the client has handled every one.
    bool Deliver(const std::vector<Bytes>& bodies)
    {
        const int before = received->Count(g_EventNotifyReceivePacket);
        return gameConn->SendBodies(bodies) && PumpUntil([&] {
                   return received->Count(g_EventNotifyReceivePacket) >= before + static_cast<int>(bodies.size());
               });
    }

    std::chrono::steady_clock::time_point now{};
    std::optional<sltest::Recorder> received;
    CQelSLGlobal sl;
    CQelSobManager sobs;
    std::optional<CQelGameCameraManager> camera;
    CQelSobAvatar* avatar = nullptr;
    vyr::netpeer::ScriptedPeer gamePeer;
    std::unique_ptr<vyr::netpeer::PeerConnection> gameConn;
};

TEST_F(ServerFaultLoopback, ACreateOnAHandleInUseAndACountPastItsRecordsAreRefusedAndSaid)
{
    ASSERT_TRUE(Deliver({vyr::netpeer::PlayerCreate({.handle = 0x51}, 7, u"Bea", 8.0f)}));
    CQelSob* player = CQelSobManager::Find(0x51);
    ASSERT_NE(player, nullptr);
    const int objects = sobs.GetObjectCount();

    rwstest::ReportCapture reports;
    std::vector<Bytes> faults = DemoRoadPeer::HandleInUseCreates();
    faults.push_back(vyr::netpeer::PartyInfoCutAfterItsCount(3));
    ASSERT_TRUE(Deliver(faults));

    EXPECT_EQ(sobs.GetObjectCount(), objects) << "nothing made, nothing replaced";
    EXPECT_EQ(CQelSobManager::Find(DemoRoadPeer::AvatarHandle()), static_cast<CQelSob*>(avatar));
    EXPECT_EQ(CQelSLGlobal::FindAvatar(), avatar);
    EXPECT_EQ(CQelSobManager::Find(0x51), player);
    EXPECT_EQ(camera->GetActiveActor(), static_cast<const CQelSobActor*>(avatar))
        << "the camera follows the avatar still";

    // One line for each fault, naming what came and why it was not taken.
    const std::string text = reports.Text();
    const std::string avatarHandle = std::to_string(DemoRoadPeer::AvatarHandle());
    const std::string lines[] = {
        "Object create refused, its handle is in use: handle " + avatarHandle + ", opcode 5103 GU_ITEM_CREATE",
        "Object create refused, its handle is in use: handle " + avatarHandle + ", opcode 5016 GU_OBJECT_CREATE",
        "Object create refused, its handle is in use: handle 81, opcode 5103 GU_ITEM_CREATE",
        "Packet cut, a count runs past the records present: 5154 GU_PARTY_INFO, 56 bytes, 3 announced, 0 read",
    };
    for (const std::string& line : lines) {
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line << "\n" << text;
        EXPECT_EQ(text.find(line, at + 1), std::string::npos) << "once: " << line;
    }
    std::size_t refusals = 0;
    for (std::size_t at = text.find("Object create refused"); at != std::string::npos;
         at = text.find("Object create refused", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << text;
}

} // namespace
