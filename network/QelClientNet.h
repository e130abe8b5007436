// The network facade: the one face of the transport the client sees. Made
// once with its callbacks, pumped every frame from the main thread.
#pragma once

#include "network/NetClock.h"
#include "port/basics/VyrWindowsTypes.h"

#include <functional>
#include <memory>

class CClientNetImp;
class CRecvPacketProcess;

enum eNETCLIENT_ENCODE_TYPE {
    NETCLIENT_ENCODE_NONE = 0,
};

class CQelClientNet
{
public:
    using EventCallback = std::function<void(unsigned long handle, int code)>;
    using LogCallback = std::function<void(const char* text)>;

    CQelClientNet();
    virtual ~CQelClientNet();
    CQelClientNet(const CQelClientNet&) = delete;
    CQelClientNet& operator=(const CQelClientNet&) = delete;

    // Receives the connection events when no event callback was given.
    virtual void OnNetEventProc(unsigned long handle, int code);

    bool Create(HWND hWnd, EventCallback eventCallback, LogCallback logCallback, unsigned int keepAliveMs, int unused);
    bool Connect(const char* host, unsigned short port, unsigned long* handle, bool async,
                 eNETCLIENT_ENCODE_TYPE encode, int maxPacketCount, int maxPacketSize);
    bool Disconnect(unsigned long handle);
    bool PushPacket(unsigned long handle, void* body, int length);
    bool NetMsgProc(unsigned long, long);
    bool RecvPacketProcess(CRecvPacketProcess& processor);

    // The clock of the engine that the next Create makes (tests run their
    // time-outs through their own).
    void SetClock(NetClock clock) { m_clock = std::move(clock); }
    CClientNetImp* GetImp() const { return m_pImp.get(); }

private:
    std::unique_ptr<CClientNetImp> m_pImp;
    NetClock m_clock;
};
