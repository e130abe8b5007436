// The dojo records: made from the world entry's briefs, replaced by a brief
// of the same dojo, cleared one by one or all at once.
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrShared/VyrWire/records/VyrDojoBriefRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Marks the first and the last emblem byte, so a copy that misses either end is noticed; what is
// not set here stays zero.
sVYR_DOJO_BRIEF Brief(std::uint32_t guild, std::uint32_t dojo, std::uint8_t level)
{
    sVYR_DOJO_BRIEF brief{};
    brief.guildId = guild;
    brief.dojoTblidx = dojo;
    brief.byLevel = level;
    brief.abyEmblem[0] = 3;
    brief.abyEmblem[5] = 9;
    return brief;
}

// Three briefs give two records, because the third names dojo 1 again: guild 300 with level 5
// takes the place of guild 100 with level 2.
TEST(DojoTest, TheWorldEntrysBriefsBecomeRecordsThatABriefReplacesAndAClearTakes)
{
    // Must exist and be filled before the dojo's Create, which reads the briefs from its avatar
    // information.
    CQelSLGlobal global;
    _SAvatarInfo& info = *global.GetAvatarInfo();
    const sVYR_DOJO_BRIEF briefs[] = {Brief(100, 1, 2), Brief(200, 2, 1), Brief(300, 1, 5)};
    info.byDojoCount = 3;
    for (int i = 0; i < 3; ++i) {
        // The world entry keeps each dojo as its record's bytes.
        SDojoBriefRecord record;
        record.guildId = briefs[i].guildId;
        record.dojoTblidx = briefs[i].dojoTblidx;
        record.byLevel = briefs[i].byLevel;
        std::copy_n(briefs[i].abyEmblem, record.abyEmblem.bytes.size(), record.abyEmblem.bytes.begin());
        const auto bytes = Vyr_RecordBytes<SDojoBriefRecord::kBytes>(record);
        std::copy(bytes.begin(), bytes.end(), info.abyDojo[i]);
    }

    CQelDojo dojo;
    ASSERT_TRUE(dojo.Create());
    const sQelDojoInfo* first = dojo.GetDojoInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->uiGuildId, 300u) << "a later brief of the same dojo replaces the record";
    EXPECT_EQ(first->byLevel, 5);
    EXPECT_EQ(first->abyEmblem[0], 3);
    EXPECT_EQ(first->abyEmblem[5], 9);
    EXPECT_EQ(dojo.GetDojoInfo(2)->uiGuildId, 200u);
    EXPECT_EQ(dojo.GetDojoInfo(3), nullptr);
    EXPECT_EQ(dojo.GetTeam(0), nullptr) << "no scramble yet";
    // There is no third team, and asking for one gives null as well.
    EXPECT_EQ(dojo.GetTeam(2), nullptr);
    EXPECT_EQ(dojo.GetScramble()->uiAvatarTeam, 3u);

    // A null brief makes no record and is answered with null.
    EXPECT_EQ(dojo.CreateDojo(nullptr), nullptr);
    dojo.ClearDojo(2);
    // Clearing a dojo without a record is harmless: dojo 1 is still there afterwards, and only
    // Destroy takes it.
    dojo.ClearDojo(7);
    EXPECT_EQ(dojo.GetDojoInfo(2), nullptr);
    EXPECT_NE(dojo.GetDojoInfo(1), nullptr);
    dojo.Destroy();
    EXPECT_EQ(dojo.GetDojoInfo(1), nullptr);
}

} // namespace
