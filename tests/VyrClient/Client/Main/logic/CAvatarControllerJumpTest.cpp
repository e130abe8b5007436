// The jump key while the avatar drives a vehicle: a press is a stunt, told to
// the server and played by the avatar's own vehicle; the release does nothing.
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <cstdint>
#include <vector>

extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

using namespace invtest;

class VehicleJumpTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        AvatarControllerFixture::SetUp();
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
    }
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        AvatarControllerFixture::TearDown();
    }

    sltest::RecordingSender simSender;
    CQelSLPacketGenerator simulation{&simSender};
    CQelSLPacketGenerator* kept = nullptr;
};

TEST_F(VehicleJumpTest, APressWhileDrivingIsAStuntForTheServerAndTheAvatarsVehicle)
{
    constexpr std::uint8_t kDriving = 5;
    constexpr std::uint16_t kStuntNotice = 4188;
    struct Case {
        const char* name;
        std::uint8_t aspect;
        int down; // 1: the key pressed, 0: released
        bool stunt;
    };
    const Case cases[] = {
        {"a press while driving", kDriving, 1, true},
        {"the release while driving", kDriving, 0, false},
        {"a press on foot", 0, 1, false},
    };
    constexpr unsigned int kJump = 5;
    for (const Case& c : cases) {
        sCHARSTATE_BASE state = *avatar->GetServerFullState();
        state.sAspectState.byAspectStateId = c.aspect;
        avatar->SetServerFullState(state);
        if (!c.down)
            map.InjectAction(kJump, 1);
        simSender.packets.clear();
        std::vector<std::uint32_t> played;
        sltest::Recorder stunts({&g_EventSobVehicleStunt});
        stunts.onMessage = [&](RWS::CMsg& msg) {
            played.push_back(static_cast<const SQelEventSobVehicleStunt*>(msg.pData)->hSerialId);
        };
        map.InjectAction(kJump, c.down);
        if (c.down)
            map.InjectAction(kJump, 0);
        int notices = 0;
        for (const auto& packet : simSender.packets)
            notices += packet.size() >= 2 && (packet[0] | packet[1] << 8) == kStuntNotice ? 1 : 0;
        EXPECT_EQ(notices, c.stunt ? 1 : 0) << c.name;
        EXPECT_EQ(played, c.stunt ? std::vector<std::uint32_t>{kAvatar} : std::vector<std::uint32_t>{}) << c.name;
    }
}

} // namespace
