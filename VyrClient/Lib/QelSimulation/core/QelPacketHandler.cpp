// The opcode registry and the receive dispatch.
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/RwsDebugStream.h"
#include "network/QelPacket.h"

#include <cstring>
#include <utility>

std::map<std::uint16_t, CQelPacketHandler::SHandler> CQelPacketHandler::m_mapHandler;
std::uint16_t CQelPacketHandler::m_wHandling = 0;

void CQelPacketHandler::Register(std::uint16_t opcode, QelPacketHandlerFunc fn, std::uint16_t minSize,
                                 std::uint16_t maxSize)
{
    // No handler can read a body without its opcode.
    if (minSize < sizeof(std::uint16_t))
        minSize = sizeof(std::uint16_t);
    // A second registration of an opcode replaces the first, bounds included.
    m_mapHandler[opcode] = SHandler{fn, minSize, maxSize};
}

void CQelPacketHandler::UnRegister(std::uint16_t opcode)
{
    // Goes by opcode alone, whichever function holds it; an opcode that is not registered is left
    // without complaint.
    m_mapHandler.erase(opcode);
}

void CQelPacketHandler::Register(std::span<const SQelPacketHandlerEntry> table)
{
    for (const SQelPacketHandlerEntry& entry : table)
        Register(entry.wOpCode, entry.fnHandler, entry.wMinSize, entry.wMaxSize);
}

void CQelPacketHandler::UnRegister(std::span<const SQelPacketHandlerEntry> table)
{
    for (const SQelPacketHandlerEntry& entry : table)
        UnRegister(entry.wOpCode);
}

namespace {

bool FitsHandler(const CQelPacketHandler::SHandler& handler, std::uint16_t opcode, int length)
{
    // Both bounds are inclusive: with a minimum of 6 and a maximum of 8, lengths 6, 7 and 8 pass.
    if (length < handler.wMinSize) {
        RWS_WARNING(false, "Packet too short for wOpCode: " << opcode << " (" << length << " bytes, needs "
                                                            << handler.wMinSize << ")");
        return false;
    }
    if (handler.wMaxSize != 0 && length > handler.wMaxSize) {
        RWS_WARNING(false, "Packet too long for wOpCode: " << opcode << " (" << length << " bytes, at most "
                                                           << handler.wMaxSize << ")");
        return false;
    }
    return true;
}

} // namespace

void CQelPacketHandler::DetectPacketHeader(void* data, int length)
{
    // Checked before the opcode is read. A body refused here reaches neither a handler nor the
    // receive notification.
    if (data == nullptr || length < static_cast<int>(sizeof(std::uint16_t)) || length > CQelPacket::kMaxBodyLength) {
        RWS_WARNING(false, "Packet body refused: " << length << " bytes");
        return;
    }
    std::uint16_t opcode = 0;
    // Copied out rather than read through a cast, as the buffer need not be aligned for a 16-bit
    // value.
    std::memcpy(&opcode, data, sizeof opcode);
    // An opcode without an entry passes silently; the warning below is for an entry registered
    // with a null function.
    if (auto it = m_mapHandler.find(opcode); it != m_mapHandler.end()) {
        const SHandler& handler = it->second;
        if (!handler.fnHandler)
            RWS_WARNING(false, "Could not find packethander for wOpCode: " << opcode);
        else if (FitsHandler(handler, opcode, length)) {
            // A handler may hand a body of its own on (a relay), so the outer one comes back after.
            const std::uint16_t outer = std::exchange(m_wHandling, opcode);
            // The map entry is not read again after this call, so the handler may replace or
            // remove its own registration.
            handler.fnHandler(data, length);
            // Back to 0 after the outermost body, or to the relaying handler's opcode after a
            // nested one.
            m_wHandling = outer;
        }
    }
    // Runs after the handler has finished, and also for a body whose length its handler's bounds
    // refused.
    CQelSLEventGenerator::NotifyReceivePacket(data);
}
