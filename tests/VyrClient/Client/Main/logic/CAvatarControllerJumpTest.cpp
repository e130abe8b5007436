// The jump key while the avatar drives a vehicle: a press is a stunt, told to
// the server and played by the avatar's own vehicle; the release does nothing.
// And the move keys (jump and sit among them) and auto-run while a tutorial
// step locks their keyboard kind: nothing moves, and the player is told why.
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"

#include <cstdint>
#include <string>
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

TEST_F(VehicleJumpTest, ATutorialStepThatLocksTheMoveKeysKeepsTheAvatarStill)
{
    // The simulation's own world concepts, as the session made them.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    ASSERT_NE(concepts, nullptr);
    CQelWorldConceptTutorial::LinkMaker();
    concepts->AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    ASSERT_TRUE(concepts->IsActivePlayConcept(WORLD_PLAY_TUTORIAL));
    const auto lock = [&](std::uint32_t kind, bool on) {
        SQelEventTLMouseInputLockUnlock data{kind, on ? 1 : 0};
        RWS::CMsg msg(g_EventTLKeyboardInputLockUnlock, &data);
        concepts->HandleEvents(msg);
    };
    struct Case {
        const char* name;
        unsigned int action;
        std::uint32_t kind;
        RWS::CEventId* raised;
        std::size_t calls; // the callbacks the press and release make, each told once
    };
    // Sit before jump and jump before the walk, so that each finds the avatar on the ground.
    const Case cases[] = {
        {"sit", 4, 0, &g_EventActionMapSitAndStand, 2},
        {"jump", 5, 0, &g_EventActionMapJump, 2},
        {"forward", 0, 0, &g_EventKeyboardMove, 2},
        {"auto-run", 6, 37, &g_EventKeyboardMove, 1},
    };
    for (const Case& c : cases) {
        for (bool locked : {true, false}) {
            lock(c.kind, locked);
            std::vector<std::string> told;
            sltest::Recorder seen({c.raised, &g_EventSysMsg});
            seen.onMessage = [&](RWS::CMsg& msg) {
                if (msg.Id == g_EventSysMsg.GetRegisteredMsgs())
                    told.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            };
            map.InjectAction(c.action, 1);
            map.InjectAction(c.action, 0);
            EXPECT_EQ(seen.Count(*c.raised) > 0, !locked) << c.name << (locked ? " locked" : " free");
            EXPECT_EQ(told, std::vector<std::string>(locked ? c.calls : 0, "DST_TUTORIAL_CAN_NOT_WORK"))
                << c.name << (locked ? " locked" : " free");
        }
    }
    concepts->RemoveWorldPlayConcept(WORLD_PLAY_TUTORIAL);
}

} // namespace
