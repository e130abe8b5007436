// One set of hooks, replaced whole.
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"

namespace {
// Keeps the one set of dialog hooks that item code calls through, so that code needs no dialog
// headers. Each call checks its own hook, and a missing one means no action, false or kNone.
CVyrItemMoveLink::SHooks g_hooks;
}

void CVyrItemMoveLink::Link(const SHooks& hooks)
{
    // Replaces every hook at once: one left null in the new set is lost, not kept from the old.
    g_hooks = hooks;
}

void CVyrItemMoveLink::UnLink()
{
    g_hooks = SHooks{};
}

void CVyrItemMoveLink::IconMoveEnd()
{
    if (g_hooks.pIconMoveEnd)
        g_hooks.pIconMoveEnd();
}

void CVyrItemMoveLink::HideInfoWindow()
{
    if (g_hooks.pHideInfoWindow)
        g_hooks.pHideInfoWindow();
}

bool CVyrItemMoveLink::DraggedIcon(std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot)
{
    // With no hook the three outputs stay unwritten, so read them only after true.
    return g_hooks.pDraggedIcon && g_hooks.pDraggedIcon(serial, place, slot);
}

std::uint32_t CVyrItemMoveLink::WarehouseNPC()
{
    return g_hooks.pWarehouseNPC ? g_hooks.pWarehouseNPC() : kNone;
}

std::uint32_t CVyrItemMoveLink::NpcShopNPC()
{
    return g_hooks.pNpcShopNPC ? g_hooks.pNpcShopNPC() : kNone;
}

std::uint32_t CVyrItemMoveLink::BeadItem()
{
    return g_hooks.pBeadItem ? g_hooks.pBeadItem() : kNone;
}

std::uint32_t CVyrItemMoveLink::CommonWarehouseNPC()
{
    return g_hooks.pCommonWarehouseNPC ? g_hooks.pCommonWarehouseNPC() : kNone;
}

bool CVyrItemMoveLink::TradePartner(std::uint32_t* partner)
{
    return g_hooks.pTradePartner && g_hooks.pTradePartner(partner);
}
