// The avatar's view of its guild's warehouse while it is open at an NPC.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

class CQelGuildWarehouse : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    // The banker it was opened at; the opening names it.
    void SetNPCHandle(std::uint32_t handle) { m_hNPCHandle = handle; }
    std::uint32_t GetNPCHandle() const { return m_hNPCHandle; }

private:
    std::uint32_t m_hNPCHandle = 0xFFFFFFFF;
};
