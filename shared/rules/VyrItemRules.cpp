// The item and economy rules; constants and order of operations match the servers'.
#include "shared/rules/VyrItemRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

// Each function works out one item or economy rule from its arguments alone and keeps nothing
// between calls. They are mostly independent; the exception is CanChangeOption, which ends by
// asking Vyr_GetItemWorth. Integer divisions truncate on purpose of the result, so rewriting a
// formula in another order can change what it returns.
std::uint32_t Vyr_GetRepairPay(std::uint32_t price, std::uint8_t maxDurability, std::uint8_t durability)
{
    // The division is done in floats, so a maximum of 0 with some durability left gives infinity
    // and costs nothing instead of trapping.
    const float ratio = static_cast<float>(durability) / static_cast<float>(maxDurability);
    if (ratio >= 1.0f)
        return 0;
    const float p = static_cast<float>(price);
    // Price 1000 at durability 50 of 100 gives (1000 - 500) * 0.7, about 350.
    const float cost = (p - p * ratio) * 0.7f;
    // A ratio of NaN (both 0) fails every test above and lands here: at least 1.
    if (!(cost >= 1.0f))
        return 1;
    return cost >= 4294967296.0f ? 0xFFFFFFFFu : static_cast<std::uint32_t>(cost);
}

bool Vyr_CheckClass(std::uint8_t classId, std::uint32_t mask)
{
    // Bits 0 to 6 all set admit every class id, even those above 20 that no other branch accepts.
    if (mask == 127)
        return true;
    // The bound on the class id keeps the shift within the 32 bits of the mask.
    if (classId < 32 && (mask >> classId) & 1u)
        return true;
    if (classId >= 7 && classId <= 20) {
        // Ids 7 to 20 pair up onto bits 0 to 6: ids 11 and 12 both give 2, so a mask of 4 admits
        // them along with class 2.
        const unsigned base = (classId - 7u) / 2u;
        return (mask >> base) & 1u;
    }
    return false;
}

std::uint32_t Vyr_GetAuctionHouseSellFee(std::uint32_t price)
{
    // The division drops the remainder: 250 gives 2, while 99 gives 0 and is raised to the minimum
    // of 1.
    const std::uint32_t fee = price / 100;
    return fee < 1 ? 1 : fee;
}

std::uint8_t Vyr_GetItemCategoryByItemType(std::uint8_t itemType)
{
    if (itemType <= 3)
        return 0;
    if (itemType <= 17)
        return 1;
    // The order is not a plain offset: 21 gives 6 and 22 gives 5.
    switch (itemType) {
    case 18: return 2;
    case 19: return 3;
    case 20: return 4;
    case 21: return 6;
    case 22: return 5;
    case 23: return 7;
    case 65: return 8;
    case 66: return 9;
    case 67: return 10;
    case 68: return 11;
    case 69: return 12;
    default: return 14;
    }
}

float Vyr_GetItemWorth(std::uint8_t rank, std::uint8_t level)
{
    static constexpr float kRankFactor[] = {0.0f, 1.0f, 1.1f, 2.3f, 2.8f, 3.4f};
    if (rank == 0)
        return 0.0f;
    if (rank > 5) {
        std::printf("Vyr_GetItemWorth: \"byItemRank\" has a wrong value., byItemRank = %u \n", rank);
        return 0.0f;
    }
    // The worth jumps at level 56: level 55 has a base of 60, level 56 one of 66.
    const float base = level < 56 ? static_cast<float>(level) + 5.0f : static_cast<float>(level) + 10.0f;
    // The two powers nearly cancel, so rank 2 at level 10 comes to about 15 * 1.1 * 100 = 1650.
    // Dropping them could still change the last digits and break the match with the servers.
    return std::pow(std::pow(base * kRankFactor[rank] * 100.0f, 1.5f), 0.6666667f);
}

std::uint8_t GetRequiredSealItemNum(std::uint8_t rank, std::uint8_t count)
{
    // Ranks 3, 4 and 5 add 1, 2 and 3; the sum is cut back to a byte.
    if (rank >= 3 && rank <= 5)
        return static_cast<std::uint8_t>(count + (rank - 2));
    return count;
}

bool IsSealItem(std::uint8_t itemType)
{
    return itemType == 100;
}

bool IsSealing(std::uint8_t restrictType, std::uint8_t restrictState, std::uint8_t equipType)
{
    return restrictType == 3 && (restrictState == 1 || restrictState == 4) && equipType <= 6 && equipType != 4;
}

bool CanChangeOption(std::uint8_t equipType, std::uint8_t rank, std::uint8_t restrictState, std::uint8_t needLevel)
{
    if (restrictState == 100)
        return false;
    if (rank < 2 || rank > 5)
        return false;
    if (equipType != 0 && equipType != 1 && equipType != 2 && equipType != 5)
        return false;
    return Vyr_GetItemWorth(rank, needLevel) != 0.0f;
}

std::uint32_t Vyr_GetChargeItemBattleAttributeChange(std::uint8_t rank, std::uint8_t level)
{
    // Departure [fee-capped-not-wrapped]: the fee doubles every ten levels and from level 201 no
    // longer fits 32 bits; the highest fee stands in for it rather than the wrapped 32-bit result.
    std::uint64_t cost = 15000;
    // Level 21 gives q = 2 and 30000, level 31 gives q = 3 and 60000. The 64-bit shift holds even
    // level 255, where 15000 is shifted by 24.
    if (level >= 21) {
        std::uint32_t q = (level - 1u) / 10u;
        if (q < 2)
            q = 2;
        cost = std::uint64_t{15000} << (q - 1);
    }
    // The doubling starts ten levels before the level steps do: rank 4 at level 15 pays 30000.
    if (level >= 11 && rank > 3)
        cost *= 2;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, UINT32_MAX));
}

std::uint32_t Vyr_GetRequiredKoldaForNpcSkillInit(std::uint8_t level)
{
    // Needs a level of at least 1, because the subtraction is unsigned. Level 1 gives 350 and
    // level 10 gives 5075.
    return static_cast<std::uint32_t>(level) * 525u - 175u;
}
