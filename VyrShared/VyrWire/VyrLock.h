// The lock list of VyrLockList.h as a table: each reply that ends a lockable
// request with the groups it holds.
#pragma once
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <cstdint>
#include <span>

// One bit a group; a reply may hold several.
enum eVyrLockGroup : std::int32_t {
    kLockItems = 1,
    kLockMoney = 2,
    kLockActivity = 4, // NPCs, party, dungeons and the like
    kLockMail = 8,
    kLockSkills = 16,
    kLockCommunity = 32,
    kLockAuction = 64,
    kLockCashShop = 128,
};
inline constexpr int kLockGroupCount = 8;

struct SVyrLockInfo {
    eVyrOpcode reply;
    std::int32_t groups;
};

// Every line of the list, in its order.
std::span<const SVyrLockInfo> Vyr_LockTable();
