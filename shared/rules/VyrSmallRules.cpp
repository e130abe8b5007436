// The small shared rules.
#include "shared/rules/VyrSmallRules.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "shared/text/VyrText.h"

// These are independent checks and conversions that keep no state: a stage test, a category
// expansion, a character check and a handle sum.
bool IsQWXJBossStage(std::uint8_t stage)
{
    return stage >= 5 && stage <= 150 && stage % 5 == 0;
}

std::vector<std::int32_t> PetitionCategory1To2(std::int32_t category)
{
    static constexpr std::int32_t kBoundaries[] = {0, 3, 6, 7, 8};
    std::vector<std::int32_t> out;
    if (category < 0 || category >= 4)
        return out;
    // Neighbouring boundaries form a half-open range, so category 1 gives 3, 4 and 5, and category
    // 3 gives only 7. The range test above keeps category + 1 inside the array.
    for (std::int32_t n = kBoundaries[category]; n < kBoundaries[category + 1]; ++n)
        out.push_back(n);
    return out;
}

bool Vyr_IsValidText(const char16_t* text)
{
    static constexpr std::wstring_view kAllowed = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890";
    if (text == nullptr)
        return false;
    const std::wstring wide = vyr_text::a_wstring(text, vyr_text::kNoLimit);
    // One character outside the list, such as a space or an underscore, fails the whole text.
    return std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return kAllowed.find(c) != std::wstring_view::npos; });
}

std::uint32_t MakeTriggerObjectHandle(std::uint32_t baseHandle, std::uint32_t objectIndex)
{
    return baseHandle + objectIndex;
}
