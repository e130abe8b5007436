// The stages' tests: the message framework with the simulation and client
// messages, the core's queue and tick, the global object with the protocol's
// builders and handlers, a transport made with the client's callbacks, the
// lobby manager, the stage manager and a GUI timer clock the test moves.
#pragma once
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"
#include "VyrClient/Client/Main/protocol/VyrProtocolLink.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/QelCoreApi.h"
#include "core/QelStage.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CEventTimer.h"
#include "network/QelClientNet.h"
#include "tests/network/NetTestFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/netpeer/RoadPackets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace stagetest {

// The GUI timer list's clock in milliseconds.
inline std::uint32_t& TimerMs()
{
    static std::uint32_t ms = 1000;
    return ms;
}

// Everything the stages raise that a test looks at: alarm keys with their
// table, and the states the machines enter.
class StageLog : public RWS::CEventHandler
{
public:
    StageLog()
    {
        LinkMsg(g_EventSysMsg, nullptr, 0x8000);
        LinkMsg(g_EventLogInStageStateEnter, nullptr, 0x8000);
        LinkMsg(g_EventCharStageStateEnter, nullptr, 0x8000);
        LinkMsg(g_EventEndterWorld, nullptr, 0x8000);
    }
    ~StageLog() override
    {
        UnLinkMsg(g_EventSysMsg);
        UnLinkMsg(g_EventLogInStageStateEnter);
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventEndterWorld);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSysMsg) {
            const auto* m = static_cast<const SQelEventSysMsg*>(msg.pData);
            alarms.push_back(m->strMsg + (m->iTable == 1 ? "@1" : ""));
        } else if (msg.Id == g_EventLogInStageStateEnter) {
            login.push_back(static_cast<const SVyrStageState*>(msg.pData)->byState);
        } else if (msg.Id == g_EventCharStageStateEnter) {
            character.push_back(static_cast<const SVyrStageState*>(msg.pData)->byState);
        } else if (msg.Id == g_EventEndterWorld) {
            ++enteredWorld;
        }
    }
    int Count(const std::string& alarm) const
    {
        int n = 0;
        for (const std::string& a : alarms)
            n += a == alarm;
        return n;
    }
    std::vector<std::string> alarms;
    std::vector<int> login;
    std::vector<int> character;
    int enteredWorld = 0;
};

class StageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("VYR_SESSION_DIR", sessionFolder.Path().c_str(), 1);
        // Options an earlier test of the program stored (the accepted terms, say) start over.
        for (int group = 0; group < eQEL_STORAGE_GROUP_NUMS; ++group)
            GetQelStorageManager()->Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
        RWS::CEventHandler::Open(0, 0);
        slRegistry.Create();
        clientRegistry.Create();
        API_CoreInit();
        API_SLReset();
        Vyr_CreatePacketGenerators(global);
        VyrSession_Reset();
        net.SetClock(clock.Clock());
        ASSERT_TRUE(net.Create(nullptr, NetworkEventHander, NetworkLogCallback, 3000, 64));
        global.SetNetwork(&net);
        CLobbyManager::CreateInstance();
        CLobbyManager::LinkLastServerFarm(
            []() -> std::uint8_t { return CVyrGlobal::GetInstance()->m_byLastServerFarm; });
        TimerMs() = 1000;
        CEventTimer::SetClock([] { return TimerMs(); });
        CPacketProc::GetInstance()->ActivePop(1);
        ASSERT_TRUE(stages.Create());
        log = std::make_unique<StageLog>();
    }
    void TearDown() override
    {
        log.reset();
        stages.Destroy();
        CEventTimer::RemoveAll();
        CEventTimer::SetClock(nullptr);
        CLobbyManager::DestoryInstance();
        CLobbyManager::LinkLastServerFarm(nullptr);
        global.SetNetwork(nullptr);
        Vyr_DestroyPacketGenerators(global);
        CPacketProc::GetInstance()->ActivePop(1);
        API_SLTerminate();
        API_CoreTerminate();
        clientRegistry.Destroy();
        slRegistry.Destroy();
        RWS::CEventHandler::Close();
        ::unsetenv("VYR_SESSION_DIR");
    }
    // One frame of the client's order: the pump, the queue and the tick, the GUI timers.
    void Frame(float dt = 0.0f, bool pump = true)
    {
        if (pump) {
            CPacketProc::GetInstance()->RecvPacketProc();
            Vyr_ChatReconnectUpdate();
        }
        API_CoreUpdate(dt);
        CEventTimer::KeepAlive();
    }
    // The deadline only ends a wait for a peer that never answers: a loaded machine can take seconds.
    bool FramesUntil(const std::function<bool()>& done, float dt = 0.0f, int timeoutMs = 30000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            Frame(dt);
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The next request the peer reads (keep-alives aside), parsed; frames run meanwhile.
    std::optional<vyr::netpeer::ParsedRequest> Next(vyr::netpeer::PeerConnection& conn)
    {
        std::optional<vyr::netpeer::PeerFrame> frame;
        FramesUntil([&] { return (frame = conn.ReadData(1)).has_value(); });
        if (!frame)
            return std::nullopt;
        return vyr::netpeer::ParseRoadRequest(frame->body);
    }
    // A timer time-out: the GUI clock jumps and the timer list runs.
    void AdvanceTimers(std::uint32_t ms)
    {
        TimerMs() += ms;
        Frame(0.0f, false);
    }
    void PointLoginAt(const vyr::netpeer::ScriptedPeer& peer)
    {
        global.GetConfigData().strAddr = peer.Host();
        global.GetConfigData().dwPort = peer.Port();
    }
    CQelStage* Active() const { return stages.GetActiveStage(); }
    std::string ActiveName() const { return Active() ? Active()->GetName() : ""; }
    void StartStage(const char* name)
    {
        CVyrEventGenerator::StageCreate(name);
        Frame(0.0f, false);
    }

    TempFolder sessionFolder{"vyr_stage_", TempFolder::Stay};
    CQelSLEventHandler slRegistry;
    CVyrEventHandler clientRegistry;
    CVyrGlobal global;
    nettest::FakeClock clock;
    CQelClientNet net;
    CStageManager stages;
    std::unique_ptr<StageLog> log;
};

} // namespace stagetest
