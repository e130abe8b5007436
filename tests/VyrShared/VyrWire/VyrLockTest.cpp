// The lock list by number: the game server's replies hold the groups the
// requests that wait on them were written against, and the item dice's reply
// holds none.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrLock.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Turns the lock table into a map from reply opcode to group bits, both as plain int, so they can
// be compared with the literal numbers below. If the table held a reply twice, emplace would keep
// the first line and ignore the later one.
std::map<int, int> ByNumber()
{
    std::map<int, int> groups;
    for (const SVyrLockInfo& line : Vyr_LockTable())
        groups.emplace(line.reply, line.groups);
    return groups;
}

// The second number is a sum of bits, one per group: 3 is 1 + 2, and 67 is 64 + 2 + 1. The check
// runs one way: each listed reply must be in the lock table with exactly these bits, while a table
// line that is not listed here goes unremarked. A reply that gains or changes a lock needs its
// pair added or changed by hand.
TEST(VyrLock, TheGameServersRepliesHoldTheirGroupsByNumber)
{
    // reply opcode, group bits
    const std::pair<int, int> kGameReplies[] = {
        {5043, 8},  {5073, 16},  {5074, 16},  {5078, 16}, {5080, 16}, {5094, 3},   {5095, 3},   {5096, 1},   {5098, 1},
        {5099, 1},  {5101, 1},   {5102, 1},   {5116, 2},  {5118, 1},  {5140, 3},   {5141, 4},   {5142, 3},   {5143, 4},
        {5145, 4},  {5147, 4},   {5148, 4},   {5150, 4},  {5155, 4},  {5156, 4},   {5165, 1},   {5166, 1},   {5178, 4},
        {5179, 1},  {5180, 1},   {5181, 4},   {5184, 2},  {5185, 3},  {5186, 1},   {5196, 5},   {5209, 4},   {5226, 7},
        {5229, 1},  {5231, 1},   {5233, 1},   {5235, 2},  {5237, 7},  {5239, 7},   {5242, 32},  {5243, 32},  {5254, 4},
        {5255, 4},  {5257, 4},   {5263, 4},   {5274, 4},  {5275, 3},  {5280, 4},   {5281, 4},   {5283, 4},   {5285, 1},
        {5287, 1},  {5288, 3},   {5290, 4},   {5291, 4},  {5297, 8},  {5298, 11},  {5299, 8},   {5301, 8},   {5302, 8},
        {5303, 8},  {5307, 11},  {5308, 8},   {5310, 8},  {5334, 4},  {5339, 32},  {5341, 32},  {5342, 32},  {5351, 32},
        {5356, 4},  {5357, 4},   {5358, 4},   {5359, 4},  {5360, 4},  {5363, 4},   {5364, 3},   {5365, 4},   {5367, 1},
        {5369, 4},  {5371, 4},   {5373, 16},  {5377, 4},  {5391, 1},  {5392, 1},   {5397, 7},   {5399, 2},   {5422, 4},
        {5423, 4},  {5430, 5},   {5431, 5},   {5435, 4},  {5443, 1},  {5444, 128}, {5445, 128}, {5446, 128}, {5448, 1},
        {5449, 1},  {5452, 128}, {5453, 128}, {5470, 1},  {5471, 1},  {5472, 1},   {5473, 1},   {5480, 5},   {5481, 33},
        {5495, 17}, {5497, 4},   {5498, 4},   {5500, 4},  {5505, 4},  {5506, 2},   {5507, 4},   {5508, 1},   {5509, 1},
        {5510, 4},  {5513, 2},   {5514, 32},  {5515, 32}, {5518, 4},  {5519, 5},   {5525, 3},   {5527, 67},  {5528, 72},
        {5529, 72}, {5531, 64},  {5580, 4},   {5584, 4},  {5589, 4},  {5600, 5},   {5601, 4},   {5634, 1},   {5639, 1},
        {5640, 1},  {5653, 1},   {5654, 1},   {5655, 1},
    };
    const std::map<int, int> groups = ByNumber();
    for (const auto& [reply, bits] : kGameReplies) {
        const auto it = groups.find(reply);
        // Stops the test at the first reply without a lock, because the next check dereferences
        // the iterator and must not do so at end().
        ASSERT_NE(it, groups.end()) << reply << " (" << Vyr_OpcodeName(static_cast<std::uint16_t>(reply))
                                    << ") has no lock";
        // A wrong group does not stop the loop, so one run reports all the mismatches up to a
        // missing reply.
        EXPECT_EQ(it->second, bits) << reply << " (" << Vyr_OpcodeName(static_cast<std::uint16_t>(reply)) << ")";
    }
    // Absence is asked with count, since at() throws for a missing key. The two lines below use
    // at() because those replies must be present, and they tie the named group constants to the
    // numbers above.
    EXPECT_EQ(groups.count(GU_ITEM_DICE_RES), 0u);
    EXPECT_EQ(groups.at(GU_WISHGEM_CHECK_RES), kLockActivity);
    EXPECT_EQ(groups.at(GU_ITEM_REPAIR_RES), kLockItems | kLockMoney);
}

} // namespace
