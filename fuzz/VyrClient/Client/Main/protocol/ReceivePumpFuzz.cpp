// Arbitrary bodies through the client's receive path with every handler of
// the table registered: each record of the input is a kind byte, a 16-bit
// length and that many bytes, handed over in a buffer of exactly its size,
// either as a server packet or as a client-made packet; the kind may also
// pause or resume popping. A farm is selected, so the lobby replies reach
// a lobby. At the end the candidate list is within the room a login reply
// can fill.
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/QelEventQueue.h"
#include "core/RwsEventHandler.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Client {
    Client() : login(global.GetLoginNetSender())
    {
        // The session files a login reply writes stay in a folder of the run's own.
        char folder[] = "/tmp/vyr_fuzz_sesion_XXXXXX";
        if (::mkdtemp(folder))
            ::setenv("VYR_SESSION_DIR", folder, 1);
        RWS::CEventHandler::Open(0, 0);
        sl.Create();
        handler.Create();
        CQelEventQueue::Create();
        RegisterPacketHandler();
        global.SetLoginPacketGenerator(&login);
    }
    CQelSLEventHandler sl;
    CVyrEventHandler handler;
    CVyrGlobal global;
    CLoginPacketGenerator login;
};

void Deliver(std::uint8_t kind, const std::uint8_t* bytes, std::size_t length)
{
    if (kind & 1) {
        // As the client event carries it: the count first.
        const std::int32_t count = static_cast<std::int32_t>(length);
        auto data = std::make_unique<std::uint8_t[]>(sizeof count + length);
        std::memcpy(data.get(), &count, sizeof count);
        std::memcpy(data.get() + sizeof count, bytes, length);
        RWS::CMsg msg(g_EventVirtualServerPacket, data.get());
        RWS::_SendMsg(msg);
        return;
    }
    auto body = std::make_unique<std::uint8_t[]>(length ? length : 1);
    std::memcpy(body.get(), bytes, length);
    CQelPacketHandler::DetectPacketHeader(body.get(), static_cast<int>(length));
}

// A farm selected, so that the lobby replies reach a lobby; made afresh for
// every input so that no input inherits another's characters.
struct SelectedFarm {
    SelectedFarm()
    {
        CLobbyManager::CreateInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 0;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(0);
    }
    ~SelectedFarm() { CLobbyManager::DestoryInstance(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Client client;
    const SelectedFarm farm;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t kind = data[at];
        std::size_t length = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        if (length > size - at)
            length = size - at;
        if (kind & 2)
            CPacketProc::GetInstance()->ActivePop(kind & 4 ? 1 : 0);
        Deliver(kind, data + at, length);
        at += length;
    }
    CPacketProc::GetInstance()->ActivePop(1);
    CQelEventQueue::GetInstance()->Process(0.0f);
    if (client.global.GetConnectData().listCharServer.size() > 255)
        std::abort();
    client.global.GetConnectData().ResetCharacterServer();
    return 0;
}
