// The demo game server's crafting: the avatar enters knowing the demo's two
// recipes, and a craft spends the materials its pairs name and makes the
// recipe's result in the main bag, or is refused and spends nothing.
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/QuiboMixPackets.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace democraftpeer_test {

using vyr::netpeer::Bytes;
using vyr::netpeer::CraftProgress;
using vyr::netpeer::ItemRecord;

// The first two bytes of a body are its opcode, low byte first, so 0x34 0x12 gives 0x1234. A body
// too short to hold one gives 0 instead of being read past its end.
std::uint16_t CraftOpcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

// Each pair is a bag place and a slot in it, and the pairs go into the request in the order given,
// because that order matters to the craft. They must fit in asMaterial, which is filled by index.
sUG_QUIBOMIX_ITEM_CREATE_REQ CraftRequest(std::uint32_t recipe,
                                          std::vector<std::pair<std::uint8_t, std::uint8_t>> pairs)
{
    sUG_QUIBOMIX_ITEM_CREATE_REQ r;
    r.hObject = 0xE01;
    r.recipeTblidx = recipe;
    r.byMaterialCount = static_cast<std::uint8_t>(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        r.asMaterial[i].byPlace = pairs[i].first;
        r.asMaterial[i].byPos = pairs[i].second;
    }
    return r;
}

// The gap at slot 2 and the two stacks of item 61, one piece in slot 1 and four in slot 3, are
// what the tests below rest on. Changing a stack or slot here changes their expected numbers.
std::vector<ItemRecord> CraftBag()
{
    return {{.handle = 0x7E10, .tblidx = 60, .place = 1, .pos = 0, .stack = 5},
            {.handle = 0x7E11, .tblidx = 61, .place = 1, .pos = 1, .stack = 1},
            {.handle = 0x7E12, .tblidx = 61, .place = 1, .pos = 3, .stack = 4}};
}

} // namespace democraftpeer_test

using namespace democraftpeer_test;

TEST(DemoCraftPeer, ACraftSpendsItsMaterialsAndMakesItsResult)
{
    std::vector<ItemRecord> items = CraftBag();
    CraftProgress progress;
    // The craft works on the bag and the progress passed in, so both replies and bag are checked
    // afterwards.
    const std::vector<Bytes> replies =
        vyr::netpeer::AnswerQuiboMixCreate(CraftRequest(60, {{1, 0}, {1, 1}}), items, progress);
    std::vector<std::uint16_t> opcodes;
    for (const Bytes& r : replies)
        opcodes.push_back(CraftOpcode(r));
    // The herbs' stack update, the ore's deletion, the tonic made, the reply, the experience.
    EXPECT_EQ(opcodes, (std::vector<std::uint16_t>{GU_ITEM_STACK_UPDATE, GU_ITEM_DELETE, GU_ITEM_CREATE,
                                                   GU_QUIBO_MIX_ITEM_MAKE_RES, GU_QUIBOMIX_ITEM_CREATE_EXP_NFY}));
    // This has to stop the test on a wrong count, since replies 3 and 4 are read by index below
    // and the comparison above only records a failure.
    ASSERT_EQ(replies.size(), 5u);
    sGU_QUIBO_MIX_ITEM_MAKE_RES made;
    ASSERT_TRUE(made.Read(replies[3].data(), static_cast<int>(replies[3].size())));
    EXPECT_EQ(made.wResultCode, 500);
    EXPECT_EQ(made.hItem, vyr::netpeer::kFirstCraftedItem);
    sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY exp;
    ASSERT_TRUE(exp.Read(replies[4].data(), static_cast<int>(replies[4].size())));
    // The gain and the total agree because the progress started fresh.
    EXPECT_EQ(exp.dwGainedExp, 10u);
    EXPECT_EQ(exp.dwTotalExp, 10u);
    EXPECT_EQ(exp.byMixLevel, 1) << "still the first-level crafter it entered as";
    ASSERT_EQ(items.size(), 3u) << "the ore's single piece is gone, the tonic came";
    // Recipe 60 takes two pieces from the stack of five in slot 0.
    EXPECT_EQ(items[0].stack, 3);
    // The made item is appended to the list, so it is the last record whatever its slot. Slot 1,
    // emptied by this same craft, is not the one it gets.
    EXPECT_EQ(items.back().tblidx, 62u);
    EXPECT_EQ(items.back().pos, 2) << "the first slot of the main bag free before the craft";
}

