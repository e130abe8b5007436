// The payloads of the content messages: private shops, the rank battle and
// the time-machine quest. Pointers are borrowed for the delivery.
#pragma once
#include "shared/rules/VyrPrivateShopData.h"

#include <cstdint>

// 0 another's shop entered as a visitor, 1 left (no shop).
struct SQelEventPrivateShopStateVisitor {
    std::uint32_t uiEventType;
    const sPRIVATESHOP_SHOP_DATA* pPrivateShopData;
};

// 0 inserted, 1 updated, 2 deleted.
struct SQelEventPrivateShopItem {
    std::uint32_t uiEventType;
    sPRIVATESHOP_ITEM_DATA sPrivateShopItemData;
};

struct SQelEventPrivateShopItemDataInfo {
    std::uint32_t hOwnerSerialId;
    sPRIVATESHOP_ITEM_DATA sPrivateShopItemData;
};

struct SQelEventPrivateShopItemSelect {
    std::uint8_t byPrivateShopInventorySlotPos;
    std::uint8_t byItemState;
};

struct SQelEventPrivateShopItemState {
    std::uint8_t abyItemState[36];
    std::int32_t iStateCount;
};

// The buyer is none in the owner's own reply; only the first count records are read.
struct SQelEventPrivateShopItemBuying {
    std::uint32_t hBuyerSerialId;
    std::int32_t bIsBuyAvatar;
    std::uint8_t byBuyerCount;
    sPRIVATESHOP_ITEM_DATA asPrivateShopItemData[kPrivateShopSlots];
};

// A shop's name plate over its owner: shown while the shop is open (state 2: it left).
struct SQelEventPrivateShopNameTag {
    std::uint32_t hOwnerSerialId;
    std::int32_t iShopFlag;
    std::uint32_t uiShopState;
    const wchar_t* pwszShopName;
};

struct SQelEventRBBoardInfo {
    std::uint32_t uiValue;
    std::uint8_t byMode;
    std::uint8_t byArenaCount;
    const void* pArenaInfo;
};

// 0 joined, 1 join failed, 2 left, 3 match cancelled, 4 match starts (with its start result).
struct SQelEventRBBoardJoin {
    std::uint32_t uiKind;
    std::int32_t bOwn;
    std::uint32_t hObjectSerialId;
    std::uint32_t uiArena;
    std::uint32_t uiValue;
    std::uint8_t byArenaCount;
    const void* pArenaInfo;
    std::int16_t wStartResult;
};

struct SQelEventRBBattleStateUpdate {
    std::uint8_t byBattleState;
    std::uint8_t byStage;
};

struct SQelEventRBBattleTeamInfo {
    static constexpr int kNameUnits = 9;
    std::uint16_t wFirstValue;
    std::uint16_t wSecondValue;
    std::uint8_t byMemberCount;
    const void* pMembers; // 6 bytes each: u32 serial, u8 team side, u8 state
    wchar_t wszOwnTeamName[kNameUnits];
    wchar_t wszEnemyTeamName[kNameUnits];
};

struct SQelEventRBBattlePlayerState {
    std::uint32_t hSerialId;
    std::uint8_t byState;
};

struct SQelEventRBBattleKillScoreUpdate {
    std::uint8_t byOwnKillScore;
    std::uint8_t byEnemyKillScore;
};

struct SQelEventRBBattleStageFinish {
    std::uint8_t byStageResult;
    const void* pStageScore;
};

struct SQelEventRBBattleMatchFinish {
    const void* pMatchResult;
};

struct SQelEventRBBattleEnd {
    std::uint8_t byWinner;
};

struct SQelEventRBTotalScoreUpdate {
    std::uint8_t byBattleMode;
    const void* pTotalScore;
};

struct SQelEventVUR {
    std::uint32_t uiKind;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    const void* pData;
};

struct SQelEventVURNotify {
    std::uint32_t uiKind;
    std::uint32_t uiValue;
};
