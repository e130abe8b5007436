// The common warehouse page (dialog 25, warehouse slot 3): a page whose
// money row deposits money dragged from the bags and takes money out through
// the amount popup, at the NPC the bar wrote.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"

namespace gui {
class CTexture;
}

class CWarehouseCommonGui : public CWarehouseGui
{
public:
    static constexpr std::uint32_t kMoneyPlace = 38;

    explicit CWarehouseCommonGui(const char* name = "WarehouseCommonGui");
    ~CWarehouseCommonGui() override;

    int Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnMove(int oldX, int oldY) override;

    void SetNPCHandle(std::uint32_t handle) { m_hNPCHandle = handle; }
    std::uint32_t GetNPCHandle() const { return m_hNPCHandle; }
    std::uint32_t ShownMoney() const { return m_uiWarehouseMoney; }
    gui::CStaticBox* MoneyText() const { return m_pMoney; }
    bool DropHintShown() const { return m_bDropHint; }

    void ClickedMoneyButton(gui::CComponent*);
    void OnMoneyButtonPaint();

private:
    void ShowMoney();

    gui::CButton* m_pMoneyButton = nullptr;
    gui::CStaticBox* m_pMoney = nullptr;
    gui::CTexture* m_pMoneyIcon = nullptr;
    CSurfaceGui m_DropHint;
    bool m_bDropHint = false;
    bool m_bMoneyLinked = false;
    std::uint32_t m_uiWarehouseMoney = 0;
    std::uint32_t m_hNPCHandle = 0xFFFFFFFF;
};
