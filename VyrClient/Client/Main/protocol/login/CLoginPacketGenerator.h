// The login server's request builder.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstdint>

class CLoginPacketGenerator : public CQelPacketGenerator
{
public:
    explicit CLoginPacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    // 101: the password leaves only as its digest.
    bool SendLonInReq(const wchar_t* user, const wchar_t* password, std::uint16_t version1, std::uint16_t version2,
                      const std::uint8_t* address);
    // 102: flag 1 after a successful login, 0 when the client closes.
    bool SendLogOutReq(const wchar_t* user, bool flag);

private:
    bool Send(void* body, int size);
};
