// The mailbox on the wire: the client's mail requests, and the game server's
// answers and notices with the mail record they carry.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_mail {
// Counts units, not bytes: a WireText takes it as it stands, while the load record's raw sender
// name doubles it to 34 bytes.
inline constexpr std::size_t kNameUnits = 17;
// The text field holds 128 units and its 0 unit.
inline constexpr std::size_t kTextUnits = 128;
// Fixes where the rest of a load record lies: the send date, sender name, end time and text all
// come after the profile, so a wrong size here shifts every one of them.
inline constexpr std::size_t kItemProfileBytes = 124;
// Sets the size of the request as well as its limit, since six ids of four bytes are 24 bytes on
// the wire.
inline constexpr std::size_t kMultiDelMost = 6;
} // namespace vyr_mail

// The handle starts at 0, so a caller without a mailbox has to set 0xFFFFFFFF itself.
struct sUG_MAIL_START_REQ : CVyrWirePacket<sUG_MAIL_START_REQ, UG_MAIL_START_REQ> {
    std::uint32_t hObject = 0; // the mailbox, or 0xFFFFFFFF without one
    // The base packet works from this tie, so its order is the wire order and a member left out of
    // it is not sent or read. Taking auto& lets one function serve a const packet being written
    // and a mutable one being read.
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};

// The length byte counts the text's units; the body ends after the last one.
struct sUG_MAIL_SEND_REQ : CVyrWirePacket<sUG_MAIL_SEND_REQ, UG_MAIL_SEND_REQ> {
    std::uint32_t hObject = 0;
    std::uint8_t byMailType = 0;
    // Starts at 0xFFFFFFFF, unlike the other handles, so a request that leaves it alone does not
    // name handle 0.
    std::uint32_t hItem = 0xFFFFFFFF;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t byDay = 0;
    WireText<vyr_mail::kNameUnits> wszTargetName;
    // The caller keeps this in step with wszText, as nothing here derives one from the other. It
    // counts units and the text is held in bytes: 5 units are 10 bytes, and the most that fits is
    // 128 units in 256 bytes.
    std::uint8_t byTextSize = 0;
    // Has to stay last in the tie, because it stands for whatever the body has left after the
    // fixed fields.
    WireRest<2 * vyr_mail::kTextUnits> wszText;
    static auto Fields(auto& p)
    {
        return std::tie(p.hObject, p.byMailType, p.hItem, p.byItemPlace, p.byItemPos, p.dwKolda, p.byDay,
                        p.wszTargetName, p.byTextSize, p.wszText);
    }
};

// Reading, deleting, returning and taking the attachment of one mail.
template <eVyrOpcode Opcode>
struct sUG_MAIL_ONE_REQ : CVyrWirePacket<sUG_MAIL_ONE_REQ<Opcode>, Opcode> {
    std::uint32_t hObject = 0;
    std::uint32_t mailID = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.mailID); }
};
using sUG_MAIL_READ_REQ = sUG_MAIL_ONE_REQ<UG_MAIL_READ_REQ>;
using sUG_MAIL_DEL_REQ = sUG_MAIL_ONE_REQ<UG_MAIL_DEL_REQ>;
using sUG_MAIL_RETURN_REQ = sUG_MAIL_ONE_REQ<UG_MAIL_RETURN_REQ>;
using sUG_MAIL_ITEM_RECEIVE_REQ = sUG_MAIL_ONE_REQ<UG_MAIL_ITEM_RECEIVE_REQ>;

struct sUG_MAIL_RELOAD_REQ : CVyrWirePacket<sUG_MAIL_RELOAD_REQ, UG_MAIL_RELOAD_REQ> {
    std::uint32_t hObject = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};

struct sUG_MAIL_LOCK_REQ : CVyrWirePacket<sUG_MAIL_LOCK_REQ, UG_MAIL_LOCK_REQ> {
    std::uint32_t hObject = 0;
    std::uint32_t mailID = 0;
    std::uint8_t bIsLock = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.mailID, p.bIsLock); }
};

