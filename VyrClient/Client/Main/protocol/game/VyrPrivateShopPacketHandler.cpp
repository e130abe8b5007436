// The game server's private shop replies and notices: the avatar's own shop
// made, opened, closed and left; other players' shops; visiting one; its
// slots, selections and purchases.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <algorithm>
#include <cstring>

namespace vyrprivateshop_detail {

constexpr std::uint8_t kCameraNpc = 3;

const std::uint8_t* Bytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

// The shop record from its parts; the notice (a byte length, then UTF-16)
// only when it is at most 130 bytes and lies within the body.
sPRIVATESHOP_SHOP_DATA Shop(std::uint32_t owner, const void* data, int size, int detailAt, int summaryAt,
                            int noticeAt)
{
    sPRIVATESHOP_SHOP_DATA shop;
    shop.hOwner = owner;
    if (detailAt >= 0)
        std::memcpy(shop.abyDetail, Bytes(data) + detailAt, sizeof shop.abyDetail);
    std::memcpy(shop.abySummary, Bytes(data) + summaryAt, sizeof shop.abySummary);
    if (noticeAt < 0)
        return shop;
    const int bytes = Bytes(data)[noticeAt - 1];
    if (bytes <= kPrivateShopNoticeBytes && noticeAt + bytes <= size)
        std::memcpy(shop.awchNotice, Bytes(data) + noticeAt, static_cast<std::size_t>(bytes) & ~std::size_t{1});
    return shop;
}

// The record the exit and close events carry: the owner and summary byte 1 at 3.
sPRIVATESHOP_SHOP_DATA Closed(std::uint32_t owner)
{
    sPRIVATESHOP_SHOP_DATA shop;
    shop.hOwner = owner;
    shop.abySummary[1] = 3;
    return shop;
}

sPRIVATESHOP_ITEM_DATA Item(const void* data, int at)
{
    sPRIVATESHOP_ITEM_DATA item;
    std::memcpy(&item, Bytes(data) + at, sizeof item);
    return item;
}

CQelWorldConceptController* OwnShop()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? concepts->GetWorldConceptController(WORLD_PLAY_PRIVATESHOP) : nullptr;
}

void SetOwnShopState(int state)
{
    if (CQelWorldConceptController* shop = OwnShop())
        shop->ChangeState(state);
}

void Buying(std::uint32_t buyer, bool own, const void* data, int itemsAt)
{
    sPRIVATESHOP_ITEM_DATA items[kPrivateShopSlots];
    std::memcpy(items, Bytes(data) + itemsAt, sizeof items);
    const std::uint8_t count = std::min<std::uint8_t>(Bytes(data)[itemsAt + sizeof items], kPrivateShopSlots);
    CQelSLEventGenerator::PrivateShopItemBuying(buyer, own, items, count);
}

} // namespace vyrprivateshop_detail

namespace ps = vyrprivateshop_detail;

void PacketHandler_GUPrivateShop_Create_Res(void* data, int size)
{
    if (Vyr_ReplyFailed(data, 5278))
        return;
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP);
    ps::SetOwnShopState(0);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Shop(CQelSLGlobal::FindAvatarSerial(), data, size, 8, 24, 93);
    CQelSLEventGenerator::PrivateShopState(0, 0, &shop, true);
}

void PacketHandler_GUPrivateShop_Create_Nfy(void* data, int size)
{
    sPRIVATESHOP_SHOP_DATA shop = ps::Shop(Vyr_Read<std::uint32_t>(data, 2), data, size, -1, 6, -1);
    Vyr_ToWireText(std::span<char16_t>(shop.awchNotice, sPRIVATESHOP_SHOP_DATA::kNoticeUnits - 1), L"Data Loading...");
    CQelSLEventGenerator::PrivateShopState(0, 0, &shop, false);
}

void PacketHandler_GUPrivateShop_Exit_Res(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5280))
        return;
    ps::SetOwnShopState(2);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_PRIVATESHOP);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(CQelSLGlobal::FindAvatarSerial());
    CQelSLEventGenerator::PrivateShopState(1, 2, &shop, true);
}

void PacketHandler_GUPrivateShop_Open_Res(void* data, int size)
{
    if (Vyr_ReplyFailed(data, 5281))
        return;
    ps::SetOwnShopState(1);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Shop(CQelSLGlobal::FindAvatarSerial(), data, size, -1, 4, 73);
    CQelSLEventGenerator::PrivateShopState(2, 1, &shop, true);
}

