// The cash shop's dialog ids and the table rows it reads.
#pragma once

namespace vyr_cash {

constexpr int kShopDialog = 115;
constexpr int kWarehouseDialog = 116;
constexpr int kBuyDialog = 117;
constexpr int kBuyConfirmDialog = 118;
constexpr int kGiftDialog = 119;
constexpr int kGiftConfirmDialog = 120;
constexpr int kCategories = 12;
// The shop's text category, where the category names are (100001 + index).
constexpr int kShopTextCategory = 4;
constexpr unsigned int kCategoryTextBase = 100001;

} // namespace vyr_cash
