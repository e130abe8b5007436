// The character updates: life that lands with a blow waits for the blow,
// other life and levels are set at once; money settles what was held back;
// a fainting target is let go; the dungeon entry reads its result at 3.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using vyr::netpeer::Bytes;

// Copies the raw bytes of value to offset at, because packet fields need not be aligned for their
// type. The type of value decides how many bytes are written, so callers spell it out:
// std::uint16_t{500} fills two bytes, a bare 500 would fill four. Nothing checks the range, so at
// + sizeof value must stay within b.
template <typename T>
void Put(Bytes& b, std::size_t at, T value)
{
    std::memcpy(b.data() + at, &value, sizeof value);
}

// The size counts the two opcode bytes, so a packet's own fields start at offset 2. The rest is
// zero until a test writes to it.
Bytes Body(std::uint16_t opcode, std::size_t size)
{
    Bytes b(size, 0);
    Put(b, 0, opcode);
    return b;
}

class CharUpdateTest : public charstates::CharStatesTest
{
protected:
    CQelSLGlobal global;
};

TEST_F(CharUpdateTest, LifeThatLandsWithABlowWaitsForItOtherLifeIsSetAtOnce)
{
    CQelSobActor* monster = Make(2);
    Run(monster, 3, 0.1f);
    // The handle goes to offset 2 and the life that the test reads back to offset 10. The last
    // field starts at 14 and takes four bytes, which makes 18.
    Bytes lp = Body(5126, 18);
    Put(lp, 2, monster->GetSerialID());
    Put(lp, 6, std::uint32_t{4});
    Put(lp, 10, std::uint32_t{60});
    Put(lp, 14, std::uint32_t{100});
    PacketHandler_GSCharUpdateLp(lp.data(), static_cast<int>(lp.size()));
    EXPECT_EQ(Logic_GetLp(monster), 60u) << "no blow on its way";

    CQelSobStatusAnimSyncManager* syncs = manager.GetStatusAnimSyncManager();
    ASSERT_NE(syncs, nullptr);
    // From here on the monster counts as waiting for a blow. The first update had to come before
    // this call to be applied at once. The second packet differs only in its life, 20 for 60, so a
    // reading of 60 shows that it was held.
    syncs->AddAnimSyncTarget(monster->GetSerialID());
    Put(lp, 10, std::uint32_t{20});
    PacketHandler_GSCharUpdateLp(lp.data(), static_cast<int>(lp.size()));
    EXPECT_EQ(Logic_GetLp(monster), 60u) << "held until the blow lands";
}

TEST_F(CharUpdateTest, MoneySettlesWhatWasHeldBackForItsReason)
{
    // Two types are held back with different amounts, so that settling one can be told from
    // clearing them all.
    global.GetAdjustKoldaInfo()->SetAdjustKolda(2, 50);
    global.GetAdjustKoldaInfo()->SetAdjustKolda(1, 70);
    Bytes money = Body(5125, 12);
    Put(money, 6, std::uint32_t{900});
    // The reason is the last of the 12 bytes. The amount takes 6 to 9, and byte 10 stays zero.
    money[11] = 16;
    PacketHandler_GSCharUpdateKolda(money.data(), static_cast<int>(money.size()));
    EXPECT_EQ(global.GetAdjustKoldaInfo()->GetAdjustKolda(2), 0) << "reason 16 settles type 2";
    EXPECT_EQ(global.GetAdjustKoldaInfo()->GetAdjustKolda(1), 70) << "and only it";
}

TEST_F(CharUpdateTest, ALevelUpdateSetsTheLevelAndShowsAChangeOnlyWhenThereIsOne)
{
    CQelSobActor* monster = Make(2);
    Run(monster, 3, 0.1f);
    Bytes level = Body(5132, 12);
    Put(level, 2, monster->GetSerialID());
    // Equal values at 6 and 7 make the case without a change. The second packet alters byte 7
    // alone, to 4, and the count of effects goes from 0 to 1.
    level[6] = 3;
    level[7] = 3;
    PacketHandler_GSCharUpdateLevel(level.data(), static_cast<int>(level.size()));
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Level_Up"), 0) << "no change, no effect";
    level[7] = 4;
    PacketHandler_GSCharUpdateLevel(level.data(), static_cast<int>(level.size()));
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Level_Up"), 1);
}

} // namespace

