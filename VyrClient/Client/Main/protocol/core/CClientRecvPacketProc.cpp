// One connection's bodies into the dispatch.
#include "VyrClient/Client/Main/protocol/core/CClientRecvPacketProc.h"

#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"

int CClientRecvPacketProc::RecvPacketProcess(void* body, int length)
{
    CQelPacketHandler::DetectPacketHeader(body, length);
    // The body is dispatched before it is counted, so the spawn that uses up the frame's room is
    // still handled.
    return CPacketProc::GetInstance()->CountReceived(body, length) ? 1 : 0;
}

bool CClientRecvPacketProc::IsActivePop()
{
    CPacketProc* pump = CPacketProc::GetInstance();
    // A handler may switch popping off mid-pass.
    return pump->IsActivePop() && pump->HasSpawnRoom();
}
