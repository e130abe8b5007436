// A trade between players: the ask, its start, the items and money either
// side offers, the confirmations and the cancel. The avatar's own changes
// come back as replies, the partner's as notices; both drive the trade cart
// through the trade event, whose kinds the cart documents.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "core/RwsDebugStream.h"

#include <cstring>
#include <cstdint>
#include <string>

namespace vyrtradepackethandler_detail {

// Turns the server's trade packets into trade events for the cart, and answers an ask directly
// when no box is to be shown for it. Most handlers only pass a handle, a count or an amount to
// Trade, while Begin and Cancelled hold the steps that both sides' packets share. A pending ask is
// kept as the asker's handle in the global's m_hTradeRequester, which Begin, Cancelled and the
// confirmation handlers put back to kNobody.
constexpr std::uint32_t kNobody = 0xFFFFFFFF;
constexpr int kTradeCart = 19;
constexpr const char* kAskBox = "DST_TRADE_ACCEPT_TRADE";
// Trade event kinds.
enum : std::uint8_t {
    kStarted = 0,
    // Kinds 1 to 5 are the avatar's own changes, and each has its partner twin five higher: kMoney
    // is 4, kPartnerMoney is 9. The number goes into the event as it stands, so renumbering a kind
    // changes what its receivers are told.
    kAdded = 1,
    kRemoved = 2,
    kRecounted = 3,
    kMoney = 4,
    kConfirmed = 5,
    kPartnerAdded = 6,
    kPartnerRemoved = 7,
    kPartnerRecounted = 8,
    kPartnerMoney = 9,
    kPartnerConfirmed = 10,
    kCancelled = 11,
    kDenyOn = 12,
    kDenyOff = 13
};

// Leaves the partner's handle as kNobody; Begin calls UserTrade directly because its event has to
// carry one. Where data is given, it points to a local of the calling handler and is valid only
// until that handler returns.
void Trade(std::uint8_t kind, std::uint32_t value = 0, std::uint8_t count = 0, void* data = nullptr)
{
    CVyrEventGenerator::UserTrade(kind, kNobody, value, count, data);
}

void ForgetAsker()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_hTradeRequester = kNobody;
}

// Null when the global is absent as well as when it has no generator, so the caller tests the
// result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Reply needs both wResultCode and a static kOpcode, which names the packet when the result is
// shown.
template <class Reply>
bool Succeeded(const Reply& reply)
{
    if (reply.wResultCode == kVyrResultOk)
        return true;
    Vyr_ShowResult(reply.wResultCode, Vyr_OpcodeName(Reply::kOpcode));
    return false;
}

// Both sides of an accepted ask: the trade concept begins with its partner.
template <class Start>
void Begin(const Start& p)
{
    ForgetAsker();
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    // The concept has to be added before the second-grade lookup below, which is expected to find
    // it.
    if (world)
        world->AddWorldPlayConcept(WORLD_PLAY_TRADE);
    auto* trade = world
                      ? dynamic_cast<CQelWorldConceptTrade*>(world->FindGradeExtController(WORLD_CONCEPT_SECOND_GRADE))
                      : nullptr;
    if (trade)
        trade->SetOtherPCHandle(p.hTarget);
    else
        RWS_ASSERT(false, "Trade start : no trade world concept for the partner " << p.hTarget);
    // Raised even when no trade concept was found, so the cart still hears of the start.
    CVyrEventGenerator::UserTrade(kStarted, p.hTarget, p.dwValue, p.byEmptyInven, nullptr);
}

// A cancel from either side: the cart closes whatever the result said.
void Cancelled(std::uint16_t result, const char* name, bool byPartner)
{
    // A failed result is shown but does not return: the asker is still forgotten and the cart
    // still told.
    if (result != kVyrResultOk)
        Vyr_ShowResult(result, name);
    ForgetAsker();
    if (byPartner)
        CQelSLEventGenerator::SysMsg(kNobody, "DST_TRADE_OTHER_CANCLE_TRADE", 0);
    // A cancel can come before the cart has opened, for instance while the ask is pending; then no
    // event is raised.
    if (Vyr_IsOpenDialog(kTradeCart))
        Trade(kCancelled);
}

} // namespace vyrtradepackethandler_detail

namespace trade = vyrtradepackethandler_detail;

void PacketHandler_GSTradeStartNfy(const sGU_TRADE_START_NFY& p)
{
    if (p.wResultCode != kVyrResultOk) {
        // The trade will not start, so the ask box goes before the reason is shown.
        Vyr_DeleteMsgBox(trade::kAskBox);
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_TRADE_START_NFY));
        return;
    }
    trade::Begin(p);
}

void PacketHandler_GSTradeStartRes(const sGU_TRADE_START_RES& p)
{
    trade::Begin(p);
}

