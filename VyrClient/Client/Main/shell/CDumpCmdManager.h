// Developer dump commands of the desktop client; empty here so callers stay unchanged.
#pragma once
#include <cstdint>
#include <map>

// Keeps a target serial for its callers, while packets and dump requests passed to it have no
// effect.
class CQelPacket;

class CDumpCmdManager
{
public:
    static CDumpCmdManager* GetInstance();
    void SetTargetSerial(std::int32_t serial) { m_iTargetSerial = serial; }
    std::int32_t GetTargetSerial() const { return m_iTargetSerial; }
    void SendPacekt(CQelPacket*) {}
    void RecvPacket(CQelPacket*) {}
    void ActiveDumpTarget(std::int32_t, bool) {}
    // Reports every command as accepted, whatever the text, so the result says nothing about
    // whether a command exists.
    bool Command(const char*) { return true; }

private:
    std::map<std::int32_t, std::int32_t> m_mapCommand;
    std::map<std::int32_t, std::int32_t> m_mapTarget;
    std::int32_t m_iTargetSerial = 0;
    std::int32_t m_iSendCount = 0;
    std::int32_t m_iRecvCount = 0;
};
