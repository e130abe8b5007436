// The warehouse bar (dialog 103): for now the NPC whose warehouse is open.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

class CWarehouseBarGui : public CQelPLGui
{
public:
    explicit CWarehouseBarGui(const char* name = "WarehouseBarGui") : CQelPLGui(name) {}
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }
    // The warehouse's opening at an NPC names it.
    void SetNPCSerial(std::uint32_t serial) { m_hNPCSerial = serial; }
    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }

private:
    std::uint32_t m_hNPCSerial = 0xFFFFFFFF;
};