// An ask from a player who is not in sight has no name to show; it is
// answered as one the avatar could not take.
void PacketHandler_GSTradeOKReq(const sGU_TRADE_OK_REQ& p)
{
    CGamePacketGenerator* game = trade::Game();
    const wchar_t* name = nullptr;
    if (CQelSob* asker = CQelSobManager::Find(p.handle))
        name = Logic_GetName(asker);
    // Answer 2 means the ask could not be taken, 0 that the asker is on the black list. An asker
    // in sight with a name, while asks can be accepted, gets 0 if black-listed; otherwise the box
    // is shown and nothing is sent from here.
    std::uint8_t answer = 2;
    // The null test must stay ahead of the dereference, since an asker who was not found leaves
    // name null.
    if (!Vyr_CanAcceptOthersAsk() || !name || !*name)
        answer = 2;
    else if (Logic_IsBlackList(p.handle))
        answer = 0;
    else {
        // Recorded before the box is raised, so the handle is already in place when the box event
        // goes out.
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            global->m_hTradeRequester = p.handle;
        const std::wstring text = Vyr_FormatDisplayText(trade::kAskBox, {std::wstring(name)});
        // The box carries its asker, so that it answers that player and can be declined.
        sMsgBoxData about;
        sMsgBoxAskerView{p.handle}.Write(about);
        CVyrEventGenerator::MsgBoxShow(trade::kAskBox, text.empty() ? nullptr : text.c_str(), 1, 0, 0.0f, &about,
                                       nullptr, 0, 0);
        return;
    }
    trade::ForgetAsker();
    if (game)
        game->SendTradeOkReq(p.handle, answer);
}

void PacketHandler_GSTradeAddNfy(const sGU_TRADE_ADD_NFY& p)
{
    // The packet is const and the event takes a plain void pointer, so a copy is handed over.
    auto item = p.sItem;
    trade::Trade(trade::kPartnerAdded, p.hItem, p.byCount, &item);
}

void PacketHandler_GSTradeAddRes(const sGU_TRADE_ADD_RES& p)
{
    // Ends the icon move that the avatar's own offer began; the partner's notices have none to
    // end.
    CVyrItemMoveLink::IconMoveEnd();
    trade::Trade(trade::kAdded, p.hItem, p.byCount);
}

void PacketHandler_GSTradeDelNfy(const sGU_TRADE_DEL_NFY& p)
{
    trade::Trade(trade::kPartnerRemoved, p.hItem);
}

void PacketHandler_GSTradeDelRes(const sGU_TRADE_DEL_RES& p)
{
    trade::Trade(trade::kRemoved, p.hItem);
}

void PacketHandler_GSTradeModifyNfy(const sGU_TRADE_MODIFY_NFY& p)
{
    trade::Trade(trade::kPartnerRecounted, p.hItem, p.byCount);
}

void PacketHandler_GSTradeModifyRes(const sGU_TRADE_MODIFY_RES& p)
{
    trade::Trade(trade::kRecounted, p.hItem, p.byCount);
}

void PacketHandler_GSTradeKoldaUpdateNfy(const sGU_TRADE_KOLDA_UPDATE_NFY& p)
{
    // Money travels in the value slot that carries an item handle for the item kinds.
    trade::Trade(trade::kPartnerMoney, p.dwKolda);
}

void PacketHandler_GSTradeKoldaUpdateRes(const sGU_TRADE_KOLDA_UPDATE_RES& p)
{
    CVyrItemMoveLink::IconMoveEnd();
    trade::Trade(trade::kMoney, p.dwKolda);
}

void PacketHandler_GSTradeEndNfy(const sGU_TRADE_END_NFY& p)
{
    // A failed confirmation stops here, leaving the remembered asker and the cart as they were.
    if (!trade::Succeeded(p))
        return;
    trade::ForgetAsker();
    // The flag goes by pointer in the data slot, with value and count left at 0.
    auto set = p.bIsSet;
    trade::Trade(trade::kPartnerConfirmed, 0, 0, &set);
}

void PacketHandler_GSTradeEndRes(const sGU_TRADE_END_RES& p)
{
    trade::ForgetAsker();
    auto set = p.bIsSet;
    trade::Trade(trade::kConfirmed, 0, 0, &set);
}

// A pending ask of the avatar's ends with it.
void PacketHandler_GSTradeCancelNfy(const sGU_TRADE_CANCEL_NFY& p)
{
    Vyr_UnlockReply(GU_TRADE_START_RES);
    trade::Cancelled(p.wResultCode, Vyr_OpcodeName(GU_TRADE_CANCEL_NFY), true);
}

void PacketHandler_GSTradeCancelRes(const sGU_TRADE_CANCEL_RES& p)
{
    // Both locks are released before the result is looked at, so a failed cancel does not leave
    // either request locked.
    Vyr_UnlockReply(GU_TRADE_START_RES);
    Vyr_UnlockReply(GU_TRADE_CANCEL_RES);
    trade::Cancelled(p.wResultCode, Vyr_OpcodeName(GU_TRADE_CANCEL_RES), false);
}

void PacketHandler_GSTradeDeclineRes(const sGU_TRADE_DENY_RES& p)
{
    // Only exactly 1 counts as on: 1 gives kDenyOn (12), 0 or 2 gives kDenyOff (13).
    trade::Trade(p.bIsOn == 1 ? trade::kDenyOn : trade::kDenyOff);
}
