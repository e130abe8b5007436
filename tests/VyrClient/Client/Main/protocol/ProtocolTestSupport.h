// Shared pieces of the client protocol's tests: the message framework open
// with the simulation and client messages registered, the delayed queue, the
// global object and the handler table registered; and a transport made with
// the client's own connection callbacks.
#pragma once
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "core/SQelEventStageData.h"
#include "network/QelClientNet.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/network/NetTestFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace prottest {

using vyr::netpeer::Bytes;

inline Bytes Body(std::uint16_t opcode, std::size_t size = 2)
{
    Bytes body(size < 2 ? 2 : size, 0);
    std::memcpy(body.data(), &opcode, sizeof opcode);
    return body;
}

// The expected bytes of a request, written field by field in wire order.
class Fields
{
public:
    explicit Fields(std::uint16_t opcode) { U16(opcode); }
    Fields& U8(std::uint8_t v)
    {
        m_bytes.push_back(v);
        return *this;
    }
    Fields& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    Fields& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
    Fields& Zero(std::size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    // A fixed field of `units` UTF-16 units, the text then zeros.
    Fields& Text(std::u16string_view text, std::size_t units)
    {
        for (char16_t unit : text)
            U16(unit);
        return Zero((units - text.size()) * 2);
    }
    operator std::vector<std::uint8_t>() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Hands a received body to the handler table in a buffer of exactly its
// size, so that a read past its end is caught.
inline void DispatchExact(const Bytes& body)
{
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[body.size()]);
    std::memcpy(exact.get(), body.data(), body.size());
    CQelPacketHandler::DetectPacketHeader(exact.get(), static_cast<int>(body.size()));
}

// A sender that keeps every packet it is handed and answers `accept`.
class CapturingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(bytes, bytes + size);
        return accept;
    }
    std::vector<Bytes> sent;
    bool accept = true;
};

// A lobby manager with one farm selected and, in its lobby, a character with
// that id at that index selected; the test destroys the manager.
inline sLOBBY_CHARACTER* SelectLobbyCharacter(std::uint8_t farmId, std::uint8_t index, std::uint32_t charId)
{
    CLobbyManager::CreateInstance();
    CLobbyManager* manager = CLobbyManager::GetInstance();
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = farmId;
    manager->SetServerInfo(&farm);
    manager->SetSelectedServerHandle(farmId);
    CLobby* lobby = manager->GetLobby(farmId);
    sLOBBY_CHARACTER* character = lobby ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character)
        return nullptr;
    character->tSummary.charId = charId;
    lobby->SetSelectedCharacterIndex(index);
    return character;
}

// Opcodes no server sends, bound by the fixture to a handler that only logs
// what it was handed: the pump's cases watch those arrive.
struct ProbeLog {
    static constexpr std::uint16_t kFirstGame = 5990, kGameProbes = 10, kChat = 7990;
    static std::uint16_t Game(int n) { return static_cast<std::uint16_t>(kFirstGame + n); }
    static std::vector<std::pair<std::uint16_t, int>>& Got()
    {
        static std::vector<std::pair<std::uint16_t, int>> got;
        return got;
    }
    static void Record(std::uint16_t opcode, int length) { Got().emplace_back(opcode, length); }
    static void Handler(void* data, int length)
    {
        std::uint16_t opcode = 0;
        std::memcpy(&opcode, data, sizeof opcode);
        Record(opcode, length);
    }
    static void Bind()
    {
        for (int n = 0; n < kGameProbes; ++n)
            CQelPacketHandler::Register(Game(n), &Handler);
        CQelPacketHandler::Register(kChat, &Handler);
    }
    static void Unbind()
    {
        for (int n = 0; n < kGameProbes; ++n)
            CQelPacketHandler::UnRegister(Game(n));
        CQelPacketHandler::UnRegister(kChat);
    }
};

// The stage changes the handlers ask for, with the stage messages registered
// as the stage manager registers them.
class StageRequests : public RWS::CEventHandler
{
public:
    StageRequests()
    {
        RWS::RegisterMsgs(kRows);
        LinkMsg(g_EventCreateStage, "SQelEventStageData", 0x8000);
        LinkMsg(g_EventDeleteStage, "SQelEventStageData", 0x8000);
    }
    ~StageRequests() override
    {
        UnLinkMsg(g_EventCreateStage);
        UnLinkMsg(g_EventDeleteStage);
        RWS::UnRegisterMsgs(kRows);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        const auto* data = static_cast<const SQelEventStageData*>(msg.pData);
        got.push_back(std::string(msg.Id == g_EventCreateStage ? "create " : "delete ") + data->chStageName);
    }
    std::vector<std::string> got;

private:
    static inline const RWS::SEventIdRow kRows[] = {QEL_STAGE_EVENT_IDS(RWS_EVENT_ID_ROW)};
};

class ProtocolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The session files of a login go to a folder of the test's own.
        ::setenv("VYR_SESSION_DIR", sessionFolder.Path().c_str(), 1);
        RWS::CEventHandler::Open(0, 0);
        slRegistry.Create();
        clientRegistry.Create();
        CQelEventQueue::Create();
        RegisterPacketHandler();
        ProbeLog::Got().clear();
        ProbeLog::Bind();
        Vyr_ResetChatReconnect();
        CPacketProc::GetInstance()->ActivePop(1);
    }
    void TearDown() override
    {
        ProbeLog::Unbind();
        Vyr_SetChatReconnectClock({});
        Vyr_ResetChatReconnect();
        CPacketProc::GetInstance()->ActivePop(1);
        UnRegisterPacketHandler();
        CQelEventQueue::Destroy();
        clientRegistry.Destroy();
        slRegistry.Destroy();
        RWS::CEventHandler::Close();
        ::unsetenv("VYR_SESSION_DIR");
    }
    // Delivers the posted messages that are due.
    void RunQueue() { CQelEventQueue::GetInstance()->Process(0.0f); }

    TempFolder sessionFolder{"vyr_prot_", TempFolder::Stay};
    CQelSLEventHandler slRegistry;
    CVyrEventHandler clientRegistry;
    CVyrGlobal global;
};

// The transport made as the client makes it, pumped by the client's pump.
class PumpFixture : public ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        net.SetClock(clock.Clock());
        ASSERT_TRUE(net.Create(nullptr, NetworkEventHander, NetworkLogCallback, 3000, 64));
        global.SetNetwork(&net);
    }
    void TearDown() override
    {
        global.SetNetwork(nullptr);
        ProtocolFixture::TearDown();
    }
    // What the application's frame does with the network.
    static void Frame()
    {
        CPacketProc::GetInstance()->RecvPacketProc();
        Vyr_ChatReconnectUpdate();
    }
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 30000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            Frame();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Connects a record to the peer and waits until the record is up.
    std::unique_ptr<vyr::netpeer::PeerConnection> Open(vyr::netpeer::ScriptedPeer& peer, _SConnectRecord& record)
    {
        if (!net.Connect(peer.Host(), peer.Port(), &record.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0))
            return nullptr;
        auto conn = peer.Accept(30000);
        if (!conn || !PumpUntil([&] { return record.byConnected == 1; }))
            return nullptr;
        return conn;
    }

    nettest::FakeClock clock;
    CQelClientNet net;
};

} // namespace prottest
