// The common warehouse page (dialog 25): for now the NPC it was opened at.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

class CWarehouseCommonGui : public CQelPLGui
{
public:
    explicit CWarehouseCommonGui(const char* name = "WarehouseCommonGui") : CQelPLGui(name) {}
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }
    void SetNPCHandle(std::uint32_t handle) { m_hNPCHandle = handle; }
    std::uint32_t GetNPCHandle() const { return m_hNPCHandle; }

private:
    std::uint32_t m_hNPCHandle = 0xFFFFFFFF;
};
