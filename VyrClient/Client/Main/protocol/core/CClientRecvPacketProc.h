// The receiver the pump hands to the transport for one connection: every
// body goes to the opcode dispatch while popping is on.
#pragma once
#include "network/RecvPacketProcess.h"

class CClientRecvPacketProc : public CRecvPacketProcess
{
public:
    explicit CClientRecvPacketProc(unsigned long handle) : CRecvPacketProcess(handle) {}

    int RecvPacketProcess(void* body, int length) override;
    bool IsActivePop() override;
};
