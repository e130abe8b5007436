// Item and economy rules the client computes exactly as its servers do:
// repair cost, class test, auction fee, item category and worth, sealing,
// option re-roll, battle-attribute change and skill reset costs.
#pragma once

#include <cstdint>

std::uint32_t Vyr_GetRepairPay(std::uint32_t price, std::uint8_t maxDurability, std::uint8_t durability);
bool Vyr_CheckClass(std::uint8_t classId, std::uint32_t mask);
std::uint32_t Vyr_GetAuctionHouseSellFee(std::uint32_t price);
std::uint8_t Vyr_GetItemCategoryByItemType(std::uint8_t itemType);
float Vyr_GetItemWorth(std::uint8_t rank, std::uint8_t level);
std::uint8_t GetRequiredSealItemNum(std::uint8_t rank, std::uint8_t count);
bool IsSealItem(std::uint8_t itemType);
bool IsSealing(std::uint8_t restrictType, std::uint8_t restrictState, std::uint8_t equipType);
bool CanChangeOption(std::uint8_t equipType, std::uint8_t rank, std::uint8_t restrictState, std::uint8_t needLevel);
std::uint32_t Vyr_GetChargeItemBattleAttributeChange(std::uint8_t rank, std::uint8_t level);
std::uint32_t Vyr_GetRequiredKoldaForNpcSkillInit(std::uint8_t level);