// Always six id places; the ones past the count are zero.
struct sUG_MAIL_MULTI_DEL_REQ : CVyrWirePacket<sUG_MAIL_MULTI_DEL_REQ, UG_MAIL_MULTI_DEL_REQ> {
    std::uint32_t hObject = 0;
    std::uint8_t byCount = 0;
    // The places are part of the body whatever byCount says: deleting two mails still sends 24
    // bytes of ids, the last 16 of them zero.
    WireArray<std::uint32_t, vyr_mail::kMultiDelMost> aMailID;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.byCount, p.aMailID); }
};

struct sGU_MAIL_START_RES : CVyrWirePacket<sGU_MAIL_START_RES, GU_MAIL_START_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    std::uint8_t bIsAway = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode, p.bIsAway); }
};

// One mail as the load notices carry it; the text's units follow its length.
template <eVyrOpcode Opcode>
struct sGU_MAIL_LOAD_RECORD : CVyrWirePacket<sGU_MAIL_LOAD_RECORD<Opcode>, Opcode> {
    std::uint32_t mailID = 0;
    std::uint8_t bIsRead = 0;
    std::uint8_t bIsAccept = 0;
    std::uint8_t bIsLock = 0;
    std::uint8_t byMailType = 0;
    std::uint8_t bySenderType = 0;
    WireSkip<3> unread0;
    std::uint32_t dwKolda = 0;
    WireSkip<1> unread1;
    // Present in every record, as the tie has no condition: a mail without an item still spends
    // these 124 bytes.
    WireBytes<vyr_mail::kItemProfileBytes> sItemProfile;
    WireSkip<1> unread2;
    WireBytes<7> abySendDate;
    WireSkip<1> unread3;
    // Raw bytes, two for each unit, where the send request has a WireText; the reader turns them
    // into text itself.
    WireBytes<2 * vyr_mail::kNameUnits> wszFromName;
    std::int64_t endTime = 0;
    std::uint8_t byTextSize = 0;
    // Room for the largest length byte, 255 units or 510 bytes, though a send carries at most 128
    // units. The fields before it take 193 bytes, so a text of 10 units ends at byte 213.
    WireRest<2 * 255> wszText;
    static auto Fields(auto& p)
    {
        return std::tie(p.mailID, p.bIsRead, p.bIsAccept, p.bIsLock, p.byMailType, p.bySenderType, p.unread0, p.dwKolda,
                        p.unread1, p.sItemProfile, p.unread2, p.abySendDate, p.unread3, p.wszFromName, p.endTime,
                        p.byTextSize, p.wszText);
    }
};
using sGU_MAIL_LOAD_INFO = sGU_MAIL_LOAD_RECORD<GU_MAIL_LOAD_INFO>;
using sGU_MAIL_LOAD_DATA = sGU_MAIL_LOAD_RECORD<GU_MAIL_LOAD_DATA>;

struct sGU_MAIL_SEND_RES : CVyrWirePacket<sGU_MAIL_SEND_RES, GU_MAIL_SEND_RES> {
    std::uint32_t hObject = 0;
    WireText<vyr_mail::kNameUnits> wszTargetName;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wszTargetName, p.wResultCode); }
};

// The byte after the result is handed on as the read mail's keeping time.
struct sGU_MAIL_READ_RES : CVyrWirePacket<sGU_MAIL_READ_RES, GU_MAIL_READ_RES> {
    std::uint32_t hObject = 0;
    std::uint32_t mailID = 0;
    std::uint16_t wResultCode = 0;
    std::uint8_t byEndTime = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.mailID, p.wResultCode, p.byEndTime); }
};

// Fits only answers that put the result last, straight after the mail id. The read answer adds a
// byte, and the item and lock answers order their fields differently, so they have their own
// types.
template <eVyrOpcode Opcode>
struct sGU_MAIL_ONE_RES : CVyrWirePacket<sGU_MAIL_ONE_RES<Opcode>, Opcode> {
    std::uint32_t hObject = 0;
    std::uint32_t mailID = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.mailID, p.wResultCode); }
};
using sGU_MAIL_DEL_RES = sGU_MAIL_ONE_RES<GU_MAIL_DEL_RES>;
using sGU_MAIL_RETURN_RES = sGU_MAIL_ONE_RES<GU_MAIL_RETURN_RES>;

