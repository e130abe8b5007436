// The receive pump and the queue of client-made packets.
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"

#include "VyrClient/Client/Main/protocol/core/CClientRecvPacketProc.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <cstring>

CPacketProc* CPacketProc::GetInstance()
{
    static CPacketProc instance;
    return &instance;
}

void CPacketProc::RecvPacketProc()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global || !global->GetNetwork())
        return;
    CQelClientNet* net = global->GetNetwork();
    m_iSpawnsThisFrame = 0;
    net->NetMsgProc(0, 0);
    if (!m_bActive)
        return;
    _SConnectData& connect = global->GetConnectData();
    // Read at its turn: a handler earlier in this pass may open or close one.
    _SConnectRecord* const order[] = {&connect.sAuthCon, &connect.sCharCon, &connect.sChatCon, &connect.sGameCon};
    for (_SConnectRecord* record : order) {
        if (!m_bActive)
            break;
        if (record->hSocket == _SConnectRecord::kNoHandle)
            continue;
        CClientRecvPacketProc receiver(record->hSocket);
        net->RecvPacketProcess(receiver);
    }
}

bool CPacketProc::CountReceived(const void* body, int length)
{
    std::uint16_t opcode = 0;
    if (body && length >= static_cast<int>(sizeof opcode)) {
        std::memcpy(&opcode, body, sizeof opcode);
        ++m_received[opcode];
        if (opcode == GU_OBJECT_CREATE)
            ++m_iSpawnsThisFrame;
    }
    return HasSpawnRoom();
}

void CPacketProc::RecvVirualPackProc(void* data)
{
    if (!data)
        return;
    std::int32_t length = 0;
    std::memcpy(&length, data, sizeof length);
    // Departure [virtual-packet-bounds]: a body holds its opcode and fits one
    // transport packet; any other count is a malformed message, refused with
    // a line, where it would be copied or dispatched by the size it claims.
    if (length < 2 || length > kMaxVirtualLength) {
        RWS_WARNING(false, "Virtual packet refused: " << length << " bytes");
        return;
    }
    auto* body = static_cast<std::uint8_t*>(data) + sizeof length;
    if (m_bActive) {
        PopVirutalPacket();
        CQelPacketHandler::DetectPacketHeader(body, length);
        return;
    }
    m_listVirtualPacket.emplace_back(body, body + length);
}

void CPacketProc::ActivePop(int on)
{
    m_bActive = on;
    if (on)
        PopVirutalPacket();
}

void CPacketProc::PopVirutalPacket()
{
    // A handler may post more while the queue is replayed: take it whole first.
    std::deque<std::vector<std::uint8_t>> queue;
    queue.swap(m_listVirtualPacket);
    for (std::vector<std::uint8_t>& body : queue)
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
}
