// A trade between two players: the client's requests (the ask, the answer,
// the items and money offered, the confirmation and the cancel) and the game
// server's replies and the partner's notices.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"

#include <cstdint>

// Carries a trade from the asking to its end. The asker sends sUG_TRADE_START_REQ, the asked
// player gets sGU_TRADE_OK_REQ and answers with this struct, and the begun trade is announced to
// both by the two start messages. Changes to the offer then go out as requests; a RES returns the
// outcome to the sender and an NFY tells the partner. Confirming and cancelling follow the same
// pattern. The question and its answer run the other way round: there the server sends the REQ and
// the client the RES.
struct sUG_TRADE_OK_RES : CVyrWirePacket<sUG_TRADE_OK_RES, UG_TRADE_OK_RES> {
    std::uint32_t handle = 0; // the player who asked
    std::uint8_t byOK = 0;    // 1 accepted, 0 declined, 2 answered without the player
    static auto Fields(auto& p) { return std::tie(p.handle, p.byOK); }
};

// Sends the sum that now stands, not the difference: after offering 100, adding 50 more sends 150,
// and a smaller number lowers the offer.
struct sUG_TRADE_KOLDA_UPDATE_REQ : CVyrWirePacket<sUG_TRADE_KOLDA_UPDATE_REQ, UG_TRADE_KOLDA_UPDATE_REQ> {
    std::uint32_t hTarget = 0;
    std::uint32_t dwKolda = 0; // the new total offered
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.dwKolda); }
};

struct sUG_TRADE_START_REQ : CVyrWirePacket<sUG_TRADE_START_REQ, UG_TRADE_START_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// The adding and the recount of an offered item.
template <class Derived, eVyrOpcode Opcode>
struct CVyrTradeItemCountReq : CVyrWirePacket<Derived, Opcode> {
    std::uint32_t hTarget = 0;
    std::uint32_t hItem = 0;
    // One byte, so a single request can name at most 255 of an item. For the recount it is the
    // item's new count.
    std::uint8_t byCount = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.hItem, p.byCount); }
};
// The final type is passed up through the shared layout, so that CVyrWirePacket is given the
// request itself and not the common base. Members and Fields are inherited, which leaves the body
// empty.
struct sUG_TRADE_ADD_REQ : CVyrTradeItemCountReq<sUG_TRADE_ADD_REQ, UG_TRADE_ADD_REQ> {};
struct sUG_TRADE_MODIFY_REQ : CVyrTradeItemCountReq<sUG_TRADE_MODIFY_REQ, UG_TRADE_MODIFY_REQ> {};

// Has no count, because it takes the whole item out of the offer; lowering a number is the work of
// sUG_TRADE_MODIFY_REQ.
struct sUG_TRADE_DEL_REQ : CVyrWirePacket<sUG_TRADE_DEL_REQ, UG_TRADE_DEL_REQ> {
    std::uint32_t hTarget = 0;
    std::uint32_t hItem = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.hItem); }
};

struct sUG_TRADE_END_REQ : CVyrWirePacket<sUG_TRADE_END_REQ, UG_TRADE_END_REQ> {
    std::uint32_t hTarget = 0;
    // Ties the confirmation to a state of the cart: a value of 4 says that the player had seen
    // four changes when the button was set or released.
    std::uint32_t dwPacketCount = 0; // the cart's count of changes it has seen
    std::uint8_t bIsSet = 0;         // 1 confirms, 0 takes the confirmation back
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.dwPacketCount, p.bIsSet); }
};

struct sUG_TRADE_CANCEL_REQ : CVyrWirePacket<sUG_TRADE_CANCEL_REQ, UG_TRADE_CANCEL_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// ---- the game server's replies and the partner's notices

// The trade begun, for the asker (reply) and the asked (notice).
template <class Derived, eVyrOpcode Opcode>
struct CVyrTradeStart : CVyrWirePacket<Derived, Opcode> {
    std::uint32_t dwValue = 0;
    std::uint32_t hTarget = 0;
    // Comes after two four-byte fields, not first as in many replies, so a generic read of the
    // result from the body's start would take part of dwValue.
    std::uint16_t wResultCode = 0;
    std::uint8_t byEmptyInven = 0; // the partner's free bag slots
    static auto Fields(auto& p) { return std::tie(p.dwValue, p.hTarget, p.wResultCode, p.byEmptyInven); }
};
struct sGU_TRADE_START_NFY : CVyrTradeStart<sGU_TRADE_START_NFY, GU_TRADE_START_NFY> {};
struct sGU_TRADE_START_RES : CVyrTradeStart<sGU_TRADE_START_RES, GU_TRADE_START_RES> {};

