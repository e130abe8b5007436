// The crafting notices and the craft's answer, written through the client's layouts.
#include "tools/netpeer/QuiboMixPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"

#include "tools/netpeer/PacketBytes.h"

#include <algorithm>
#include <optional>

namespace vyr::netpeer {

namespace quibomix_peer_detail {

// The one code AnswerQuiboMixCreate sends for its refusals, whatever the cause.
constexpr std::uint16_t kCraftRefusal = 501;
// The bag's positions run from 0 to 15; the place value is what an ItemRecord carries for an item
// lying in it.
constexpr std::uint8_t kCraftBag = 1, kCraftBagSlots = 16;

struct DemoRecipe {
    std::uint32_t tblidx;
    std::uint32_t result;
    // Order matters: the request's pair k is checked against entry k here.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> materials; // item index, pieces per craft
};

// As the demo's recipe table has them; the items are its rows 60 to 63.
const std::vector<DemoRecipe>& DemoRecipes()
{
    static const std::vector<DemoRecipe> recipes = {{kTonicRecipe, 62, {{60, 2}, {61, 1}}},
                                                    {kCharmRecipe, 63, {{61, 3}}}};
    return recipes;
}

// Scans upwards, so the lowest free position wins: with slots 0 to 9 taken it gives 10. Items in
// other places do not count, and nothing comes back when all 16 are taken.
std::optional<std::uint8_t> FreeMainBagSlot(const std::vector<ItemRecord>& items)
{
    for (std::uint8_t pos = 0; pos < kCraftBagSlots; ++pos)
        if (std::none_of(items.begin(), items.end(),
                         [pos](const ItemRecord& i) { return i.place == kCraftBag && i.pos == pos; }))
            return pos;
    return std::nullopt;
}

} // namespace quibomix_peer_detail

namespace qpd = quibomix_peer_detail;

Bytes QuiboMixRecipeInfo(const std::vector<std::pair<std::uint32_t, std::uint8_t>>& recipes)
{
    sGU_QUIBOMIX_ITEM_RECIPE_INFO p;
    for (const auto& [tblidx, type] : recipes) {
        sQUIBOMIX_RECIPE_DATA r;
        r.recipeTblidx = tblidx;
        r.byRecipeType = type;
        p.asRecipe.Add(r);
    }
    return Wire(p);
}

Bytes QuiboMixRecipeRegNfy(std::uint32_t recipe)
{
    sGU_QUIBOMIX_RECIPE_REG_NFY p;
    p.recipeTblidx = recipe;
    return Wire(p);
}

Bytes QuiboMixItemMakeRes(std::uint16_t result, std::uint32_t item, const std::array<std::uint32_t, 3>& values)
{
    sGU_QUIBO_MIX_ITEM_MAKE_RES p;
    p.wResultCode = result;
    p.hItem = item;
    std::copy(values.begin(), values.end(), p.adwValue);
    return Wire(p);
}

Bytes QuiboMixItemMakeExpNfy(std::uint32_t gained, std::uint32_t total, std::uint8_t level)
{
    sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY p;
    p.dwGainedExp = gained;
    p.dwTotalExp = total;
    p.byMixLevel = level;
    return Wire(p);
}

// An item is passed over when its handle is already held or its slot is occupied, so using the
// table twice adds no second copy and overwrites nothing. Each item is judged alone: with slot 8
// taken and 9 free, only the ore comes.
std::vector<Bytes> CraftingTableMaterials(std::vector<ItemRecord>& items)
{
    const ItemRecord given[] = {
        {.handle = kCraftHerbs, .tblidx = 60, .place = qpd::kCraftBag, .pos = kCraftHerbsPos, .stack = 2},
        {.handle = kCraftOre, .tblidx = 61, .place = qpd::kCraftBag, .pos = kCraftOrePos, .stack = 1}};
    std::vector<Bytes> replies;
    for (const ItemRecord& item : given) {
        const bool taken = std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) {
            return i.handle == item.handle || (i.place == item.place && i.pos == item.pos);
        });
        if (taken)
            continue;
        items.push_back(item);
        replies.push_back(ItemCreate(item, true));
    }
    return replies;
}

// Checks the whole request first and changes items and progress only once nothing can refuse it
// any more, so a refusal leaves both untouched.
std::vector<Bytes> AnswerQuiboMixCreate(const sUG_QUIBOMIX_ITEM_CREATE_REQ& request, std::vector<ItemRecord>& items,
                                        CraftProgress& progress)
{
    const std::vector<Bytes> refused{QuiboMixItemMakeRes(qpd::kCraftRefusal, kNoItemHandle, {0, 0, 0})};
    const auto& recipes = qpd::DemoRecipes();
    const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                     [&](const qpd::DemoRecipe& r) { return r.tblidx == request.recipeTblidx; });
    if (recipe == recipes.end() || request.byMaterialCount != recipe->materials.size())
        return refused;
    // Pointers into items, valid only while the vector neither grows nor shrinks; hence the erase
    // and the push wait until the last use of them.
    std::vector<ItemRecord*> spent;
    for (std::size_t k = 0; k < recipe->materials.size(); ++k) {
        const auto& pair = request.asMaterial[k];
        const auto at = std::find_if(items.begin(), items.end(), [&](const ItemRecord& i) {
            return i.place == pair.byPlace && i.pos == pair.byPos;
        });
        // The last test keeps one record from serving two materials, since each stack is compared
        // with a single material's need and not with a sum.
        if (at == items.end() || at->tblidx != recipe->materials[k].first || at->stack < recipe->materials[k].second ||
            std::find(spent.begin(), spent.end(), &*at) != spent.end())
            return refused;
        spent.push_back(&*at);
    }
    // The result's slot is looked for before the materials go: a full bag refuses the craft.
    const std::optional<std::uint8_t> slot = qpd::FreeMainBagSlot(items);
    if (!slot)
        return refused;
    std::vector<Bytes> replies;
    // Handles are kept rather than pointers, because erasing shifts the records.
    std::vector<std::uint32_t> gone;
    for (std::size_t k = 0; k < spent.size(); ++k) {
        ItemRecord& item = *spent[k];
        // Cannot go below zero, as the stack was checked against the same amount above. For a
        // tonic, 2 herbs less 2 leave 0 and the item is deleted; 5 herbs would leave 3 and send a
        // stack update.
        item.stack = static_cast<std::uint8_t>(item.stack - recipe->materials[k].second);
        if (item.stack == 0) {
            replies.push_back(ItemDelete(item.handle, item.place, item.pos));
            gone.push_back(item.handle);
        } else {
            replies.push_back(ItemStackUpdate(item.handle, item.stack, false));
        }
    }
    std::erase_if(items,
                  [&](const ItemRecord& i) { return std::find(gone.begin(), gone.end(), i.handle) != gone.end(); });
    // The handle counter moves only on a successful craft, so every crafted item gets a handle of
    // its own.
    const ItemRecord made{
        .handle = progress.nextHandle++, .tblidx = recipe->result, .place = qpd::kCraftBag, .pos = *slot};
    items.push_back(made);
    // Added before the notice is built, so the total and the level include this craft: 20 becomes
    // 30, and 1 + 30 / 30 gives level 2.
    progress.exp += kCraftExp;
    replies.push_back(ItemCreate(made, true));
    replies.push_back(QuiboMixItemMakeRes(kVyrResultOk, made.handle, {1, 0, 0}));
    replies.push_back(QuiboMixItemMakeExpNfy(kCraftExp, progress.exp, progress.Level()));
    return replies;
}

} // namespace vyr::netpeer
