// The login server's request builder.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstdint>

class CQelBodyWriter;

class CLoginPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CLoginPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // UA_LOGIN_REQ: the password leaves only as its digest.
    ESendResult SendLonInReq(const wchar_t* user, const wchar_t* password, std::uint16_t version1,
                             std::uint16_t version2, const std::uint8_t* address);
    // UA_LOGIN_DISCONNECT_REQ: flag 1 after a successful login, 0 when the client closes.
    ESendResult SendLogOutReq(const wchar_t* user, bool flag);

private:
    ESendResult Send(const CQelBodyWriter& body);
};
