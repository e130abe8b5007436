// Dispatch of received packets by opcode. A handler is registered together
// with the smallest body it can read (and, for fixed records, the largest);
// the dispatch refuses any body outside those bounds before the handler runs,
// so a handler only checks what its own counts and lengths say.
#pragma once
#include <cstdint>
#include <map>
#include <span>

// A handler gets the body (opcode first) and its length in bytes.
using QelPacketHandlerFunc = void (*)(void* data, int length);

// One line of a protocol's registration table.
struct SQelPacketHandlerEntry {
    std::uint16_t wOpCode;
    std::uint16_t wMinSize; // bytes, opcode included
    QelPacketHandlerFunc fnHandler;
    std::uint16_t wMaxSize = 0; // 0: any length the transport carries
};

class CQelPacketHandler
{
public:
    struct SHandler {
        QelPacketHandlerFunc fnHandler = nullptr;
        std::uint16_t wMinSize = sizeof(std::uint16_t);
        std::uint16_t wMaxSize = 0;
    };

    static void Register(std::uint16_t opcode, QelPacketHandlerFunc fn, std::uint16_t minSize = 2,
                         std::uint16_t maxSize = 0);
    static void UnRegister(std::uint16_t opcode);
    static void Register(std::span<const SQelPacketHandlerEntry> table);
    static void UnRegister(std::span<const SQelPacketHandlerEntry> table);

    // Hands one received body to its handler; every body that carries an
    // opcode then raises the receive notification.
    static void DetectPacketHeader(void* data, int length);
    // The opcode of the body a handler is working on; 0 outside one.
    static std::uint16_t HandlingOpcode() { return m_wHandling; }

    static std::map<std::uint16_t, SHandler> m_mapHandler;

private:
    static std::uint16_t m_wHandling;
};
