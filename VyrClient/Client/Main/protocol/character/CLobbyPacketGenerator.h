// The character server's request builder. No request of this server takes a
// packet lock.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstdint>

// A forward declaration is enough, as the writer appears below only as a reference; users of this
// header need not include it.
class CQelBodyWriter;

// Adds no fields to its base, so requests do not depend on one another here. Each call fills a
// packet of its own, and the result tells whether the sender took it, not what the server
// answered; replies arrive in the packet handlers.
class CLobbyPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CLobbyPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    ESendResult SendCharLogInReq(std::uint32_t accountId, const std::uint8_t* key, std::uint8_t serverFarm);
    ESendResult SendCharServerListReq();
    ESendResult SendCharServerListOneReq();
    ESendResult SendCharAddReq(const wchar_t* name, std::uint8_t race, std::uint8_t charClass, std::uint8_t gender,
                               std::uint8_t face, std::uint8_t hair, std::uint8_t hairColor, std::uint8_t skinColor,
                               std::uint8_t extra);
    // The code is given as plain text and digested before it is sent; cancelling a deletion takes
    // it the same way.
    ESendResult SendCharDelReq(std::uint32_t charId, const wchar_t* code);
    ESendResult SendCharSelectReq(std::uint32_t charId, std::uint8_t channel);
    ESendResult SendCharDisconnectReq(bool flag);
    ESendResult SendCharLoadReq(std::uint32_t accountId, std::uint8_t serverFarm);
    ESendResult SendCharDelCancelReq(std::uint32_t charId, const wchar_t* code);
    ESendResult SendCharConnectGameServer_WaitCheckReq(std::uint8_t channel);
    ESendResult SendCharConnectGameServer_WaitCancelReq(std::uint8_t channel);
    // Sends nothing and answers true for a missing name or one over 16 characters.
    ESendResult SendCharRenameReq(std::uint32_t charId, std::uint32_t codePage, const wchar_t* name);

private:
    ESendResult Send(const CQelBodyWriter& body);
    // Packet is the layout to send. It cannot be deduced from the arguments, so callers name it.
    template <class Packet>
    ESendResult SendCode(std::uint32_t charId, const wchar_t* code);
};
