// The state, fighting-mode and air-mode queries answered by an actor's state
// agent, the character-ready message, and the active world's folder name.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"

#include <filesystem>
#include <memory>

namespace {

// A monster with just enough behind it for the queries: class id 4, a layer and an agent over
// itself. The test supplies the serial, the current state and the registration, and must
// unregister it before it goes out of scope.
class Answering : public CQelSobMonster
{
public:
    Answering()
    {
        SetClassID(4);
        m_pFSMLayer = new CQelFSMLayer;
        static_cast<CQelFSMLayer*>(m_pFSMLayer)->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(this));
    }
    ~Answering() override
    {
        m_pFSMLayer->Destroy();
        delete m_pFSMLayer;
    }
    CQelFSMCharActAgent* Agent() { return GetCharActAgent(); }
    CQelFSMLayer* Layer() { return static_cast<CQelFSMLayer*>(m_pFSMLayer); }
};

class StateQueryTest : public sltest::ObjectsFixture
{};

TEST_F(StateQueryTest, TheActorsAgentAnswersAndAnUnknownSerialLeavesZeros)
{
    Answering actor;
    actor.SetSerialID(300);
    // The queries take a serial and not a pointer, so the actor has to be registered to be found.
    // The server's state 9 and the client's state 5 are set apart on purpose: swapped outputs
    // would show.
    manager.AddObject(4, &actor);
    sCHARSTATE_BASE state{};
    state.byStateID = 9;
    actor.SetServerFullState(state);
    auto current = std::make_unique<CQelFSMStateBase>();
    current->SetStateId(5);
    actor.Layer()->SetCurrState(std::move(current));
    actor.Agent()->SetAirMode(1);

    // The outputs start at values no answer uses, 77 here and 7 below, so an output left unwritten
    // cannot pass for a right one.
    std::uint8_t server = 77, client = 77;
    CQelSLEventGenerator::SobGetState(300, server, client, nullptr);
    EXPECT_EQ(server, 9);
    EXPECT_EQ(client, 5);
    std::int32_t fighting = 7, air = 7;
    CQelSLEventGenerator::SobGetFightingMode(300, fighting);
    CQelSLEventGenerator::SobGetAirMode(300, air);
    EXPECT_EQ(fighting, 0);
    EXPECT_EQ(air, 1) << "the two answers are independent";

    // The variables still hold 9, 5 and 1 from the known actor. Zeros afterwards mean that an
    // unknown serial overwrites its outputs and does not leave the last answer standing.
    CQelSLEventGenerator::SobGetState(301, server, client, nullptr);
    CQelSLEventGenerator::SobGetAirMode(301, air);
    EXPECT_EQ(server, 0);
    EXPECT_EQ(client, 0);
    EXPECT_EQ(air, 0);
    manager.RemoveObject(4, &actor);
}

TEST_F(StateQueryTest, CharReadyRaisesItsMessage)
{
    sltest::Recorder messages({&g_EventCharReady});
    CQelSLEventGenerator::CharReady();
    EXPECT_EQ(messages.Count(g_EventCharReady), 1);
}

// The tables are written and the root folder set before the simulation starts, and the event
// system is open around it; the end undoes this in the opposite order. World 1 has a record and
// gives a folder name. World 2 has none, so its name is empty while its id is still reported as 2.
// Once the simulation is down the id is 0.
TEST(ActiveWorldName, TheActiveWorldsRecordNamesTheFolder)
{
    TempFolder tmp{"vyr_sl_world_name_", TempFolder::Stay};
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((tmp.Path() / "data").string()));
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
    RWS::CEventHandler::Open(0, 0);
    ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    info->sWorldInfo.tblidx = 1;
    EXPECT_STREQ(Logic_GetActiveWorldName(), "demo");
    EXPECT_EQ(Logic_GetActiveWorldTableId(), 1u);
    info->sWorldInfo.tblidx = 2;
    EXPECT_STREQ(Logic_GetActiveWorldName(), "");
    EXPECT_EQ(Logic_GetActiveWorldTableId(), 2u);
    API_SLTerminate();
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    EXPECT_STREQ(Logic_GetActiveWorldName(), "");
    EXPECT_EQ(Logic_GetActiveWorldTableId(), 0u);
}

} // namespace