// The ids follow the counts; a count past the body keeps the ids that are there.
struct sGU_MAIL_RELOAD_RES : CVyrWirePacket<sGU_MAIL_RELOAD_RES, GU_MAIL_RELOAD_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    std::uint8_t byMailCount = 0;
    // The second unread count comes before the first on the wire, here and in the other two
    // packets that carry them; swapping the members in a tie would exchange the two counts
    // unnoticed.
    std::uint8_t byUnreadSecond = 0;
    std::uint8_t byUnreadFirst = 0;
    // Four bytes for each id, held raw. A reader stops at the bytes present as well as at
    // byMailCount: a count of 5 with 12 bytes left gives three ids.
    WireRest<4 * kVyrWireByteCountMost> aMailID;
    static auto Fields(auto& p)
    {
        return std::tie(p.hObject, p.wResultCode, p.byMailCount, p.byUnreadSecond, p.byUnreadFirst, p.aMailID);
    }
};

// The reload answer without its handle and result, so the ids start after 3 bytes here and after 9
// there.
struct sGU_MAIL_RELOAD_NFY : CVyrWirePacket<sGU_MAIL_RELOAD_NFY, GU_MAIL_RELOAD_NFY> {
    std::uint8_t byMailCount = 0;
    std::uint8_t byUnreadSecond = 0;
    std::uint8_t byUnreadFirst = 0;
    WireRest<4 * kVyrWireByteCountMost> aMailID;
    static auto Fields(auto& p) { return std::tie(p.byMailCount, p.byUnreadSecond, p.byUnreadFirst, p.aMailID); }
};

// Tells only how the load went; the mails themselves travel in the load records.
struct sGU_MAIL_LOAD_RES : CVyrWirePacket<sGU_MAIL_LOAD_RES, GU_MAIL_LOAD_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode); }
};

// The result comes before the mail id, the reverse of the delete and return answers. Both layouts
// take 10 bytes, so a mix-up would not show in the length, only in wrong values.
struct sGU_MAIL_ITEM_RECEIVE_RES : CVyrWirePacket<sGU_MAIL_ITEM_RECEIVE_RES, GU_MAIL_ITEM_RECEIVE_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    std::uint32_t mailID = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode, p.mailID); }
};

struct sGU_MAIL_LOCK_RES : CVyrWirePacket<sGU_MAIL_LOCK_RES, GU_MAIL_LOCK_RES> {
    std::uint32_t hObject = 0;
    std::uint32_t mailID = 0;
    std::uint8_t bIsLock = 0;
    std::uint16_t wResultCode = 0;
    // Holds the place of one byte between the result and the end time; without it endTime would be
    // read a byte early.
    WireSkip<1> unread0;
    std::int64_t endTime = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hObject, p.mailID, p.bIsLock, p.wResultCode, p.unread0, p.endTime);
    }
};

struct sGU_MAIL_CLOSE_NFY : CVyrWirePacket<sGU_MAIL_CLOSE_NFY, GU_MAIL_CLOSE_NFY> {
    // The empty tie states that no field follows the opcode.
    static auto Fields(auto&) { return std::tie(); }
};

struct sGU_MAIL_MULTI_DEL_RES : CVyrWirePacket<sGU_MAIL_MULTI_DEL_RES, GU_MAIL_MULTI_DEL_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    std::uint8_t byCount = 0;
    // Unlike the request's six fixed places, this takes the bytes that are left, so its size
    // varies and byCount alone does not prove that the ids are there.
    WireRest<4 * kVyrWireByteCountMost> aMailID;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode, p.byCount, p.aMailID); }
};

// The mailbox's counts the game server sends with the avatar.
struct sGU_CHAR_MAIL_INFO : CVyrWirePacket<sGU_CHAR_MAIL_INFO, GU_CHAR_MAIL_INFO> {
    std::uint8_t byMailCount = 0;
    std::uint8_t byUnreadSecond = 0;
    std::uint8_t byUnreadFirst = 0;
    static auto Fields(auto& p) { return std::tie(p.byMailCount, p.byUnreadSecond, p.byUnreadFirst); }
};