TEST(DemoCraftPeer, ACraftThatDoesNotHoldItsMaterialsIsRefusedAndSpendsNothing)
{
    struct Case {
        const char* what;
        sUG_QUIBOMIX_ITEM_CREATE_REQ request;
    };
    const Case cases[] = {
        {"an unknown recipe", CraftRequest(69, {{1, 0}})},
        {"too few pairs", CraftRequest(60, {{1, 0}})},
        {"the pairs out of order", CraftRequest(60, {{1, 1}, {1, 0}})},
        {"too few pieces", CraftRequest(61, {{1, 1}})},
        {"an empty slot", CraftRequest(61, {{1, 9}})},
        {"one stack named twice", CraftRequest(60, {{1, 0}, {1, 0}})},
    };
    // Each case gets its own bag and progress, so one that wrongly spent something could not upset
    // the next.
    for (const Case& c : cases) {
        std::vector<ItemRecord> items = CraftBag();
        CraftProgress progress;
        const std::vector<Bytes> replies = vyr::netpeer::AnswerQuiboMixCreate(c.request, items, progress);
        // A refusal is a single result reply, with no stack update, deletion or creation beside
        // it.
        ASSERT_EQ(replies.size(), 1u) << c.what;
        sGU_QUIBO_MIX_ITEM_MAKE_RES made;
        ASSERT_TRUE(made.Read(replies[0].data(), static_cast<int>(replies[0].size())));
        EXPECT_NE(made.wResultCode, 500) << c.what;
        EXPECT_EQ(items.size(), 3u) << c.what;
        EXPECT_EQ(items[0].stack, 5) << c.what;
        EXPECT_EQ(progress.exp, 0u) << c.what;
    }
    // A full main bag has no room for the result.
    std::vector<ItemRecord> full = CraftBag();
    // Slots 4 to 15 are filled here and slot 2 below; with the bag's own 0, 1 and 3, all sixteen
    // are taken.
    for (std::uint8_t pos = 4; pos < 16; ++pos)
        full.push_back({.handle = 0x7E20u + pos, .tblidx = 3, .place = 1, .pos = pos});
    full.push_back({.handle = 0x7E30, .tblidx = 3, .place = 1, .pos = 2});
    CraftProgress progress;
    EXPECT_EQ(vyr::netpeer::AnswerQuiboMixCreate(CraftRequest(61, {{1, 3}}), full, progress).size(), 1u);
    // Index 2 is still the stack of four in slot 3, as the fillers were added behind it.
    EXPECT_EQ(full[2].stack, 4);
}

TEST(DemoCraftPeer, TheAvatarEntersKnowingTheDemosTwoRecipes)
{
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Every);
    sUC_CHARACTER_SELECT_REQ select;
    select.charId = 101;
    // The character is chosen first, on the same peer that then answers the game entry with the
    // same id.
    peer.Answer(vyr::netpeer::DemoRoadPeer::Character, vyr::netpeer::Wire(select));
    sUG_GAME_ENTER_REQ enter;
    enter.charId = 101;
    std::vector<std::uint32_t> recipes;
    std::vector<int> levels;
    for (const Bytes& reply : peer.Answer(vyr::netpeer::DemoRoadPeer::Game, vyr::netpeer::Wire(enter))) {
        sGU_QUIBOMIX_ITEM_RECIPE_INFO info;
        // The opcode is tested before the read, so a body of another kind is never parsed as a
        // recipe list.
        if (CraftOpcode(reply) == GU_QUIBOMIX_ITEM_RECIPE_INFO &&
            info.Read(reply.data(), static_cast<int>(reply.size())))
            for (const sQUIBOMIX_RECIPE_DATA& r : info.asRecipe)
                recipes.push_back(r.recipeTblidx);
        sGU_AVATAR_CHAR_INFO character;
        sPC_PROFILE_RECORD profile;
        // The profile travels as raw bytes inside the avatar's information and needs a second read
        // of its own.
        if (CraftOpcode(reply) == GU_AVATAR_CHAR_INFO && character.Read(reply.data(), static_cast<int>(reply.size())) &&
            Vyr_ReadRecord(profile, character.sPcProfile.bytes))
            levels.push_back(profile.byMixLevel);
    }
    // Comparing whole lists also catches a recipe sent twice, an extra one or a changed order.
    EXPECT_EQ(recipes, (std::vector<std::uint32_t>{60, 61}));
    // It enters a first-level crafter by its information: no crafting notice announces a level it already has.
    EXPECT_EQ(levels, (std::vector<int>{1}));
    for (const Bytes& reply : peer.Answer(vyr::netpeer::DemoRoadPeer::Game, vyr::netpeer::Wire(sUG_CHAR_READY{})))
        EXPECT_NE(CraftOpcode(reply), GU_QUIBOMIX_ITEM_CREATE_EXP_NFY);
}