void PacketHandler_GUPrivateShop_Open_Nfy(void* data, int size)
{
    const sPRIVATESHOP_SHOP_DATA shop = ps::Shop(Vyr_Read<std::uint32_t>(data, 2), data, size, -1, 6, -1);
    CQelSLEventGenerator::PrivateShopState(2, 1, &shop, false);
}

void PacketHandler_GUPrivateShop_Close_Res(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5283))
        return;
    ps::SetOwnShopState(0);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(CQelSLGlobal::FindAvatarSerial());
    CQelSLEventGenerator::PrivateShopState(3, 0, &shop, true);
}

void PacketHandler_GUPrivateShop_Close_Nfy(void* data, int)
{
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(Vyr_Read<std::uint32_t>(data, 2));
    CQelSLEventGenerator::PrivateShopState(3, 0, &shop, false);
}

void PacketHandler_GUPrivateShop_Enter_Res(void* data, int size)
{
    if (Vyr_ReplyFailed(data, 5290))
        return;
    const std::uint32_t owner = Vyr_Read<std::uint32_t>(data, 4);
    CQelSLEventGenerator::CameraNpc(owner);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Shop(owner, data, size, 8, 24, 93);
    CQelSLEventGenerator::PrivateShopStateVisitor(0, &shop);
}

// Leaving a shop, asked or told: the camera comes back and the visit ends.
void PacketHandler_GUPrivateShop_Leave_Nfy(void*, int)
{
    CQelSLEventGenerator::CameraControlDelete(ps::kCameraNpc);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
}

void PacketHandler_GUPrivateShop_Leave_Res(void* data, int size)
{
    if (!Vyr_ReplyFailed(data, 5291))
        PacketHandler_GUPrivateShop_Leave_Nfy(data, size);
}

void PacketHandler_GUPrivateShop_Item_Insert_Res(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5285))
        return;
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::PrivateShopItem(0, ps::Item(data, 4));
}

void PacketHandler_GUPrivateShop_Item_Update_Res(void* data, int)
{
    if (Vyr_ReplyFailed(data, 0))
        return;
    sPRIVATESHOP_ITEM_DATA item;
    item.byPrivateShopInventorySlotPos = ps::Bytes(data)[8];
    item.dwZenny = Vyr_Read<std::uint32_t>(data, 4);
    CQelSLEventGenerator::PrivateShopItem(1, item);
}

void PacketHandler_GUPrivateShop_Item_Delete_Res(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5287))
        CQelSLEventGenerator::PrivateShopItem(2, ps::Item(data, 4));
}

void PacketHandler_GUPrivateShop_Item_Data_Info(void* data, int)
{
    CQelSLEventGenerator::PrivateShopItemDataInfo(Vyr_Read<std::uint32_t>(data, 4), ps::Item(data, 8));
}

void PacketHandler_GUPrivateShop_Item_Select_Res(void* data, int)
{
    const std::uint8_t slot = ps::Bytes(data)[4], state = ps::Bytes(data)[5];
    CQelSLEventGenerator::PrivateShopItemSelect(slot, state);
    if (state == 1)
        CVyrEventGenerator::PrivateShopSelectNfy(slot, 1);
}

void PacketHandler_GUPrivateShop_Item_Select_Nfy(void* data, int)
{
    CQelSLEventGenerator::PrivateShopItemSelect(ps::Bytes(data)[2], ps::Bytes(data)[3]);
}

void PacketHandler_GUPrivateShop_Item_Buying_Res(void* data, int)
{
    if (!Vyr_ReplyFailed(data, 5288))
        ps::Buying(0xFFFFFFFF, true, data, 4);
}

void PacketHandler_GUPrivateShop_Item_Buying_Nfy(void* data, int)
{
    ps::Buying(Vyr_Read<std::uint32_t>(data, 2), false, data, 6);
}

void PacketHandler_GUPrivateShop_Item_State_Nfy(void* data, int)
{
    std::uint8_t states[36];
    std::memcpy(states, ps::Bytes(data) + 2, sizeof states);
    CQelSLEventGenerator::PrivateShopItemState(states, Vyr_Read<std::int32_t>(data, 38));
}
