// The receive processor: what a packet consumer implements to be handed the
// received bodies of one connection on the pumping thread.
#pragma once

class CRecvPacketProcess
{
public:
    static constexpr unsigned long kNoHandle = ~0ul;

    explicit CRecvPacketProcess(unsigned long handle = kNoHandle) : m_hHandle(handle) {}

    // One body (opcode first) and its length in bytes, valid only during the
    // call. Non-zero goes on with the next packet, 0 stops after this one.
    // Departure [processor-gets-body-length]: the length comes with the body, where the body
    // alone would leave its reader no way to tell where the received bytes end.
    virtual int RecvPacketProcess(void* body, int length) = 0;
    // True while packets may be handed out.
    virtual bool IsActivePop() = 0;

    virtual ~CRecvPacketProcess() = default;

    unsigned long GetHandle() const { return m_hHandle; }
    void SetHandle(unsigned long handle) { m_hHandle = handle; }

protected:
    unsigned long m_hHandle;
};
