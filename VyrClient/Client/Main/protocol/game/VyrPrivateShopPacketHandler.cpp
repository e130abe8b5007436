// The game server's private shop replies and notices: the avatar's own shop
// made, opened, closed and left; other players' shops; visiting one; its
// slots, selections and purchases.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <algorithm>
#include <cstring>

namespace vyrprivateshop_detail {

constexpr std::uint8_t kCameraNpc = 3;

// The shop record from its owner and summary.
sPRIVATESHOP_SHOP_DATA Shop(std::uint32_t owner, const SPrivateShopSummary& summary)
{
    sPRIVATESHOP_SHOP_DATA shop;
    shop.hOwner = owner;
    std::memcpy(shop.abySummary, summary.bytes.data(), sizeof shop.abySummary);
    return shop;
}

// The notice only when it is at most 130 bytes and lies within the body.
// Departure [packet-body-checked]: the notice's length is held against the body.
void PutNotice(sPRIVATESHOP_SHOP_DATA& shop, const SPrivateShopNotice& notice)
{
    const std::size_t bytes = notice.byNoticeSize;
    if (bytes <= kPrivateShopNoticeBytes && bytes <= notice.awchNotice.size)
        std::memcpy(shop.awchNotice, notice.awchNotice.bytes.data(), bytes & ~std::size_t{1});
}

// A whole shop record: owner, details, summary and notice.
template <class Reply>
sPRIVATESHOP_SHOP_DATA WholeShop(std::uint32_t owner, const Reply& p)
{
    sPRIVATESHOP_SHOP_DATA shop = Shop(owner, p.abySummary);
    std::memcpy(shop.abyDetail, p.abyDetail.bytes.data(), sizeof shop.abyDetail);
    PutNotice(shop, p.notice);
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

CQelWorldConceptPrivateShop* OwnShop()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts
               ? dynamic_cast<CQelWorldConceptPrivateShop*>(concepts->GetWorldConceptController(WORLD_PLAY_PRIVATESHOP))
               : nullptr;
}

// The shop's own state, which the shop dialogs read, not the concept's steps.
void SetOwnShopState(std::uint32_t state)
{
    if (CQelWorldConceptPrivateShop* shop = OwnShop())
        shop->SetPrivateShopState(state);
}

void Buying(std::uint32_t buyer, bool own, const SPrivateShopBought& bought)
{
    sPRIVATESHOP_ITEM_DATA items[kPrivateShopSlots];
    for (int i = 0; i < kPrivateShopSlots; ++i)
        items[i] = bought.asItem[i].value;
    const std::uint8_t count = std::min<std::uint8_t>(bought.byCount, kPrivateShopSlots);
    CQelSLEventGenerator::PrivateShopItemBuying(buyer, own, items, count);
}

// A refusal, its result shown with no name of the reply's to stand in.
template <class Reply>
bool Refused(const Reply& p)
{
    if (p.wResultCode == kVyrResultOk)
        return false;
    Vyr_ShowResult(p.wResultCode, "");
    return true;
}

} // namespace vyrprivateshop_detail

namespace ps = vyrprivateshop_detail;

// The shop's replies show a result without text of its own as nothing, not
// under the reply's name.
void PacketHandler_GUPrivateShop_Create_Res(const sGU_PRIVATESHOP_CREATE_RES& p)
{
    if (ps::Refused(p))
        return;
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP);
    ps::SetOwnShopState(0);
    const sPRIVATESHOP_SHOP_DATA shop = ps::WholeShop(CQelSLGlobal::FindAvatarSerial(), p);
    CQelSLEventGenerator::PrivateShopState(0, 0, &shop, true);
}

void PacketHandler_GUPrivateShop_Create_Nfy(const sGU_PRIVATESHOP_CREATE_NFY& p)
{
    sPRIVATESHOP_SHOP_DATA shop = ps::Shop(p.hOwner, p.abySummary);
    vyr_text::formatear(shop.awchNotice, sPRIVATESHOP_SHOP_DATA::kNoticeUnits, L"%s", L"Data Loading...");
    CQelSLEventGenerator::PrivateShopState(0, 0, &shop, false);
}

void PacketHandler_GUPrivateShop_Exit_Res(const CVyrResultReply<GU_PRIVATESHOP_EXIT_RES>& p)
{
    if (ps::Refused(p))
        return;
    ps::SetOwnShopState(2);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_PRIVATESHOP);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(CQelSLGlobal::FindAvatarSerial());
    CQelSLEventGenerator::PrivateShopState(1, 2, &shop, true);
}

void PacketHandler_GUPrivateShop_Open_Res(const sGU_PRIVATESHOP_OPEN_RES& p)
{
    if (ps::Refused(p))
        return;
    ps::SetOwnShopState(1);
    sPRIVATESHOP_SHOP_DATA shop = ps::Shop(CQelSLGlobal::FindAvatarSerial(), p.abySummary);
    ps::PutNotice(shop, p.notice);
    CQelSLEventGenerator::PrivateShopState(2, 1, &shop, true);
}

void PacketHandler_GUPrivateShop_Open_Nfy(const sGU_PRIVATESHOP_OPEN_NFY& p)
{
    const sPRIVATESHOP_SHOP_DATA shop = ps::Shop(p.hOwner, p.abySummary);
    CQelSLEventGenerator::PrivateShopState(2, 1, &shop, false);
}

