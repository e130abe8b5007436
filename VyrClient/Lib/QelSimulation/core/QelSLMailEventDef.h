// The client's record of one mail and the payloads of the mail messages. The
// record keeps the wire's UTF-16 texts; the dialogs convert them when shown.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t QEL_MAX_MAIL_SENDER_UNITS = 17;
inline constexpr std::size_t QEL_MAX_MAIL_TEXT_UNITS = 129;
// The most mails one multi-delete names.
inline constexpr std::size_t QEL_MAX_MAIL_MULTI_DEL = 6;

struct sMAIL_PROFILE {
    std::uint32_t mailID;
    std::uint8_t bIsRead;
    std::uint8_t bIsAccept; // the attachment was taken
    std::uint8_t bIsLock;
    std::uint8_t byMailType; // 0 none, 1 text only; 2-6 carry an item or money (sent or asked)
    // 1 an automatic reply, 2 a return notice; 3, 4 and 5 count as the second kind of unread mail.
    std::uint8_t bySenderType;
    std::uint32_t dwKolda;
    sITEM_PROFILE sItemProfile;
    std::uint8_t abySendDate[7];
    char16_t wszFromName[QEL_MAX_MAIL_SENDER_UNITS];
    char16_t wszText[QEL_MAX_MAIL_TEXT_UNITS];
    std::int64_t endTime; // when the mail's keeping ends
};

// bSucceeded tells the dialogs whether the box opened; a failed open changes
// nothing in the mail system.
struct SQelEventMailStart {
    std::uint32_t hSerialID;
    std::int32_t bIsAway;
    std::int32_t bSucceeded;
};

struct SQelEventMailLoadInfo {
    sMAIL_PROFILE sMailProfile;
};
using SQelEventMailLoadData = SQelEventMailLoadInfo;

// The addressee's name is borrowed for the delivery.
struct SQelEventMailSend {
    std::uint32_t hSerialID;
    const wchar_t* pwcName;
};

struct SQelEventMailRead {
    std::uint32_t hSerialID;
    std::uint32_t mailID;
    std::int64_t endTime;
};

// Deleting, returning and taking the attachment of one mail.
struct SQelEventMailDel {
    std::uint32_t hSerialID;
    std::uint32_t mailID;
};
using SQelEventMailReturn = SQelEventMailDel;
using SQelEventMailItemReceive = SQelEventMailDel;

// The ids point into the packet for the delivery; a receiver that keeps them copies them.
struct SQelEventMailReload {
    std::uint32_t hSerialID;
    const std::uint32_t* pMailID;
    std::uint8_t byMailCount;
    std::uint8_t byUnreadFirst;
    std::uint8_t byUnreadSecond;
};

struct SQelEventMailReloadNfy {
    const std::uint32_t* pMailID;
    std::uint8_t byMailCount;
    std::uint8_t byUnreadFirst;
    std::uint8_t byUnreadSecond;
};

struct SQelEventMailLoad {
    std::uint32_t hSerialID;
};

struct SQelEventMailLock {
    std::uint32_t hSerialID;
    std::uint32_t mailID;
    std::int32_t bIsLock;
    std::int64_t endTime;
};

struct SQelEventMailMultiDelRes {
    std::uint32_t hSerialID;
    std::uint8_t byCount;
    std::uint32_t aMailID[QEL_MAX_MAIL_MULTI_DEL];
};

// The auction house's messages: one list site's numbers, one sale record
// (its 177 bytes as the list-data packet carries them, borrowed for the
// delivery) and the three results.
struct SQelEventAuctionHouseListRes {
    std::uint32_t uiPage;
    std::uint32_t uiMaxPage;
    std::uint8_t byListNum;
    std::uint8_t byPage;
};

struct SQelEventAuctionHouseListData {
    const void* pData;
};

struct SQelEventAuctionHouseSellRes {
    std::uint8_t byPlace;
    std::uint8_t byPosition;
    std::uint8_t byCount;
};

struct SQelEventAuctionHouseSellCancelRes {
    std::uint64_t nItem;
};

struct SQelEventAuctionHouseBuyRes {
    std::uint64_t nItem;
};
