// The visitor's basket beside another player's private shop (dialog 20): up
// to twelve reserved shop items, each bought whole at the seller's price, their
// total and one buy request for all of them. It follows the visit's messages
// while hidden; the touch shop window is the face a visitor buys through.
#pragma once
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CPrivateShopCartGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_PRIVATESHOP_CART;
    static constexpr int kSlots = 12;
    static constexpr int kShopPlace = 14;
    static constexpr std::uint8_t kNoPosition = 255;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr int kItemDataBytes = 132;

    struct sCART_SLOT {
        CRegularSlotGui slot;
        CSurfaceGui sold;
        std::uint8_t byShopPos = kNoPosition;
        std::uint32_t uiSold = 0;
        std::array<std::uint8_t, kItemDataBytes> abyItemData{};

        void SetItem(std::uint32_t tblidx, std::uint32_t count, std::uint32_t price, std::uint8_t shopPos,
                     const std::uint8_t* data);
        void Empty();
        bool Filled() const { return byShopPos != kNoPosition || uiSold != 0; }
        bool Reserved() const { return uiSold == 0 && byShopPos != kNoPosition; }
    };

    explicit CPrivateShopCartGui(const char* name);
    ~CPrivateShopCartGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void Clear();
    void CalcPrice();
    void CheckEnableBuy();
    void ShowInfoWindow(int show, int slot);
    void OnBuyButtonClicked(gui::CComponent* = nullptr);
    // A press and release of a button on a slot, as the mouse handlers make it.
    void ClickSlot(int slot, int button);

    const sCART_SLOT& GetSlot(int i) const { return m_aSlot[static_cast<std::size_t>(i)]; }
    std::uint32_t GetOwner() const { return m_hOwner; }
    std::uint32_t GetTotal() const { return m_uiTotal; }
    int GetDropTarget() const { return m_iDropTarget; }
    gui::CButton* GetBuyButton() const { return btnBuy; }
    gui::CStaticBox* GetTotalLabel() const { return stbTotalBuyMoney; }

private:
    int SlotAt(int x, int y) const;
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnMove(int oldX, int oldY);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);
    void Register(const struct SVyrEventRegPrivateShopCartItem& item);

    std::array<sCART_SLOT, kSlots> m_aSlot;
    std::uint32_t m_hOwner = kNone;
    std::uint32_t m_uiTotal = 0;
    int m_iHovered = -1;
    int m_iPressed = -1;
    int m_iDropTarget = -1;
    CSurfaceGui m_Focus;
    gui::CComponent* dlgMain = nullptr;
    gui::CStaticBox* stbTotalBuyMoneyTitle = nullptr;
    gui::CStaticBox* stbTotalBuyMoney = nullptr;
    gui::CButton* btnBuy = nullptr;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
