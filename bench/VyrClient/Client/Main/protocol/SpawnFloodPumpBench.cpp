// 10,000, 20,000 and 40,000 monster spawns as the game server sends them, waiting in the
// transport, taken by the client's receive pump frame by frame, with the
// simulation and the characters' frames after them, until every object
// exists and has its character (no-op device, figure model).
// Goals: no frame over 50 ms (the "worst frame ms" counter) and the pump's
// cost linear in spawns (the same "pump ms per 1000 spawns" at every size;
// "ms per 1000 spawns" adds the frames of every live object after it). The second set of runs lifts the pump's bound,
// so the whole flood lands in one frame, for comparison.
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"
#include "network/ClientNetImp.h"
#include "network/QelClientNet.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <thread>

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SpawnFloodThroughThePump(benchmark::State& state)
{
    const int kSpawns = static_cast<int>(state.range(0));
    double worst = 0.0, first = 0.0, frames = 0.0, objects = 0.0, queued = 0.0, total = 0.0, pumped = 0.0;
    {
        // The engine first: it outlives the message framework.
        proxytest::RecordingScene scene;
        // As the client's data has it, a character's shadow finds its texture
        // in the scene's folder, the current one while the scene lives.
        FigureWorld::WriteShadow(std::filesystem::current_path());
        RWS::CEventHandler::Open(0, 0);
        CQelSLEventHandler registry;
        registry.Create();
        CVyrEventHandler clientRegistry;
        clientRegistry.Create();
        CQelEventQueue::Create();
        API_LinkSLActions();
        scene.ground = [](const RwV3d&) { return 0.0f; };
        CQelPLEventHandler pl;
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        CQelSobManager manager;
        manager.Create();
        CQelFSMLookAtManager machines;
        machines.Create();
        CQelSLGlobal sl;
        CVyrGlobal global;
        RegisterPacketHandler();
        CQelClientNet net;
        net.Create(nullptr, NetworkEventHander, NetworkLogCallback, 3000, 64);
        global.SetNetwork(&net);
        CPacketProc* pump = CPacketProc::GetInstance();
        pump->SetSpawnsPerFrame(state.range(1) != 0 ? kSpawns : CPacketProc::kDefaultSpawnsPerFrame);
        CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();

        vyr::netpeer::ScriptedPeer peer;
        _SConnectRecord& record = global.GetConnectData().sGameCon;
        net.Connect(peer.Host(), peer.Port(), &record.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0);
        auto game = peer.Accept(30000);
        if (!game) {
            state.SkipWithError("the game connection did not open");
            return;
        }

        // A client that has played a while has made and freed objects before:
        // one flood made and gone first, untimed.
        sCHARSTATE standing;
        std::memset(&standing, 0, sizeof standing);
        standing.sCharStateBase.byStateID = 2;
        std::uint32_t serial = 1000;
        for (int i = 0; i < kSpawns; ++i) {
            sCHARSTATE copy = standing;
            CQelSLEventGenerator::SobMonsterCreate(4, ++serial, {0, 0, 0}, {0, 0, 1}, nullptr, &copy, 0);
        }
        manager.Destroy();
        manager.Create();

        for (auto _ : state) {
            state.PauseTiming();
            std::vector<vyr::netpeer::Bytes> bodies;
            bodies.reserve(kSpawns);
            for (int i = 0; i < kSpawns; ++i) {
                const float x = static_cast<float>(i % 100) * 2.0f, z = static_cast<float>(i / 100) * 2.0f;
                bodies.push_back(vyr::netpeer::MonsterCreate({.handle = ++serial, .position = {x, 0, z}}, 1001, 4.0f));
            }
            // The whole flood waits in the transport before the first frame
            // (or as much as its receive bound lets in).
            pump->ActivePop(0);
            game->SendBodies(bodies, vyr::netpeer::Split::OneWrite);
            CClientNetImp::SConnStats stats;
            for (int spin = 0; spin < 100000; ++spin) {
                pump->RecvPacketProc();
                if (!net.GetImp()->GetConnStats(record.hSocket, stats) ||
                    stats.recvQueuedPackets >= static_cast<std::uint64_t>(kSpawns) || stats.recvPaused)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            queued = static_cast<double>(stats.recvQueuedPackets);
            pump->ActivePop(1);
            state.ResumeTiming();

            int frame = 0;
            do {
                const auto start = std::chrono::steady_clock::now();
                pump->RecvPacketProc();
                pumped += Milliseconds(std::chrono::steady_clock::now() - start);
                manager.Update(kFrameSeconds);
                resources->Update(kFrameSeconds);
                const double took = Milliseconds(std::chrono::steady_clock::now() - start);
                if (frame == 0)
                    first = took;
                worst = std::max(worst, took);
                total += took;
                ++frame;
            } while ((manager.GetObjectCount() < kSpawns || manager.GetEntityQueue()->GetPendingCount() > 0) &&
                     frame < 100000);
            frames = frame;
            objects = static_cast<double>(manager.GetObjectCount());
            state.PauseTiming();
            manager.Destroy();
            manager.Create();
            state.ResumeTiming();
        }
        net.Disconnect(record.hSocket);
        global.SetNetwork(nullptr);
        UnRegisterPacketHandler();
        manager.Destroy();
        machines.Destroy();
        pl.Destroy();
        CQelEventQueue::Destroy();
        clientRegistry.Destroy();
        registry.Destroy();
        RWS::CEventHandler::Close();
    }
    state.counters["worst frame ms"] = worst;
    state.counters["goal worst frame ms"] = 50.0;
    // The pump's own share: its frames' receive calls, without the objects' updates after them.
    state.counters["pump ms per 1000 spawns"] =
        state.iterations() > 0 ? pumped / static_cast<double>(state.iterations()) / (kSpawns / 1000.0) : 0.0;
    state.counters["ms per 1000 spawns"] =
        state.iterations() > 0 ? total / static_cast<double>(state.iterations()) / (kSpawns / 1000.0) : 0.0;
    state.counters["first frame ms"] = first;
    state.counters["frames"] = frames;
    state.counters["objects"] = objects;
    state.counters["queued before the first frame"] = queued;
    state.counters["spawns per frame"] = CPacketProc::GetInstance()->GetSpawnsPerFrame();
    CPacketProc::GetInstance()->SetSpawnsPerFrame(CPacketProc::kDefaultSpawnsPerFrame);
}
BENCHMARK(BM_SpawnFloodThroughThePump)
    ->ArgsProduct({{10000, 20000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