void PacketHandler_GUPrivateShop_Close_Res(const CVyrResultReply<GU_PRIVATESHOP_CLOSE_RES>& p)
{
    if (ps::Refused(p))
        return;
    ps::SetOwnShopState(0);
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(CQelSLGlobal::FindAvatarSerial());
    CQelSLEventGenerator::PrivateShopState(3, 0, &shop, true);
}

void PacketHandler_GUPrivateShop_Close_Nfy(const sGU_PRIVATESHOP_CLOSE_NFY& p)
{
    const sPRIVATESHOP_SHOP_DATA shop = ps::Closed(p.hOwner);
    CQelSLEventGenerator::PrivateShopState(3, 0, &shop, false);
}

void PacketHandler_GUPrivateShop_Enter_Res(const sGU_PRIVATESHOP_ENTER_RES& p)
{
    if (ps::Refused(p))
        return;
    CQelSLEventGenerator::CameraNpc(p.hOwner);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->AddWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    const sPRIVATESHOP_SHOP_DATA shop = ps::WholeShop(p.hOwner, p);
    CQelSLEventGenerator::PrivateShopStateVisitor(0, &shop);
}

// Leaving a shop, asked or told: the camera comes back and the visit ends.
void PacketHandler_GUPrivateShop_Leave_Nfy(const sGU_PRIVATESHOP_LEAVE_NFY&)
{
    CQelSLEventGenerator::CameraControlDelete(ps::kCameraNpc);
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_PRIVATESHOP_VISITOR);
    CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
}

void PacketHandler_GUPrivateShop_Leave_Res(const CVyrResultReply<GU_PRIVATESHOP_LEAVE_RES>& p)
{
    if (!ps::Refused(p))
        PacketHandler_GUPrivateShop_Leave_Nfy(sGU_PRIVATESHOP_LEAVE_NFY{});
}

void PacketHandler_GUPrivateShop_Item_Insert_Res(const sGU_PRIVATESHOP_ITEM_INSERT_RES& p)
{
    if (ps::Refused(p))
        return;
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::PrivateShopItem(0, p.sPrivateShopItemData.value);
}

// Its request took no lock.
void PacketHandler_GUPrivateShop_Item_Update_Res(const sGU_PRIVATESHOP_ITEM_UPDATE_RES& p)
{
    if (ps::Refused(p))
        return;
    sPRIVATESHOP_ITEM_DATA item;
    item.byPrivateShopInventorySlotPos = p.byPrivateShopInventorySlotPos;
    item.dwKolda = p.dwKolda;
    CQelSLEventGenerator::PrivateShopItem(1, item);
}

// Departure [shop-refusal-changes-no-slot]: a refused delete or purchase shows its result and leaves the
// shop's slots as they are, instead of emptying a slot the server kept or announcing a purchase it refused.
void PacketHandler_GUPrivateShop_Item_Delete_Res(const sGU_PRIVATESHOP_ITEM_DELETE_RES& p)
{
    if (ps::Refused(p))
        return;
    CQelSLEventGenerator::PrivateShopItem(2, p.sPrivateShopItemData.value);
}

void PacketHandler_GUPrivateShop_Item_Data_Info(const sGU_PRIVATESHOP_ITEM_DATA_INFO& p)
{
    CQelSLEventGenerator::PrivateShopItemDataInfo(p.hOwner, p.sPrivateShopItemData.value);
}

void PacketHandler_GUPrivateShop_Item_Select_Res(const sGU_PRIVATESHOP_ITEM_SELECT_RES& p)
{
    CQelSLEventGenerator::PrivateShopItemSelect(p.byPrivateShopInventorySlotPos, p.byItemState);
    if (p.byItemState == 1)
        CVyrEventGenerator::PrivateShopSelectNfy(p.byPrivateShopInventorySlotPos, 1);
}

void PacketHandler_GUPrivateShop_Item_Select_Nfy(const sGU_PRIVATESHOP_ITEM_SELECT_NFY& p)
{
    CQelSLEventGenerator::PrivateShopItemSelect(p.byPrivateShopInventorySlotPos, p.byItemState);
}

// Departure [shop-refusal-changes-no-slot]: see the delete reply.
void PacketHandler_GUPrivateShop_Item_Buying_Res(const sGU_PRIVATESHOP_ITEM_BUYING_RES& p)
{
    if (ps::Refused(p))
        return;
    ps::Buying(0xFFFFFFFF, true, p.bought);
}

void PacketHandler_GUPrivateShop_Item_Buying_Nfy(const sGU_PRIVATESHOP_ITEM_BUYING_NFY& p)
{
    ps::Buying(p.hBuyer, false, p.bought);
}

void PacketHandler_GUPrivateShop_Item_State_Nfy(const sGU_PRIVATESHOP_ITEM_STATE_NFY& p)
{
    std::uint8_t states[decltype(p.abyItemState)::size()];
    std::copy(p.abyItemState.items.begin(), p.abyItemState.items.end(), states);
    CQelSLEventGenerator::PrivateShopItemState(states, p.nCount);
}
