// The facade forwards to its socket engine; it exists only after Create.
#include "network/QelClientNet.h"

#include "network/ClientNetImp.h"

// Wraps a socket engine that exists only once Create has succeeded; until then every network call
// returns false. Create builds and starts the engine, Connect yields the handle that Disconnect
// and PushPacket take, and NetMsgProc and RecvPacketProcess pump the engine from the caller's
// thread.
CQelClientNet::CQelClientNet() = default;

// Defined here because unique_ptr needs the complete CClientNetImp to delete it, and the header
// only declares that class.
CQelClientNet::~CQelClientNet() = default;

void CQelClientNet::OnNetEventProc(unsigned long, int) {}

bool CQelClientNet::Create(HWND hWnd, EventCallback eventCallback, LogCallback logCallback, unsigned int keepAliveMs,
                           int)
{
    // A second Create is refused and leaves the running engine untouched.
    if (m_pImp)
        return false;
    if (hWnd) {
        if (logCallback)
            logCallback("Create: el modo de mensajes de ventana no existe en la red BSD");
        return false;
    }
    auto imp = std::make_unique<CClientNetImp>(this, m_clock);
    CClientNetImp::EventCallback events;
    if (eventCallback)
        events = [cb = std::move(eventCallback)](std::uint64_t handle, int code) {
            cb(static_cast<unsigned long>(handle), code);
        };
    // The engine becomes a member only after Start succeeds; on failure the local pointer destroys
    // it and Create may be called again.
    if (!imp->Start(std::move(events), std::move(logCallback), keepAliveMs))
        return false;
    m_pImp = std::move(imp);
    return true;
}

bool CQelClientNet::Connect(const char* host, unsigned short port, unsigned long* handle, bool async,
                            eNETCLIENT_ENCODE_TYPE, int maxPacketCount, int maxPacketSize)
{
    if (!m_pImp || !handle)
        return false;
    std::uint64_t value = CClientNetImp::kInvalidHandle;
    const bool ok = m_pImp->Connect(host, port, &value, async, maxPacketCount, maxPacketSize);
    // On failure the caller's handle keeps its old value.
    if (ok)
        *handle = static_cast<unsigned long>(value);
    return ok;
}

bool CQelClientNet::Disconnect(unsigned long handle)
{
    return m_pImp && m_pImp->Disconnect(handle);
}

bool CQelClientNet::PushPacket(unsigned long handle, void* body, int length)
{
    return m_pImp && m_pImp->PushPacket(handle, body, length);
}

bool CQelClientNet::NetMsgProc(unsigned long, long)
{
    if (!m_pImp)
        return false;
    // The true result says that an engine exists, not that anything was waiting.
    m_pImp->Drain();
    return true;
}

bool CQelClientNet::RecvPacketProcess(CRecvPacketProcess& processor)
{
    if (!m_pImp)
        return false;
    m_pImp->RecvPacketProcess(processor);
    return true;
}
