// What the item rules and replies need of the dialogs above them: the icon
// in flight, the item information window, and the NPCs and partner of the
// windows that are open. The application links them
// at start-up; without a link there is no open window and no icon to end.
#pragma once
#include <cstdint>

class CVyrItemMoveLink
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct SHooks {
        void (*pIconMoveEnd)() = nullptr;
        void (*pHideInfoWindow)() = nullptr;
        // True with the icon's serial, place and slot while one is picked up.
        bool (*pDraggedIcon)(std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) = nullptr;
        std::uint32_t (*pWarehouseNPC)() = nullptr;       // the warehouse bar's NPC
        std::uint32_t (*pNpcShopNPC)() = nullptr;         // the open NPC shop's NPC
        std::uint32_t (*pCommonWarehouseNPC)() = nullptr; // the common warehouse page's NPC
        // True with the partner while the cart of a trade between players is open.
        bool (*pTradePartner)(std::uint32_t* partner) = nullptr;
        std::uint32_t (*pBeadItem)() = nullptr; // the bead the open bead dialog holds
    };

    static void Link(const SHooks& hooks);
    static void UnLink();

    static void IconMoveEnd();
    static void HideInfoWindow();
    static bool DraggedIcon(std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot);
    static std::uint32_t WarehouseNPC();
    static std::uint32_t NpcShopNPC();
    static std::uint32_t CommonWarehouseNPC();
    static bool TradePartner(std::uint32_t* partner);
    static std::uint32_t BeadItem();
};