namespace {

// A monster the avatar has targeted that faints loses the target; a player
// that faints keeps it, since players get up again.
TEST_F(CharUpdateTest, AFaintingMonsterThatIsTheTargetClearsItAPlayerDoesNot)
{
    global.GetAvatarInfo()->uiSerialID = 91;
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0);
    ASSERT_NE(avatar, nullptr);
    sCHARSTATE standing{};
    standing.sCharStateBase.byStateID = 2;
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 92, {0, 2, 3}, {0, 0, 1}, nullptr, &standing, 0);
    CQelSobActor* monster = Make(2);
    ASSERT_NE(player, nullptr);
    // Builds a fresh update for each handle. Apart from the opcode, the handle, the state at 6 and
    // the 255 at 19, all bytes are zero, so player and monster get the same news.
    const auto faint = [](std::uint32_t handle) {
        Bytes update = Body(5134, 6 + 51 + 1);
        Put(update, 2, handle);
        update[6] = 4; // fainting
        update[6 + 13] = 255;
        PacketHandler_GSCharUpdateState(update.data(), static_cast<int>(update.size()));
    };
    // The casts give the list one element type, since monster is a CQelSobActor*.
    for (CQelSob* target : {static_cast<CQelSob*>(player), static_cast<CQelSob*>(monster)}) {
        SCOPED_TRACE(target->GetClassID());
        ASSERT_TRUE(Logic_SobTarget(target->GetSerialID(), 255));
        // Without this check the monster's case could pass with a target that was never set.
        ASSERT_EQ(Logic_GetAvatarTargetHandle(), target->GetSerialID());
        faint(target->GetSerialID());
        // 0xFFFFFFFF is the handle that stands for no target.
        EXPECT_EQ(Logic_GetAvatarTargetHandle(), target == player ? target->GetSerialID() : 0xFFFFFFFFu);
    }
    monster->Destroy();
    player->Destroy();
    avatar->Destroy();
}

// The dungeon entry reads its result at 3, after a byte it skips.
TEST_F(CharUpdateTest, TheDungeonEntryReadsItsResultAtOffsetThree)
{
    sltest::Recorder entered({&g_EventUDEnterRes, &g_EventSysMsg});
    std::vector<std::string> seen;
    entered.onMessage = [&](RWS::CMsg& msg) { seen.push_back(msg.Id == g_EventUDEnterRes ? "entered" : "refused"); };
    Bytes reply = Body(5589, 5);
    // Bytes 2 and 3 are then 0xF5 and 0xF4, so a 16-bit read at 2 gives 0xF4F5, or 62709, while a
    // read at 3 gives 500.
    Put(reply, 2, std::uint8_t{0xF5}); // would read as a failure at 2
    Put(reply, 3, std::uint16_t{500});
    PacketHandler_GSUltimateDungeonEnterRes(reply.data(), static_cast<int>(reply.size()));
    Put(reply, 3, std::uint16_t{501});
    PacketHandler_GSUltimateDungeonEnterRes(reply.data(), static_cast<int>(reply.size()));
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "refused"}));
}

} // namespace

namespace {

// The shared-target reply raises its success as 500, and a refusal only its
// message; the notice passes the five targets as they came.
TEST_F(CharUpdateTest, TheSharedTargetReplyRaisesItsSuccessAndTheNoticeItsTargets)
{
    // Both events write to one list, so the last check covers their values, their number and their
    // order.
    std::vector<std::uint32_t> seen;
    sltest::Recorder raised({&g_EventPartyShareTargetRes, &g_EventPartyShareTargetNfy});
    raised.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventPartyShareTargetRes)
            seen.push_back(static_cast<SQelEventPartyShareRes*>(msg.pData)->wResultCode);
        else
            for (std::uint32_t target : static_cast<SQelEventPartyShareNfy*>(msg.pData)->sTargets.ahTarget)
                seen.push_back(target);
    };
    // The refusal goes first: if it raised the result event too, the list would begin with 60000
    // instead of 500.
    for (std::uint16_t result : {std::uint16_t{60000}, std::uint16_t{500}}) {
        Bytes reply = Body(GU_PARTY_SHARETARGET_RES, 4);
        Put(reply, 2, result);
        PacketHandler_GSPartyShareTargetRes(reply.data(), static_cast<int>(reply.size()));
    }
    Bytes notice = Body(GU_PARTY_SHARETARGET_NFY, 22);
    // Five handles of four bytes from offset 2 end at 22, the size of the packet. Slot 1 is empty
    // in the middle, so a handler that dropped or closed up empty slots would change the list.
    for (std::uint32_t slot = 0; slot < 5; ++slot)
        Put(notice, 2 + slot * 4, slot == 1 ? 0xFFFFFFFFu : 40 + slot);
    PacketHandler_GSPartyShareTargetNfy(notice.data(), static_cast<int>(notice.size()));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{500, 40, 0xFFFFFFFF, 42, 43, 44}));
}

} // namespace
