// The mixing notices and the crafting reply: bytes in, the avatar's mixing
// knowledge and the crafting dialog's event out. The recipe list is outside
// input: its count is cut to its records; its indices are kept as they come.
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace quibomixpacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

void QuiboPut(Bytes& b, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes QuiboBody(std::uint16_t opcode, std::initializer_list<std::pair<std::uint64_t, int>> fields)
{
    Bytes b;
    QuiboPut(b, opcode, 2);
    for (const auto& [value, size] : fields)
        QuiboPut(b, value, size);
    return b;
}

// The list notice: an announced count, then records of index, type and pad.
Bytes QuiboList(std::uint16_t announced, std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records)
{
    Bytes b = QuiboBody(5388, {{announced, 2}});
    for (const auto& [index, type] : records) {
        QuiboPut(b, index, 4);
        QuiboPut(b, type, 1);
        QuiboPut(b, 0xFFFFFF, 3);
    }
    return b;
}

std::vector<std::uint32_t> QuiboKnown(const CQelSLQuiboMix& mix)
{
    std::vector<std::uint32_t> out;
    for (const auto& [index, recipe] : mix.GetRecipes())
        out.push_back(index);
    return out;
}

class QuiboMixPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        clientRegistry.Create();
        RegisterPacketHandler();
    }
    void TearDown() override
    {
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    CVyrEventHandler clientRegistry;
};

} // namespace quibomixpacket_test

using namespace quibomixpacket_test;

TEST_F(QuiboMixPacketTest, ARecipeListBeforeTheAvatarIsKeptForItAndCutToItsRecords)
{
    // Five announced, four present: the demo's two recipes, one the table lacks, one repeated.
    prottest::DispatchExact(QuiboList(5, {{61, 3}, {7777, 0}, {60, 0}, {61, 3}}));
    EXPECT_EQ(CQelSLGlobal::GetInstance()->GetRecipeStoreCount(), 4) << "every record present is kept";
    MakeAvatar();
    CQelSLQuiboMix& mix = *avatar->GetQuiboMix();
    EXPECT_EQ(QuiboKnown(mix), (std::vector<std::uint32_t>{60, 61, 7777}));
    EXPECT_EQ(mix.GetRecipes().at(61)->byRecipeType, 3);

    // With the avatar the list replaces what it knows; an empty list forgets all.
    prottest::DispatchExact(QuiboList(2, {{60, 0}, {7777, 1}}));
    EXPECT_EQ(QuiboKnown(mix), (std::vector<std::uint32_t>{60, 7777}));
    prottest::DispatchExact(QuiboList(0, {}));
    EXPECT_EQ(mix.GetRecipeCount(), 0);
}

TEST_F(QuiboMixPacketTest, ALearntRecipeIsAnnouncedByNameAndKept)
{
    MakeAvatar();
    std::vector<std::wstring> shown;
    sltest::Recorder messages({&g_EventFormatSysMsg});
    messages.onMessage = [&](RWS::CMsg& msg) {
        const auto& m = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
        EXPECT_EQ(m.strMsg, "DST_QUIBOMIX_REGISTER_RECIPE");
        for (const SVyrFormatArg& a : m.args)
            shown.push_back(a.strText);
    };
    prottest::DispatchExact(QuiboBody(5387, {{60, 4}}));
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Receta: t\u00F3nico de hierbas"}));
    EXPECT_EQ(QuiboKnown(*avatar->GetQuiboMix()), (std::vector<std::uint32_t>{60}));
}

TEST_F(QuiboMixPacketTest, TheExperienceNoticeKeepsTheTotalAndRaisesTheLevel)
{
    MakeAvatar();
    sltest::Recorder updates({&g_EventQuiboMixInfoUpdate});
    // Gained 15, total 40, level 2.
    prottest::DispatchExact(QuiboBody(5390, {{15, 4}, {40, 4}, {2, 1}}));
    const CQelSLQuiboMix& mix = *avatar->GetQuiboMix();
    EXPECT_EQ(mix.GetMixExp(), 40u);
    EXPECT_EQ(mix.GetMixLevel(), 2);
    EXPECT_EQ(updates.Count(g_EventQuiboMixInfoUpdate), 1);
}

// Success or not, the reply frees its lock and passes its result and values
// on in order, then tells the trigger system.
TEST_F(QuiboMixPacketTest, TheCraftingReplyFreesItsLockAndPassesEveryResultOn)
{
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = g_pPacketLocker;
    g_pPacketLocker = &locks;
    std::vector<SVyrEventQuiboMixItemMakeRes> made;
    sltest::Recorder events({&g_EventQuiboMixItemMakeRes, &g_EventTSQuiboMix});
    events.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventQuiboMixItemMakeRes)
            made.push_back(*static_cast<const SVyrEventQuiboMixItemMakeRes*>(msg.pData));
    };
    for (std::uint16_t result : {std::uint16_t{500}, std::uint16_t{613}}) {
        locks.Lock(5391);
        prottest::DispatchExact(QuiboBody(5391, {{result, 2}, {0x7E01, 4}, {1, 4}, {2, 4}, {3, 4}}));
        EXPECT_FALSE(locks.IsLock(5391)) << result;
    }
    g_pPacketLocker = kept;
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], (SVyrEventQuiboMixItemMakeRes{500, {1, 2, 3, 0x7E01}}));
    EXPECT_EQ(made[1].wResultCode, 613);
    EXPECT_EQ(events.Count(g_EventTSQuiboMix), 2);
}
