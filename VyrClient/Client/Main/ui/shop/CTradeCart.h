// The trade cart: dialog 18 at a shop, dialog 19 while trading with a player.
// For now the partner of that trade.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

class CTradeCart : public CQelPLGui
{
public:
    explicit CTradeCart(const char* name = "TradeCart") : CQelPLGui(name) {}
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }
    void SetTargetSerial(std::uint32_t serial) { m_hTargetSerial = serial; }
    std::uint32_t GetTargetSerial() const { return m_hTargetSerial; }

private:
    std::uint32_t m_hTargetSerial = 0xFFFFFFFF;
};