struct sGU_TRADE_OK_REQ : CVyrWirePacket<sGU_TRADE_OK_REQ, GU_TRADE_OK_REQ> {
    std::uint32_t handle = 0; // the player who asks
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

// The partner's side gets the item's data along with its handle, between the handle and the count.
// The reply to the one who added it has only handle, count and result.
struct sGU_TRADE_ADD_NFY : CVyrWirePacket<sGU_TRADE_ADD_NFY, GU_TRADE_ADD_NFY> {
    std::uint32_t hItem = 0;
    SItemData sItem;
    std::uint8_t byCount = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.sItem, p.byCount); }
};

struct sGU_TRADE_ADD_RES : CVyrWirePacket<sGU_TRADE_ADD_RES, GU_TRADE_ADD_RES> {
    std::uint32_t hItem = 0;
    std::uint8_t byCount = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.byCount, p.wResultCode); }
};

struct sGU_TRADE_DEL_NFY : CVyrWirePacket<sGU_TRADE_DEL_NFY, GU_TRADE_DEL_NFY> {
    std::uint32_t hItem = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem); }
};

struct sGU_TRADE_DEL_RES : CVyrWirePacket<sGU_TRADE_DEL_RES, GU_TRADE_DEL_RES> {
    std::uint32_t hItem = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.wResultCode); }
};

// The partner's handle comes first and is not read.
struct sGU_TRADE_MODIFY_NFY : CVyrWirePacket<sGU_TRADE_MODIFY_NFY, GU_TRADE_MODIFY_NFY> {
    // Has to stay first in Fields: without it the partner's handle would be read as hItem, and the
    // count would come from the real item handle.
    WireSkip<4> unread;
    std::uint32_t hItem = 0;
    std::uint8_t byCount = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.hItem, p.byCount); }
};

// The notice's layout with the result added at the end, so handle and count are filled whatever
// the result says; look at wResultCode before using them.
struct sGU_TRADE_MODIFY_RES : CVyrWirePacket<sGU_TRADE_MODIFY_RES, GU_TRADE_MODIFY_RES> {
    WireSkip<4> unread;
    std::uint32_t hItem = 0;
    std::uint8_t byCount = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.hItem, p.byCount, p.wResultCode); }
};

struct sGU_TRADE_KOLDA_UPDATE_NFY : CVyrWirePacket<sGU_TRADE_KOLDA_UPDATE_NFY, GU_TRADE_KOLDA_UPDATE_NFY> {
    WireSkip<4> unread;
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.dwKolda); }
};

// Differs from the partner's notice only by the result behind the amount.
struct sGU_TRADE_KOLDA_UPDATE_RES : CVyrWirePacket<sGU_TRADE_KOLDA_UPDATE_RES, GU_TRADE_KOLDA_UPDATE_RES> {
    WireSkip<4> unread;
    std::uint32_t dwKolda = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.dwKolda, p.wResultCode); }
};

struct sGU_TRADE_END_NFY : CVyrWirePacket<sGU_TRADE_END_NFY, GU_TRADE_END_NFY> {
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    std::uint8_t bIsSet = 0; // the partner's confirmation
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode, p.bIsSet); }
};

struct sGU_TRADE_END_RES : CVyrWirePacket<sGU_TRADE_END_RES, GU_TRADE_END_RES> {
    // Eight bytes here, against four in sGU_TRADE_END_NFY; the result and the flag that follow are
    // the same pair in both.
    WireSkip<8> unread;
    std::uint16_t wResultCode = 0;
    std::uint8_t bIsSet = 0; // the avatar's confirmation
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode, p.bIsSet); }
};

// Both sides learn of the cancel through one layout, and the opcode tells whether it is the reply
// or the partner's notice. The result follows the four skipped bytes.
template <class Derived, eVyrOpcode Opcode>
struct CVyrTradeCancel : CVyrWirePacket<Derived, Opcode> {
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode); }
};
struct sGU_TRADE_CANCEL_NFY : CVyrTradeCancel<sGU_TRADE_CANCEL_NFY, GU_TRADE_CANCEL_NFY> {};
struct sGU_TRADE_CANCEL_RES : CVyrTradeCancel<sGU_TRADE_CANCEL_RES, GU_TRADE_CANCEL_RES> {};

// The flag comes before the result, so wResultCode starts at the body's second byte; swapping the
// two in Fields would mix their bytes.
struct sGU_TRADE_DENY_RES : CVyrWirePacket<sGU_TRADE_DENY_RES, GU_TRADE_DENY_RES> {
    std::uint8_t bIsOn = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsOn, p.wResultCode); }
};
